/*
 * Turns the control points placed under a road's lane into the evenly spaced points, angles and
 * special indices that describe it. BuildLane reads the children, drops unpaired zones, samples
 * and resamples the curve, then hands the resulting indices to the drop and spawn markers. The
 * markers therefore depend on a finished build. A drop zone later works by itself: its Update
 * tells planes near it to drop their soldiers and resets them as they leave.
 */
#include "battle/roads/draw_path.h"

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "enemies/soldiers/fly_drop_soldier.h"
#include "engine/physics.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kDefaultSpacing = 0.001f;

// Indexed by the kind's number in DropOddZones, so the order must match the first four values of
// LaneSpecialKind.
const char* const kOddZoneMessages[4] = {
    "Xem lại phần posOnRoad vị trí check Tunnel là số lẻ",
    "Xem lại phần posOnRoad vị trí check MinusHeart là số lẻ",
    "Xem lại phần posOnRoad vị trí check MoveFast là số lẻ",
    "Xem lại phần posOnRoad vị trí check MoveSlow là số lẻ",
};

// Looks at direct children only, in their order, and gives null when none carries the component.
template <class T>
T* FirstChildWith(const GameObject& point) {
  for (GameObject* child : point.transform.Children())
    if (auto* c = child->GetComponent<T>()) return c;
  return nullptr;
}

std::vector<int>& List(LaneSpecialIndices& indices, LaneSpecialKind kind) {
  return indices[static_cast<size_t>(kind)];
}

}  // namespace

// Drop and spawn markers are gathered by the first lane under its parent alone; its sibling lanes
// skip them and keep those lists empty.
bool DrawPath::IsCollectingLane() const { return gameObject->transform.GetSiblingIndex() == 0; }

std::vector<Vector3> DrawPath::ControlPoints() const {
  std::vector<Vector3> out;
  if (!tranPosInRoundParent) return out;
  for (GameObject* p : tranPosInRoundParent->transform.Children()) out.push_back(p->transform.Position());
  return out;
}

void DrawPath::ReadControlPoints(std::vector<Vector3>& controlPoints) {
  for (auto& list : lisPosSpecial) list.clear();
  // A new list instead of a clear: anyone still sharing the previous one keeps it unchanged.
  lisPosAppearEnemyInMapScript = std::make_shared<std::vector<engine::Ref<PosAppearEnemyInMap>>>();
  lisPosCheckFlyToDropSoldierScript.clear();
  if (!tranPosInRoundParent) return;
  const bool collecting = IsCollectingLane();
  auto add = [this](LaneSpecialKind kind, const Vector3& p) { lisPosSpecial[static_cast<size_t>(kind)].push_back(p); };
  // The children are copied first: a drop zone leaves the hierarchy while it is read.
  const std::vector<GameObject*> points = tranPosInRoundParent->transform.Children();
  for (GameObject* point : points) {
    const Vector3 pos = point->transform.Position();
    // The kinds do not exclude each other; one point may be added to several lists.
    if (const auto* special = point->GetComponent<PosSpecial>()) {
      if (special->isPosTunnel) add(LaneSpecialKind::tunnel, pos);
      if (special->isMinusHeart) add(LaneSpecialKind::minusHeart, pos);
      if (special->isMoveFast) add(LaneSpecialKind::moveFast, pos);
      if (special->isMoveSlow) add(LaneSpecialKind::moveSlow, pos);
      if (collecting && special->isFlyDropEnemy) {
        add(LaneSpecialKind::dropEnemy, pos);
        // An empty entry keeps markers and positions at the same place when a marker is missing.
        auto* zone = FirstChildWith<PosCheckFlyToDropSoldier>(*point);
        lisPosCheckFlyToDropSoldierScript.emplace_back(zone);
        // The zone keeps working after the road controller hides the roads.
        if (zone) zone->gameObject->transform.SetParent(nullptr, true);
      }
      if (collecting && special->isPosAppearEnemy) {
        add(LaneSpecialKind::appearEnemy, pos);
        lisPosAppearEnemyInMapScript->emplace_back(FirstChildWith<PosAppearEnemyInMap>(*point));
      }
    }
    // Special points shape the curve as well, so every child is added, marked or not.
    controlPoints.push_back(pos);
  }
}

// These four kinds need an even number of positions. With 3 tunnel points the pairing is unclear,
// so the whole list is emptied and the lane gets no tunnel, while its other kinds stay. Drop and
// spawn points may have any count and are not checked.
void DrawPath::DropOddZones() {
  for (int k = 0; k < 4; ++k) {
    auto& list = lisPosSpecial[static_cast<size_t>(k)];
    if (list.size() % 2 == 0) continue;
    MyDebug::Log(kOddZoneMessages[k]);
    list.clear();
  }
}

void DrawPath::SetUpMarkers(const LaneSpecialIndices& indices) {
  GameObject* parent = gameObject->transform.Parent();
  const int road = parent ? parent->transform.GetSiblingIndex() : 0;
  const auto& drops = indices[static_cast<size_t>(LaneSpecialKind::dropEnemy)];
  // Index i belongs to marker i, which is why empty entries are kept in the list and skipped here.
  // The shorter list sets the end.
  for (size_t i = 0; i < drops.size() && i < lisPosCheckFlyToDropSoldierScript.size(); ++i)
    if (auto* zone = lisPosCheckFlyToDropSoldierScript[i].Get()) zone->SetUpPosCheckFly(drops[i], road, typeRoadDraw);
  const auto& spawns = indices[static_cast<size_t>(LaneSpecialKind::appearEnemy)];
  for (size_t i = 0; i < spawns.size() && i < lisPosAppearEnemyInMapScript->size(); ++i)
    if (auto* spawn = (*lisPosAppearEnemyInMapScript)[i].Get()) spawn->SetUpPosAppearEnemyInMap(spawns[i], road, typeRoadDraw);
}

// The order matters: odd zones must be gone before Resample turns positions into indices, and the
// markers and the alarm need its results.
void DrawPath::BuildLane() {
  std::vector<Vector3> controlPoints;
  ReadControlPoints(controlPoints);
  DropOddZones();
  lisPointMove = LaneCurve::Samples(controlPoints);
  // A spacing of 0 would never move past a sample; the level data is guarded here as well as
  // in the template loader, since lanes can be made by other means.
  float step = smootPoitMove;
  // Written as a negated test so that a NaN spacing is caught too, not just 0 and negative values.
  if (!(step > 0)) {
    MyDebug::Log("smootPoitMove must be above 0; the lane is built with 0.001");
    step = kDefaultSpacing;
  }
  // Filled aside and assigned when complete, so holders of an earlier build's lists are not
  // disturbed.
  auto points = std::make_shared<LanePoints>();
  auto angles = std::make_shared<std::vector<float>>();
  LaneSpecialIndices indices;
  LaneCurve::Resample(lisPointMove, step, isMoveRacing, lisPosSpecial, *points, *angles, indices);
  lisPosToMove = std::move(points);
  lisAngleEachPosMove = std::move(angles);
  lisIndexTunnel = std::make_shared<std::vector<int>>(List(indices, LaneSpecialKind::tunnel));
  lisIndexMinusHeart = std::make_shared<std::vector<int>>(List(indices, LaneSpecialKind::minusHeart));
  lisIndexMoveFast = std::make_shared<std::vector<int>>(List(indices, LaneSpecialKind::moveFast));
  lisIndexMoveSlow = std::make_shared<std::vector<int>>(List(indices, LaneSpecialKind::moveSlow));
  lisIndexDropEnemy = std::make_shared<std::vector<int>>(List(indices, LaneSpecialKind::dropEnemy));
  SetUpMarkers(indices);
  indexAlarm = LaneCurve::AlarmIndex(*lisPosToMove, displayAlarm);
  typeEnemyCanMoveInPath = std::make_shared<const TypeLevelEnemyToCheckRoadMove>(typeEnemyCanMoveInThisRoad);
}

void PosSpecial::Start() { isPlayGame = engine::SceneManager::ActiveSceneName() != "ChooseMap"; }

void PosCheckFlyToDropSoldier::Update() {
  // -1 in either field means the zone has not been given its place on a lane yet, and it stays
  // idle.
  if (indexInLisToMove == -1 || indexRoad == -1) return;
  const engine::Vector2 center = transform().Position();
  const float inner = 0.75f * radiusCheckFly;
  static const int enemyMask = Static_Function::GetMask(TypeLayer::Enemy);
  for (engine::Collider2D* shape : engine::Physics2D::OverlapCircleAll(center, radiusCheckFly, enemyMask)) {
    auto* plane = shape->gameObject->GetComponent<IFlyDropSoldier>();
    if (!plane) continue;
    // Measured to the object's position, while the overlap query goes by the collider's shape.
    const float d = (engine::Vector2(shape->gameObject->transform.Position()) - center).Magnitude();
    // With a radius of 4 the inner limit is 3: a plane at 2 starts dropping once, and one found at
    // 3.5 is reset so that it can drop again. Planes outside the query are not touched, so the
    // outer band must be wide enough for a leaving plane to be seen in it.
    if (d < inner && !plane->IsDroped()) {
      MyDebug::Log(" FlyDropSoldier ");
      plane->FlyDropSoldier(indexInLisToMove, indexRoad, typeRoadDraw);
    } else if (d >= inner && plane->IsDroped()) {
      MyDebug::Log(" Stop FlyDropSoldier ");
      plane->ResetIsDroped();
    }
  }
}
