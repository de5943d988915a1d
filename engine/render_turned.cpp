// Turned pictures (enemies heading along their road) from pictures turned once. The software
// renderer maps a turned textured quad pixel by pixel through two triangles, about ten times the
// cost of copying an upright picture; headings are rounded to 128 steps a turn, and the picture
// at each step is drawn once into a texture of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render_bands.h"
#include "engine/render_blit.h"
#include "engine/render_paths.h"

namespace engine::draw {

namespace {

constexpr int kSteps = 128;
constexpr size_t kMaxTurned = 4096;  // pictures kept; all are dropped past this
constexpr float kPi = 3.14159265f;

struct Key {
  const SDL_Texture* texture;
  int w, h, step;
  std::int32_t uv[6];
  bool operator==(const Key& o) const {
    return texture == o.texture && w == o.w && h == o.h && step == o.step && std::equal(uv, uv + 6, o.uv);
  }
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ (static_cast<size_t>(k.w) << 20) ^
               (static_cast<size_t>(k.h) << 8) ^ static_cast<size_t>(k.step);
    for (std::int32_t u : k.uv) h = h * 1000003u ^ static_cast<size_t>(u);
    return h;
  }
};

struct Turned {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  long lastUsed = 0;
  bool kept = false;  // its pixels kept for the drawer's own copies (from its second use on)
};

// Pictures not drawn for this many frames are dropped (a beam that grows every frame makes a
// new one each frame), and sooner while the kept ones are over their budget.
constexpr long kForgetFrames = 100;
constexpr std::int64_t kDefaultBudgetBytes = 48ll << 20;

std::unordered_map<Key, Turned, KeyHash>& Cache() {
  static std::unordered_map<Key, Turned, KeyHash> cache;
  return cache;
}

struct TurnedState {
  long frame = 0;
  std::int64_t bytes = 0;
  std::int64_t budget = kDefaultBudgetBytes;
  long made = 0;
};
TurnedState& T() {
  static TurnedState s;
  return s;
}

void Drop(const Turned& t) {
  T().bytes -= static_cast<std::int64_t>(t.w) * t.h * 4;
  ForgetPixels(t.texture);
  SDL_DestroyTexture(t.texture);
}

void DropAll() {
  for (auto& [k, t] : Cache()) Drop(t);
  Cache().clear();
  T().bytes = 0;
}

// The output's format when it keeps transparency (copying then converts nothing), else the
// format the blitters blend fastest onto an opaque picture.
Uint32 FormatWithAlpha() {
  const Uint32 out = OutputFormat();
  return SDL_ISPIXELFORMAT_ALPHA(out) ? out : SDL_PIXELFORMAT_ARGB8888;
}

// The quad's corners turned by `by` radians about `centre`, then moved so that centre is `to`.
void TurnCorners(const SDL_Vertex in[4], SDL_Vertex out[4], SDL_FPoint centre, float by, SDL_FPoint to) {
  const float c = std::cos(by), s = std::sin(by);
  for (int i = 0; i < 4; ++i) {
    const float x = in[i].position.x - centre.x, y = in[i].position.y - centre.y;
    out[i] = in[i];
    out[i].position = {to.x + x * c - y * s, to.y + x * s + y * c};
    out[i].color = {255, 255, 255, 255};
  }
}

Turned Make(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4], SDL_FPoint centre, float by, float sideW,
            float sideH, float stepAngle) {
  // The turned rectangle's box at the rounded heading.
  const float c = std::fabs(std::cos(stepAngle)), s = std::fabs(std::sin(stepAngle));
  const int w = static_cast<int>(std::ceil(sideW * c + sideH * s)) + 2;
  const int h = static_cast<int>(std::ceil(sideW * s + sideH * c)) + 2;
  Turned t{SDL_CreateTexture(r, FormatWithAlpha(), SDL_TEXTUREACCESS_TARGET, w, h), w, h};
  if (!t.texture) return {};
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, t.texture) != 0) {
    SDL_DestroyTexture(t.texture);
    return {};
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_Vertex q[4];
  TurnCorners(v, q, centre, by, {static_cast<float>(w) / 2, static_cast<float>(h) / 2});
  // The picture's own pixels, transparency included, not blended onto the empty texture.
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(tex, &mode);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, q, 4, kQuad, 6);
  SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderTarget(r, previous);
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

bool DrawTurned(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4]) {
  const SDL_FPoint &a = v[0].position, &b = v[1].position, &d = v[3].position;
  const float sideW = std::hypot(b.x - a.x, b.y - a.y), sideH = std::hypot(d.x - a.x, d.y - a.y);
  if (sideW < 1 || sideH < 1 || sideW > 512 || sideH > 512) return false;
  const float angle = std::atan2(b.y - a.y, b.x - a.x);
  const int step = static_cast<int>(std::lround(angle / (2 * kPi) * kSteps)) % kSteps;
  const float stepAngle = static_cast<float>(step) * 2 * kPi / kSteps;
  Key key{
      tex, static_cast<int>(std::lround(sideW)), static_cast<int>(std::lround(sideH)), (step + kSteps) % kSteps, {}};
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint& uv = v[i == 2 ? 3 : i].tex_coord;
    key.uv[2 * i] = static_cast<std::int32_t>(std::lround(uv.x * 4096));
    key.uv[2 * i + 1] = static_cast<std::int32_t>(std::lround(uv.y * 4096));
  }
  const SDL_FPoint centre{(v[0].position.x + v[2].position.x) / 2, (v[0].position.y + v[2].position.y) / 2};
  auto it = Cache().find(key);
  if (it == Cache().end()) {
    if (Cache().size() >= kMaxTurned) DropAll();
    const Turned t = Make(r, tex, v, centre, stepAngle - angle, sideW, sideH, stepAngle);
    if (!t.texture) return false;
    T().bytes += static_cast<std::int64_t>(t.w) * t.h * 4;
    ++T().made;
    it = Cache().emplace(key, t).first;
  } else if (!it->second.kept) {
    // Drawn again: worth keeping its pixels (a picture drawn once, as a beam that grows every
    // frame, is not read back for nothing).
    it->second.kept = true;
    if (OutputSurface(r)) KeepTexturePixels(r, it->second.texture);
  }
  Turned& t = it->second;
  t.lastUsed = T().frame;
  const SDL_Color c = v[0].color;
  SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t.texture, c.a);
  const SDL_FRect dst{centre.x - static_cast<float>(t.w) / 2, centre.y - static_cast<float>(t.h) / 2,
                      static_cast<float>(t.w), static_cast<float>(t.h)};
  if (CopyOnOutput(r, t.texture, nullptr, dst, c)) return true;
  FinishBands();
  SDL_RenderCopyF(r, t.texture, nullptr, &dst);
  return true;
}

void TextureGone(const SDL_Texture* texture) {
  ScaledTextureGone(texture);
  std::erase_if(Cache(), [&](const std::pair<const Key, Turned>& e) {
    if (e.first.texture != texture) return false;
    Drop(e.second);
    return true;
  });
}

void SetTurnedBudget(std::int64_t bytes) { T().budget = bytes > 0 ? bytes : kDefaultBudgetBytes; }
long TurnedMade() { return T().made; }
std::int64_t TurnedBytes() { return T().bytes; }

void ReleaseTurned() {
  DropAll();
  ReleaseScaled();
}

void EndTurnedFrame() {
  TurnedState& s = T();
  ++s.frame;
  if (s.frame % 50 != 0 && s.bytes <= s.budget) return;
  if (s.bytes <= s.budget) {
    std::erase_if(Cache(), [&](const std::pair<const Key, Turned>& e) {
      if (s.frame - e.second.lastUsed <= kForgetFrames) return false;
      Drop(e.second);
      return true;
    });
    return;
  }
  // Over the budget, the pictures drawn longest ago go first (a beam's, one for each length it
  // grew through), down to three quarters of the budget: the crowd's pictures in use stay, and a
  // crowd whose pictures need more than the budget loses its oldest, not all at once.
  // Among those drawn as long ago, pictures drawn once go before those drawn again, then by size
  // and heading: the same pictures go whatever the order of the cache's table.
  struct Aged {
    long used;
    bool kept;
    const Key* key;
  };
  std::vector<Aged> byAge;
  byAge.reserve(Cache().size());
  for (const auto& [key, t] : Cache())
    if (s.frame - t.lastUsed > 1) byAge.push_back({t.lastUsed, t.kept, &key});
  std::sort(byAge.begin(), byAge.end(), [](const Aged& a, const Aged& b) {
    if (a.used != b.used) return a.used < b.used;
    if (a.kept != b.kept) return !a.kept;
    const Key &x = *a.key, &y = *b.key;
    if (x.w != y.w) return x.w < y.w;
    if (x.h != y.h) return x.h < y.h;
    if (x.step != y.step) return x.step < y.step;
    return std::lexicographical_compare(x.uv, x.uv + 6, y.uv, y.uv + 6);
  });
  for (const Aged& a : byAge) {
    if (s.bytes <= s.budget / 4 * 3) break;
    auto it = Cache().find(*a.key);
    Drop(it->second);
    Cache().erase(it);
  }
}

}  // namespace engine::draw
