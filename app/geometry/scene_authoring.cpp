/*
 * Edits loaded objects in place for scene building: swaps colliders, mends renderer materials,
 * outlines the camera frame and arranges children. The two clean-up passes work on a list of
 * objects gathered beforehand and return how many items they changed. The layout helpers write
 * child transforms straight away on each call. FollowFrameGuide connects the frame outline to
 * scene loading, so it is drawn once at once and again after each load.
 */
#include "app/geometry/scene_authoring.h"

#include <algorithm>
#include <vector>

#include "app/flow/developer_switch.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The loaded objects, taken first: the helpers add and remove components while they walk them.
std::vector<GameObject*> LoadedObjects() {
  // Holds plain pointers without ownership, valid only while the objects themselves survive. Empty
  // entries are left out, so callers need no null check.
  std::vector<GameObject*> out;
  for (const auto& o : engine::World::Get().Objects())
    if (o) out.push_back(o.get());
  return out;
}

}  // namespace

// ---- ChangeBoxcollider ----

int ChangeBoxcollider::Convert() {
  int converted = 0;
  for (GameObject* o : LoadedObjects())
    for (engine::BoxCollider3D* box : o->GetComponents<engine::BoxCollider3D>()) {
      // Everything needed is copied out before the box is destroyed, as it must not be read
      // afterwards. Depth is dropped: centre (1, 2, 3) and size (4, 5, 6) become offset (1, 2) and
      // size (4, 5).
      const Vector3 centre = box->center, size = box->size;
      const bool trigger = box->isTrigger, enabled = box->enabled();
      engine::World::Get().Destroy(box);
      auto* flat = o->AddComponent<engine::BoxCollider2D>();
      flat->offset = {centre.x, centre.y};
      flat->size = {size.x, size.y};
      flat->isTrigger = trigger;
      flat->SetEnabled(enabled);
      ++converted;
    }
  engine::Log("Convert success!");
  return converted;
}

// ---- DeleteMissingScript ----

std::string DeleteMissingScript::MaterialOf(const engine::Component& renderer) {
  // The mesh test comes first, because a mesh that also passes as a Renderer would otherwise
  // answer with its shader name. A component that is neither gives an empty name.
  if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&renderer)) return mesh->material;
  if (const auto* r = dynamic_cast<const engine::Renderer*>(&renderer)) return r->shader;
  return "";
}

int DeleteMissingScript::DeleteAllMissingScript() const {
  int mended = 0;
  for (GameObject* o : LoadedObjects()) {
    // Empty slots are only reported; they stay in place and do not count towards the result.
    for (const auto& c : o->Components())
      if (!c) engine::Log("Missing commponent " + o->name);
    // One renderer per object is examined, the one GetComponent returns.
    auto* renderer = o->GetComponent<engine::Renderer>();
    if (!renderer) continue;
    const std::string material = MaterialOf(*renderer);
    auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer);
    // A sprite's empty material is the standard one; only a mesh needs a named one.
    const bool missing = mesh && material.empty();
    // The name test is a substring match and applies to meshes too. With the default replacement
    // name, a second run leaves mended renderers alone, since that name is neither empty nor
    // contains "SpriteMask".
    if (!missing && material.find("SpriteMask") == std::string::npos) continue;
    if (mesh)
      mesh->material = spriteDefault;
    else
      renderer->shader = spriteDefault;
    engine::Log("Old material " + o->name);
    ++mended;
  }
  engine::Log("Find success");
  return mended;
}

// ---- CameraGizmos ----

engine::Rect CameraGizmos::Frame() const {
  const engine::Camera* cam = engine::Camera::main();
  const float s = cam ? cam->orthographicSize : 5.f;
  const Vector3 c = gameObject->transform.Position();
  // orthographicSize is half the visible height, so size 5 gives a frame 10 high and about 17.78
  // wide.
  const float w = 2 * s * 16.f / 9.f, h = 2 * s;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

void CameraGizmos::DrawGuide() {
  // The child and its line are looked up before being made, so repeated calls redraw one guide
  // instead of piling up new ones.
  GameObject* guide = gameObject->Find("FrameGuide");
  if (!guide) guide = engine::World::Get().CreateObject("FrameGuide", gameObject);
  auto* line = guide->GetComponent<engine::LineRenderer>();
  if (!line) line = guide->AddComponent<engine::LineRenderer>();
  // In the object's own space, so the guide follows a moving camera.
  engine::Rect f = Frame();
  // Frame answers in world units while the line uses local ones, so the object's position is taken
  // off again. At x 3 with size 5, the left edge goes from about -5.89 to -8.89.
  const Vector3 c = gameObject->transform.Position();
  f.x -= c.x;
  f.y -= c.y;
  line->useWorldSpace = false;
  // Closes the outline from the fourth corner back to the first, so four points are enough.
  line->loop = true;
  line->startWidth = line->endWidth = 0.05f;
  line->startColor = line->endColor = color;
  line->sortingLayerName = "UI";
  line->sortingOrder = 1000;
  line->SetPositions(
      {{f.x, f.y, 0}, {f.x + f.width, f.y, 0}, {f.x + f.width, f.y + f.height, 0}, {f.x, f.y + f.height, 0}});
}

// ---- SetPosChildRandom ----

void SetPosChildRandom::DrawGuide() {
  if (!isRandomPos) return;
  float x = 0;
  bool first = true;
  for (GameObject* child : gameObject->transform.Children()) {
    // Steps add up along the row: with a range of 1 to 2, the third child lands between 3 and 6.
    // Each call draws new numbers, so the children move again every time.
    const float step = engine::Random::Range(rangerHorizontalMin, rangerHorizontalMax);
    x = first ? step : x + step;
    first = false;
    child->transform.localPosition = {x, engine::Random::Range(-rangerRdVertical, rangerRdVertical), 0};
  }
}

// ---- SortChildByGizmos ----

void SortChildByGizmos::DrawGuide() {
  const std::vector<GameObject*>& children = gameObject->transform.Children();
  if (children.empty()) return;
  // Keeps the remainder and division below from dividing by zero.
  const int columns = std::max(1, numberColum);
  // Copied before the loop moves anything. Child 0 is put back on this same spot, so repeated
  // calls give the same grid.
  const Vector3 start = isFlowParent ? children[0]->transform.localPosition : children[0]->transform.Position();
  for (size_t i = 0; i < children.size(); ++i) {
    // Rows fill first: with 5 columns, child 7 gets column 2 and row 1.
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const Vector3 p{start.x + xPlus * static_cast<float>(col), start.y + yPlus * static_cast<float>(row), start.z};
    if (isFlowParent)
      children[i]->transform.localPosition = p;
    else
      children[i]->transform.SetPosition(p);
  }
}

// ---- developer switch ----

namespace scene_authoring {

void FollowFrameGuide() {
  static bool following = false;
  // The flag is set only once both conditions hold, so an early call that fails them can be
  // repeated later; after success, further calls do nothing and cannot subscribe twice.
  if (following || !DeveloperSwitch::IsDeveloperCompany() || engine::Settings::GetInt("guide.frame", 0) != 1) return;
  following = true;
  auto show = [] {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Looked up on each load because a new scene may bring a different camera object without the
    // component.
    auto* guide = cam->gameObject->GetComponent<CameraGizmos>();
    if (!guide) guide = cam->gameObject->AddComponent<CameraGizmos>();
    guide->color = {1, 0.85f, 0.2f, 1};
    guide->DrawGuide();
  };
  show();  // the scene already open
  engine::SceneManager::SceneLoaded().Add(nullptr, [show](const std::string&) { show(); });
}

}  // namespace scene_authoring
