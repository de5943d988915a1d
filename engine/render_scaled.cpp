// Straight pictures drawn a little larger or smaller than their texture (a cannon's 81-pixel
// picture on an 80.99-pixel quad, a board stretched by a row): SDL's software renderer scales such
// a copy into a temporary picture of the drawn size (bilinear, for textures that scale smoothly)
// and blends that onto the output as an unscaled copy. The drawer keeps that scaled picture,
// made the same way by SDL from the second frame a copy is drawn at that size, and blends it with
// its own copies: the same pixels, without scaling every frame.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render_bands.h"
#include "engine/render_blit.h"
#include "engine/render_paths.h"

namespace engine::draw {

namespace {

struct Key {
  const SDL_Texture* texture;
  int x, y, w, h;    // the texture rectangle
  int toW, toH;      // the drawn size
  bool operator==(const Key& o) const {
    return texture == o.texture && x == o.x && y == o.y && w == o.w && h == o.h && toW == o.toW && toH == o.toH;
  }
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
  }
};

struct Scaled {
  SDL_Texture* texture = nullptr;  // null: seen once, not made yet
  long lastUsed = 0;
};

// Copies not drawn for this many frames are dropped; all are dropped past kMaxScaled or kBudget.
constexpr long kForgetFrames = 100;
constexpr size_t kMaxScaled = 1024;
constexpr std::int64_t kBudgetBytes = 24ll << 20;
constexpr int kMaxSide = 2048;

struct ScaledState {
  std::unordered_map<Key, Scaled, KeyHash> cache;
  long frame = 0;
  std::int64_t bytes = 0;
  long scaledHere = 0;  // copies scaled on the main thread: by SDL at first sight, or by Make
};

ScaledState& S() {
  static ScaledState s;
  return s;
}

void Drop(const Scaled& s) {
  if (!s.texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
  S().bytes -= static_cast<std::int64_t>(w) * h * 4;
  ForgetPixels(s.texture);
  SDL_DestroyTexture(s.texture);
}

void DropAll() {
  for (auto& [k, s] : S().cache) Drop(s);
  S().cache.clear();
  S().bytes = 0;
}

// The texture rectangle scaled to toW x toH by SDL exactly as a copy onto the output scales it:
// unblended and untinted into a picture of the texture's format and of the drawn size.
SDL_Texture* Make(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, int toW, int toH) {
  Uint32 format = 0;
  if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, toW, toH);
  if (!made) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, made) != 0) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  {
    const PlainCopy plain(tex);
    const SDL_FRect whole{0, 0, static_cast<float>(toW), static_cast<float>(toH)};
    SDL_RenderCopyF(r, tex, &src, &whole);
    KeepTargetPixels(r, made);
  }
  SDL_SetRenderTarget(r, previous);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

}  // namespace

bool CopyScaledOnOutput(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
  SDL_Surface* out = OutputSurface(r);
  if (!out) return false;
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  // The destination as the software renderer takes it: each number cut toward zero.
  const int toW = static_cast<int>(dst.w), toH = static_cast<int>(dst.h);
  if (toW <= 0 || toH <= 0 || toW > kMaxSide || toH > kMaxSide || (toW == src.w && toH == src.h)) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  int texW = 0, texH = 0;
  if (SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
      SDL_GetTextureScaleMode(tex, &scale) != 0 || scale != SDL_ScaleModeLinear ||
      SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH) != 0 || src.x < 0 || src.y < 0 || src.w <= 0 ||
      src.h <= 0 || src.x + src.w > texW || src.y + src.h > texH)
    return false;
  // A copy that misses the picture draws nothing, as SDL decides it.
  const SDL_FRect picture{0, 0, static_cast<float>(out->w), static_cast<float>(out->h)};
  if (!SDL_HasIntersectionF(&dst, &picture)) return true;
  ScaledState& s = S();
  const Key key{tex, src.x, src.y, src.w, src.h, toW, toH};
  auto it = s.cache.find(key);
  if (it == s.cache.end()) {
    // Seen once: SDL draws it (a picture that changes size every frame is not scaled twice).
    if (s.cache.size() >= kMaxScaled || s.bytes > kBudgetBytes) DropAll();
    s.cache.emplace(key, Scaled{nullptr, s.frame});
    ++s.scaledHere;
    return false;
  }
  Scaled& sc = it->second;
  sc.lastUsed = s.frame;
  if (!sc.texture) {
    sc.texture = Make(r, tex, src, toW, toH);
    if (!sc.texture) return false;
    ++s.scaledHere;
    s.bytes += static_cast<std::int64_t>(toW) * toH * 4;
  }
  const SDL_FRect at{dst.x, dst.y, static_cast<float>(toW), static_cast<float>(toH)};
  return CopyOnOutput(r, sc.texture, nullptr, at, tint);
}

bool ScaledCopyKept(const SDL_Texture* texture, const SDL_Rect& src, int toW, int toH) {
  ScaledState& s = S();
  const auto it = s.cache.find(Key{texture, src.x, src.y, src.w, src.h, toW, toH});
  if (it == s.cache.end() || !it->second.texture) return false;
  it->second.lastUsed = s.frame;
  return true;
}

void KeepScaledCopy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, SDL_Surface* scaled) {
  ScaledState& s = S();
  if (!r || !scaled || scaled->w > kMaxSide || scaled->h > kMaxSide) return;
  const Key key{texture, src.x, src.y, src.w, src.h, scaled->w, scaled->h};
  auto it = s.cache.find(key);
  if (it != s.cache.end() && it->second.texture) return;
  if (it == s.cache.end() && (s.cache.size() >= kMaxScaled || s.bytes > kBudgetBytes)) DropAll();
  SDL_Texture* made = SDL_CreateTexture(r, scaled->format->format, SDL_TEXTUREACCESS_STATIC, scaled->w, scaled->h);
  if (!made) return;
  if (SDL_UpdateTexture(made, nullptr, scaled->pixels, scaled->pitch) != 0) {
    SDL_DestroyTexture(made);
    return;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  KeepPixels(made, scaled);
  s.cache[key] = Scaled{made, s.frame};
  s.bytes += static_cast<std::int64_t>(scaled->w) * scaled->h * 4;
}

long ScaledOnTheSpot() { return S().scaledHere; }

void ScaledTextureGone(const SDL_Texture* texture) {
  std::erase_if(S().cache, [&](const auto& e) {
    if (e.first.texture != texture) return false;
    Drop(e.second);
    return true;
  });
}

void ReleaseScaled() { DropAll(); }

void EndScaledFrame() {
  ScaledState& s = S();
  ++s.frame;
  if (s.frame % 50 != 0) return;
  std::erase_if(s.cache, [&](const auto& e) {
    if (s.frame - e.second.lastUsed <= kForgetFrames) return false;
    Drop(e.second);
    return true;
  });
}

}  // namespace engine::draw
