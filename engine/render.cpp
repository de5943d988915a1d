#include "engine/render.h"

#include <algorithm>
#include <array>

#include "engine/render_list.h"
#include "engine/rich_text.h"
#include "engine/world.h"

namespace engine {

int Screen::width = 1280;
int Screen::height = 720;

namespace {

// Back to front. Scenes name only these; any other name draws with "Default".
constexpr std::array<const char*, 4> kSortingLayers = {"Background", "Default", "Foreground", "UI"};
constexpr int kDefaultLayer = 1;

// Number of code points, so a Vietnamese or Cyrillic letter counts once, not per byte.
int CodePoints(const std::string& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from; i < to; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

float Aspect() {
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.f;
}

}  // namespace

int SortingLayerIndex(const std::string& name) {
  for (size_t i = 0; i < kSortingLayers.size(); ++i)
    if (name == kSortingLayers[i]) return static_cast<int>(i);
  return kDefaultLayer;
}

// ---- Renderer ----

Renderer::Renderer() { draw::detail::Listed(this); }
Renderer::~Renderer() { draw::detail::Unlisted(this); }

// ---- TextRenderer ----

float TextRenderer::ApproxWidth() const {
  // Average glyph of the game's sans font: a little over half its line height. Only the letters
  // shown count: markup that parses is left out, an inline picture counts as one letter.
  constexpr float kGlyphWidthPerHeight = 0.55f;
  const std::string shown = RichText::VisibleText(text, static_cast<int>(inlineSprites.size()));
  int widest = 0;
  size_t start = 0;
  for (;;) {
    const size_t end = shown.find('\n', start);
    widest = std::max(widest, CodePoints(shown, start, end == std::string::npos ? shown.size() : end));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  float lineHeight = static_cast<float>(fontSize) * characterSize / 10.f;
  return static_cast<float>(widest) * lineHeight * kGlyphWidthPerHeight;
}

// ---- Camera ----

namespace {
// The enabled cameras in creation order (object, then component), as a search of the world would
// find them. Never destroyed: cameras may leave during static destruction.
std::vector<Camera*>& EnabledCameras() {
  static auto* cams = new std::vector<Camera*>;
  return *cams;
}
bool CreatedBefore(const Camera* a, const Camera* b) {
  if (a->gameObject != b->gameObject) return a->gameObject->CreationOrder() < b->gameObject->CreationOrder();
  return a->AddedOrder() < b->AddedOrder();
}
}  // namespace

void Camera::OnEnable() {
  auto& cams = EnabledCameras();
  if (std::find(cams.begin(), cams.end(), this) == cams.end())
    cams.insert(std::upper_bound(cams.begin(), cams.end(), this, CreatedBefore), this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera::~Camera() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  // Asked many times per frame (taps, pointer conversions): keep the last answer while it holds.
  static Ref<Camera> cached;
  Camera* c = cached.Get();
  if (c && c->IsActiveAndEnabled() && c->gameObject->tag == "MainCamera" && !c->gameObject->IsDestroyPending())
    return c;
  Camera* fallback = nullptr;
  for (Camera* cam : InDrawOrder(false)) {
    if (cam->gameObject->tag == "MainCamera") {
      cached = cam;
      return cam;
    }
    if (!fallback) fallback = cam;
  }
  cached = fallback;
  return fallback;
}

std::vector<Camera*> Camera::InDrawOrder() { return InDrawOrder(true); }

std::vector<Camera*> Camera::InDrawOrder(bool byDepth) {
  std::vector<Camera*> cams;
  // Inside a build batch a camera may be enabled before its OnEnable has run: search the world.
  const bool building = World::Get().InBatch();
  for (Camera* cam : building ? World::Get().FindObjectsOfType<Camera>() : EnabledCameras())
    if (cam->IsActiveAndEnabled() && !cam->gameObject->IsDestroyPending()) cams.push_back(cam);
  if (!byDepth) return cams;
  // Found in creation order; the stable sort keeps it among equal depths.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

Camera* Camera::ForLayer(int layer) {
  const std::vector<Camera*> cams = InDrawOrder();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->DrawsLayer(layer)) return *it;
  return nullptr;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 eye = transform().Position();
  const float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  const float u = Screen::width > 0 ? screen.x / static_cast<float>(Screen::width) : 0.5f;
  const float v = Screen::height > 0 ? screen.y / static_cast<float>(Screen::height) : 0.5f;
  // The screen's z is the distance in front of the camera, as the camera looks along +z.
  return {eye.x + (u * 2 - 1) * halfW, eye.y + (v * 2 - 1) * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 eye = transform().Position();
  const float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  const float u = halfW > 0 ? ((world.x - eye.x) / halfW + 1) / 2 : 0.5f;
  const float v = halfH > 0 ? ((world.y - eye.y) / halfH + 1) / 2 : 0.5f;
  return {u * static_cast<float>(Screen::width), v * static_cast<float>(Screen::height), world.z - eye.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  // Orthographic: every ray is parallel to the view direction and starts on the camera's plane.
  return {ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)), Vector3(0, 0, 1)};
}

Rect Camera::ViewRect() const {
  const Vector3 eye = transform().Position();
  const float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  return {eye.x - halfW, eye.y - halfH, halfW * 2, halfH * 2};
}

}  // namespace engine
