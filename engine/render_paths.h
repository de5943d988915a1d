#pragma once
// The drawer's ways to put shapes on the picture cheaply (the drawer's own part, used by
// render_sdl.cpp and its neighbours; main thread only):
// - quads that stand straight on the picture go through the renderer's rectangle paths (a fill or
//   a scaled copy) instead of two triangles, which the software renderer rasterises slowly;
// - fills whose every vertex is opaque are drawn without blending;
// - fully transparent shapes are not drawn at all;
// - the static shapes that open a camera's picture (land art, roads) come from a cached picture
//   drawn once, while the camera's zoom and those shapes stay the same.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {
class Renderer;
}

namespace engine::draw {

/// The size in pixels of the picture being painted: the screen, or a cached picture while it is
/// drawn. Shapes wholly outside it are skipped.
SDL_Point TargetSize();

/// The least and greatest x and y, in pixels, of a quad's four corners.
struct QuadExtent {
  float x0, x1, y0, y1;
};
QuadExtent ExtentOf(const SDL_Vertex v[4]);

/// Draws a quad given as four corners in order around it (triangles 0-1-2 and 0-2-3), with the
/// texture or, when null, its vertex colour. Nothing is drawn when every corner is transparent.
void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex v[4]);

/// Whether every pixel of the texture is the same colour (a picture made by the sprite cache and
/// found so when it was made); `colour` is then that pixel. A straight quad of such a picture is
/// filled instead of copied: the same pixels, without scaling the picture (which the software
/// renderer does through a temporary picture the size of the whole quad when it crosses the edge).
bool SolidColour(const SDL_Texture* texture, SDL_Color& colour);
/// The picture the renderer paints when it is SDL's software renderer drawing to its output (the
/// off-screen image's surface, or the window's surface): large blended fills of one colour are
/// then blended into it directly, with the renderer's own arithmetic, several times faster. Null
/// arguments forget it (before the renderer goes).
void SetSoftwareOutput(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
/// That picture when drawing goes straight onto it: the renderer is that software renderer, with
/// no render target, no clipping, scale 1 and the whole picture as viewport; else null.
SDL_Surface* OutputSurface(SDL_Renderer* renderer);
/// Blends `colour` (straight alpha) over `rect` of the surface exactly as SDL's software renderer
/// blends a filled rectangle (SDL_BLENDMODE_BLEND); any 32-bit format.
void BlendFillSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Color& colour);
/// The same, for the rows [fromRow, toRow) of the rectangle only, on a surface that needs no lock.
void BlendFillRows(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Color& colour, int fromRow, int toRow);
/// Records that `texture` holds one colour only (or forgets it, for a texture about to be freed).
void SetSolidColour(const SDL_Texture* texture, const SDL_Color* colour);

/// Draws a turned textured quad (one colour) from a copy of its picture turned to the nearest of
/// 128 headings, made once per picture, size and heading. False when the quad is too small or too
/// large for that (over 512 pixels a side) or no texture could be made; nothing is drawn then.
bool DrawTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex v[4]);
/// Forgets the turned copies of a texture about to be freed.
void TextureGone(const SDL_Texture* texture);
/// Frees every turned copy and scaled picture (before the renderer goes).
void ReleaseTurned();
/// Advances the turned copies' clock (once per painted frame): copies not drawn for two seconds
/// are freed; while the copies hold over their budget (48 MB), those drawn longest ago (not in
/// the last frame) are freed down to three quarters of it.
void EndTurnedFrame();
/// Replaces the turned copies' budget (0: back to 48 MB).
void SetTurnedBudget(std::int64_t bytes);
/// Turned copies made since start, and the bytes those held now take (for tests and benchmarks).
long TurnedMade();
std::int64_t TurnedBytes();

/// Copies `src` of the texture onto `dst` of the output when the copy scales it (the size cut
/// toward zero differs from the rectangle's), tinted, exactly as SDL's software renderer would, from
/// a scaled picture kept from the second frame it is drawn so on. False, nothing drawn, when SDL
/// is to draw it: the first time, or for another renderer, output, blend or scale mode.
bool CopyScaledOnOutput(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                        SDL_Color tint);
/// Whether the scaled picture of `src` of the texture at `toW` x `toH` is kept (it then counts as
/// drawn this frame).
bool ScaledCopyKept(const SDL_Texture* texture, const SDL_Rect& src, int toW, int toH);
/// Keeps `scaled`, made elsewhere exactly as that scaled picture is made (SDL's linear stretch of
/// `src` of the texture, in the texture's pixel format), as the texture's scaled picture of its size.
void KeepScaledCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, SDL_Surface* scaled);
/// Copies scaled on the main thread so far: by SDL the first time a copy is drawn at a size, and
/// into the kept scaled picture the second time (for tests and benchmarks).
long ScaledOnTheSpot();
/// Forgets the scaled pictures of a texture about to be freed (TextureGone does too).
void ScaledTextureGone(const SDL_Texture* texture);
/// Frees every scaled picture (ReleaseTurned does too).
void ReleaseScaled();
/// Advances the scaled pictures' clock (once per painted frame): those not drawn for two seconds go.
void EndScaledFrame();

/// Draws untextured triangles; opaque ones (every vertex at alpha 255) without blending, fully
/// transparent ones not at all.
void DrawFill(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

/// A camera's view onto the picture: world to pixels as `(w - eye) * ppu`, centred on (halfW, halfH).
struct CameraView {
  Vector3 eye;
  float ppu = 1, halfW = 0, halfH = 0;
  Color background;
};
using DrawOne = std::function<void(Renderer*, const CameraView&)>;

/// Paints `items`, the static renderers a clearing camera draws first, from that camera's cached
/// picture, drawing them into it first when the cache is missing or stale: the zoom (pixels per
/// unit), the background colour or anything drawn of one of the items (place, shape, colour,
/// picture, material values) changed, or another list of items. The picture is opaque and copied
/// without blending. False when the items are not to be cached now: larger than 4096 pixels a
/// side, no render targets, or the zoom differs from the camera's previous picture (a zooming
/// camera would redraw it every frame); the caller then draws them itself. `hidden`: the picture
/// lies under a cover this frame; a picture drawn afresh is then drawn a few items a frame (about
/// 3 ms of drawing), shown only once whole, and finished at once if it shows before that.
bool DrawStaticFromCache(SDL_Renderer* renderer, const void* camera, const CameraView& view,
                         const std::vector<Renderer*>& items, const DrawOne& draw, bool hidden = false);
/// The pixel format of the picture the renderer paints (the window's or the off-screen image's):
/// cached pictures are made in it, so that copying them converts nothing.
void SetOutputFormat(Uint32 format);
Uint32 OutputFormat();
/// Frees every cached picture (before the renderer goes).
void ReleaseStaticCache();
/// How many times a cached picture was drawn afresh since start (for tests and benchmarks).
long StaticCacheBuilds();

/// While it lives, `tex` is copied as it is: unblended and untinted, so a copy reads its own
/// pixels. Its blend mode and tints come back when it ends.
class PlainCopy {
 public:
  explicit PlainCopy(SDL_Texture* tex);
  ~PlainCopy();
  PlainCopy(const PlainCopy&) = delete;
  PlainCopy& operator=(const PlainCopy&) = delete;

 private:
  SDL_Texture* tex_;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

}  // namespace engine::draw
