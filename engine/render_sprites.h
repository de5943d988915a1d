#pragma once
// The drawer's sprite pictures: files under <asset root>/sprites/ as SVG (rasterised at the size
// they are drawn) or PNG (loaded once), and pictures made from bytes at run time. The drawer's
// own part, used by render_sdl.cpp and its neighbours; main thread only.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>


namespace engine::draw {

/// A texture and the size of the picture it holds, in texture pixels.
struct SpritePicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  int nativeW = 0, nativeH = 0;  // the picture at its own size (an SVG's user units)
  bool opaque = false;           // every pixel fully opaque (pictures made from SVG or bytes)
};

/// Rasterised SVG pictures are kept per (file, drawn size); sizes are rounded up to steps a
/// quarter octave apart so that a zooming camera re-rasterises a picture only now and then, and a
/// picture drawn at one exact size for three frames running gets a raster of exactly that size.
/// A picture drawn at a new step since it was last drawn (growing or shrinking) gets the next
/// step the same way made on the worker, ready for when it gets there.
/// Textures not drawn for a while are dropped once the cache holds more than its budget.
class SpriteCache {
 public:
  /// Largest side of a rasterised SVG, in pixels.
  static constexpr int kMaxSide = 2048;
  /// Default budget of the rasterised pictures, in bytes of texture (PNG pictures and pictures from bytes
  /// are kept whatever their size: there is one per file).
  static constexpr std::int64_t kBudgetBytes = 96ll << 20;

  /// Uses `renderer` from now on; every texture made for the previous one is freed.
  void SetRenderer(SDL_Renderer* renderer);
  /// The picture of sprite `name` for a quad of `pixelsW` x `pixelsH` picture pixels; a null
  /// texture when the sprite has no usable file (logged once per name).
  SpritePicture Get(const std::string& name, float pixelsW, float pixelsH);
  /// Does the bookkeeping of Get for a picture that lies hidden this frame (under a cover of opaque
  /// pictures) without rasterising it there: the raster Get would give once the picture shows is
  /// made on a worker thread, and handed over at a later EndFrame. `drawnEveryFrame`: the picture
  /// is drawn at this size frame after frame (it then gets its exact size, as Get gives after three
  /// frames); false for shapes drawn once into a cached picture.
  void Prepare(const std::string& name, float pixelsW, float pixelsH, bool drawnEveryFrame);
  /// Under a cover (once a frame while it lasts): the pictures of inactive objects that are
  /// large enough to be worth it (a talk bubble, a wave banner) are made on the worker at the
  /// size the first frame that shows one would ask for, so that showing it rasterises nothing.
  void PrepareInactive();
  /// Under a cover, for a straight picture of it drawn at its exact size (a loading door's half):
  /// once the cover slides sideways by a fraction of a pixel, the software renderer cuts its copy
  /// to a pixel narrower (each number of the rectangle toward zero) and scales it. That scaled
  /// picture is made on the worker and handed to the drawer's kept scaled pictures
  /// (CopyScaledOnOutput), so that the cover's first moves scale nothing on the spot.
  void PrepareNudged(const std::string& name, float pixelsW, float pixelsH);
  /// Whether Get would give the picture without rasterising it on the spot, for a picture drawn
  /// now and then (not frame after frame); true for pictures that are not SVG files.
  bool Ready(const std::string& name, float pixelsW, float pixelsH);
  /// While set, pictures are drawn once (a cached picture drawn over several frames): Get gives
  /// the stepped raster and the drawing does not count toward a steady exact size.
  void SetDrawnOnce(bool once);
  /// Pictures asked for by Prepare and not handed over yet.
  int PreparingCount() const;
  /// The picture's own size (an SVG's user units, a PNG's pixels) without rasterising it; false
  /// when the sprite has no usable picture.
  bool NativeSize(const std::string& name, int& w, int& h);
  /// Decodes PNG bytes (at most `kMaxBytes`, at most kMaxSide pixels a side) into the sprite
  /// `name`, which then draws instead of any file of that name. False, logged, nothing kept, on a
  /// bad or oversized image.
  static constexpr std::size_t kMaxBytes = 8u << 20;
  bool AddFromBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
  /// Forgets a sprite made from bytes; its file (if any) draws again.
  void RemoveFromBytes(const std::string& name);
  bool HasFromBytes(const std::string& name) const;
  /// Replaces the budget of rasterised pictures (0: back to kBudgetBytes).
  void SetBudget(std::int64_t bytes);
  /// Advances the cache's clock; call once per painted frame, after drawing.
  void EndFrame();
  /// Frees every texture (the renderer stays).
  void Clear();

  /// Number of rasterised SVG textures held (for tests and benchmarks).
  int SvgTextureCount() const;
  std::int64_t SvgBytes() const;
  /// SVG rasters made on the main thread where they were drawn, since start (the rest come from
  /// the worker); for tests and benchmarks.
  long RasterisedHere() const;
};

SpriteCache& Sprites();

/// The time a painted frame gives to work done for later frames: pictures handed over from the
/// worker, and under a cover the cached picture drawn a few shapes a frame, hidden texts and
/// inactive objects' pictures made ready. About kFrameWorkMs in all, shared in the order the frame
/// meets that work, so that a frame under a loading door carries little more than its own drawing.
constexpr double kFrameWorkMs = 2;
/// Begins a painted frame's share.
void BeginFrameWork();
/// Milliseconds of it left (0 or less: none).
double FrameWorkLeftMs();
/// Counts the time since `start` (a performance counter value) as spent of it.
void SpendFrameWork(Uint64 start);
/// Counts `ms` milliseconds as spent of it.
void SpendFrameWorkMs(double ms);

/// While a cached picture's first shape is drawn over the plain colour the picture was cleared to
/// (`under`, in `target`, the renderer's target): its copy, when it is a scaled copy of one of
/// the cache's rasters, is composed on the worker (the same SDL functions on private pictures,
/// so the same pixels) and then written into the target. Until it is made the copy is put off.
void BeginOverColour(SDL_Texture* target, SDL_Color under);
/// Ends it; true when the copy was put off (nothing was drawn: draw the shape again later).
bool EndOverColour();
/// The drawer's straight, unmirrored copy of `src` of `texture` to `dst` tinted by `tint`, as
/// SDL_RenderCopyF takes it; true when it was written or put off here (only the first copy after
/// BeginOverColour), false when the caller copies it itself.
bool CopyOverColour(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                    SDL_Color tint);
/// Whether the copy last put off by CopyOverColour has been composed (or is no longer being
/// made): drawing the shape again now writes it.
bool PutOffCopyReady();
/// Copies written from composed pictures so far (for tests and benchmarks).
long ComposedCopies();

}  // namespace engine::draw
