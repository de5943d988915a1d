// Turned pictures (enemies heading along their road) from pictures turned once. The software
// renderer maps a turned textured quad pixel by pixel through two triangles, about ten times the
// cost of copying an upright picture; headings are rounded to 128 steps a turn, and the picture
// at each step is drawn once into a picture of its own.
//
// A new picture (a beam growing by a few pixels, an enemy at a new heading) is made on a thread
// of its own by a software renderer of its own, the same SDL drawing onto a picture of the same
// format as the window's renderer would do into a texture: the same pixels. The main thread
// queues its copy onto the output at once; a band worker that reaches the copy before the maker
// has begun the picture makes it itself, so a frame's new pictures are made side by side.
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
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

// A picture's pixels as its texture holds them, read back once for the maker.
struct Source {
  Uint32 format = 0;
  int w = 0, h = 0;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  std::vector<Uint32> pixels;
};

void Run(void* job);

// One turned picture to make: the source's quad with its corners on the picture.
struct Job {
  std::shared_ptr<const Source> source;
  SDL_Vertex quad[4] = {};
  int w = 0, h = 0;
  Uint32 format = 0;
  PendingPicture picture{Run, this};  // the made picture's pixels, kept as runs
  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
};

struct Turned {
  std::shared_ptr<Job> job;
  SDL_Texture* texture = nullptr;  // made from the picture when SDL is to draw it
  int w = 0, h = 0;
  long lastUsed = 0;
  bool again = false;  // drawn more than once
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
  std::unordered_map<const SDL_Texture*, std::shared_ptr<const Source>> sources;
};
TurnedState& T() {
  static TurnedState s;
  return s;
}

void Free(std::shared_ptr<Job> job);

void Drop(Turned& t) {
  FinishBands();  // a queued copy may still read the picture
  T().bytes -= static_cast<std::int64_t>(t.w) * t.h * 4;
  if (t.texture) SDL_DestroyTexture(t.texture);
  Free(std::move(t.job));
}

void DropAll() {
  for (auto& [k, t] : Cache()) Drop(t);
  Cache().clear();
  T().bytes = 0;
}

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// Draws the job's quad onto a cleared picture with a software renderer of its own: the same
// SDL drawing as into a texture of the window's renderer. Any thread.
SDL_Surface* MakePicture(const Job& job) {
  const Source& src = *job.source;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, job.format);
  SDL_Renderer* r = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
  SDL_Texture* tex = r ? SDL_CreateTexture(r, src.format, SDL_TEXTUREACCESS_STATIC, src.w, src.h) : nullptr;
  bool ok = tex && SDL_UpdateTexture(tex, nullptr, src.pixels.data(), src.w * 4) == 0;
  if (ok) {
    SDL_SetTextureScaleMode(tex, src.scale);
    // The picture's own pixels, transparency included, not blended onto the empty picture.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    ok = SDL_RenderGeometry(r, tex, job.quad, 4, kQuad, 6) == 0 && SDL_RenderFlush(r) == 0;
  }
  if (tex) SDL_DestroyTexture(tex);
  if (r) SDL_DestroyRenderer(r);
  if (!ok && out) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  return out;
}

void Run(void* context) {
  Job& job = *static_cast<Job*>(context);
  SDL_Surface* made = MakePicture(job);
  job.picture.Finish(made);
  // Only its runs are kept: most of a turned beam's box is transparent.
  if (made) SDL_FreeSurface(made);
}

// The thread that makes new turned pictures, in the order they were asked for (the order the
// band workers reach their copies). Never destroyed: it may still work while the program ends.
class Maker {
 public:
  void Add(std::shared_ptr<Job> job) {
    std::lock_guard lock(m_);
    if (!started_) {
      started_ = true;
      std::thread([this] { Work(); }).detach();
    }
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

 private:
  void Work() {
    std::unique_lock lock(m_);
    for (;;) {
      wake_.wait(lock, [&] { return !queue_.empty(); });
      std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      job->picture.Make();
      job.reset();
      lock.lock();
    }
  }
  std::mutex m_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool started_ = false;
};

Maker& TheMaker() {
  static auto* maker = new Maker;
  return *maker;
}

// A dropped picture's memory is given back on the maker's thread (after the pictures it is
// making): a frame that drops a few hundred of a beam's old pictures does not free them itself.
void Free(std::shared_ptr<Job> job) {
  if (job) TheMaker().Add(std::move(job));
}

// The pixels of `tex`, read back once (copied unblended into a texture of its format, then read).
std::shared_ptr<const Source> SourceOf(SDL_Renderer* r, SDL_Texture* tex) {
  auto& sources = T().sources;
  if (auto it = sources.find(tex); it != sources.end()) return it->second;
  auto src = std::make_shared<Source>();
  if (SDL_QueryTexture(tex, &src->format, nullptr, &src->w, &src->h) != 0 || SDL_BYTESPERPIXEL(src->format) != 4 ||
      SDL_ISPIXELFORMAT_FOURCC(src->format) || src->w <= 0 || src->h <= 0 ||
      SDL_GetTextureScaleMode(tex, &src->scale) != 0)
    return nullptr;
  SDL_Texture* target = SDL_CreateTexture(r, src->format, SDL_TEXTUREACCESS_TARGET, src->w, src->h);
  if (!target) return nullptr;
  src->pixels.resize(static_cast<size_t>(src->w) * static_cast<size_t>(src->h));
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  bool read = false;
  {
    const PlainCopy plain(tex);
    read = SDL_SetRenderTarget(r, target) == 0 && SDL_RenderCopy(r, tex, nullptr, nullptr) == 0 &&
           SDL_RenderReadPixels(r, nullptr, src->format, src->pixels.data(), src->w * 4) == 0;
    SDL_SetRenderTarget(r, previous);
  }
  SDL_DestroyTexture(target);
  if (!read) return nullptr;
  return sources[tex] = std::move(src);
}

// The made picture as a texture of the window's renderer, for a copy SDL draws (blended: its
// fully transparent pixels, 0 here, show nothing, as made).
SDL_Texture* TextureOf(SDL_Renderer* r, const Job& job) {
  job.picture.Wait();
  std::vector<Uint32> pixels(static_cast<size_t>(job.w) * static_cast<size_t>(job.h), 0);
  if (!job.picture.Unpack(pixels.data(), job.w * 4)) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(r, job.format, SDL_TEXTUREACCESS_STATIC, job.w, job.h);
  if (tex && SDL_UpdateTexture(tex, nullptr, pixels.data(), job.w * 4) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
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
    auto job = std::make_shared<Job>();
    job->source = SourceOf(r, tex);
    if (!job->source) return false;
    // The turned rectangle's box at the rounded heading.
    const float c = std::fabs(std::cos(stepAngle)), s = std::fabs(std::sin(stepAngle));
    job->w = static_cast<int>(std::ceil(sideW * c + sideH * s)) + 2;
    job->h = static_cast<int>(std::ceil(sideW * s + sideH * c)) + 2;
    job->format = FormatWithAlpha();
    TurnCorners(v, job->quad, centre, stepAngle - angle,
                {static_cast<float>(job->w) / 2, static_cast<float>(job->h) / 2});
    // With one band the copy is painted at once: made here, it waits for no thread.
    if (BandCount() > 1)
      TheMaker().Add(job);
    else
      job->picture.Make();
    T().bytes += static_cast<std::int64_t>(job->w) * job->h * 4;
    ++T().made;
    const int w = job->w, h = job->h;
    it = Cache().emplace(key, Turned{std::move(job), nullptr, w, h}).first;
  } else {
    it->second.again = true;
  }
  Turned& t = it->second;
  t.lastUsed = T().frame;
  const SDL_Color c = v[0].color;
  const SDL_FRect dst{centre.x - static_cast<float>(t.w) / 2, centre.y - static_cast<float>(t.h) / 2,
                      static_cast<float>(t.w), static_cast<float>(t.h)};
  if (CopyPendingOnOutput(r, t.job->picture, t.w, t.h, dst, c)) return true;
  if (!t.texture) t.texture = TextureOf(r, *t.job);
  if (!t.texture) return false;
  SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t.texture, c.a);
  FinishBands();
  SDL_RenderCopyF(r, t.texture, nullptr, &dst);
  return true;
}

void TextureGone(const SDL_Texture* texture) {
  ScaledTextureGone(texture);
  T().sources.erase(texture);
  for (auto it = Cache().begin(); it != Cache().end();) {
    if (it->first.texture != texture) {
      ++it;
      continue;
    }
    Drop(it->second);
    it = Cache().erase(it);
  }
}

void SetTurnedBudget(std::int64_t bytes) { T().budget = bytes > 0 ? bytes : kDefaultBudgetBytes; }
long TurnedMade() { return T().made; }
std::int64_t TurnedBytes() { return T().bytes; }

void ReleaseTurned() {
  DropAll();
  T().sources.clear();
  ReleaseScaled();
}

void EndTurnedFrame() {
  TurnedState& s = T();
  ++s.frame;
  if (s.frame % 50 != 0 && s.bytes <= s.budget) return;
  if (s.bytes <= s.budget) {
    for (auto it = Cache().begin(); it != Cache().end();) {
      if (s.frame - it->second.lastUsed <= kForgetFrames) {
        ++it;
        continue;
      }
      Drop(it->second);
      it = Cache().erase(it);
    }
    return;
  }
  // Over the budget, the pictures drawn longest ago go first (a beam's, one for each length it
  // grew through), down to three quarters of the budget: the crowd's pictures in use stay, and a
  // crowd whose pictures need more than the budget loses its oldest, not all at once.
  // Among those drawn as long ago, pictures drawn once go before those drawn again, then by size
  // and heading: the same pictures go whatever the order of the cache's table.
  struct Aged {
    long used;
    bool again;
    const Key* key;
  };
  std::vector<Aged> byAge;
  byAge.reserve(Cache().size());
  for (const auto& [key, t] : Cache())
    if (s.frame - t.lastUsed > 1) byAge.push_back({t.lastUsed, t.again, &key});
  std::sort(byAge.begin(), byAge.end(), [](const Aged& a, const Aged& b) {
    if (a.used != b.used) return a.used < b.used;
    if (a.again != b.again) return !a.again;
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
