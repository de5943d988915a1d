#pragma once
// Pictures copied onto the software renderer's output by the drawer itself (the drawer's own
// part; main thread only). SDL's software renderer blends every pixel of a copied picture, the
// transparent margins of a sprite and its opaque inside included; the drawer keeps, beside the
// textures it makes for sprites, their pixels as runs per row (transparent pixels left out, opaque
// runs copied whole), and blends an unscaled, unmirrored copy onto the output picture itself with
// exactly the arithmetic SDL's blitter would use for that texture, output and tint: the same
// pixels, several times faster. Any other copy (scaled, mirrored, clipped, into a texture, onto a
// window drawn at another scale, or in a format this does not know) is left to SDL.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine::draw {

/// Keeps the pixels of `texture`, made from `surface` (the same size and pixels), for copies onto
/// the output. Textures of formats other than 32-bit with 8-bit channels and alpha are not kept.
void KeepPixels(const SDL_Texture* texture, SDL_Surface* surface);
/// Keeps the pixels of `texture`, the renderer's current render target, as drawn so far.
void KeepTargetPixels(SDL_Renderer* renderer, const SDL_Texture* texture);
/// Keeps the pixels of `texture`, a render-target texture, reading them through the renderer.
void KeepTexturePixels(SDL_Renderer* renderer, SDL_Texture* texture);
/// Forgets the pixels of a texture about to be freed (or of every texture).
void ForgetPixels(const SDL_Texture* texture);
void ForgetAllPixels();

/// Copies `src` of `texture` (null: the whole texture) onto `dst`, tinted by `tint` (colour and
/// alpha modulation), as SDL_RenderCopyF would with the texture's blend mode set to blend: false,
/// nothing drawn, when this is not such a copy that the drawer can make itself (then SDL draws it).
bool CopyOnOutput(SDL_Renderer* renderer, const SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                  SDL_Color tint);

/// A picture made away from the main thread (a turned picture) and copied onto the output as
/// CopyOnOutput copies a kept texture: its copies are queued at once, and the band workers that
/// paint them wait until it is made. `make(context)` makes it and calls Finish; it runs once, on
/// the first thread to call Make or to need the picture (Wait), whichever comes first. Read only
/// once finished.
class PendingPicture {
 public:
  PendingPicture(void (*make)(void*), void* context);
  ~PendingPicture();
  PendingPicture(const PendingPicture&) = delete;
  PendingPicture& operator=(const PendingPicture&) = delete;
  /// Makes the picture here unless a thread has begun it; returns once this thread is done.
  void Make() const;
  /// Keeps the pixels of `made` (null when nothing could be made) and marks the picture ready.
  void Finish(const SDL_Surface* made);
  /// Makes the picture here unless a thread has begun it, else waits until it is ready.
  void Wait() const;
  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  /// Once ready: writes the picture into `pixels` (its own size, `pitch` bytes a row, cleared to
  /// 0 beforehand): its fully transparent pixels stay 0, which no blended copy of it shows. False
  /// when nothing was made.
  bool Unpack(void* pixels, int pitch) const;

  struct Pixels;
  const Pixels& pixels() const { return *pixels_; }

 private:
  void (*make_)(void*);
  void* context_;
  std::unique_ptr<Pixels> pixels_;
  mutable std::atomic<bool> begun_{false};
  std::atomic<bool> ready_{false};
};

/// Copies `picture`, of `w` x `h` pixels, onto `dst` tinted by `tint`, as CopyOnOutput copies a
/// kept texture of it (blended); false, nothing drawn, when the output is not one the drawer
/// paints itself or `dst` is not of the picture's size.
bool CopyPendingOnOutput(SDL_Renderer* renderer, const PendingPicture& picture, int w, int h, const SDL_FRect& dst,
                         SDL_Color tint);

/// Copies made so since start, and pixels kept (for tests and benchmarks).
long OutputCopies();
std::int64_t KeptPixelBytes();

/// For tests: copies `picture` onto `out` at (x, y), tinted, as CopyOnOutput copies a kept
/// texture made from it; false when its format is not one kept.
bool CopySurfaceForTest(SDL_Surface* picture, SDL_Surface* out, int x, int y, SDL_Color tint);

}  // namespace engine::draw
