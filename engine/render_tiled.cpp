// Pictures drawn other than as one stretched quad: repeated (texture offset and scale), nine-slice,
// and on meshes with texture coordinates taken from the vertex positions. The renderers draw a
// texture only inside 0..1, so a repeating picture is cut into one piece per repetition.
#include "engine/render_tiled.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render.h"
#include "engine/render_bands.h"
#include "engine/render_paths.h"
#include "engine/render_sprites.h"

namespace engine::draw {

namespace {

// More pieces than this per shape are not worth cutting: the picture is then drawn once, stretched.
constexpr int kMaxPieces = 4096;

struct Corner {
  SDL_FPoint at;  // picture pixels
  SDL_FPoint uv;  // unbounded texture coordinates
};

SDL_FPoint Lerp(const SDL_FPoint& a, const SDL_FPoint& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Clips a convex polygon to one side of the line uv[axis] = edge (keep >= when `above`).
std::vector<Corner> ClipTo(const std::vector<Corner>& in, int axis, float edge, bool above) {
  std::vector<Corner> out;
  auto value = [&](const Corner& c) { return axis == 0 ? c.uv.x : c.uv.y; };
  auto inside = [&](const Corner& c) { return above ? value(c) >= edge : value(c) <= edge; };
  for (size_t i = 0; i < in.size(); ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      const float t = (edge - value(a)) / (value(b) - value(a));
      out.push_back({Lerp(a.at, b.at, t), Lerp(a.uv, b.uv, t)});
    }
  }
  return out;
}

// Draws a convex polygon cut into the repetitions of the picture it covers.
// The texture range of a polygon and the repetitions of the picture it covers.
struct Range {
  float u0, u1, v0, v1;
  int cu0, cu1, cv0, cv1;
  long cells;
};
Range RangeOf(const std::vector<Corner>& poly) {
  Range g{poly[0].uv.x, poly[0].uv.x, poly[0].uv.y, poly[0].uv.y, 0, 0, 0, 0, 0};
  for (const Corner& c : poly) {
    g.u0 = std::min(g.u0, c.uv.x);
    g.u1 = std::max(g.u1, c.uv.x);
    g.v0 = std::min(g.v0, c.uv.y);
    g.v1 = std::max(g.v1, c.uv.y);
  }
  g.cu0 = static_cast<int>(std::floor(g.u0));
  g.cu1 = static_cast<int>(std::ceil(g.u1));
  g.cv0 = static_cast<int>(std::floor(g.v0));
  g.cv1 = static_cast<int>(std::ceil(g.v1));
  g.cells = static_cast<long>(std::max(1, g.cu1 - g.cu0)) * std::max(1, g.cv1 - g.cv0);
  return g;
}

void DrawRepeated(SDL_Renderer* r, SDL_Texture* tex, SDL_Color colour, const std::vector<Corner>& poly, int& budget) {
  const auto [u0, u1, v0, v1, cu0, cu1, cv0, cv1, cells] = RangeOf(poly);
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  auto emit = [&](const std::vector<Corner>& piece, float du, float dv) {
    const int base = static_cast<int>(verts.size());
    for (const Corner& c : piece) verts.push_back({c.at, colour, {c.uv.x - du, c.uv.y - dv}});
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) idx.insert(idx.end(), {base, base + k, base + k + 1});
  };
  if (cells > budget) {
    // Too many repetitions to cut: the shape shows the picture once, stretched over its range.
    std::vector<Corner> squeezed = poly;
    for (Corner& c : squeezed)
      c.uv = {u1 > u0 ? (c.uv.x - u0) / (u1 - u0) : 0, v1 > v0 ? (c.uv.y - v0) / (v1 - v0) : 0};
    emit(squeezed, 0, 0);
  } else {
    budget -= static_cast<int>(cells);
    for (int cu = cu0; cu < std::max(cu0 + 1, cu1); ++cu) {
      std::vector<Corner> column =
          ClipTo(ClipTo(poly, 0, static_cast<float>(cu), true), 0, static_cast<float>(cu + 1), false);
      if (column.size() < 3) continue;
      for (int cv = cv0; cv < std::max(cv0 + 1, cv1); ++cv) {
        std::vector<Corner> piece =
            ClipTo(ClipTo(column, 1, static_cast<float>(cv), true), 1, static_cast<float>(cv + 1), false);
        if (piece.size() >= 3) emit(piece, static_cast<float>(cu), static_cast<float>(cv));
      }
    }
  }
  if (idx.empty()) return;
  FinishBands();
  SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

bool Repeats(const Renderer& r) { return r.textureScale != Vector2(1, 1) || r.textureOffset != Vector2(0, 0); }

// Where a straight quad is cut along one axis: the pixel edges (whole pixels, so that neighbouring
// pieces meet without a gap or an overlap) and the texture coordinate at each, from `p0` (texture
// `t0`) to `p1` (texture `t1`), at every whole repetition between them.
struct Cut {
  float at;  // pixel
  float t;   // unbounded texture coordinate
};
std::vector<Cut> CutsAlong(float p0, float p1, float t0, float t1) {
  std::vector<Cut> cuts{{std::round(p0), t0}};
  const float lo = std::min(t0, t1), hi = std::max(t0, t1);
  const bool up = t1 >= t0;
  const int first = static_cast<int>(std::floor(lo)) + 1, last = static_cast<int>(std::ceil(hi)) - 1;
  for (int i = 0; i <= last - first; ++i) {
    const float t = static_cast<float>(up ? first + i : last - i);
    cuts.push_back({std::round(p0 + (p1 - p0) * (t - t0) / (t1 - t0)), t});
  }
  cuts.push_back({std::round(p1), t1});
  return cuts;
}

// The repetition a piece between two cuts belongs to, and its texture coordinates inside it.
void Local(float ta, float tb, float& la, float& lb) {
  const float cell = std::floor((ta + tb) / 2);
  la = std::clamp(ta - cell, 0.0f, 1.0f);
  lb = std::clamp(tb - cell, 0.0f, 1.0f);
}

// A quad standing straight on the screen with its picture along its sides is cut into rectangles
// on whole pixels and each drawn as a rectangle copy: the software renderer's triangles leave
// seams between pieces and map pictures on them less exactly. False when the quad is not such a
// quad or has too many pieces.
bool DrawTiledStraight(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4], const SDL_FPoint uv[4], int budget) {
  auto same = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
  const SDL_FPoint &a = v[0].position, &b = v[1].position, &c = v[2].position, &d = v[3].position;
  if (!(same(a.y, b.y) && same(c.y, d.y) && same(a.x, d.x) && same(b.x, c.x))) return false;
  if (!(uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x)) return false;
  if (uv[0].x == uv[1].x || uv[0].y == uv[3].y) return false;
  const float cells = (std::ceil(std::max(uv[0].x, uv[1].x)) - std::floor(std::min(uv[0].x, uv[1].x))) *
                      (std::ceil(std::max(uv[0].y, uv[3].y)) - std::floor(std::min(uv[0].y, uv[3].y)));
  if (cells > static_cast<float>(budget)) return false;
  const std::vector<Cut> xs = CutsAlong(a.x, b.x, uv[0].x, uv[1].x);
  const std::vector<Cut> ys = CutsAlong(a.y, d.y, uv[0].y, uv[3].y);
  const SDL_Color colour = v[0].color;
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    if (ys[j].at == ys[j + 1].at) continue;
    float v0 = 0, v1 = 0;
    Local(ys[j].t, ys[j + 1].t, v0, v1);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      if (xs[i].at == xs[i + 1].at) continue;
      float u0 = 0, u1 = 0;
      Local(xs[i].t, xs[i + 1].t, u0, u1);
      if (u0 == u1 || v0 == v1) continue;
      const float x0 = xs[i].at, x1 = xs[i + 1].at, y0 = ys[j].at, y1 = ys[j + 1].at;
      const SDL_Vertex q[4] = {{{x0, y0}, colour, {u0, v0}},
                               {{x1, y0}, colour, {u1, v0}},
                               {{x1, y1}, colour, {u1, v1}},
                               {{x0, y1}, colour, {u0, v1}}};
      DrawQuad(r, tex, q);
    }
  }
  return true;
}

// A straight quad's pieces go through DrawQuad (rectangle copies); others through triangles.
void DrawTiledQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4], const Renderer& rr) {
  std::vector<Corner> poly;
  SDL_FPoint uv[4];
  for (int i = 0; i < 4; ++i) {
    uv[i] = {v[i].tex_coord.x * rr.textureScale.x + rr.textureOffset.x,
             v[i].tex_coord.y * rr.textureScale.y - rr.textureOffset.y};
    poly.push_back({v[i].position, uv[i]});
  }
  if (DrawTiledStraight(r, tex, v, uv, kMaxPieces)) return;
  int budget = kMaxPieces;
  DrawRepeated(r, tex, v[0].color, poly, budget);
}

void DrawSliced(SDL_Renderer* r, const SpriteRenderer& sr, SDL_Color colour, const ToPixels& toPixels) {
  const SpriteBorder& b = sr.border;
  const float ppu = sr.pixelsPerUnit > 0 ? sr.pixelsPerUnit : 100;
  const float hx = sr.size.x / 2, hy = sr.size.y / 2;
  // Screen pixels per world unit along the sprite's sides, to rasterise the corners sharp.
  auto dist = [](SDL_FPoint a, SDL_FPoint c) { return std::hypot(a.x - c.x, a.y - c.y); };
  const float unitPx =
      std::max(dist(toPixels({0, 0, 0}), toPixels({1, 0, 0})), dist(toPixels({0, 0, 0}), toPixels({0, 1, 0})));
  int nativeW = 0, nativeH = 0;
  if (!Sprites().NativeSize(sr.sprite, nativeW, nativeH) || nativeW <= 0 || nativeH <= 0) return;
  const float scale = unitPx / ppu;  // screen pixels per picture pixel at the corners
  SpritePicture pic =
      Sprites().Get(sr.sprite, static_cast<float>(nativeW) * scale, static_cast<float>(nativeH) * scale);
  if (!pic.texture) return;
  const float nw = static_cast<float>(pic.nativeW), nh = static_cast<float>(pic.nativeH);
  // Local x and y of the cuts, and the texture coordinates there (v runs down the picture).
  const float xs[4] = {-hx, -hx + b.left / ppu, hx - b.right / ppu, hx};
  const float ys[4] = {hy, hy - b.top / ppu, -hy + b.bottom / ppu, -hy};
  const float us[4] = {0, b.left / nw, 1 - b.right / nw, 1};
  const float vs[4] = {0, b.top / nh, 1 - b.bottom / nh, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
      const float u0 = sr.flipX ? 1 - us[col] : us[col], u1 = sr.flipX ? 1 - us[col + 1] : us[col + 1];
      const float v0 = sr.flipY ? 1 - vs[row] : vs[row], v1 = sr.flipY ? 1 - vs[row + 1] : vs[row + 1];
      const float lx0 = sr.flipX ? -xs[col] : xs[col], lx1 = sr.flipX ? -xs[col + 1] : xs[col + 1];
      const float ly0 = sr.flipY ? -ys[row] : ys[row], ly1 = sr.flipY ? -ys[row + 1] : ys[row + 1];
      SDL_Vertex q[4] = {{toPixels({lx0, ly0, 0}), colour, {u0, v0}},
                         {toPixels({lx1, ly0, 0}), colour, {u1, v0}},
                         {toPixels({lx1, ly1, 0}), colour, {u1, v1}},
                         {toPixels({lx0, ly1, 0}), colour, {u0, v1}}};
      DrawQuad(r, pic.texture, q);
    }
}

}  // namespace

bool DrawSpriteSpecially(SDL_Renderer* r, SDL_Texture* tex, const SpriteRenderer& sr, const SDL_Vertex v[4],
                         const ToPixels& toPixels) {
  if (!tex) return false;
  const SpriteBorder& b = sr.border;
  const bool hasBorder = b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
  const float ppu = sr.pixelsPerUnit > 0 ? sr.pixelsPerUnit : 100;
  const bool fits = (b.left + b.right) / ppu <= sr.size.x && (b.top + b.bottom) / ppu <= sr.size.y;
  if (sr.drawMode == SpriteDrawMode::Sliced && hasBorder && fits) {
    DrawSliced(r, sr, v[0].color, toPixels);
    return true;
  }
  if (!Repeats(sr)) return false;
  DrawTiledQuad(r, tex, v, sr);
  return true;
}

namespace {

// Triangle `i` of `idx` with its texture coordinates (and its corners on the picture from
// `verts`, when given).
std::vector<Corner> TriangleOf(const MeshRenderer& mr, const std::vector<int>& idx, size_t i,
                               const std::vector<SDL_Vertex>* verts) {
  std::vector<Corner> tri;
  for (size_t k = 0; k < 3; ++k) {
    const int n = idx[i + k];
    const Vector2& p = mr.vertices[static_cast<size_t>(n)];
    // Picture v runs down while local y runs up.
    tri.push_back({verts ? (*verts)[static_cast<size_t>(n)].position : SDL_FPoint{},
                   {p.x * mr.textureScale.x + mr.textureOffset.x, -(p.y * mr.textureScale.y + mr.textureOffset.y)}});
  }
  return tri;
}

}  // namespace

// While set, textured meshes start from and leave their piece budget here (a mesh drawn a run of
// its triangles at a time).
int* meshPieces = nullptr;

bool DrawTexturedMesh(SDL_Renderer* r, const MeshRenderer& mr, const std::vector<SDL_Vertex>& verts,
                      const std::vector<int>& idx, float pixelsPerUnit) {
  if (mr.material.empty() || idx.empty()) return false;
  // One repetition of the picture covers 1 / textureScale local units.
  const float sx = std::max(std::fabs(mr.textureScale.x), 1e-3f), sy = std::max(std::fabs(mr.textureScale.y), 1e-3f);
  SDL_Texture* tex = Sprites().Get(mr.material, pixelsPerUnit / sx, pixelsPerUnit / sy).texture;
  if (!tex) return false;
  int budget = meshPieces ? *meshPieces : kMaxPieces;
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    DrawRepeated(r, tex, verts[static_cast<size_t>(idx[i])].color, TriangleOf(mr, idx, i, &verts), budget);
  if (meshPieces) *meshPieces = budget;
  return true;
}

int TexturedMeshPieces() { return kMaxPieces; }

void DrawTexturedMeshesFrom(int* pieces) { meshPieces = pieces; }

}  // namespace engine::draw
