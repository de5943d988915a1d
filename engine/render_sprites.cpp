#include "engine/render_sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/picture_memory.h"
#include "engine/render_blit.h"
#include "engine/render.h"
#include "engine/render_paths.h"
#include "engine/world.h"

namespace engine::draw {

namespace {

enum class FileKind { None, Png, Svg };

// What one sprite name resolved to, looked up once per renderer.
struct FileInfo {
  FileKind kind = FileKind::None;
  // The SVG text, kept so re-rasterising at a new size reads no file (shared with the worker).
  std::shared_ptr<const std::string> svg;
  int nativeW = 0, nativeH = 0;
  SDL_Texture* png = nullptr;
};

struct Raster {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  long lastUsed = 0;
  bool opaque = false;
  // The pixels as rasterised, kept a while for a picture drawn once into a cached picture: a
  // scaled copy of it over a plain colour is then composed on the worker (CopyOverColour).
  std::shared_ptr<SDL_Surface> source;
  // The size asked of the rasteriser (it may give a pixel more): rasterised again at this size
  // the picture is the same.
  int askedW = 0, askedH = 0;
};

// A scaled copy of a raster onto a plain colour, made as the software renderer makes it: the
// raster in its texture's pixel format stretched by SDL's linear stretch to the copy's size, then
// blended with the copy's tint onto the colour, in the target's pixel format.
struct Compose {
  std::shared_ptr<SDL_Surface> source;  // null: the raster is rasterised afresh
  Uint32 textureFormat = 0, targetFormat = 0;
  SDL_Rect src{};
  int w = 0, h = 0;
  SDL_Color tint{}, under{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// A raster scaled to another size as the software renderer scales a copy of it (SDL's linear
// stretch of the texture's pixels), for the drawer's kept scaled pictures (CopyScaledOnOutput).
struct Stretch {
  std::string rasterKey;
  const SDL_Texture* texture = nullptr;  // the raster's texture when it was asked for
  Uint32 textureFormat = 0;
  SDL_Rect src{};
  int w = 0, h = 0;
};

// Rasterises SVG pictures off the main thread for Prepare; textures are made on the main thread.
struct Job {
  std::string key;
  std::shared_ptr<const std::string> svg;
  int w = 0, h = 0;
  bool keepSource = false;                  // the raster's pixels are kept beside its texture
  std::shared_ptr<const Compose> compose;  // set: the job composes a scaled copy instead
  std::shared_ptr<const Stretch> stretch;  // set: the job scales the raster instead
};
// What the cache learns of a raster by reading all its pixels (done on the worker for its rasters).
struct Look {
  bool known = false;
  bool opaque = false, solid = false;
  SDL_Color colour{};
};
struct Made {
  std::string key;
  SDL_Surface* surface = nullptr;
  Look look;
  bool keepSource = false;
  int w = 0, h = 0;  // the size asked of the rasteriser
  std::shared_ptr<const Stretch> stretch;  // set: a scaled raster for the kept scaled pictures
};
class Worker {
 public:
  ~Worker() { Stop(); }
  void Add(Job job) {
    std::lock_guard lock(m);
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    queue.push_back(std::move(job));
    wake.notify_one();
  }
  bool Has(const std::string& key) {
    std::lock_guard lock(m);
    if (running == key) return true;
    for (const Job& j : queue)
      if (j.key == key) return true;
    for (const Made& d : made)
      if (d.key == key) return true;
    for (const Made& d : composed)
      if (d.key == key) return true;
    return false;
  }
  // Takes the job off the queue, or waits for it when it is being rasterised; true with `out`
  // when it was made (the caller frees its surface), else false (the caller rasterises it itself).
  bool Claim(const std::string& key, Made& out) {
    std::unique_lock lock(m);
    std::erase_if(queue, [&](const Job& j) { return j.key == key; });
    finished.wait(lock, [&] { return running != key; });
    for (auto it = made.begin(); it != made.end(); ++it)
      if (it->key == key) {
        out = *it;
        made.erase(it);
        return true;
      }
    return false;
  }
  // A composed copy once made (the caller frees it), else null.
  SDL_Surface* TakeComposed(const std::string& key) {
    std::lock_guard lock(m);
    for (auto it = composed.begin(); it != composed.end(); ++it)
      if (it->key == key) {
        SDL_Surface* s = it->surface;
        composed.erase(it);
        return s;
      }
    return nullptr;
  }
  bool HasComposed(const std::string& key) {
    std::lock_guard lock(m);
    return std::any_of(composed.begin(), composed.end(), [&](const Made& d) { return d.key == key; });
  }
  // The pixel bytes of the oldest raster made (0: none).
  std::size_t FirstBytes() {
    std::lock_guard lock(m);
    return made.empty() ? 0 : static_cast<std::size_t>(made.front().surface->h) * static_cast<std::size_t>(made.front().surface->pitch);
  }
  // The oldest raster made, if any.
  bool TakeOne(Made& out) {
    std::lock_guard lock(m);
    if (made.empty()) return false;
    out = made.front();
    made.erase(made.begin());
    return true;
  }
  int Count() {
    std::lock_guard lock(m);
    return static_cast<int>(queue.size() + made.size() + composed.size()) + (running.empty() ? 0 : 1);
  }
  // Drops what is queued and what was made; the job being rasterised finishes first.
  void Drop() {
    std::unique_lock lock(m);
    queue.clear();
    finished.wait(lock, [&] { return running.empty(); });
    FreeMade();
  }
  void Stop() {
    {
      std::lock_guard lock(m);
      stop = true;
      wake.notify_one();
    }
    if (thread.joinable()) thread.join();
    FreeMade();
  }

 private:
  void Run();
  void FreeMade() {
    for (Made& d : made) SDL_FreeSurface(d.surface);
    for (Made& d : composed) SDL_FreeSurface(d.surface);
    made.clear();
    composed.clear();
  }
  std::mutex m;
  std::condition_variable wake, finished;
  std::deque<Job> queue;
  std::string running;  // the key being rasterised, or empty
  std::vector<Made> made;
  std::vector<Made> composed;  // scaled copies made for CopyOverColour
  bool stop = false;
  std::thread thread;
};

struct Seen {
  long first = 0, last = -10;
};

// The first copy drawn into a cached picture after its clear (see BeginOverColour).
struct OverColour {
  SDL_Texture* target = nullptr;
  SDL_Color under{};
  bool armed = false, putOff = false;
};

struct CacheState {
  SDL_Renderer* renderer = nullptr;
  std::unordered_map<std::string, FileInfo> files;
  std::unordered_map<std::string, Raster> rasters;  // key: name + '\x1f' + scale step
  std::unordered_map<std::string, SpritePicture> fromBytes;
  std::unordered_map<std::string, Seen> seen;  // exact drawn sizes, by name and size
  // The step each picture drawn at stepped sizes was last drawn at, by name: a picture whose
  // step changed is growing or shrinking (an effect's ring, a zoom).
  std::unordered_map<std::string, int> lastStep;
  long rasterisedHere = 0;  // rasters made on the main thread
  std::int64_t rasterBytes = 0;
  std::int64_t budget = SpriteCache::kBudgetBytes;
  long frame = 0;
  bool drawnOnce = false;
  OverColour over;
  std::string putOff;  // the key of the last copy put off (CopyOverColour)
  long composedCopies = 0;
  // The walk over inactive objects under a cover (PrepareInactive): the next object, the frame
  // it last ran and the bytes it asked for.
  size_t inactiveNext = 0;
  long inactiveFrame = -10;
  std::int64_t inactiveBytes = 0;
  Worker worker;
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

// Whether every pixel has full alpha (a picture that hides whatever lies under it).
bool AllOpaque(SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4 || !surface->format->Amask) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const Uint32 amask = surface->format->Amask;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & amask) != amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

Look LookOf(SDL_Surface* surface) {
  Look look;
  look.known = true;
  look.solid = OneColour(surface, look.colour);
  look.opaque = AllOpaque(surface);
  return look;
}

SDL_Texture* ToTexture(SDL_Surface* surface, const Look& look) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(S().renderer, surface);
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (look.solid) SetSolidColour(tex, &look.colour);
  }
  return tex;
}

// In one read: a map's art is a few hundred kilobytes, read a character at a time in about a
// millisecond.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size < 0) return false;
  out.resize(static_cast<size_t>(size));
  file.seekg(0);
  return static_cast<bool>(file.read(out.data(), size));
}

// Rasterises the SVG text at `width` x `height` pixels (0 x 0: its own size). The caller frees.
// Safe on the worker thread: it touches nothing of the cache.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// The software renderer's scaled copy, on private surfaces: SDL_SoftStretchLinear of the
// texture's pixels to the copy's size, then a blit with the copy's tint and blend mode (SDL's
// own scaled blit does the same through a picture of the copy's size). The caller frees.
SDL_Surface* Composed(const Compose& c, const Job& job) {
  SDL_Surface* afresh = c.source ? nullptr : RasteriseSvg(*job.svg, job.w, job.h);
  SDL_Surface* from = c.source ? c.source.get() : afresh;
  SDL_Surface* converted = nullptr;
  // A texture made from a surface of another format holds the surface converted so.
  if (from && from->format->format != c.textureFormat) from = converted = SDL_ConvertSurfaceFormat(from, c.textureFormat, 0);
  SDL_Surface* stretched = from ? SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, c.textureFormat) : nullptr;
  SDL_Surface* out = stretched ? SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, c.targetFormat) : nullptr;
  bool ok = out && SDL_SoftStretchLinear(from, &c.src, stretched, nullptr) == 0;
  if (ok) {
    SDL_SetSurfaceColorMod(stretched, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(stretched, c.tint.a);
    SDL_SetSurfaceBlendMode(stretched, c.blend);
    ok = SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, c.under.r, c.under.g, c.under.b, c.under.a)) == 0 &&
         SDL_BlitSurface(stretched, nullptr, out, nullptr) == 0;
  }
  if (stretched) SDL_FreeSurface(stretched);
  if (converted) SDL_FreeSurface(converted);
  if (afresh) SDL_FreeSurface(afresh);
  if (!ok && out) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  return out;
}

// The raster rasterised afresh at the size it was asked at (the same pixels) and scaled to the
// stretch's size in the texture's pixel format. The caller frees.
SDL_Surface* Stretched(const Stretch& st, const Job& job) {
  SDL_Surface* afresh = RasteriseSvg(*job.svg, job.w, job.h);
  SDL_Surface* from = afresh;
  SDL_Surface* converted = nullptr;
  if (from && from->format->format != st.textureFormat) from = converted = SDL_ConvertSurfaceFormat(from, st.textureFormat, 0);
  SDL_Surface* out = from ? SDL_CreateRGBSurfaceWithFormat(0, st.w, st.h, 32, st.textureFormat) : nullptr;
  if (out && SDL_SoftStretchLinear(from, &st.src, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  if (converted) SDL_FreeSurface(converted);
  if (afresh) SDL_FreeSurface(afresh);
  return out;
}

void Worker::Run() {
  std::unique_lock lock(m);
  for (;;) {
    wake.wait(lock, [&] { return stop || !queue.empty(); });
    if (stop) return;
    Job job = std::move(queue.front());
    queue.pop_front();
    running = job.key;
    lock.unlock();
    if (job.stretch) {
      SDL_Surface* surface = Stretched(*job.stretch, job);
      lock.lock();
      running.clear();
      if (surface) made.push_back({job.key, surface, {}, false, job.w, job.h, job.stretch});
      finished.notify_all();
      continue;
    }
    if (job.compose) {
      SDL_Surface* surface = Composed(*job.compose, job);
      lock.lock();
      running.clear();
      if (surface) composed.push_back({job.key, surface, {}, false, job.w, job.h, nullptr});
      finished.notify_all();
      continue;
    }
    SDL_Surface* surface = RasteriseSvg(*job.svg, job.w, job.h);
    const Look look = surface ? LookOf(surface) : Look{};
    // The texture it becomes gets memory whose pages are touched here, not on the main thread.
    if (surface) PreparePictureMemoryHere(static_cast<std::size_t>(surface->w) * 4 * static_cast<std::size_t>(surface->h));
    lock.lock();
    running.clear();
    if (surface) made.push_back({job.key, surface, look, job.keepSource, job.w, job.h, nullptr});
    finished.notify_all();
  }
}

// A whole number of pixels as an attribute of the root element writes it ("64", "64px"); 0 for
// anything else (units, fractions, percentages), which only the rasteriser reads right.
int PlainPixels(const std::string& tag, const std::string& attribute) {
  for (size_t at = tag.find(attribute); at != std::string::npos; at = tag.find(attribute, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // not stroke-width
    size_t i = at + attribute.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return 0;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos) return 0;
    std::string value = tag.substr(i + 1, close - i - 1);
    if (value.ends_with("px")) value.resize(value.size() - 2);
    if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(value);
  }
  return 0;
}

// The picture's own size read from its root element when its width and height are plain pixels,
// as the rasteriser takes them: learning it costs no raster of the whole picture.
bool HeaderSize(const std::string& svg, int& w, int& h) {
  const size_t open = svg.find("<svg");
  const size_t end = open == std::string::npos ? open : svg.find('>', open);
  if (end == std::string::npos) return false;
  const std::string tag = svg.substr(open + 4, end - open - 4);
  w = PlainPixels(tag, "width");
  h = PlainPixels(tag, "height");
  return w > 0 && h > 0;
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
  std::string text;
  if (!ReadFile(path, text)) text.clear();
  if (!HeaderSize(text, info.nativeW, info.nativeH)) {
    // The picture's own size, needed to pick the raster scale; the raster itself is thrown away.
    SDL_Surface* native = text.empty() ? nullptr : RasteriseSvg(text, 0, 0);
    if (!native || native->w <= 0 || native->h <= 0) {
      Log("sprite " + name + ": " + path + " is not a usable SVG picture; drawn as a placeholder");
      if (native) SDL_FreeSurface(native);
      return info;
    }
    info.nativeW = native->w;
    info.nativeH = native->h;
    SDL_FreeSurface(native);
  }
  info.svg = std::make_shared<const std::string>(std::move(text));
  info.kind = FileKind::Svg;
  return info;
}

void DropRaster(Raster& r) {
  S().rasterBytes -= static_cast<std::int64_t>(r.w) * r.h * 4;
  r.source.reset();
  TextureGone(r.texture);
  ForgetPixels(r.texture);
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

// Keeps the surface (freed here, or kept as the raster's source) as the texture of `key`.
Raster* Keep(const std::string& key, SDL_Surface* surface, int askedW, int askedH, Look look = {},
             bool keepSource = false) {
  CacheState& s = S();
  if (surface && !look.known) look = LookOf(surface);
  SDL_Texture* tex = surface ? ToTexture(surface, look) : nullptr;
  Raster r{tex, surface ? surface->w : 0, surface ? surface->h : 0, s.frame, tex && look.opaque, nullptr, askedW, askedH};
  // A picture of its exact drawn size is copied unscaled: the drawer copies it itself (render_blit.h).
  if (tex && key.find('\x1e') != std::string::npos) KeepPixels(tex, surface);
  // A large surface's pages are given back on a background thread.
  if (tex && keepSource && !look.solid)
    r.source = std::shared_ptr<SDL_Surface>(surface, FreeSurfaceLater);
  else
    FreeSurfaceLater(surface);
  if (!tex) return nullptr;
  s.rasterBytes += static_cast<std::int64_t>(r.w) * r.h * 4;
  Raster& kept = s.rasters[key] = r;
  return &kept;
}

SpritePicture Rasterised(const std::string& key, FileInfo& info, int w, int h) {
  CacheState& s = S();
  if (auto it = s.rasters.find(key); it != s.rasters.end()) {
    it->second.lastUsed = s.frame;
    return {it->second.texture, it->second.w, it->second.h, info.nativeW, info.nativeH, it->second.opaque};
  }
  // A picture the worker was asked for is taken from it (waiting if it is being made).
  Made claimed;
  SDL_Surface* surface = nullptr;
  if (s.worker.Claim(key, claimed)) {
    surface = claimed.surface;
  } else {
    surface = RasteriseSvg(*info.svg, w, h);
    ++s.rasterisedHere;
  }
  const bool made = surface != nullptr;
  const Raster* r = Keep(key, surface, w, h, claimed.look, claimed.keepSource);
  if (!r) {
    // Only the size was read from the file so far: a picture that cannot be drawn is told once
    // and drawn as a placeholder from then on.
    if (!made) {
      Log("sprite " + key.substr(0, key.find_first_of("\x1e\x1f")) + ": not a usable SVG picture; drawn as a placeholder");
      info.kind = FileKind::None;
    }
    return {};
  }
  const SpritePicture pic{r->texture, r->w, r->h, info.nativeW, info.nativeH, r->opaque};
  Trim();
  return pic;
}

// True once a picture has been drawn at exactly this size for three frames running: a picture
// that stays put gets a raster of its exact size, which the renderer copies without scaling.
// Frames before this one in which the picture was drawn at exactly this size, running.
long SteadyFrames(const std::string& key) {
  CacheState& s = S();
  Seen& seen = s.seen[key];
  if (seen.last + 1 < s.frame) seen.first = s.frame;
  seen.last = s.frame;
  return s.frame - seen.first;
}
bool SteadySize(const std::string& key) { return SteadyFrames(key) >= 2; }

// The raster of `name` at exactly the drawn size, when that size is allowed.
bool ExactKey(const std::string& name, float pixelsW, float pixelsH, std::string& key, int& w, int& h) {
  w = static_cast<int>(std::lround(pixelsW));
  h = static_cast<int>(std::lround(pixelsH));
  if (w <= 0 || h <= 0 || w > SpriteCache::kMaxSide || h > SpriteCache::kMaxSide) return false;
  key = name;
  key += '\x1e' + std::to_string(w) + 'x' + std::to_string(h);
  return true;
}

// Whether a raster of `name` at `step` stays within the largest side.
bool StepFits(const FileInfo& info, int step) {
  return static_cast<float>(std::max(info.nativeW, info.nativeH)) * StepScale(step) <=
         static_cast<float>(SpriteCache::kMaxSide);
}

// The raster of `name` at quarter-octave step `step`.
std::string KeyOfStep(const std::string& name, const FileInfo& info, int step, int& w, int& h) {
  std::string key = name;
  key += '\x1f' + std::to_string(step);
  const float stepped = StepScale(step);
  w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info.nativeW) * stepped)));
  h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(info.nativeH) * stepped)));
  return key;
}

// The quarter-octave step at or above the drawn size.
int StepOf(const FileInfo& info, float pixelsW, float pixelsH) {
  const float scale = std::max(pixelsW / static_cast<float>(info.nativeW), pixelsH / static_cast<float>(info.nativeH));
  int step = ScaleStep(scale);
  while (step > -40 && !StepFits(info, step)) --step;
  return step;
}

// The raster of `name` at the quarter-octave step at or above the drawn size.
std::string StepKey(const std::string& name, const FileInfo& info, float pixelsW, float pixelsH, int& w, int& h) {
  return KeyOfStep(name, info, StepOf(info, pixelsW, pixelsH), w, h);
}

// A picture drawn at the step next to the one it was last drawn at is growing or shrinking (a
// ring that spreads, a zoom): the next step the same way is begun on the worker, so that the
// frame that reaches it takes it from there instead of rasterising it on the spot.
void PrepareNextStep(const std::string& name, const FileInfo& info, int step) {
  CacheState& s = S();
  auto [it, first] = s.lastStep.try_emplace(name, step);
  const int from = it->second;
  it->second = step;
  if (first || std::abs(step - from) != 1) return;  // the same step, or a jump to another size
  const int next = step + (step - from);
  if (next <= -40 || !StepFits(info, next)) return;
  int w = 0, h = 0;
  std::string key = KeyOfStep(name, info, next, w, h);
  if (!s.rasters.contains(key) && !s.worker.Has(key)) s.worker.Add({std::move(key), info.svg, w, h, false, nullptr, nullptr});
}

SpritePicture SvgPicture(const std::string& name, FileInfo& info, float pixelsW, float pixelsH) {
  std::string exact;
  int w = 0, h = 0;
  if (!S().drawnOnce && ExactKey(name, pixelsW, pixelsH, exact, w, h)) {
    const long steady = SteadyFrames(exact);
    if (steady >= 2) return Rasterised(exact, info, w, h);
    // Drawn at this size a second frame running: its exact raster, which the next frame at this
    // size takes (waiting for it if need be), is begun on the worker now.
    CacheState& s = S();
    if (steady == 1 && !s.rasters.contains(exact) && !s.worker.Has(exact)) s.worker.Add({exact, info.svg, w, h, false, nullptr, nullptr});
  }
  const int step = StepOf(info, pixelsW, pixelsH);
  const std::string key = KeyOfStep(name, info, step, w, h);
  const SpritePicture pic = Rasterised(key, info, w, h);
  if (!S().drawnOnce) PrepareNextStep(name, info, step);
  return pic;
}

// A raster's kept source is let go once the raster has not been drawn for this many frames.
constexpr long kSourceFrames = 250;

// Hands the worker's rasters over as textures, for what is left of the frame's share of work for
// later frames (a picture needed before it is handed over is taken from the worker where it is
// drawn): a battle's pictures made behind the loading door do not all land on one frame. A
// picture of at least kLargeBytes of pixels goes only as about the frame's first such work.
constexpr std::size_t kLargeBytes = 4u << 20;

void TakeMade() {
  CacheState& s = S();
  bool kept = false;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double limit = FrameWorkLeftMs() * static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  Made d;
  const bool whole = FrameWorkLeftMs() >= kFrameWorkMs * 0.75;  // little of the frame's share spent
  bool tookAny = false;
  while (static_cast<double>(SDL_GetPerformanceCounter() - start) < limit) {
    // A picture of about the whole screen takes a couple of milliseconds to become a texture: it
    // is handed over only as about the frame's first work for later frames.
    if (s.worker.FirstBytes() >= kLargeBytes && (!whole || tookAny)) break;
    if (!s.worker.TakeOne(d)) break;
    tookAny = true;
    if (d.stretch) {
      // Kept only while the raster it scales is the one drawn.
      const auto raster = s.rasters.find(d.stretch->rasterKey);
      if (raster != s.rasters.end() && raster->second.texture == d.stretch->texture)
        KeepScaledCopy(s.renderer, raster->second.texture, d.stretch->src, d.surface);
      FreeSurfaceLater(d.surface);
      continue;
    }
    if (s.rasters.contains(d.key)) {
      SDL_FreeSurface(d.surface);
      continue;
    }
    kept = Keep(d.key, d.surface, d.w, d.h, d.look, d.keepSource) != nullptr || kept;
  }
  if (kept) Trim();
  SpendFrameWork(start);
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

FileInfo& Info(const std::string& name) {
  CacheState& s = S();
  auto found = s.files.find(name);
  if (found == s.files.end()) found = s.files.emplace(name, Resolve(name)).first;
  return found->second;
}

// The named picture's file when it is an SVG the cache may rasterise ahead of its drawing: a
// window to draw in, and no picture of that name given as bytes. Null otherwise.
const FileInfo* PreparableSvg(const std::string& name) {
  const CacheState& s = S();
  if (!s.renderer || name.empty() || s.fromBytes.contains(name)) return nullptr;
  const FileInfo& info = Info(name);
  return info.kind == FileKind::Svg ? &info : nullptr;
}

// The key of a composed copy: everything its pixels depend on.
std::string ComposeKey(const std::string& raster, const Compose& c) {
  std::string key = "\x1c" + raster;
  for (const int v : {c.src.x, c.src.y, c.src.w, c.src.h, c.w, c.h, int{c.tint.r}, int{c.tint.g}, int{c.tint.b},
                      int{c.tint.a}, int{c.under.r}, int{c.under.g}, int{c.under.b}, int{c.under.a},
                      static_cast<int>(c.blend), static_cast<int>(c.targetFormat)})
    key += ' ' + std::to_string(v);
  return key;
}

// Whether the renderer draws into its target unclipped, unscaled and at its origin: the copy's
// rectangle is then the target's pixels it paints.
bool PlainTarget(SDL_Renderer* renderer, int w, int h) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer, &vp);
  return sx == 1 && sy == 1 && !SDL_RenderIsClipEnabled(renderer) && vp.x == 0 && vp.y == 0 && vp.w == w && vp.h == h;
}

// What SDL's own scaled copy of `src` of `texture` to `d` would need from the worker, when the
// texture is one of the cache's rasters copied with linear scaling; else false.
bool StretchOf(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& d, Compose& c, std::string& rasterKey) {
  CacheState& s = S();
  const auto raster =
      std::find_if(s.rasters.begin(), s.rasters.end(), [&](const auto& e) { return e.second.texture == texture; });
  if (raster == s.rasters.end()) return false;
  int w = 0, h = 0;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(texture, &c.textureFormat, nullptr, &w, &h) != 0 ||
      SDL_GetTextureScaleMode(texture, &scale) != 0 || SDL_GetTextureBlendMode(texture, &c.blend) != 0 ||
      scale != SDL_ScaleModeLinear || SDL_BYTESPERPIXEL(c.textureFormat) != 4 ||
      c.textureFormat == SDL_PIXELFORMAT_ARGB2101010 || src.x < 0 || src.y < 0 || src.x + src.w > w ||
      src.y + src.h > h)
    return false;
  c.src = src;
  c.w = d.w;
  c.h = d.h;
  c.source = raster->second.source;
  rasterKey = raster->first;
  return true;
}

// Asks the worker for the job unless it has it already; false when the raster's file is gone.
bool AskWorker(const std::string& key, const std::string& rasterKey, const Compose& c) {
  CacheState& s = S();
  if (s.worker.Has(key)) return true;
  const auto raster = s.rasters.find(rasterKey);
  const auto file = s.files.find(rasterKey.substr(0, rasterKey.find_first_of("\x1e\x1f")));
  if (raster == s.rasters.end() || (!c.source && (file == s.files.end() || !file->second.svg))) return false;
  s.worker.Add({key, file == s.files.end() ? nullptr : file->second.svg, raster->second.askedW,
                raster->second.askedH, false, std::make_shared<const Compose>(c), nullptr});
  return true;
}

}  // namespace

void BeginOverColour(SDL_Texture* target, SDL_Color under) { S().over = {target, under, true, false}; }

bool EndOverColour() {
  OverColour& over = S().over;
  const bool putOff = over.putOff;
  over = {};
  return putOff;
}

bool CopyOverColour(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                SDL_Color tint) {
  CacheState& s = S();
  if (!texture) return false;
  // The destination as the software renderer takes a float one: each number cut toward zero.
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (d.w <= 0 || d.h <= 0 || (d.w == src.w && d.h == src.h)) return false;
  if (!s.over.armed) return false;
  s.over.armed = false;  // only the first copy lies on the plain colour alone
  int tw = 0, th = 0;
  Compose c;
  std::string rasterKey;
  if (SDL_QueryTexture(s.over.target, &c.targetFormat, nullptr, &tw, &th) != 0 || d.x < 0 || d.y < 0 ||
      d.x + d.w > tw || d.y + d.h > th || SDL_BYTESPERPIXEL(c.targetFormat) != 4 || !PlainTarget(renderer, tw, th) ||
      !StretchOf(texture, src, d, c, rasterKey))
    return false;
  c.tint = tint;
  c.under = s.over.under;
  const std::string key = ComposeKey(rasterKey, c);
  if (SDL_Surface* made = s.worker.TakeComposed(key)) {
    SDL_RenderFlush(renderer);  // the clear and anything queued before lie under it
    const bool ok = SDL_UpdateTexture(s.over.target, &d, made->pixels, made->pitch) == 0;
    FreeSurfaceLater(made);
    if (ok) {
      if (auto raster = s.rasters.find(rasterKey); raster != s.rasters.end()) raster->second.source.reset();
      ++s.composedCopies;
    }
    return ok;
  }
  if (!AskWorker(key, rasterKey, c)) return false;
  s.over.putOff = true;
  s.putOff = key;
  return true;
}

bool PutOffCopyReady() {
  CacheState& s = S();
  return s.putOff.empty() || s.worker.HasComposed(s.putOff) || !s.worker.Has(s.putOff);
}



long ComposedCopies() { return S().composedCopies; }

namespace {
double frameWorkLeft = kFrameWorkMs;
}  // namespace

void BeginFrameWork() { frameWorkLeft = kFrameWorkMs; }
double FrameWorkLeftMs() { return frameWorkLeft; }
void SpendFrameWork(Uint64 start) {
  SpendFrameWorkMs(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 /
                   static_cast<double>(SDL_GetPerformanceFrequency()));
}
void SpendFrameWorkMs(double ms) { frameWorkLeft -= ms; }

SpriteCache& Sprites() {
  static SpriteCache cache;
  return cache;
}

void SpriteCache::SetRenderer(SDL_Renderer* renderer) {
  Clear();
  UsePictureMemory();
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
  FileInfo& info = Info(name);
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

void SpriteCache::Prepare(const std::string& name, float pixelsW, float pixelsH, bool drawnEveryFrame) {
  const FileInfo* svg = PreparableSvg(name);
  if (!svg) return;
  const FileInfo& info = *svg;
  CacheState& s = S();
  std::string key;
  int w = 0, h = 0;
  // A picture drawn at one size frame after frame is drawn at its exact size by the time it shows.
  const bool exact = drawnEveryFrame && ExactKey(name, pixelsW, pixelsH, key, w, h);
  if (exact) SteadySize(key);
  if (!exact) key = StepKey(name, info, pixelsW, pixelsH, w, h);
  if (auto it = s.rasters.find(key); it != s.rasters.end()) {
    it->second.lastUsed = s.frame;
    return;
  }
  if (!s.worker.Has(key)) s.worker.Add({key, info.svg, w, h, !drawnEveryFrame, nullptr, nullptr});
}

bool SpriteCache::Ready(const std::string& name, float pixelsW, float pixelsH) {
  CacheState& s = S();
  if (!s.renderer || name.empty() || s.fromBytes.contains(name)) return true;
  const FileInfo& info = Info(name);
  if (info.kind != FileKind::Svg) return true;
  int w = 0, h = 0;
  return s.rasters.contains(StepKey(name, info, pixelsW, pixelsH, w, h));
}

// Inactive objects' pictures asked for under a cover: only those at least kInactiveMinPixels
// large (smaller ones rasterise in a fraction of a millisecond where they first show) and at
// most kInactiveMaxPixels (a board of the whole screen shows once the battle is over, and would
// hold its memory until then), at most kInactiveBytes of them per cover, the walk taking about
// kInactiveMs a frame.
constexpr float kInactiveMinPixels = 128 * 64, kInactiveMaxPixels = 1024 * 256;
constexpr std::int64_t kInactiveBytes = 8ll << 20;
constexpr double kInactiveMs = 0.5;

void SpriteCache::PrepareInactive() {
  CacheState& s = S();
  if (!s.renderer) return;
  if (s.inactiveFrame + 1 < s.frame) {  // a new cover: walk from the start
    s.inactiveNext = 0;
    s.inactiveBytes = 0;
  }
  s.inactiveFrame = s.frame;
  const auto& objects = World::Get().Objects();
  if (s.inactiveNext >= objects.size() || s.inactiveBytes >= kInactiveBytes) return;
  const std::vector<Camera*> cams = Camera::InDrawOrder();
  const Uint64 start = SDL_GetPerformanceCounter();
  const double limit =
      std::min(kInactiveMs, FrameWorkLeftMs()) * static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  struct Spend {
    Uint64 start;
    ~Spend() { SpendFrameWork(start); }
  } spend{start};
  for (; s.inactiveNext < objects.size(); ++s.inactiveNext) {
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= limit) return;
    const GameObject* o = objects[s.inactiveNext].get();
    const SpriteRenderer* sr = o && !o->ActiveInHierarchy() ? o->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || sr->sprite.empty() || s.fromBytes.contains(sr->sprite)) continue;
    // As the first camera that draws its layer would draw it, were it shown as it stands.
    const auto cam = std::find_if(cams.begin(), cams.end(), [&](const Camera* c) {
      return c->orthographicSize > 0 && c->DrawsLayer(o->layer);
    });
    if (cam == cams.end()) continue;
    const float ppu = static_cast<float>(Screen::height) / (2 * (*cam)->orthographicSize);
    const Vector3 scale = o->transform.LossyScale();
    const float pixelsW = std::fabs(sr->size.x * scale.x) * ppu, pixelsH = std::fabs(sr->size.y * scale.y) * ppu;
    if (pixelsW * pixelsH < kInactiveMinPixels || pixelsW * pixelsH > kInactiveMaxPixels) continue;
    const FileInfo& info = Info(sr->sprite);
    if (info.kind != FileKind::Svg) continue;
    int w = 0, h = 0;
    const std::string key = StepKey(sr->sprite, info, pixelsW, pixelsH, w, h);
    if (s.rasters.contains(key) || s.worker.Has(key)) continue;
    s.worker.Add({key, info.svg, w, h, false, nullptr, nullptr});
    s.inactiveBytes += static_cast<std::int64_t>(w) * h * 4;
    if (s.inactiveBytes >= kInactiveBytes) return;
  }
}

void SpriteCache::PrepareNudged(const std::string& name, float pixelsW, float pixelsH) {
  const FileInfo* svg = PreparableSvg(name);
  if (!svg) return;
  CacheState& s = S();
  std::string key;
  int w = 0, h = 0;
  if (!ExactKey(name, pixelsW, pixelsH, key, w, h)) return;
  const auto raster = s.rasters.find(key);
  if (raster == s.rasters.end()) return;
  const Raster& r = raster->second;
  Uint32 format = 0;
  if (SDL_QueryTexture(r.texture, &format, nullptr, nullptr, nullptr) != 0) return;
  const SDL_Rect src{0, 0, r.w, r.h};
  const int toW = w - 1, toH = h;
  if (toW <= 0 || (toW == r.w && toH == r.h) || ScaledCopyKept(r.texture, src, toW, toH)) return;
  const std::string job = "\x1d" + key + ' ' + std::to_string(toW) + 'x' + std::to_string(toH);
  if (s.worker.Has(job)) return;
  s.worker.Add({job, svg->svg, r.askedW, r.askedH, false, nullptr,
                std::make_shared<const Stretch>(Stretch{key, r.texture, format, src, toW, toH})});
}

void SpriteCache::SetDrawnOnce(bool once) { S().drawnOnce = once; }

int SpriteCache::PreparingCount() const { return S().worker.Count(); }

bool SpriteCache::NativeSize(const std::string& name, int& w, int& h) {
  CacheState& s = S();
  if (!s.renderer || name.empty()) return false;
  if (auto it = s.fromBytes.find(name); it != s.fromBytes.end()) {
    w = it->second.w;
    h = it->second.h;
    return true;
  }
  const FileInfo& info = Info(name);
  if (info.kind == FileKind::None) return false;
  w = info.nativeW;
  h = info.nativeH;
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
  const Look look = LookOf(surface);
  SDL_Texture* tex = ToTexture(surface, look);
  SpritePicture pic{tex, surface->w, surface->h, surface->w, surface->h, look.opaque};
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
  TakeMade();
  ++s.frame;
  if (s.frame % 64 == 0) {
    std::erase_if(s.seen, [&](const auto& e) { return e.second.last + 2 < s.frame; });
    // A kept source serves the cached picture being drawn: one not drawn for a while is let go.
    for (auto& [key, r] : s.rasters)
      if (r.source && r.lastUsed + kSourceFrames < s.frame) r.source.reset();
  }
}

void SpriteCache::SetBudget(std::int64_t bytes) {
  S().budget = bytes > 0 ? bytes : kBudgetBytes;
  Trim();
}

void SpriteCache::Clear() {
  CacheState& s = S();
  s.worker.Drop();
  ReleaseTurned();
  s.over = {};
  for (auto& [key, r] : s.rasters) {
    r.source.reset();
    SetSolidColour(r.texture, nullptr);
    ForgetPixels(r.texture);
    SDL_DestroyTexture(r.texture);
  }
  s.rasters.clear();
  s.seen.clear();
  s.lastStep.clear();
  s.rasterBytes = 0;
  for (auto& [name, info] : s.files)
    if (info.png) SDL_DestroyTexture(info.png);
  s.files.clear();
}

long SpriteCache::RasterisedHere() const { return S().rasterisedHere; }

int SpriteCache::SvgTextureCount() const { return static_cast<int>(S().rasters.size()); }
std::int64_t SpriteCache::SvgBytes() const { return S().rasterBytes; }

}  // namespace engine::draw
