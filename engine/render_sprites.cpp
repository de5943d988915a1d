#include "engine/render_sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render_paths.h"

namespace engine::draw {

namespace {

enum class FileKind { None, Png, Svg };

// What one sprite name resolved to, looked up once per renderer.
struct FileInfo {
  FileKind kind = FileKind::None;
  std::string svg;  // the SVG text, kept so re-rasterising at a new size reads no file
  int nativeW = 0, nativeH = 0;
  SDL_Texture* png = nullptr;
};

struct Raster {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  long lastUsed = 0;
};

struct Seen {
  long first = 0, last = -10;
};

struct CacheState {
  SDL_Renderer* renderer = nullptr;
  std::unordered_map<std::string, FileInfo> files;
  std::unordered_map<std::string, Raster> rasters;  // key: name + '\x1f' + scale step
  std::unordered_map<std::string, SpritePicture> fromBytes;
  std::unordered_map<std::string, Seen> seen;  // exact drawn sizes, by name and size
  std::int64_t rasterBytes = 0;
  std::int64_t budget = SpriteCache::kBudgetBytes;
  long frame = 0;
};

CacheState& S() {
  static CacheState s;
  return s;
}

// Steps of a quarter octave: 2^(k/4). Rounded up, so a picture is never drawn enlarged.
int ScaleStep(float scale) { return static_cast<int>(std::ceil(4.f * std::log2(std::max(scale, 1e-3f)) - 1e-4f)); }
float StepScale(int step) { return std::exp2(static_cast<float>(step) / 4.f); }

// Whether the surface is one colour (covers and dimming layers are single-colour rectangles,
// often drawn larger than the screen); `colour` is then that pixel. The outermost rows and
// columns may be fainter copies of it: a rectangle rasterised at a size its outline does not fall
// on whole pixels of gets a partly covered edge.
bool OneColour(SDL_Surface* surface, SDL_Color& colour) {
  if (!surface || surface->w < 3 || surface->h < 3 || surface->format->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const auto* rows = static_cast<const Uint8*>(surface->pixels);
  const auto at = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(rows + static_cast<ptrdiff_t>(y) * surface->pitch)[x];
  };
  const Uint32 inside = at(1, 1), amask = surface->format->Amask;
  bool same = amask != 0;
  for (int y = 0; y < surface->h && same; ++y) {
    const bool edgeRow = y == 0 || y == surface->h - 1;
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = at(x, y);
      if (p == inside) continue;
      // An edge pixel may differ in its coverage only: the same colour, no more opaque.
      if ((edgeRow || x == 0 || x == surface->w - 1) && (p & ~amask) == (inside & ~amask) &&
          (p & amask) <= (inside & amask))
        continue;
      same = false;
      break;
    }
  }
  if (same) SDL_GetRGBA(inside, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return same;
}

SDL_Texture* ToTexture(SDL_Surface* surface) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(S().renderer, surface);
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (SDL_Color one; OneColour(surface, one)) SetSolidColour(tex, &one);
  }
  return tex;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), {});
  return !file.bad();
}

// Rasterises the SVG text at `width` x `height` pixels (0 x 0: its own size). The caller frees.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

FileInfo Resolve(const std::string& name) {
  FileInfo info;
  const std::string path = Assets::SpriteFile(name);
  if (path.empty()) {
    Log("sprite " + name + ": no picture sprites/" + name + ".svg or .png; drawn as a placeholder");
    return info;
  }
  if (path.ends_with(".png")) {
    info.png = IMG_LoadTexture(S().renderer, path.c_str());
    if (!info.png) {
      Log("sprite " + name + ": " + IMG_GetError() + "; drawn as a placeholder");
      return info;
    }
    SDL_SetTextureScaleMode(info.png, SDL_ScaleModeLinear);
    SDL_QueryTexture(info.png, nullptr, nullptr, &info.nativeW, &info.nativeH);
    info.kind = FileKind::Png;
    return info;
  }
  // The picture's own size, needed to pick the raster scale; the raster itself is thrown away.
  SDL_Surface* native = ReadFile(path, info.svg) ? RasteriseSvg(info.svg, 0, 0) : nullptr;
  if (!native || native->w <= 0 || native->h <= 0) {
    Log("sprite " + name + ": " + path + " is not a usable SVG picture; drawn as a placeholder");
    if (native) SDL_FreeSurface(native);
    info.svg.clear();
    return info;
  }
  info.nativeW = native->w;
  info.nativeH = native->h;
  SDL_FreeSurface(native);
  info.kind = FileKind::Svg;
  return info;
}

void DropRaster(Raster& r) {
  S().rasterBytes -= static_cast<std::int64_t>(r.w) * r.h * 4;
  TextureGone(r.texture);
  SetSolidColour(r.texture, nullptr);
  SDL_DestroyTexture(r.texture);
}

// Drops the pictures drawn longest ago until the budget holds; this frame's pictures stay even
// over budget, since they are on screen.
void Trim() {
  CacheState& s = S();
  while (s.rasterBytes > s.budget) {
    auto oldest = s.rasters.end();
    for (auto it = s.rasters.begin(); it != s.rasters.end(); ++it)
      if (oldest == s.rasters.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest == s.rasters.end() || oldest->second.lastUsed >= s.frame) return;
    DropRaster(oldest->second);
    s.rasters.erase(oldest);
  }
}

SpritePicture Rasterised(const std::string& key, const FileInfo& info, int w, int h) {
  CacheState& s = S();
  if (auto it = s.rasters.find(key); it != s.rasters.end()) {
    it->second.lastUsed = s.frame;
    return {it->second.texture, it->second.w, it->second.h, info.nativeW, info.nativeH};
  }
  SDL_Surface* surface = RasteriseSvg(info.svg, w, h);
  SDL_Texture* tex = surface ? ToTexture(surface) : nullptr;
  Raster r{tex, surface ? surface->w : 0, surface ? surface->h : 0, s.frame};
  if (surface) SDL_FreeSurface(surface);
  if (!tex) return {};
  s.rasterBytes += static_cast<std::int64_t>(r.w) * r.h * 4;
  s.rasters[key] = r;
  Trim();
  return {r.texture, r.w, r.h, info.nativeW, info.nativeH};
}

// True once a picture has been drawn at exactly this size for three frames running: a picture
// that stays put gets a raster of its exact size, which the renderer copies without scaling.
bool SteadySize(const std::string& key) {
  CacheState& s = S();
  Seen& seen = s.seen[key];
  if (seen.last + 1 < s.frame) seen.first = s.frame;
  seen.last = s.frame;
  return s.frame - seen.first >= 2;
}

SpritePicture SvgPicture(const std::string& name, const FileInfo& info, float pixelsW, float pixelsH) {
  const int ew = static_cast<int>(std::lround(pixelsW)), eh = static_cast<int>(std::lround(pixelsH));
  if (ew > 0 && eh > 0 && ew <= SpriteCache::kMaxSide && eh <= SpriteCache::kMaxSide) {
    std::string exact = name;
    exact += '\x1e' + std::to_string(ew) + 'x' + std::to_string(eh);
    if (SteadySize(exact)) return Rasterised(exact, info, ew, eh);
  }
  const float scale = std::max(pixelsW / static_cast<float>(info.nativeW), pixelsH / static_cast<float>(info.nativeH));
  const float largest = static_cast<float>(std::max(info.nativeW, info.nativeH));
  int step = ScaleStep(scale);
  while (step > -40 && largest * StepScale(step) > static_cast<float>(SpriteCache::kMaxSide)) --step;
  std::string key = name;
  key += '\x1f' + std::to_string(step);
  const float stepped = StepScale(step);
  const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info.nativeW) * stepped)));
  const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info.nativeH) * stepped)));
  return Rasterised(key, info, w, h);
}

// The size is read from the PNG header before decoding, so a small file that claims a huge
// picture never gets its pixels allocated.
bool PngSizeAllowed(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return false;
  if (!std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) return false;
  auto be32 = [&](size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
  };
  const std::uint32_t w = be32(16), h = be32(20);
  return w > 0 && h > 0 && w <= SpriteCache::kMaxSide && h <= SpriteCache::kMaxSide;
}

}  // namespace

SpriteCache& Sprites() {
  static SpriteCache cache;
  return cache;
}

void SpriteCache::SetRenderer(SDL_Renderer* renderer) {
  Clear();
  // Pictures from bytes belong to the renderer's textures: they cannot outlive it.
  for (auto& [name, pic] : S().fromBytes) {
    TextureGone(pic.texture);
    SetSolidColour(pic.texture, nullptr);
    SDL_DestroyTexture(pic.texture);
  }
  S().fromBytes.clear();
  S().renderer = renderer;
}

SpritePicture SpriteCache::Get(const std::string& name, float pixelsW, float pixelsH) {
  CacheState& s = S();
  if (!s.renderer || name.empty()) return {};
  if (auto it = s.fromBytes.find(name); it != s.fromBytes.end()) return it->second;
  auto found = s.files.find(name);
  if (found == s.files.end()) found = s.files.emplace(name, Resolve(name)).first;
  const FileInfo& info = found->second;
  switch (info.kind) {
    case FileKind::Png:
      return {info.png, info.nativeW, info.nativeH, info.nativeW, info.nativeH};
    case FileKind::Svg:
      return SvgPicture(name, info, pixelsW, pixelsH);
    case FileKind::None:
      break;
  }
  return {};
}

bool SpriteCache::NativeSize(const std::string& name, int& w, int& h) {
  CacheState& s = S();
  if (!s.renderer || name.empty()) return false;
  if (auto it = s.fromBytes.find(name); it != s.fromBytes.end()) {
    w = it->second.w;
    h = it->second.h;
    return true;
  }
  auto found = s.files.find(name);
  if (found == s.files.end()) found = s.files.emplace(name, Resolve(name)).first;
  if (found->second.kind == FileKind::None) return false;
  w = found->second.nativeW;
  h = found->second.nativeH;
  return true;
}

bool SpriteCache::AddFromBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  CacheState& s = S();
  if (!s.renderer) {
    Log("picture " + name + ": nothing is drawn; not decoded");
    return false;
  }
  if (bytes.empty() || bytes.size() > kMaxBytes) {
    Log("picture " + name + ": " + std::to_string(bytes.size()) + " bytes is not a picture size; ignored");
    return false;
  }
  if (!PngSizeAllowed(bytes)) {
    Log("picture " + name + ": not a PNG image of at most " + std::to_string(kMaxSide) + " pixels a side; ignored");
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Downloaded bytes: only PNG is accepted, whatever else SDL_image could read.
  SDL_Surface* surface = rw && IMG_isPNG(rw) ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    Log("picture " + name + ": not a readable PNG image; ignored");
    return false;
  }
  if (surface->w > kMaxSide || surface->h > kMaxSide) {
    Log("picture " + name + ": " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
        " pixels is larger than allowed; ignored");
    SDL_FreeSurface(surface);
    return false;
  }
  SDL_Texture* tex = ToTexture(surface);
  SpritePicture pic{tex, surface->w, surface->h, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!tex) {
    Log("picture " + name + ": " + SDL_GetError() + "; ignored");
    return false;
  }
  RemoveFromBytes(name);
  s.fromBytes[name] = pic;
  return true;
}

void SpriteCache::RemoveFromBytes(const std::string& name) {
  auto it = S().fromBytes.find(name);
  if (it == S().fromBytes.end()) return;
  TextureGone(it->second.texture);
  SetSolidColour(it->second.texture, nullptr);
  SDL_DestroyTexture(it->second.texture);
  S().fromBytes.erase(it);
}

bool SpriteCache::HasFromBytes(const std::string& name) const { return S().fromBytes.contains(name); }

void SpriteCache::EndFrame() {
  CacheState& s = S();
  ++s.frame;
  if (s.frame % 64 == 0) std::erase_if(s.seen, [&](const auto& e) { return e.second.last + 2 < s.frame; });
}

void SpriteCache::SetBudget(std::int64_t bytes) {
  S().budget = bytes > 0 ? bytes : kBudgetBytes;
  Trim();
}

void SpriteCache::Clear() {
  CacheState& s = S();
  ReleaseTurned();
  for (auto& [key, r] : s.rasters) {
    SetSolidColour(r.texture, nullptr);
    SDL_DestroyTexture(r.texture);
  }
  s.rasters.clear();
  s.seen.clear();
  s.rasterBytes = 0;
  for (auto& [name, info] : s.files)
    if (info.png) SDL_DestroyTexture(info.png);
  s.files.clear();
}

int SpriteCache::SvgTextureCount() const { return static_cast<int>(S().rasters.size()); }
std::int64_t SpriteCache::SvgBytes() const { return S().rasterBytes; }

}  // namespace engine::draw
