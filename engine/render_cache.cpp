// The cached picture of the static shapes that open a camera's picture. The map's land art and
// roads cover most of the screen; the software renderer needs several milliseconds to fill them,
// but they only change when the map or the zoom does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/picture_memory.h"
#include "engine/render.h"
#include "engine/render_paths.h"
#include "engine/render_sprites.h"
#include "engine/render_tiled.h"
#include "engine/world.h"

namespace engine::draw {

SDL_Point& TargetSizeSlot();  // render_paths.cpp

namespace {

constexpr int kMaxSide = 4096;
constexpr long kForgetFrames = 300;  // a camera's picture not used this long is freed
// Drawn while hidden under a cover, the picture is drawn for about this long a frame at most,
// within the frame's share of work for later frames.
constexpr double kHiddenBuildMs = 1.5;
// A picture begun under a cover waits at most this many frames for its memory to be made ready.
constexpr int kMemoryWaitFrames = 10;

struct Cached {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  float left = 0, top = 0;      // world point of the picture's top-left corner
  std::uint64_t signature = 0;  // what was drawn into it, the zoom aside
  float ppu = 0;                // the zoom it was drawn at (pixels per world unit)
  long lastUsed = 0;
  float lastPpu = 0;                // the zoom of the camera's previous picture
  std::uint64_t lastSignature = 0;  // and what its static shapes were
  // A picture being drawn a few items a frame while hidden: what it will hold, at which zoom, and
  // the next item to draw (0: none begun).
  std::uint64_t building = 0;
  float buildingPpu = 0;
  size_t nextItem = 0;
  size_t nextTriangle = 0;   // of that item, a textured mesh drawn a run of triangles at a time
  int meshPieces = 0;        // and the pieces the runs drawn so far have left it
  bool builtHidden = false;  // begun under a cover
  // Begun under a cover, a new picture first waits for its memory (frames waited so far), and
  // its first shape may wait for its picture composed on a worker: nothing to show meanwhile.
  int memoryWait = 0;
  bool waiting = false;
};

struct CacheState {
  std::unordered_map<const void*, Cached> cameras;
  long builds = 0;
  long frame = 0;
};

CacheState& C() {
  static CacheState s;
  return s;
}

// FNV-1a over whatever is fed, value by value.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  // Eight bytes a step: a road mesh has thousands of vertices and is hashed every frame.
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, b + i, 8);
      h = (h ^ w) * 1099511628211ull;
      h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void F(float v) { Bytes(&v, sizeof v); }
  void I(std::int64_t v) { Bytes(&v, sizeof v); }
  void V(const Vector3& v) {
    F(v.x);
    F(v.y);
  }
  void S(const std::string& s) {
    I(static_cast<std::int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Col(const Color& c) {
    F(c.r);
    F(c.g);
    F(c.b);
    F(c.a);
  }
};

// Material values are kept in a hash map whose order says nothing: each entry is hashed alone and
// the results summed.
std::uint64_t MaterialHash(const Renderer& r) {
  std::uint64_t sum = 0;
  for (const auto& [name, value] : r.materialFloats) {
    Hash h;
    h.S(name);
    h.F(value);
    sum += h.h;
  }
  for (const auto& [name, value] : r.materialColors) {
    Hash h;
    h.S(name);
    h.Col(value);
    sum += h.h;
  }
  Hash shader;
  shader.S(r.shader);
  return sum + shader.h;
}

// Everything of the item that reaches the picture.
void Describe(const Renderer& r, Hash& h) {
  const Transform& t = r.transform();
  h.I(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&r)));
  h.V(t.TransformPoint({0, 0}));
  h.V(t.TransformPoint({1, 0}));
  h.V(t.TransformPoint({0, 1}));
  h.V(r.textureOffset);
  h.V(r.textureScale);
  h.I(static_cast<std::int64_t>(MaterialHash(r)));
  h.I(static_cast<std::int64_t>(r.maskInteraction));
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    h.S(s->sprite);
    h.V(s->size);
    h.Col(s->color);
    h.I(s->flipX * 2 + s->flipY + 4 * static_cast<int>(s->drawMode));
    h.Bytes(&s->border, sizeof s->border);
    h.F(s->pixelsPerUnit);
  } else if (const auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
    h.Col(m->color);
    h.S(m->material);
    h.Bytes(m->vertices.data(), m->vertices.size() * sizeof(Vector2));
    h.Bytes(m->triangles.data(), m->triangles.size() * sizeof(int));
  } else if (const auto* l = dynamic_cast<const LineRenderer*>(&r)) {
    h.Col(l->startColor);
    h.Col(l->endColor);
    h.F(l->startWidth);
    h.F(l->endWidth);
    h.I(l->loop * 2 + l->useWorldSpace);
    h.Bytes(l->points.data(), l->points.size() * sizeof(Vector3));
  }
}

// Grows `box` by the item's world rectangle (only when the picture is drawn afresh).
void Grow(const Renderer& r, Rect& box) {
  const Transform& t = r.transform();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto grow = [&](const Vector3& p, float pad) {
    x0 = std::min(x0, p.x - pad);
    x1 = std::max(x1, p.x + pad);
    y0 = std::min(y0, p.y - pad);
    y1 = std::max(y1, p.y + pad);
  };
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    const float hx = s->size.x / 2, hy = s->size.y / 2;
    for (const Vector3& c : {Vector3(-hx, -hy), Vector3(hx, -hy), Vector3(hx, hy), Vector3(-hx, hy)})
      grow(t.TransformPoint(c), 0);
  } else if (const auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
    for (const Vector2& p : m->vertices) grow(t.TransformPoint(p), 0);
  } else if (const auto* l = dynamic_cast<const LineRenderer*>(&r)) {
    const float pad = std::max(l->startWidth, l->endWidth) / 2;
    for (const Vector3& p : l->points) grow(l->useWorldSpace ? p : t.TransformPoint(p), pad);
  }
  if (x1 < x0) return;
  if (box.width <= 0 && box.height <= 0) {
    box = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  const float bx1 = std::max(box.x + box.width, x1), by1 = std::max(box.y + box.height, y1);
  box.x = std::min(box.x, x0);
  box.y = std::min(box.y, y0);
  box.width = bx1 - box.x;
  box.height = by1 - box.y;
}

// A sprite drawn as one straight copy of its picture, nothing repeated or mirrored.
bool PlainSprite(const Renderer& r) {
  const auto* s = dynamic_cast<const SpriteRenderer*>(&r);
  return s && s->drawMode == SpriteDrawMode::Simple && !s->flipX && !s->flipY && s->textureOffset == Vector2(0, 0) &&
         s->textureScale == Vector2(1, 1);
}

// A textured mesh with many triangles is drawn a run of them at a time under a cover, within
// the frame's share (the road of a map takes several milliseconds): the same pixels as at once.
constexpr size_t kTrianglesAtOnce = 48;

// A mesh of one colour (a road drawn as a strip) goes the same way: the renderer fills its
// triangles one by one, taking them two at a time where a pair makes a rectangle, and runs of an
// even number of triangles keep those pairs, as long as no bad triangle is left out before them.
bool InParts(const Renderer& r) {
  const auto* m = dynamic_cast<const MeshRenderer*>(&r);
  if (!m || m->triangles.size() <= 3 * kTrianglesAtOnce || m->triangles.size() % 3 != 0) return false;
  int w = 0, h = 0;
  if (!m->material.empty()) return Sprites().NativeSize(m->material, w, h);
  const int count = static_cast<int>(m->vertices.size());
  return std::all_of(m->triangles.begin(), m->triangles.end(), [&](int i) { return i >= 0 && i < count; });
}

// Draws runs of the mesh's triangles from c.nextTriangle on while the frame's share lasts; false
// when some are left for a later frame (c.nextTriangle names the first), true once it is drawn.
bool DrawInParts(SDL_Renderer* renderer, Cached& c, Renderer* r, const CameraView& view, const DrawOne& draw,
                 Uint64 start, double limit) {
  if (!InParts(*r)) return true;
  auto* mesh = static_cast<MeshRenderer*>(r);
  std::vector<int> all = std::move(mesh->triangles);
  size_t t = c.nextTriangle;
  if (t == 0) c.meshPieces = TexturedMeshPieces();
  DrawTexturedMeshesFrom(&c.meshPieces);
  while (t < all.size()) {
    if (t > c.nextTriangle && static_cast<double>(SDL_GetPerformanceCounter() - start) >= limit) break;
    const size_t end = std::min(all.size(), t + 3 * kTrianglesAtOnce);
    mesh->triangles.assign(all.begin() + static_cast<std::ptrdiff_t>(t), all.begin() + static_cast<std::ptrdiff_t>(end));
    draw(r, view);
    SDL_RenderFlush(renderer);
    t = end;
  }
  DrawTexturedMeshesFrom(nullptr);
  mesh->triangles = std::move(all);
  c.nextTriangle = t < mesh->triangles.size() ? t : 0;
  return c.nextTriangle == 0;
}

void Free(Cached& c) {
  if (c.texture) SDL_DestroyTexture(c.texture);
  c.texture = nullptr;
}

// Draws the items into the camera's picture: from the first (the picture made and cleared first),
// or on from c.nextItem. `budgetMs` > 0: stops once that long has been spent, c.nextItem then
// naming the next item to draw; the picture is whole once c.nextItem is 0 again.
bool Build(SDL_Renderer* renderer, Cached& c, const CameraView& view, const std::vector<Renderer*>& items,
           const DrawOne& draw, double budgetMs = 0) {
  const bool begin = c.nextItem == 0 && c.nextTriangle == 0;
  // Waiting for the first shape's copy composed on the worker: clearing the picture again would
  // be work thrown away until it is made.
  if (begin && budgetMs > 0 && c.waiting && c.texture && c.memoryWait == 0 && !PutOffCopyReady()) return true;
  c.waiting = false;
  if (begin) {
    Rect box{0, 0, 0, 0};
    for (const Renderer* r : items) Grow(*r, box);
    // A pixel of margin on each side, so shapes on the box's edge keep their smoothed border.
    const int w = static_cast<int>(std::ceil(box.width * view.ppu)) + 2;
    const int h = static_cast<int>(std::ceil(box.height * view.ppu)) + 2;
    if (w > kMaxSide || h > kMaxSide || w <= 0 || h <= 0) return false;
    if (!c.texture || c.w != w || c.h != h) {
      // Under a cover the new picture's pages are first touched on a background thread: on the
      // main thread a full-screen picture's page faults alone take several milliseconds.
      const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
      if (budgetMs > 0 && c.memoryWait < kMemoryWaitFrames && !PictureMemoryReady(bytes)) {
        if (c.memoryWait++ == 0) PreparePictureMemory(bytes);
        c.waiting = true;
        return true;
      }
      c.memoryWait = 0;
      Free(c);
      c.texture = SDL_CreateTexture(renderer, OutputFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
      if (!c.texture) return false;
      c.w = w;
      c.h = h;
    }
    c.left = box.x - 1 / view.ppu;
    c.top = box.y + box.height + 1 / view.ppu;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, c.texture) != 0) {
    Free(c);
    c.nextItem = 0;
    return false;
  }
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  const SDL_Color background{byte(view.background.r), byte(view.background.g), byte(view.background.b), 255};
  if (begin) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  CameraView inside = view;
  inside.halfW = static_cast<float>(c.w) / 2;
  inside.halfH = static_cast<float>(c.h) / 2;
  inside.eye = {c.left + inside.halfW / view.ppu, c.top - inside.halfH / view.ppu, view.eye.z};
  TargetSizeSlot() = {c.w, c.h};
  if (begin) c.builtHidden = budgetMs > 0;
  // Split over frames, the pictures are drawn as in one frame: at their stepped sizes.
  Sprites().SetDrawnOnce(c.builtHidden);
  const Uint64 start = SDL_GetPerformanceCounter();
  const double limit = budgetMs * static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  size_t i = c.nextItem;
  for (; i < items.size(); ++i) {
    if (budgetMs > 0 && i > c.nextItem) {
      SDL_RenderFlush(renderer);  // the items queued so far are drawn now, within the budget
      if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= limit) break;
    }
    // Under a cover, a first picture scaled over the clear colour (the map's land art, a
    // picture of the whole screen) is composed on the worker; the picture waits for it.
    const bool overColour = begin && i == 0 && budgetMs > 0 && PlainSprite(*items[i]);
    if (overColour) BeginOverColour(c.texture, background);
    if (budgetMs > 0 && !DrawInParts(renderer, c, items[i], inside, draw, start, limit)) break;  // to go on later
    if (budgetMs <= 0 || !InParts(*items[i])) draw(items[i], inside);
    if (overColour && EndOverColour()) {
      c.waiting = true;
      break;
    }
    if (overColour) {  // a picture of the whole screen was written: that is this frame's share
      ++i;
      break;
    }
  }
  c.nextItem = i < items.size() && !c.waiting ? i : 0;
  Sprites().SetDrawnOnce(false);
  TargetSizeSlot() = {0, 0};
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
  if (c.nextItem == 0 && c.nextTriangle == 0 && !c.waiting) ++C().builds;
  return true;
}

Uint32& Format() {
  static Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  return format;
}

}  // namespace

void SetOutputFormat(Uint32 format) {
  Format() = format == SDL_PIXELFORMAT_UNKNOWN ? SDL_PIXELFORMAT_ARGB8888 : format;
}
Uint32 OutputFormat() { return Format(); }

bool DrawStaticFromCache(SDL_Renderer* renderer, const void* camera, const CameraView& view,
                         const std::vector<Renderer*>& items, const DrawOne& draw, bool hidden) {
  CacheState& s = C();
  ++s.frame;
  for (auto it = s.cameras.begin(); it != s.cameras.end();) {
    if (s.frame - it->second.lastUsed < kForgetFrames) {
      ++it;
      continue;
    }
    Free(it->second);
    it = s.cameras.erase(it);
  }
  if (items.empty()) return true;
  Hash h;
  h.Col(view.background);
  for (const Renderer* r : items) Describe(*r, h);
  Cached& c = s.cameras[camera];
  c.lastUsed = s.frame;
  const bool zooming = c.lastPpu != view.ppu;
  const bool steady = c.lastSignature == h.h;
  c.lastPpu = view.ppu;
  c.lastSignature = h.h;
  const bool same = c.texture && c.signature == h.h;
  // While the zoom changes from frame to frame the picture is not drawn afresh each time: the
  // kept one is stretched to the new zoom, and drawn again only once the zoom has grown or shrunk
  // fourfold since it was drawn, or when the zoom comes to rest (sharp again). Shapes that change
  // while the zoom changes are drawn directly.
  const float stretch = same ? view.ppu / c.ppu : 1;
  const bool stretched = same && c.ppu != view.ppu && zooming && stretch >= 0.25f && stretch <= 4;
  if (!stretched && !(same && c.ppu == view.ppu)) {
    if (zooming && !steady) return false;
    // A picture begun for other items or another zoom is begun again.
    if ((c.nextItem != 0 || c.nextTriangle != 0) && (c.building != h.h || c.buildingPpu != view.ppu))
      c.nextItem = c.nextTriangle = 0;
    c.signature = 0;
    c.building = h.h;
    c.buildingPpu = view.ppu;
    const double budget = hidden ? std::min(kHiddenBuildMs, FrameWorkLeftMs()) : 0;
    if (hidden && budget <= 0) return true;  // this frame's share is spent: on next frame
    const Uint64 start = SDL_GetPerformanceCounter();
    const bool built = Build(renderer, c, view, items, draw, budget);
    if (hidden) SpendFrameWork(start);
    if (!built) return false;
    if (c.nextItem != 0 || c.nextTriangle != 0 || c.waiting) return true;  // hidden, not whole yet
    c.signature = h.h;
    c.ppu = view.ppu;
  }
  const float scale = view.ppu / c.ppu;
  const SDL_FRect dst{(c.left - view.eye.x) * view.ppu + view.halfW, view.halfH - (c.top - view.eye.y) * view.ppu,
                      static_cast<float>(c.w) * scale, static_cast<float>(c.h) * scale};
  SDL_RenderCopyF(renderer, c.texture, nullptr, &dst);
  return true;
}

void ReleaseStaticCache() {
  for (auto& [camera, c] : C().cameras) Free(c);
  C().cameras.clear();
}

long StaticCacheBuilds() { return C().builds; }

}  // namespace engine::draw
