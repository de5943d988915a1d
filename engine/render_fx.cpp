#include "engine/render_fx.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render_bands.h"
#include "engine/render_paths.h"
#include "engine/render_sdl.h"
#include "engine/render_sprites.h"

namespace engine::fx {

namespace {

// White shapes are made once per picture; a scene uses a few dozen, this bounds a long session.
constexpr size_t kMaxWhiteShapes = 256;
constexpr int kDotPixels = 32;

struct FxCache {
  std::unordered_map<std::string, SDL_Texture*> white;  // by sprite name and size
  SDL_Texture* dot = nullptr;
  SDL_Renderer* owner = nullptr;
  std::vector<SDL_Vertex> verts;  // reused between draws: particles draw every frame
  std::vector<int> idx;
};

FxCache& C() {
  static FxCache c;
  return c;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A round dot fading to its rim: the look of a particle without a picture.
SDL_Texture* Dot(SDL_Renderer* r) {
  FxCache& c = C();
  if (c.dot) return c.dot;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotPixels, kDotPixels, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const float half = kDotPixels / 2.f;
  for (int y = 0; y < kDotPixels; ++y)
    for (int x = 0; x < kDotPixels; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Solid to half the radius, then a soft edge.
      const float a = d <= 0.5f ? 1.f : Mathf::Clamp01((1 - d) * 2);
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = Byte(a);
    }
  c.dot = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (c.dot) SDL_SetTextureBlendMode(c.dot, SDL_BLENDMODE_BLEND);
  return c.dot;
}

// The picture's alpha with white colour: read back once through a target texture, so it works
// for every picture the drawer has, however it was loaded.
SDL_Texture* MakeWhite(SDL_Renderer* r, SDL_Texture* tex, int w, int h) {
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* white = nullptr;
  if (target && s) {
    SDL_Texture* before = SDL_GetRenderTarget(r);
    bool read = false;
    {
      const draw::PlainCopy plain(tex);
      read = SDL_SetRenderTarget(r, target) == 0 && SDL_RenderCopy(r, tex, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
      SDL_SetRenderTarget(r, before);
    }
    if (read) {
      for (int y = 0; y < h; ++y) {
        Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      }
      white = SDL_CreateTextureFromSurface(r, s);
      if (white) SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
  }
  if (s) SDL_FreeSurface(s);
  if (target) SDL_DestroyTexture(target);
  return white;
}

SDL_Texture* WhiteOf(SDL_Renderer* r, const std::string& sprite, SDL_Texture* tex) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  FxCache& c = C();
  const std::string key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto it = c.white.find(key); it != c.white.end()) return it->second;
  if (c.white.size() >= kMaxWhiteShapes) {
    for (auto& [k, t] : c.white)
      if (t) SDL_DestroyTexture(t);
    c.white.clear();
  }
  return c.white[key] = MakeWhite(r, tex, w, h);
}

void Flush(SDL_Renderer* r, SDL_Texture* tex) {
  FxCache& c = C();
  if (!c.idx.empty()) {
    draw::FinishBands();  // SDL draws it onto the output
    SDL_RenderGeometry(r, tex, c.verts.data(), static_cast<int>(c.verts.size()), c.idx.data(),
                       static_cast<int>(c.idx.size()));
  }
  c.verts.clear();
  c.idx.clear();
}

}  // namespace

// Pictures belong to the renderer that made them. The drawer frees them before its renderer
// goes; should a renderer ever change without that, the old pictures died with it and are only
// forgotten.
void UseRenderer(SDL_Renderer* r) {
  FxCache& c = C();
  if (c.owner == r) return;
  if (c.owner) {
    c.white.clear();
    c.dot = nullptr;
    ReleaseRichTextCache(false);
  }
  c.owner = r;
}

void DrawParticles(SDL_Renderer* r, const PixelView& view, const ParticleSystem& ps) {
  if (ps.Particles().empty()) return;
  UseRenderer(r);
  // A sprite's picture at the size of the system's largest particle.
  const float largest = std::max(ps.startSize.min, ps.startSize.max) * view.ppu;
  SDL_Texture* tex = ps.sprite.empty() ? nullptr : draw::Sprites().Get(ps.sprite, largest, largest).texture;
  if (!tex) tex = Dot(r);
  if (!tex) return;
  const MaterialLook look = LookOf(ps);
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  bool drawing = false;
  for (const Particle& p : ps.Particles()) {
    const SDL_FPoint at = view.ToPixels(ps.WorldPosition(p));
    const float half = ps.ParticleSize(p) * view.ppu / 2;
    if (half <= 0 || at.x + half < 0 || at.y + half < 0 || at.x - half > w || at.y - half > h) continue;
    const SDL_Color col = ToSdl(ApplyLook(look, ps.ParticleColor(p)));
    if (col.a == 0) continue;
    // A tinted copy per particle: on the software renderer a copy costs less than the same
    // squares as one textured triangle list.
    if (!drawing) draw::FinishBands();  // SDL draws the particles onto the output
    drawing = true;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const SDL_FRect dst{at.x - half, at.y - half, 2 * half, 2 * half};
    SDL_RenderCopyF(r, tex, nullptr, &dst);
  }
  // A sprite's picture is shared with its sprite renderers, which tint through their vertices.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

void DrawTrail(SDL_Renderer* r, const PixelView& view, const TrailRenderer& trail) {
  struct Node {
    Vector2 at;
    float width;
    Color color;
  };
  std::vector<Node> nodes;
  nodes.reserve(static_cast<size_t>(trail.PositionCount()) + 1);
  for (int i = 0; i < trail.PositionCount(); ++i) {
    const TrailRenderer::Point& p = trail.PointAt(i);
    nodes.push_back({p.position, trail.WidthAt(p), trail.ColorAt(p)});
  }
  // The ribbon reaches the object itself, not only its last taken point.
  const Vector2 head = trail.transform().Position();
  if (trail.emitting && !nodes.empty() && !(nodes.back().at == head))
    nodes.push_back({head, trail.startWidth, trail.startColor});
  if (nodes.size() < 2) return;
  UseRenderer(r);
  const MaterialLook look = LookOf(trail);
  FxCache& c = C();
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Each node's sides lie across the mean of its two segments, so bends do not gape.
    const Vector2 prev = nodes[i > 0 ? i - 1 : i].at, next = nodes[i + 1 < nodes.size() ? i + 1 : i].at;
    Vector2 dir = (next - prev).Normalized();
    if (dir.SqrMagnitude() == 0) dir = {1, 0};
    const Vector2 side = Vector2{-dir.y, dir.x} * (nodes[i].width / 2);
    const SDL_Color col = ToSdl(ApplyLook(look, nodes[i].color));
    c.verts.push_back({view.ToPixels(nodes[i].at + side), col, {0, 0}});
    c.verts.push_back({view.ToPixels(nodes[i].at - side), col, {0, 0}});
    if (i == 0) continue;
    const int b = static_cast<int>(c.verts.size()) - 4;
    for (int k : {0, 1, 3, 0, 3, 2}) c.idx.push_back(b + k);
  }
  Flush(r, nullptr);
}

void DrawFlash(SDL_Renderer* r, const std::string& sprite, SDL_Texture* tex, const SDL_Vertex* v, int count,
               const int* indices, int indexCount, float flash) {
  if (flash <= 0 || !tex || count <= 0) return;
  UseRenderer(r);
  SDL_Texture* white = WhiteOf(r, sprite, tex);
  if (!white) return;
  std::vector<SDL_Vertex> over(v, v + count);
  draw::FinishBands();
  // The white keeps the picture's own opacity (a fading sprite flashes faded).
  for (SDL_Vertex& x : over)
    x.color = {255, 255, 255, static_cast<Uint8>(std::lround(x.color.a * Mathf::Clamp01(flash)))};
  SDL_RenderGeometry(r, white, over.data(), count, indices, indexCount);
}

void CutToFill(float fill, Vector3 corners[4], SDL_FPoint uv[4]) {
  const float f = Mathf::Clamp01(fill);
  // Right corners move toward the left ones: upper-right (1) from upper-left (0), lower-right (2)
  // from lower-left (3).
  for (auto [left, right] : {std::pair{0, 1}, std::pair{3, 2}}) {
    corners[right] = Vector3::Lerp(corners[left], corners[right], f);
    uv[right].x = uv[left].x + (uv[right].x - uv[left].x) * f;
  }
}

void ReleaseCaches() {
  FxCache& c = C();
  for (auto& [k, t] : c.white)
    if (t) SDL_DestroyTexture(t);
  c.white.clear();
  if (c.dot) SDL_DestroyTexture(c.dot);
  c.dot = nullptr;
  c.owner = nullptr;
  ReleaseRichTextCache(true);
}

}  // namespace engine::fx
