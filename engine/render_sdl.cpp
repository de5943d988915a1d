#include "engine/render_sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/render_bands.h"
#include "engine/render_blit.h"
#include "engine/render_fx.h"
#include "engine/render_list.h"
#include "engine/render_mask.h"
#include "engine/render_paths.h"
#include "engine/render_sprites.h"
#include "engine/render_tiled.h"
#include "engine/settings.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Texts that change every frame (counters, timers) would fill the cache: drop what has not been
// drawn for this many frames.
constexpr long kTextKeepFrames = 120;
constexpr int kMaxFontPixels = 512;

struct CachedText {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  long lastUsed = 0;
};

struct DrawState {
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the off-screen picture, when there is no window
  bool hooked = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts;  // (bold, pixel size)
  bool fontFailed = false;
  bool chosenFontReported = false;
  std::unordered_map<std::string, CachedText> texts;
  long drawCount = 0;
  std::unordered_set<const GameObject*> badMeshes;
};

DrawState& D() {
  static DrawState s;
  return s;
}

/// World to picture pixels (y down) through the main camera.
struct View {
  Vector3 eye;
  float ppu = 1;  // pixels per world unit
  float halfW = 0, halfH = 0;
  SDL_FPoint ToPixels(const Vector3& w) const { return {(w.x - eye.x) * ppu + halfW, halfH - (w.y - eye.y) * ppu}; }
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color LerpColor(const Color& a, const Color& b, float t) {
  return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

// A quad fully outside the picture is skipped; SDL clips the rest.
bool Offscreen(const SDL_Vertex* v, int n) {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  const SDL_Point target = draw::TargetSize();
  return maxX < 0 || maxY < 0 || minX > static_cast<float>(target.x) || minY > static_cast<float>(target.y);
}

// ---- sprites ----

// How a sprite is met: drawn; or hidden under a cover, its picture only made ready for when it
// shows (drawn every frame, or once into a cached picture of static shapes).
enum class Pass { Draw, Prepare, PrepareOnce };

// The sprite's quad on the picture, corners in order around it; false when nothing is drawn.
bool SpriteQuad(const View& view, const SpriteRenderer& sr, SDL_Vertex v[4]) {
  if (sr.sprite.empty() || sr.color.a <= 0) return false;
  const Transform& t = sr.transform();
  const float hx = sr.size.x / 2, hy = sr.size.y / 2;
  const std::array<Vector3, 4> corners = {Vector3(-hx, hy), Vector3(hx, hy), Vector3(hx, -hy), Vector3(-hx, -hy)};
  // Texture corners, mirrored for flips (negative scales mirror through the transform itself).
  float u0 = sr.flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = sr.flipY ? 1.f : 0.f, v1 = 1.f - v0;
  const std::array<SDL_FPoint, 4> uv = {SDL_FPoint{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) v[i] = {view.ToPixels(t.TransformPoint(corners[i])), {}, uv[i]};
  return !Offscreen(v, 4);
}

float Side(const SDL_FPoint& a, const SDL_FPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void DrawSprite(const View& view, const SpriteRenderer& sr, Pass pass = Pass::Draw) {
  SDL_Vertex v[4];
  if (!SpriteQuad(view, sr, v)) return;
  const Transform& t = sr.transform();
  const float hx = sr.size.x / 2, hy = sr.size.y / 2;
  const std::array<Vector3, 4> corners = {Vector3(-hx, hy), Vector3(hx, hy), Vector3(hx, -hy), Vector3(-hx, -hy)};
  std::array<SDL_FPoint, 4> uv;
  for (int i = 0; i < 4; ++i) uv[static_cast<size_t>(i)] = v[i].tex_coord;
  // Vector pictures are rasterised at the size the quad covers on screen.
  const float sideW = Side(v[0].position, v[1].position), sideH = Side(v[1].position, v[2].position);
  if (pass != Pass::Draw) return draw::Sprites().Prepare(sr.sprite, sideW, sideH, pass == Pass::Prepare);
  SDL_Texture* tex = draw::Sprites().Get(sr.sprite, sideW, sideH).texture;
  const MaterialLook look = LookOf(sr);
  if (look.fill <= 0) return;
  // A picture flashes through a white copy drawn over it; a placeholder just turns its colour.
  const Color tint =
      tex ? Mul(sr.color, look.tint)
          : ApplyLook({look.tint, look.flash, 1}, Mul(Renderer2D::PlaceholderColor(sr.sprite), sr.color));
  const SDL_Color col = ToSdl(tint);
  for (SDL_Vertex& corner : v) corner.color = col;
  auto toPixels = [&](const Vector3& local) { return view.ToPixels(t.TransformPoint(local)); };
  if (look.fill >= 1 && draw::DrawSpriteSpecially(D().renderer, tex, sr, v, toPixels)) return;
  if (look.fill < 1) {
    std::array<Vector3, 4> shape = corners;
    fx::CutToFill(look.fill, shape.data(), uv.data());
    for (int i = 0; i < 4; ++i) {
      v[i].position = view.ToPixels(t.TransformPoint(shape[i]));
      v[i].tex_coord = uv[i];
    }
  }
  draw::DrawQuad(D().renderer, tex, v);
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (tex) fx::DrawFlash(D().renderer, sr.sprite, tex, v, 4, kQuad, 6, look.flash);
}

// ---- lines and meshes ----

void DrawLine(const View& view, const LineRenderer& lr) {
  const size_t n = lr.points.size();
  if (n < 2) return;
  std::vector<Vector3> pts;
  pts.reserve(n + 1);
  for (const Vector3& p : lr.points) pts.push_back(lr.useWorldSpace ? p : lr.transform().TransformPoint(p));
  if (lr.loop) pts.push_back(pts.front());
  // Width and colour run along the line's length, as a fraction from start to end.
  const MaterialLook look = LookOf(lr);
  std::vector<float> along(pts.size(), 0.f);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
  const float total = along.back();
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vector2 a = pts[i], b = pts[i + 1];
    const Vector2 dir = (b - a).Normalized();
    if (dir.SqrMagnitude() == 0) continue;
    const Vector2 normal{-dir.y, dir.x};
    const float ta = total > 0 ? along[i] / total : 0, tb = total > 0 ? along[i + 1] / total : 1;
    const float wa = Mathf::Lerp(lr.startWidth, lr.endWidth, ta) / 2,
                wb = Mathf::Lerp(lr.startWidth, lr.endWidth, tb) / 2;
    const SDL_Color ca = ToSdl(ApplyLook(look, LerpColor(lr.startColor, lr.endColor, ta)));
    const SDL_Color cb = ToSdl(ApplyLook(look, LerpColor(lr.startColor, lr.endColor, tb)));
    const int base = static_cast<int>(verts.size());
    verts.push_back({view.ToPixels(a + normal * wa), ca, {0, 0}});
    verts.push_back({view.ToPixels(b + normal * wb), cb, {0, 0}});
    verts.push_back({view.ToPixels(b - normal * wb), cb, {0, 0}});
    verts.push_back({view.ToPixels(a - normal * wa), ca, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  if (!verts.empty())
    draw::DrawFill(D().renderer, verts.data(), static_cast<int>(verts.size()), idx.data(),
                   static_cast<int>(idx.size()));
}

void DrawMesh(const View& view, const MeshRenderer& mr) {
  if (mr.vertices.empty() || mr.triangles.size() < 3) return;
  const Transform& t = mr.transform();
  const SDL_Color col = ToSdl(ApplyLook(LookOf(mr), mr.color));
  std::vector<SDL_Vertex> verts;
  verts.reserve(mr.vertices.size());
  for (const Vector2& p : mr.vertices) verts.push_back({view.ToPixels(t.TransformPoint(p)), col, {0, 0}});
  // Mesh data is built by game code from map data: a bad index must not reach SDL's arrays.
  const int count = static_cast<int>(verts.size());
  std::vector<int> idx;
  idx.reserve(mr.triangles.size());
  bool bad = mr.triangles.size() % 3 != 0;
  for (size_t i = 0; i + 2 < mr.triangles.size(); i += 3) {
    const int a = mr.triangles[i], b = mr.triangles[i + 1], c = mr.triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      bad = true;
      continue;
    }
    idx.insert(idx.end(), {a, b, c});
  }
  if (bad && D().badMeshes.insert(mr.gameObject).second)
    Log("mesh of " + mr.gameObject->name + ": triangle list has bad vertex indices; those triangles are skipped");
  if (idx.empty()) return;
  const float unitPx =
      Vector2::Distance(Vector2(t.TransformPoint({0, 0})), Vector2(t.TransformPoint({1, 0}))) * view.ppu;
  if (!draw::DrawTexturedMesh(D().renderer, mr, verts, idx, unitPx))
    draw::DrawFill(D().renderer, verts.data(), count, idx.data(), static_cast<int>(idx.size()));
}

// ---- texts ----

TTF_Font* FontFor(bool bold, int pixels) {
  DrawState& d = D();
  if (d.fontFailed) return nullptr;
  auto key = std::make_pair(bold, pixels);
  if (auto it = d.fonts.find(key); it != d.fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    d.fontFailed = true;
    Log(std::string("text: ") + TTF_GetError() + "; texts are not drawn");
    return nullptr;
  }
  // The configured font first, then the default: a broken "font.path" costs the look, not the texts.
  const std::string chosen = Settings::GetFilePath("font.path");
  bool boldFile = chosen.empty() && bold;
  TTF_Font* font = nullptr;
  if (!chosen.empty()) {
    font = TTF_OpenFont(chosen.c_str(), pixels);
    if (!font && !d.chosenFontReported) {
      d.chosenFontReported = true;
      Log("text: font " + chosen + " cannot be opened (" + TTF_GetError() + "); using the default font");
    }
  }
  if (!font) {
    boldFile = bold;
    font = TTF_OpenFont(bold ? kDefaultBoldFont : kDefaultFont, pixels);
  }
  if (!font) {
    d.fontFailed = true;
    Log("text: no usable font (" + std::string(TTF_GetError()) + "); texts are not drawn");
    return nullptr;
  }
  if (bold && !boldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  d.fonts[key] = font;
  return font;
}

// Texts are rasterised at a few sizes and scaled to fit, so a zooming camera does not open a font
// and make a picture for every size it passes through.
int FontStep(float lineHeight) {
  const int px = static_cast<int>(std::lround(lineHeight));
  const int step = px <= 24 ? px : (px + 2) / 4 * 4;
  return std::min(kMaxFontPixels, step);
}

// Drawn in white and tinted at draw time, so a text that fades keeps one cached picture.
const CachedText* TextPicture(const std::string& text, const TextRenderer& tr, int pixels, int align) {
  DrawState& d = D();
  std::string key = text;
  key += '\x1f' + tr.font + '\x1f' + std::to_string(pixels) + (tr.bold ? "b" : "r") + std::to_string(align);
  if (auto it = d.texts.find(key); it != d.texts.end()) {
    it->second.lastUsed = d.drawCount;
    return &it->second;
  }
  TTF_Font* font = FontFor(tr.bold, pixels);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align);
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surf) return nullptr;
  CachedText ct;
  ct.texture = SDL_CreateTextureFromSurface(d.renderer, surf);
  ct.w = surf->w;
  ct.h = surf->h;
  ct.lastUsed = d.drawCount;
  if (ct.texture) draw::KeepPixels(ct.texture, surf);
  SDL_FreeSurface(surf);
  if (!ct.texture) return nullptr;
  SDL_SetTextureBlendMode(ct.texture, SDL_BLENDMODE_BLEND);
  return &(d.texts[key] = ct);
}

void SweepTexts() {
  DrawState& d = D();
  if (d.drawCount % kTextKeepFrames != 0) return;
  std::erase_if(d.texts, [&](auto& entry) {
    if (d.drawCount - entry.second.lastUsed < kTextKeepFrames) return false;
    draw::ForgetPixels(entry.second.texture);
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

fx::PixelView FxView(const View& v) { return {v.eye, v.ppu, v.halfW, v.halfH}; }

// `prepare`: the text lies hidden under a cover; its picture is only made ready.
void DrawText(const View& view, const TextRenderer& tr, bool prepare = false) {
  // Markup that parses is drawn run by run; any other text shows exactly as written.
  if (fx::DrawRichText(D().renderer, FxView(view), tr, prepare)) return;
  const std::string& text = tr.text;
  const Color shown = ApplyLook(LookOf(tr), tr.color);
  if (text.empty() || shown.a <= 0) return;
  const Transform& t = tr.transform();
  const Vector3 scale = t.LossyScale();
  const float sy = std::fabs(scale.y), sx = std::fabs(scale.x);
  const float lineHeight = static_cast<float>(tr.fontSize) * tr.characterSize / 10.f * sy * view.ppu;
  if (lineHeight < 2 || sy <= 0) return;
  const int pixels = FontStep(lineHeight);
  const int col = static_cast<int>(tr.anchor) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(tr.anchor) / 3;  // 0 upper, 1 middle, 2 lower
  const int align = col == 0 ? TTF_WRAPPED_ALIGN_LEFT : (col == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
  const CachedText* pic = TextPicture(text, tr, pixels, align);
  if (!pic || prepare) return;
  const float fit = lineHeight / static_cast<float>(pixels);
  const float w = static_cast<float>(pic->w) * fit * (sx / sy), h = static_cast<float>(pic->h) * fit;
  const SDL_FPoint at = view.ToPixels(t.Position());
  const SDL_FPoint pivot{w * static_cast<float>(col) / 2.f, h * static_cast<float>(row) / 2.f};
  SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, w, h};
  if (t.RotationZ() == 0) {
    // Unturned text lands on whole pixels, at its picture's own size when that is within a pixel:
    // filtered at a sub-pixel offset, thin strokes of small light text fade into the ground.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    if (std::fabs(w - static_cast<float>(pic->w)) < 1 && std::fabs(h - static_cast<float>(pic->h)) < 1) {
      dst.w = static_cast<float>(pic->w);
      dst.h = static_cast<float>(pic->h);
    }
  }
  const SDL_Color c = ToSdl(shown);
  if (t.RotationZ() == 0 && draw::CopyOnOutput(D().renderer, pic->texture, nullptr, dst, c)) return;
  draw::FinishBands();
  SDL_SetTextureColorMod(pic->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(pic->texture, c.a);
  SDL_RenderCopyExF(D().renderer, pic->texture, nullptr, &dst, -t.RotationZ(), &pivot, SDL_FLIP_NONE);
}

// ---- the frame ----

using Item = draw::ListedRenderer;

void DrawItem(const View& view, Renderer* r) {
  if (auto* s = dynamic_cast<SpriteRenderer*>(r)) return DrawSprite(view, *s);
  // Every kind draws what it leaves to SDL after the band workers are done: lines and meshes
  // always, texts only when the drawer cannot copy them itself, particles and trails only when
  // there is something of them to draw.
  if (auto* l = dynamic_cast<LineRenderer*>(r)) {
    draw::FinishBands();
    DrawLine(view, *l);
  } else if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
    draw::FinishBands();
    DrawMesh(view, *m);
  } else if (auto* t = dynamic_cast<TextRenderer*>(r)) {
    DrawText(view, *t);
  } else if (auto* p = dynamic_cast<ParticleSystem*>(r)) {
    fx::DrawParticles(D().renderer, FxView(view), *p);
  } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
    fx::DrawTrail(D().renderer, FxView(view), *tr);
  }
}

void ReleaseCaches() {
  fx::ReleaseCaches();
  DrawState& d = D();
  draw::ReleaseStaticCache();
  draw::Sprites().SetRenderer(nullptr);
  for (auto& [key, ct] : d.texts) {
    draw::ForgetPixels(ct.texture);
    SDL_DestroyTexture(ct.texture);
  }
  d.texts.clear();
  draw::ForgetAllPixels();
  for (auto& [key, font] : d.fonts) TTF_CloseFont(font);
  d.fonts.clear();
  d.fontFailed = false;
  d.badMeshes.clear();
}

// The window is painted by SDL's software renderer straight into the window's own picture (on X
// a shared-memory image), which the drawer's own copies and fills also write: no OpenGL context is
// made, which on a machine without a graphics card (Mesa's software rasteriser) costs about 90 MB
// and draws the battle slower. An SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION environment
// variable still chooses otherwise (it overrides these hints).
SDL_Renderer* MakeWindowRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // as SDL batches when it picks the driver itself
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (r) SDL_RenderSetLogicalSize(r, Screen::width, Screen::height);
  return r;
}

void Clear(const Color& bg) {
  draw::FinishBands();
  SDL_SetRenderDrawColor(D().renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderClear(D().renderer);
}

void DrawMasked(const View& view, Renderer* r) {
  SDL_Rect clip;
  switch (draw::MaskClip(
      *r, [&](const Vector3& w) { return view.ToPixels(w); }, clip)) {
    case draw::MaskResult::Unmasked:
      return DrawItem(view, r);
    case draw::MaskResult::Hidden:
      return;
    case draw::MaskResult::Clipped:
      draw::FinishBands();
      SDL_RenderSetClipRect(D().renderer, &clip);
      DrawItem(view, r);
      SDL_RenderSetClipRect(D().renderer, nullptr);
      return;
  }
}

// The static shapes a clearing camera draws first come from its cached picture; the index of the
// first item still to draw is returned.
size_t DrawStaticShapes(const Camera& cam, const View& view, const std::vector<Item>& items, bool hidden = false) {
  if (cam.clearFlags != CameraClearFlags::SolidColor) return 0;
  std::vector<Renderer*> leading;
  size_t next = 0;
  for (; next < items.size(); ++next) {
    Renderer* r = items[next].r;
    if (!cam.DrawsLayer(r->gameObject->layer)) continue;
    // A masked shape follows its mask, which the cached picture does not watch.
    if (!r->staticShape || r->maskInteraction != SpriteMaskInteraction::None) break;
    leading.push_back(r);
  }
  const draw::CameraView cv{view.eye, view.ppu, view.halfW, view.halfH, cam.backgroundColor};
  auto drawOne = [](Renderer* r, const draw::CameraView& v) { DrawItem(View{v.eye, v.ppu, v.halfW, v.halfH}, r); };
  draw::FinishBands();
  return draw::DrawStaticFromCache(D().renderer, &cam, cv, leading, drawOne, hidden) ? next : 0;
}

View ViewOf(const Camera& cam) {
  View view;
  view.eye = cam.transform().Position();
  view.halfW = static_cast<float>(Screen::width) / 2;
  view.halfH = static_cast<float>(Screen::height) / 2;
  view.ppu = static_cast<float>(Screen::height) / (2 * cam.orthographicSize);
  return view;
}

// ---- covers ----
// A loading door or a full-screen board hides the scene under it: what lies under pictures that
// together paint every pixel opaquely is not drawn (its pictures are made ready on a worker for
// when it shows), and the cameras before a camera that clears the picture draw nothing.

constexpr int kCoverSearch = 32;  // the topmost items looked at for a cover

// The whole pixels a straight quad of an opaque picture surely paints: inside the rectangle the
// software renderer fills (each number cut toward zero) and the pixels whose centres it covers.
SDL_Rect PaintedPixels(const SDL_Vertex v[4]) {
  const auto [x0, x1, y0, y1] = draw::ExtentOf(v);
  auto span = [](float from, float to, int& a, int& b) {
    const int cut = static_cast<int>(from), cutEnd = cut + static_cast<int>(to - from);
    a = std::max(cut, static_cast<int>(std::ceil(from - 0.5f)));
    b = std::min(cutEnd, static_cast<int>(std::ceil(to - 0.5f)));
  };
  int ax = 0, bx = 0, ay = 0, by = 0;
  span(x0, x1, ax, bx);
  span(y0, y1, ay, by);
  return {ax, ay, std::max(0, bx - ax), std::max(0, by - ay)};
}

// A sprite drawn whole, straight and unmirrored from a fully opaque picture, with nothing that
// lets what lies under it through; `rect` gets the pixels it paints.
bool Covers(const View& view, const SpriteRenderer& sr, SDL_Rect& rect) {
  if (ToSdl(sr.color).a != 255 || sr.drawMode != SpriteDrawMode::Simple ||
      sr.maskInteraction != SpriteMaskInteraction::None || sr.staticShape || sr.flipX || sr.flipY ||
      sr.textureOffset != Vector2(0, 0) || sr.textureScale != Vector2(1, 1))
    return false;
  const MaterialLook look = LookOf(sr);
  if (look.fill < 1 || look.flash > 0 || ToSdl(Mul(sr.color, look.tint)).a != 255) return false;
  SDL_Vertex v[4];
  if (!SpriteQuad(view, sr, v)) return false;
  const auto same = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
  const SDL_FPoint &a = v[0].position, &b = v[1].position, &c = v[2].position, &d = v[3].position;
  if (!(same(a.y, b.y) && same(c.y, d.y) && same(a.x, d.x) && same(b.x, c.x) && a.x < b.x && a.y < d.y)) return false;
  const draw::SpritePicture pic = draw::Sprites().Get(sr.sprite, Side(a, b), Side(b, c));
  if (!pic.texture || !pic.opaque) return false;
  rect = PaintedPixels(v);
  return rect.w > 0 && rect.h > 0;
}

// Whether the rectangles together hold every pixel of the picture.
bool Cover(const std::vector<SDL_Rect>& rects) {
  const int width = Screen::width, height = Screen::height;
  std::vector<int> xs = {0, width};
  for (const SDL_Rect& r : rects) {
    xs.push_back(std::clamp(r.x, 0, width));
    xs.push_back(std::clamp(r.x + r.w, 0, width));
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    std::vector<std::pair<int, int>> spans;
    for (const SDL_Rect& r : rects)
      if (r.x <= xs[i] && r.x + r.w >= xs[i + 1]) spans.emplace_back(r.y, r.y + r.h);
    std::sort(spans.begin(), spans.end());
    int reach = 0;
    for (const auto& [from, to] : spans) {
      if (from > reach) break;
      reach = std::max(reach, to);
    }
    if (reach < height) return false;
  }
  return true;
}

// Where drawing starts: cameras before `camera` draw nothing, and that camera only its items from
// `item` on. `prepare`: the hidden items lie under a cover that may go (their pictures are made
// ready); otherwise they are wiped by the camera's clear.
struct Start {
  size_t camera = 0, item = 0;
  bool prepare = false;
  std::vector<const SpriteRenderer*> covers;  // the sprites that make the cover
  View view;                                  // of the camera that draws them
};

Start FindStart(const std::vector<Camera*>& cams, const std::vector<Item>& items) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(D().renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return {};
  std::vector<SDL_Rect> rects;
  std::vector<const SpriteRenderer*> covers;
  int looked = 0;
  for (size_t c = cams.size(); c-- > 0;) {
    const Camera& cam = *cams[c];
    if (cam.orthographicSize > 0) {
      const View view = ViewOf(cam);
      for (size_t i = items.size(); i-- > 0 && looked < kCoverSearch;) {
        Renderer* r = items[i].r;
        if (!cam.DrawsLayer(r->gameObject->layer)) continue;
        ++looked;
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        SDL_Rect rect;
        if (!sr || !Covers(view, *sr, rect)) continue;
        rects.push_back(rect);
        covers.push_back(sr);
        if (Cover(rects)) return {c, i, true, std::move(covers), view};
      }
    }
    if (cam.clearFlags == CameraClearFlags::SolidColor) return {c, 0, false, {}, {}};
  }
  return {};
}

// The hidden items' pictures, made ready as the camera would draw them: static shapes that open
// the picture once into its cached picture, the rest every frame. Once the static shapes'
// pictures are ready their cached picture is kept up to date too, so that it is not drawn afresh
// as the cover goes.
void PrepareHidden(const Camera& cam, const std::vector<Item>& items, size_t upto) {
  if (cam.orthographicSize <= 0) return;
  const View view = ViewOf(cam);
  bool leading = cam.clearFlags == CameraClearFlags::SolidColor, staticsReady = true;
  for (size_t i = 0; i < upto && i < items.size(); ++i) {
    Renderer* r = items[i].r;
    if (!cam.DrawsLayer(r->gameObject->layer)) continue;
    leading = leading && r->staticShape && r->maskInteraction == SpriteMaskInteraction::None;
    auto* sr = dynamic_cast<SpriteRenderer*>(r);
    if (!sr) {
      // The texts a cover hides are rasterised a few a frame (within the frame's share of work
      // for later frames), so that none waits for the cover to go.
      if (auto* tr = dynamic_cast<TextRenderer*>(r); tr && draw::FrameWorkLeftMs() > 0) {
        const Uint64 start = SDL_GetPerformanceCounter();
        DrawText(view, *tr, true);
        draw::SpendFrameWork(start);
      }
      continue;
    }
    DrawSprite(view, *sr, leading ? Pass::PrepareOnce : Pass::Prepare);
    SDL_Vertex v[4];
    if (leading && SpriteQuad(view, *sr, v))
      staticsReady = staticsReady &&
                     draw::Sprites().Ready(sr->sprite, Side(v[0].position, v[1].position), Side(v[1].position, v[2].position));
  }
  if (staticsReady) DrawStaticShapes(cam, view, items, true);
}

// Draws the camera's items from `from` on; those before it are hidden under a cover.
void DrawThrough(const Camera& cam, const std::vector<Item>& items, size_t from) {
  if (cam.clearFlags == CameraClearFlags::SolidColor) Clear(cam.backgroundColor);
  if (cam.orthographicSize <= 0) return;
  const View view = ViewOf(cam);
  size_t i = from;
  if (from == 0)
    i = DrawStaticShapes(cam, view, items);
  else
    PrepareHidden(cam, items, from);
  for (; i < items.size(); ++i)
    if (cam.DrawsLayer(items[i].r->gameObject->layer)) DrawMasked(view, items[i].r);
}

}  // namespace

bool Renderer2D::Init(SDL_Window* window) {
  Shutdown();
  DrawState& d = D();
  IMG_Init(IMG_INIT_PNG);  // SVG needs no init: SDL_image reads it itself
  if (window) {
    d.renderer = MakeWindowRenderer(window);
    d.window = window;
  } else {
    d.surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
    if (d.surface) d.renderer = SDL_CreateSoftwareRenderer(d.surface);
  }
  if (!d.renderer) {
    Log(std::string("drawing: no renderer (") + SDL_GetError() + "); nothing is drawn");
    Shutdown();
    return false;
  }
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  draw::SetSoftwareOutput(d.renderer, d.window, d.surface);
  draw::Sprites().SetRenderer(d.renderer);
  draw::SetOutputFormat(d.window ? SDL_GetWindowPixelFormat(d.window) : d.surface->format->format);
  if (!d.hooked) {
    d.hooked = true;
    World::Get().AddPhaseHook(Phase::Draw, [] {
      if (Ready()) DrawScene();
    });
  }
  return true;
}

void Renderer2D::Shutdown() {
  DrawState& d = D();
  ReleaseCaches();
  draw::SetSoftwareOutput(nullptr, nullptr, nullptr);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.surface) SDL_FreeSurface(d.surface);
  d.renderer = nullptr;
  d.surface = nullptr;
  d.window = nullptr;
}

bool Renderer2D::Ready() { return D().renderer != nullptr; }
SDL_Renderer* Renderer2D::Raw() { return D().renderer; }
TTF_Font* Renderer2D::Font(bool bold, int pixels) { return D().renderer ? FontFor(bold, pixels) : nullptr; }

void Renderer2D::DrawScene() {
  DrawState& d = D();
  if (!d.renderer) return;
  ++d.drawCount;
  const Uint64 begun = SDL_GetPerformanceCounter();
  draw::BeginFrameWork();
  const std::vector<Camera*> cams = Camera::InDrawOrder();
  // A first camera that keeps the picture still needs a defined one under it.
  if (cams.empty() || cams.front()->clearFlags != CameraClearFlags::SolidColor) Clear(Color::Black());
  static const std::vector<Item> kNone;
  const std::vector<Item>& items = cams.empty() ? kNone : draw::RenderersInDrawOrder();
  const Start start = cams.empty() ? Start{} : FindStart(cams, items);
  if (start.prepare) {
    // Under a cover the frame's own work before this point counts toward its share of work for
    // later frames: a scene's first frame, which starts every object and sorts every renderer,
    // leaves what the cover hides to the frames after it.
    const FrameProfile& p = World::Get().Profile();
    draw::SpendFrameWorkMs((p.input + p.fixed + p.update + p.calls + p.routines + p.animation + p.late) * 1e3);
    draw::SpendFrameWork(begun);
  }
  for (size_t c = 0; c < cams.size(); ++c) {
    if (c >= start.camera)
      DrawThrough(*cams[c], items, c == start.camera ? start.item : 0);
    else if (start.prepare)
      PrepareHidden(*cams[c], items, items.size());
  }
  if (start.prepare) {
    draw::Sprites().PrepareInactive();
    for (const SpriteRenderer* sr : start.covers) {
      SDL_Vertex v[4];
      if (SpriteQuad(start.view, *sr, v))
        draw::Sprites().PrepareNudged(sr->sprite, Side(v[0].position, v[1].position), Side(v[1].position, v[2].position));
    }
  }
  draw::FinishBands();  // the picture is whole before it is shown or read
  SweepTexts();
  draw::Sprites().EndFrame();
  draw::EndTurnedFrame();
  draw::EndScaledFrame();
}

void Renderer2D::Present() {
  DrawState& d = D();
  if (d.renderer && d.window) SDL_RenderPresent(d.renderer);
}

bool Renderer2D::SavePng(const std::string& path) {
  DrawState& d = D();
  if (!d.renderer) {
    Log("screenshot " + path + ": nothing is drawn; not written");
    return false;
  }
  SDL_Surface* shot = d.surface;
  if (d.window) {
    DrawScene();  // the back buffer is not kept after a present
    // The read rectangle is in window pixels: the letterboxed picture inside the bars.
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(d.renderer, &vp);
    SDL_RenderGetScale(d.renderer, &sx, &sy);
    SDL_Rect px{static_cast<int>(std::lround(static_cast<float>(vp.x) * sx)),
                static_cast<int>(std::lround(static_cast<float>(vp.y) * sy)),
                static_cast<int>(std::lround(static_cast<float>(vp.w) * sx)),
                static_cast<int>(std::lround(static_cast<float>(vp.h) * sy))};
    shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, px.w), std::max(1, px.h), 32, SDL_PIXELFORMAT_RGBA32);
    if (shot && SDL_RenderReadPixels(d.renderer, &px, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
  }
  const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log("screenshot " + path + ": " + SDL_GetError() + "; not written");
  if (shot && shot != d.surface) SDL_FreeSurface(shot);
  return ok;
}

bool Renderer2D::AddSpriteFromPng(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return draw::Sprites().AddFromBytes(name, bytes);
}

void Renderer2D::RemoveSpriteFromPng(const std::string& name) { draw::Sprites().RemoveFromBytes(name); }

Color Renderer2D::PlaceholderColor(const std::string& sprite) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
  for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
  // Mix the bits so names differing in one letter ("Tower1", "Tower2") get clearly different colours.
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  // Each channel in 64..223: never black on the dark background, never washed out.
  auto channel = [&](int shift) { return static_cast<float>(64 + ((h >> shift) & 0xFF) % 160) / 255.f; };
  return {channel(0), channel(8), channel(16), 1};
}

}  // namespace engine
