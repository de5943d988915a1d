/*
 * Draws quads and triangle lists by the simplest route that fits. DrawQuad sorts each quad by
 * colour, tilt and texture coordinates: upright quads of one colour become rectangle fills or
 * copies, the others go to DrawTurned or triangle geometry. Once SetSoftwareOutput has registered
 * a software renderer, large translucent fills are blended straight into its output surface,
 * handed out as bands of rows. SDL drawing calls here are preceded by FinishBands, so earlier
 * banded work lands beneath them. The registered output, the table of one-colour textures and the
 * target size are function-local statics shared between calls.
 */
#include "engine/render_paths.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render.h"
#include "engine/render_bands.h"
#include "engine/render_blit.h"
#include "engine/render_sprites.h"

namespace engine::draw {

namespace {

// Corners closer than this (pixels) count as one line: what TransformPoint gives for an
// unrotated object, not a visibly tilted one.
constexpr float kStraight = 0.01f;

// 10.000 and 10.008 are the same line, 10.00 and 10.02 are not. A NaN compares false, which sends
// the quad to triangle geometry.
bool Same(float a, float b) { return std::fabs(a - b) <= kStraight; }
bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Expects the corners in order around the quad. A mirrored quad passes too, since only the
// levelness of its sides is tested; SourceOf works out the mirroring.
bool StandsStraight(const SDL_Vertex v[4]) {
  const SDL_FPoint &a = v[0].position, &b = v[1].position, &c = v[2].position, &d = v[3].position;
  return Same(a.y, b.y) && Same(c.y, d.y) && Same(a.x, d.x) && Same(b.x, c.x);
}

bool AllTransparent(const SDL_Vertex* v, int n) {
  for (int i = 0; i < n; ++i)
    if (v[i].color.a != 0) return false;
  return true;
}

bool AllOpaque(const SDL_Vertex* v, int n) {
  for (int i = 0; i < n; ++i)
    if (v[i].color.a != 255) return false;
  return true;
}

// The texture rectangle of a straight quad and the mirroring that maps it onto the picture;
// false when the texture coordinates do not run along the quad's sides inside the texture.
bool SourceOf(SDL_Texture* texture, const SDL_Vertex v[4], SDL_Rect& src, int& flip) {
  // Compared exactly, unlike the positions: these numbers have not been through a transform, and
  // any slant rules out a plain rectangle copy.
  const SDL_FPoint &a = v[0].tex_coord, &b = v[1].tex_coord, &c = v[2].tex_coord, &d = v[3].tex_coord;
  if (!(a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x)) return false;
  const float u0 = std::min(a.x, b.x), u1 = std::max(a.x, b.x), t0 = std::min(a.y, d.y), t1 = std::max(a.y, d.y);
  if (u0 < 0 || t0 < 0 || u1 > 1 || t1 > 1 || u1 <= u0 || t1 <= t0) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Both ends are rounded and the size is their difference, so neighbouring slices of a picture
  // meet: u 0.25 to 0.75 of a 64 pixel texture gives x 16 and w 32. A slice that rounds to nothing
  // still takes one pixel.
  src = {static_cast<int>(std::lround(u0 * static_cast<float>(w))),
         static_cast<int>(std::lround(t0 * static_cast<float>(h))), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(w))) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(t1 * static_cast<float>(h))) - src.y);
  // Which texture side lies on the picture's left and top decides the mirroring.
  const bool firstIsLeft = v[0].position.x <= v[1].position.x, firstIsTop = v[0].position.y <= v[3].position.y;
  // Example: a quad mirrored by a negative scale has corner 0 on the right with u 0 and corner 1
  // on the left with u 1. Then uLeft is 1 and uRight 0, which asks for a horizontal flip.
  const float uLeft = firstIsLeft ? a.x : b.x, uRight = firstIsLeft ? b.x : a.x;
  const float tTop = firstIsTop ? a.y : d.y, tBottom = firstIsTop ? d.y : a.y;
  flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (tTop > tBottom ? SDL_FLIP_VERTICAL : 0);
  return true;
}

SDL_FRect Bounds(const SDL_Vertex v[4]) {
  const QuadExtent e = ExtentOf(v);
  return {e.x0, e.y0, e.x1 - e.x0, e.y1 - e.y0};
}

void Geometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* v, int n, const int* idx, int ni) {
  FinishBands();
  SDL_RenderGeometry(r, tex, v, n, idx, ni);
}

// Keyed by address, so an entry must be removed through SetSolidColour(texture, nullptr) before
// its texture goes; a new texture at the same address would otherwise take over the old colour.
std::unordered_map<const SDL_Texture*, SDL_Color>& Solids() {
  static std::unordered_map<const SDL_Texture*, SDL_Color> solids;
  return solids;
}

struct SoftwareOutput {
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
};

SoftwareOutput& Output() {
  static SoftwareOutput out;
  return out;
}

// Blends a large fill straight into the software renderer's output picture, where SDL would take
// it there itself: no render target, no clipping, no scaling, the whole picture as viewport.
// False (nothing done) in any other case.
bool BlendOnOutput(SDL_Renderer* renderer, const SDL_Color& colour, const SDL_FRect& dst) {
  SDL_Surface* s = OutputSurface(renderer);
  if (!s) return false;
  // Keeps the casts to int below in range. Written as a negated test so that a NaN is refused as
  // well.
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  SDL_RenderFlush(renderer);  // what was queued before is painted first
  // The rectangle as the software renderer takes a float one: each number cut toward zero.
  const SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                      std::max(static_cast<int>(dst.h), 1)};
  // A surface that needs locking is filled in one go, because its pixels may be touched only
  // between lock and unlock. Bands still at work are finished first to keep the drawing order.
  if (SDL_MUSTLOCK(s)) {
    FinishBands();
    BlendFillSurface(s, rect, colour);
    return true;
  }
  BandDrawing b;
  // Captures nothing: surface, rectangle and colour travel inside the BandDrawing. Any split into
  // row ranges gives the same picture, as BlendFillRows touches only the rows it is given.
  b.run = [](const BandDrawing& d, int y0, int y1) { BlendFillRows(d.out, d.dst, d.colour, y0, y1); };
  b.out = s;
  b.dst = rect;
  b.colour = colour;
  DrawInBands(b);
  return true;
}

// The picture's one colour modulated by the quad's colour, as a copy would blend it.
void FillSolid(SDL_Renderer* renderer, const SDL_Color& picture, const SDL_Color& tint, const SDL_FRect& dst) {
  // Divides by 255 with rounding to nearest, so 255 leaves the other factor unchanged: 200 * 128
  // gives 25727 / 255 = 100.
  auto mul = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
  const Uint8 alpha = mul(picture.a, tint.a);
  if (alpha == 0) return;
  const SDL_Color colour{mul(picture.r, tint.r), mul(picture.g, tint.g), mul(picture.b, tint.b), alpha};
  // Only translucent fills above 16384 pixels try the direct blend; opaque ones need no blending,
  // and small ones go through SDL.
  if (alpha != 255 && dst.w * dst.h > 128 * 128 && BlendOnOutput(renderer, colour, dst)) return;
  FinishBands();
  SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, alpha);
  SDL_RenderFillRectF(renderer, &dst);
  // Blending is the resting state of the renderer's draw mode: DrawFill sets a mode only for
  // opaque shapes and relies on this one for the rest.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

QuadExtent ExtentOf(const SDL_Vertex v[4]) {
  QuadExtent e{v[0].position.x, v[0].position.x, v[0].position.y, v[0].position.y};
  for (int i = 1; i < 4; ++i) {
    e.x0 = std::min(e.x0, v[i].position.x);
    e.x1 = std::max(e.x1, v[i].position.x);
    e.y0 = std::min(e.y0, v[i].position.y);
    e.y1 = std::max(e.y1, v[i].position.y);
  }
  return e;
}

// Answers null unless a pixel of the drawing is exactly a pixel of the surface. An active clip
// rectangle also gives null, since code writing to the surface directly would not respect it.
SDL_Surface* OutputSurface(SDL_Renderer* renderer) {
  const SoftwareOutput& out = Output();
  if (!renderer || renderer != out.renderer || SDL_GetRenderTarget(renderer) || SDL_RenderIsClipEnabled(renderer))
    return nullptr;
  // The window's surface is asked for on every call, never kept, because SDL replaces it when the
  // window is resized.
  SDL_Surface* s = out.surface ? out.surface : (out.window ? SDL_GetWindowSurface(out.window) : nullptr);
  if (!s || s->format->BytesPerPixel != 4) return nullptr;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer, &vp);
  if (sx != 1 || sy != 1 || vp.x != 0 || vp.y != 0 || vp.w != s->w || vp.h != s->h) return nullptr;
  return s;
}

void SetSoftwareOutput(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface) {
  // Bands still at work may be writing to the old output, so they end before it is replaced.
  FinishBands();
  SDL_RendererInfo info{};
  const bool software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // A null or hardware renderer clears the record, after which OutputSurface answers null and
  // drawing goes through SDL.
  Output() = software ? SoftwareOutput{renderer, window, surface} : SoftwareOutput{};
}

void BlendFillSurface(SDL_Surface* s, const SDL_Rect& rect, const SDL_Color& c) {
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  BlendFillRows(s, rect, c, 0, s->h);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Paints the part of the rectangle within rows fromRow up to but not including toRow, cut to the
// surface. The caller does any locking.
void BlendFillRows(SDL_Surface* s, const SDL_Rect& rect, const SDL_Color& c, int fromRow, int toRow) {
  SDL_Rect area;
  const SDL_Rect rows{0, std::max(fromRow, 0), s->w, std::min(toRow, s->h) - std::max(fromRow, 0)};
  if (s->format->BytesPerPixel != 4 || rows.h <= 0 || !SDL_IntersectRect(&rect, &rows, &area)) return;
  // Per byte of a pixel: new = old * (255 - a) / 255 (rounded down) + the colour's share, the
  // colour channels premultiplied by a (rounded down) and the alpha channel taking a itself; a
  // format without alpha gets 0 in its unused byte. x / 255 rounded down is (x + 1 + (x >> 8)) >> 8
  // for every product of two bytes.
  const auto down = [](unsigned x) { return (x + 1 + (x >> 8)) >> 8; };
  // Example for one channel: alpha 128 over old value 200 with colour 100 gives down(200 * 127) =
  // 99 plus down(100 * 128) = 50, so 149. The sum cannot pass 255, as the first part is at most
  // 255 - a and the second at most a.
  const unsigned inva = 255u - c.a;
  const SDL_PixelFormat* f = s->format;
  Uint8 mul[16] = {}, add[16] = {};
  // A channel's byte within the pixel, counted from the lowest: mask 0x00FF0000 has 16 trailing
  // zeros, so byte 2. This is the memory order on little-endian machines.
  const auto lane = [](Uint32 mask) { return std::countr_zero(mask) / 8; };
  // The factors for one pixel are repeated four times to fill a 16-byte step.
  for (int p = 0; p < 4; ++p) {
    mul[p * 4 + lane(f->Rmask)] = static_cast<Uint8>(inva);
    mul[p * 4 + lane(f->Gmask)] = static_cast<Uint8>(inva);
    mul[p * 4 + lane(f->Bmask)] = static_cast<Uint8>(inva);
    add[p * 4 + lane(f->Rmask)] = static_cast<Uint8>(down(c.r * c.a));
    add[p * 4 + lane(f->Gmask)] = static_cast<Uint8>(down(c.g * c.a));
    add[p * 4 + lane(f->Bmask)] = static_cast<Uint8>(down(c.b * c.a));
    if (f->Amask) {
      mul[p * 4 + lane(f->Amask)] = static_cast<Uint8>(inva);
      add[p * 4 + lane(f->Amask)] = c.a;
    }
  }
  const int bytes = area.w * 4;
#if defined(__SSE2__)
  // The same arithmetic in 16-bit lanes, 16 bytes a step: every product and sum fits.
  const __m128i zero = _mm_setzero_si128(), oneWord = _mm_set1_epi16(1);
  __m128i mulLo, mulHi, addLo, addHi;
  {
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mul));
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(add));
    mulLo = _mm_unpacklo_epi8(m, zero);
    mulHi = _mm_unpackhi_epi8(m, zero);
    addLo = _mm_unpacklo_epi8(a, zero);
    addHi = _mm_unpackhi_epi8(a, zero);
  }
  // The largest product is 65025, and adding 1 and 254 makes 65280, still within 16 bits. The
  // shifts must be the logical ones, since values above 32767 would count as negative in
  // arithmetic shifts.
  const auto blend = [&](__m128i v, __m128i m, __m128i a) {
    const __m128i x = _mm_mullo_epi16(v, m);
    return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, oneWord), _mm_srli_epi16(x, 8)), 8), a);
  };
#endif
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch + area.x * 4;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= bytes; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
      const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(v, zero), mulLo, addLo),
                                           blend(_mm_unpackhi_epi8(v, zero), mulHi, addHi));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), out);
    }
#endif
    // The main loop where SSE2 is absent; after the SSE2 loop fewer than 16 bytes remain and it
    // does nothing.
    for (; i + 16 <= bytes; i += 16)
      for (int k = 0; k < 16; ++k) row[i + k] = static_cast<Uint8>(down(mul[k] * row[i + k]) + add[k]);
    // The last one to three pixels. i starts here at a multiple of 16, so i % 16 stays on the
    // right channel: a row of 7 pixels is 28 bytes, 16 in the step above and 12 here.
    for (; i < bytes; ++i) row[i] = static_cast<Uint8>(down(mul[i % 16] * row[i]) + add[i % 16]);
  }
}

// Leaves `colour` untouched when the texture is not in the table.
bool SolidColour(const SDL_Texture* texture, SDL_Color& colour) {
  if (Solids().empty()) return false;
  const auto it = Solids().find(texture);
  if (it == Solids().end()) return false;
  colour = it->second;
  return true;
}

void SetSolidColour(const SDL_Texture* texture, const SDL_Color* colour) {
  if (colour)
    Solids()[texture] = *colour;
  else
    Solids().erase(texture);
}

// Handed out by reference so that the drawer can set it; a width of 0 makes TargetSize fall back
// to the screen.
SDL_Point& TargetSizeSlot() {
  static SDL_Point size{0, 0};
  return size;
}

SDL_Point TargetSize() {
  const SDL_Point s = TargetSizeSlot();
  return s.x > 0 ? s : SDL_Point{Screen::width, Screen::height};
}

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex v[4]) {
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (AllTransparent(v, 4)) return;
  // A fill or a copy takes a single colour for the whole rectangle, so a gradient has to go
  // through triangles.
  const bool oneColour =
      SameColour(v[0].color, v[1].color) && SameColour(v[0].color, v[2].color) && SameColour(v[0].color, v[3].color);
  if (!oneColour || !StandsStraight(v)) {
    if (!texture) return DrawFill(renderer, v, 4, kQuad, 6);
    if (oneColour && DrawTurned(renderer, texture, v)) return;
    return Geometry(renderer, texture, v, 4, kQuad, 6);
  }
  const SDL_FRect dst = Bounds(v);
  const SDL_Color c = v[0].color;
  if (!texture) {
    // The software renderer fills a rectangle directly; two blended triangles go through a
    // temporary picture of their size.
    FinishBands();
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &dst);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Rect src;
  int flip = 0;
  if (!SourceOf(texture, v, src, flip)) return Geometry(renderer, texture, v, 4, kQuad, 6);
  // Comes before the copies because it needs no pixel of the picture, and mirroring makes no
  // difference to a single colour.
  if (SDL_Color solid; SolidColour(texture, solid)) return FillSolid(renderer, solid, c, dst);
  // The first of these three to answer true ends the drawing. They are not told of mirroring, so
  // mirrored quads go on to SDL_RenderCopyExF.
  if (flip == 0 && CopyOnOutput(renderer, texture, &src, dst, c)) return;
  if (flip == 0 && CopyScaledOnOutput(renderer, texture, src, dst, c)) return;
  if (flip == 0 && CopyOverColour(renderer, texture, src, dst, c)) return;
  FinishBands();
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The tint is stored in the texture, not in the call, so it is set back to white or later copies
  // of the same picture would keep it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void DrawFill(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
  if (count <= 0 || indexCount <= 0 || AllTransparent(vertices, count)) return;
  // With every corner at alpha 255 each point between them is opaque too, so leaving out the blend
  // gives the same picture.
  const bool opaque = AllOpaque(vertices, count);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  Geometry(renderer, nullptr, vertices, count, indices, indexCount);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Saves the texture's state before changing it, so that a copy moves the raw pixels, alpha
// included, whatever tint or blending was set. The texture must outlive this object, as the
// destructor writes the state back.
PlainCopy::PlainCopy(SDL_Texture* tex) : tex_(tex) {
  SDL_GetTextureBlendMode(tex, &mode_);
  SDL_GetTextureColorMod(tex, &r_, &g_, &b_);
  SDL_GetTextureAlphaMod(tex, &a_);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

PlainCopy::~PlainCopy() {
  SDL_SetTextureBlendMode(tex_, mode_);
  SDL_SetTextureColorMod(tex_, r_, g_, b_);
  SDL_SetTextureAlphaMod(tex_, a_);
}

}  // namespace engine::draw
