/*
 * Builds the roads of a battle map from their template lanes and answers queries about them. Awake
 * registers the controller in instan, finds the parent objects of the road kinds, wraps template
 * lanes in holders with randomly shifted copies, builds the lanes and then gathers their spawn
 * points; each step reads what the earlier ones left behind, so the order matters. The static
 * queries go through instan, pick a road and a lane, and return a shared view whose lists belong
 * to the lane. Without a registered controller they log a message and return null or 0.
 */
#include "battle/roads/round_controller.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/flow/my_debug.h"
#include "enemies/enemy_terrain_move.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::World;

namespace {

constexpr const char* kNoController = "Chua Add RoundController";

// ref points at the controller's static handle itself, so writing through a fresh table from
// KindParents changes the shared state.
struct RoadKindParent {
  TypeRoadDraw type;
  const char* name;
  engine::Ref<GameObject>* ref;
};

// The nine kinds that have a parent object, in build order.
std::array<RoadKindParent, 9> KindParents() {
  // The five sea soldier-drop kinds are left out: their lanes stay directly under the controller
  // and BuildSeaDropRoads handles them.
  return {{{TypeRoadDraw::land, "ParentRoadLand", &RoundController::objParentLand},
           {TypeRoadDraw::sea, "ParentRoadSea", &RoundController::objParentSea},
           {TypeRoadDraw::sky, "ParentRoadSky", &RoundController::objParentSky},
           {TypeRoadDraw::landDropSoldier1, "ParentRoadLandDropSoldier1", &RoundController::objParentLandDropSoldier1},
           {TypeRoadDraw::landDropSoldier2, "ParentRoadLandDropSoldier2", &RoundController::objParentLandDropSoldier2},
           {TypeRoadDraw::landDropSoldier3, "ParentRoadLandDropSoldier3", &RoundController::objParentLandDropSoldier3},
           {TypeRoadDraw::landDropSoldier4, "ParentRoadLandDropSoldier4", &RoundController::objParentLandDropSoldier4},
           {TypeRoadDraw::landDropSoldier5, "ParentRoadLandDropSoldier5", &RoundController::objParentLandDropSoldier5},
           {TypeRoadDraw::flyDropSoldier, "ParentRoadFlyDropSoldier", &RoundController::objParentFlyDropSoldier}}};
}

bool IsSeaDropKind(TypeRoadDraw t) { return t != TypeRoadDraw::sea && IsSeaRoadKind(t); }

// An enemy with both flags set passes on any road that has a lane 0, whatever the road's own flags
// say, and one with neither flag passes on none. The road's flags decide only when exactly one is
// set: a boss-only enemy needs isEnemyBoss on lane 0.
bool Admits(const DrawPath* lane0, const TypeLevelEnemyToCheckRoadMove& enemy) {
  if (!lane0) return false;
  if (enemy.isEnemyNormal && enemy.isEnemyBoss) return true;
  if (enemy.isEnemyBoss) return lane0->typeEnemyCanMoveInThisRoad.isEnemyBoss;
  if (enemy.isEnemyNormal) return lane0->typeEnemyCanMoveInThisRoad.isEnemyNormal;
  return false;
}

const DrawPath* Lane0(const Road& road) {
  return road.lisDrawPathChil.empty() ? nullptr : road.lisDrawPathChil[0].Get();
}

// The lane a query resolves to: −1 random, other negatives lane 0, past the end the last lane.
int ResolveLane(int lane, int count) {
  // count must be above 0, which the caller ensures. With count 5, lane 7 gives 4, lane -3 gives 0
  // and lane -1 draws from 0 to 4.
  if (lane == -1) return engine::Random::Range(0, count);
  if (lane < 0) return 0;
  return std::min(lane, count - 1);
}

// The flags of a control point on its copy. The copy's markers stay unset: only lane 0 collects.
void CopySpecialPoint(const PosSpecial& from, GameObject& point) {
  auto* s = point.AddComponent<PosSpecial>();
  s->isPosTunnel = from.isPosTunnel;
  s->isFlyDropEnemy = from.isFlyDropEnemy;
  s->isMinusHeart = from.isMinusHeart;
  s->isPosAppearEnemy = from.isPosAppearEnemy;
  s->typePointMove = from.typePointMove;
  s->isMoveFast = from.isMoveFast;
  s->isMoveSlow = from.isMoveSlow;
  if (from.isPosAppearEnemy) World::Get().CreateObject("PosAppearEnemy", &point)->AddComponent<PosAppearEnemyInMap>();
  if (from.isFlyDropEnemy)
    World::Get().CreateObject("PosCheckFlyToDropSoldier", &point)->AddComponent<PosCheckFlyToDropSoldier>();
}

}  // namespace

// ---- Queries ----

namespace {

// Whether `view` still shows `lane` as a query for road `roadIndex` of kind `type` would.
bool ViewMatches(const IntityPath& view, const DrawPath& lane, int roadIndex, TypeRoadDraw type) {
  return view.typeRoadDraw == type && view.indexRoad == roadIndex && view.indexAlarm == lane.indexAlarm &&
         view.isOnlyEnemyFromFlyMove == lane.isOnlyEnemyFromFly &&
         view.typeEnemyCanMoveInPath == lane.typeEnemyCanMoveInPath && view.lisPosToMove == lane.lisPosToMove &&
         view.lisAngleInPosMove == lane.lisAngleEachPosMove && view.lisIndexTunnel == lane.lisIndexTunnel &&
         view.lisIndexMinusHeart == lane.lisIndexMinusHeart && view.lisIndexMoveFast == lane.lisIndexMoveFast &&
         view.lisIndexMoveSlow == lane.lisIndexMoveSlow && view.lisIndexDropEnemy == lane.lisIndexDropEnemy &&
         view.lisPosAppearEnemyInMapScript == lane.lisPosAppearEnemyInMapScript;
}

}  // namespace

// Keeps one view per lane, keyed by the lane's address, and hands it out again while it still
// matches, so enemies on the same lane share it. On a mismatch a new view replaces the kept one;
// the old object is not altered, so whoever holds it sees no change.
std::shared_ptr<const IntityPath> RoundController::MakeView(const DrawPath& lane, int roadIndex, TypeRoadDraw type) {
  std::shared_ptr<const IntityPath>& kept = views[&lane];
  if (kept && ViewMatches(*kept, lane, roadIndex, type)) return kept;
  auto view = std::make_shared<IntityPath>();
  view->typeRoadDraw = type;
  view->typeEnemyCanMoveInPath = lane.typeEnemyCanMoveInPath;
  view->indexRoad = roadIndex;
  view->indexAlarm = lane.indexAlarm;
  view->isOnlyEnemyFromFlyMove = lane.isOnlyEnemyFromFly;
  view->lisPosToMove = lane.lisPosToMove;
  view->lisAngleInPosMove = lane.lisAngleEachPosMove;
  view->lisIndexTunnel = lane.lisIndexTunnel;
  view->lisIndexMinusHeart = lane.lisIndexMinusHeart;
  view->lisIndexMoveFast = lane.lisIndexMoveFast;
  view->lisIndexMoveSlow = lane.lisIndexMoveSlow;
  view->lisIndexDropEnemy = lane.lisIndexDropEnemy;
  view->lisPosAppearEnemyInMapScript = lane.lisPosAppearEnemyInMapScript;
  kept = view;
  return view;
}

// A road index outside the list is replaced by a random road, while the lane goes through
// ResolveLane. The result is null when the kind has no roads or the chosen road has no lanes, so
// callers have to test it.
std::shared_ptr<const IntityPath> RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw type, int roadIndex,
                                                                            int lineRandomInRoad) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return nullptr;
  }
  const std::vector<Road>& roads = rc->GetLisRoad(type);
  if (roads.empty()) return nullptr;
  const int count = static_cast<int>(roads.size());
  // A substituted road is recorded as the one used, so a later "same road" lookup stays on it.
  if (roadIndex < 0 || roadIndex >= count) roadIndex = engine::Random::Range(0, count);
  const auto& lanes = roads[static_cast<size_t>(roadIndex)].lisDrawPathChil;
  if (lanes.empty()) return nullptr;
  const DrawPath* lane =
      lanes[static_cast<size_t>(ResolveLane(lineRandomInRoad, static_cast<int>(lanes.size())))].Get();
  return lane ? rc->MakeView(*lane, roadIndex, type) : nullptr;
}

std::shared_ptr<const IntityPath> RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw type) {
  return GetIntityPathOnRoadIndex(type, -1, -1);
}

// Picks a random lane on a land road that is not reserved for soldiers dropped by planes. Here
// just -1 means a random road; for another index a reserved or unknown road gives null, with no
// substitute.
std::shared_ptr<const IntityPath> RoundController::GetIntityPathRoadLandNormal(int roadIndex) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return nullptr;
  }
  const RoadLandNormal* entry = nullptr;
  if (roadIndex == -1) {
    if (rc->lisRoadLandNormal.empty()) return nullptr;
    entry = &rc->lisRoadLandNormal[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(rc->lisRoadLandNormal.size())))];
  } else {
    // roadIndex is the position in lisRoadLand, not in this filtered list, so it has to be
    // searched for. If land road 1 of 0, 1, 2 is reserved, the entries carry 0 and 2.
    for (const RoadLandNormal& r : rc->lisRoadLandNormal)
      if (r.roadIndex == roadIndex) {
        entry = &r;
        break;
      }
  }
  if (!entry || entry->lisDrawPathChil.empty()) return nullptr;
  const auto& lanes = entry->lisDrawPathChil;
  const DrawPath* lane = lanes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))].Get();
  return lane ? rc->MakeView(*lane, entry->roadIndex, TypeRoadDraw::land) : nullptr;
}

int RoundController::GetIndexMaxOnRoadType(TypeRoadDraw type) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return 0;
  }
  return static_cast<int>(rc->GetLisRoad(type).size());
}

// Draws evenly among the roads whose lane 0 admits the enemy. Returns 0 without a controller or
// when the kind has no roads, and -1 when there are roads but none admits it. Test for -1 before
// passing the result to GetIntityPathOnRoadIndex, which takes a negative index as a request for a
// random road.
int RoundController::GetIndexRoadRandom(TypeRoadDraw typeRoadDraw,
                                        const TypeLevelEnemyToCheckRoadMove& typeLevelEnemy) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return 0;
  }
  const std::vector<Road>& roads = rc->GetLisRoad(typeRoadDraw);
  if (roads.empty()) return 0;
  std::vector<int> admitting;
  for (size_t i = 0; i < roads.size(); ++i)
    if (Admits(Lane0(roads[i]), typeLevelEnemy)) admitting.push_back(static_cast<int>(i));
  if (admitting.empty()) return -1;
  return admitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(admitting.size())))];
}

int RoundController::GetIndexRoadMax(TypeRoadDraw typeRoadDraw, const TypeLevelEnemyToCheckRoadMove& typeLevelEnemy) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return 0;
  }
  const std::vector<Road>& roads = rc->GetLisRoad(typeRoadDraw);
  return static_cast<int>(
      std::count_if(roads.begin(), roads.end(), [&](const Road& r) { return Admits(Lane0(r), typeLevelEnemy); }));
}

const RoundController::SpawnPoints& RoundController::SpawnPointsOf(TypeGetPointToAppearEnemy type) const {
  switch (type) {
    case TypeGetPointToAppearEnemy::pointInRoadLand:
      return lisPosAppearEnemyInMapScriptLand;
    case TypeGetPointToAppearEnemy::pointInRoadSea:
      return lisPosAppearEnemyInMapScriptSea;
    case TypeGetPointToAppearEnemy::pointInAllRoad:
      return lisAllPosAppearEnemyInMapScript;
    default:
      return lisPosAppearEnemyInMapScriptSky;
  }
}

// The returned pointer leads to the controller's own list, so nothing is copied and it must not
// outlive the controller. An empty list is reported as null, so a non-null result has at least one
// entry; GetPosAppearEnemyRandomInMapStatic relies on that for its draw.
const RoundController::SpawnPoints* RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy type) {
  RoundController* rc = instan.Get();
  if (!rc) {
    MyDebug::Log(kNoController);
    return nullptr;
  }
  if (rc->lisAllPosAppearEnemyInMapScript.empty()) {
    MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy random -> XEM LẠI BƯỚC TẠO MAP");
    return nullptr;
  }
  const SpawnPoints& list = rc->SpawnPointsOf(type);
  if (list.empty()) {
    switch (type) {
      case TypeGetPointToAppearEnemy::pointInRoadLand:
        MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường đất liền -> XEM LẠI BƯỚC TẠO MAP");
        break;
      case TypeGetPointToAppearEnemy::pointInRoadSea:
        MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường biển -> XEM LẠI BƯỚC TẠO MAP");
        break;
      default:
        MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường hàng không -> XEM LẠI BƯỚC TẠO MAP");
        break;
    }
    return nullptr;
  }
  return &list;
}

PosAppearEnemyInMap* RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy type) {
  const SpawnPoints* list = GetLisPosAppearEnemyInMapStatic(type);
  if (!list) return nullptr;
  return (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))].Get();
}

std::vector<Road>& RoundController::GetLisRoad(TypeRoadDraw type) {
  switch (type) {
    case TypeRoadDraw::land:
      return lisRoadLand;
    case TypeRoadDraw::sea:
      return lisRoadSea;
    case TypeRoadDraw::sky:
      return lisRoadSky;
    case TypeRoadDraw::flyDropSoldier:
      return lisRoadFlyDropSoldier;
    case TypeRoadDraw::seaDropSoldier1:
      return lisRoadSeaDropSoldier1;
    case TypeRoadDraw::landDropSoldier1:
      return lisRoadLandDropSoldier1;
    case TypeRoadDraw::seaDropSoldier2:
      return lisRoadSeaDropSoldier2;
    case TypeRoadDraw::landDropSoldier2:
      return lisRoadLandDropSoldier2;
    case TypeRoadDraw::seaDropSoldier3:
      return lisRoadSeaDropSoldier3;
    case TypeRoadDraw::landDropSoldier3:
      return lisRoadLandDropSoldier3;
    case TypeRoadDraw::seaDropSoldier4:
      return lisRoadSeaDropSoldier4;
    case TypeRoadDraw::landDropSoldier4:
      return lisRoadLandDropSoldier4;
    case TypeRoadDraw::seaDropSoldier5:
      return lisRoadSeaDropSoldier5;
    case TypeRoadDraw::landDropSoldier5:
      return lisRoadLandDropSoldier5;
  }
  // Reached only by a value outside the enum, for which TypeRoadDrawName gives an empty name. The
  // land list is then returned so that the caller still gets a valid reference.
  MyDebug::Log("_type truyen vao ham GetLisRoad co van de _type: " + TypeRoadDrawName(type));
  return lisRoadLand;
}

// These handles are static and not tied to one controller object. Clearing instan lets the next
// controller register, since Awake returns at once while it is set.
void RoundController::ResetRunState() {
  instan.Reset();
  for (const RoadKindParent& k : KindParents()) k.ref->Reset();
}

// ---- Initialisation ----

void RoundController::Awake() {
  if (instan) return;
  instan = this;
  if (engine::SceneManager::ActiveSceneName() != "ChooseMap") {
    // The movers' road windows index this map's roads, so every battle starts them unset.
    Enemy_Land_Move::ResetRoadChoice();
    Enemy_Sea_Move::ResetRoadChoice();
    Enemy_Fly_Move::ResetRoadChoice();
    // Lane copies are spread by this value, so the lower bound keeps them from collapsing onto
    // lane 0.
    if (withOfLane < 0.02f) withOfLane = 0.02f;
    FindRoadParents();
    for (const RoadKindParent& k : KindParents()) BuildKind(k.type, k.ref->Get());
    BuildSeaDropRoads();
    CollectSpawnPoints();
    for (size_t i = 0; i < lisRoadLand.size(); ++i) {
      const DrawPath* lane0 = Lane0(lisRoadLand[i]);
      if (lane0 && !lane0->isOnlyEnemyFromFly)
        lisRoadLandNormal.push_back({static_cast<int>(i), lisRoadLand[i].lisDrawPathChil});
    }
  }
  gameObject->SetActive(false);
}

// Handles from an earlier map are cleared first, so a kind without a parent here gets no roads.
// With isSortObjRoad the parents are looked up by exact name; otherwise they are made from the
// loose lanes.
void RoundController::FindRoadParents() {
  for (const RoadKindParent& k : KindParents()) k.ref->Reset();
  if (!isSortObjRoad) {
    MyDebug::Log("Hãy tích chọn isSort = true ở Rounds_Controller để tối ưu hơn chút khi play");
    GroupLanesUnderParents();
    return;
  }
  for (GameObject* child : gameObject->transform.Children())
    for (const RoadKindParent& k : KindParents())
      if (child->name == k.name && !child->IsDestroyPending()) *k.ref = child;
}

void RoundController::GroupLanesUnderParents() {
  // A copy of the child list, since the loop below adds parents to this object and moves lanes
  // away from it.
  const std::vector<GameObject*> children = gameObject->transform.Children();
  for (const RoadKindParent& k : KindParents()) {
    std::vector<GameObject*> lanes;
    for (GameObject* child : children)
      if (const auto* lane = child->GetComponent<DrawPath>();
          lane && lane->typeRoadDraw == k.type && !child->IsDestroyPending())
        lanes.push_back(child);
    if (lanes.empty()) continue;
    GameObject* parent = World::Get().CreateObject(k.name, gameObject);
    parent->transform.localPosition = {0, 0, 0};
    for (GameObject* lane : lanes) lane->transform.SetParent(parent, true);
    *k.ref = parent;
  }
}

// Rebuilds one kind's list. Each template lane moves from the parent into a holder of its own,
// next to its copies, and one Road is stored per holder in child order, so road indices follow the
// order of the usable children. A child without a DrawPath still takes an index, with no lanes in
// its road.
void RoundController::BuildKind(TypeRoadDraw type, GameObject* parent) {
  std::vector<Road>& roads = GetLisRoad(type);
  roads.clear();
  if (!parent) return;
  if (parent->transform.ChildCount() == 0) {
    MyDebug::Log("Ban can Add Road (Co component class <DrawPath>) lam con cua doi tuong chua class RoundController");
    return;
  }
  // A template refused by its loader is emptied in the frame it is made: lanes on their way out
  // are not roads.
  std::vector<GameObject*> lanes0;
  // The lanes are gathered before any holder is made, because the holders become children of the
  // same parent.
  for (GameObject* child : parent->transform.Children())
    if (!child->IsDestroyPending()) lanes0.push_back(child);
  std::vector<GameObject*> holders;
  for (size_t i = 0; i < lanes0.size(); ++i) {
    GameObject* holder = World::Get().CreateObject("Road" + std::to_string(i), parent);
    holder->transform.localPosition = {0, 0, 0};
    // The template lane has to be the holder's first child: it is read back with GetChild(0)
    // below, ends up as lane 0 of the road, and as the first child it collects the spawn points
    // and drop zones.
    lanes0[i]->transform.SetParent(holder, true);
    holders.push_back(holder);
  }
  for (GameObject* holder : holders) {
    Road road;
    if (auto* lane0 = holder->transform.GetChild(0)->GetComponent<DrawPath>()) MakeLaneCopies(*holder, *lane0);
    for (GameObject* laneObj : holder->transform.Children())
      if (auto* lane = laneObj->GetComponent<DrawPath>()) {
        lane->BuildLane();
        road.lisDrawPathChil.emplace_back(lane);
      }
    roads.push_back(std::move(road));
  }
}

void RoundController::MakeLaneCopies(GameObject& holder, DrawPath& lane0) {
  const std::vector<engine::Vector3> points = lane0.ControlPoints();
  const float range = withOfLane * static_cast<float>(numberPathEachRoad);
  for (int c = 0; c < numberPathEachRoad; ++c) {
    GameObject* copy = World::Get().CreateObject(lane0.gameObject->name, &holder);
    copy->transform.SetPosition(lane0.transform().Position());
    copy->transform.SetRotationZ(transform().RotationZ());
    auto* lane = copy->AddComponent<DrawPath>();
    lane->isMoveRacing = lane0.isMoveRacing;
    lane->typeRoadDraw = lane0.typeRoadDraw;
    lane->isOnlyEnemyFromFly = lane0.isOnlyEnemyFromFly;
    lane->typeEnemyCanMoveInThisRoad = lane0.typeEnemyCanMoveInThisRoad;
    lane->displayAlarm = lane0.displayAlarm;
    lane->smootPoitMove = lane0.smootPoitMove;
    GameObject* holderOfPoints = World::Get().CreateObject("PosInRound", copy);
    lane->tranPosInRoundParent = holderOfPoints;
    // originals[i] and points[i] must describe the same control point, so the holder's children
    // and ControlPoints have to agree in count and order.
    const auto& originals = lane0.tranPosInRoundParent->transform.Children();
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject* point = World::Get().CreateObject(originals[i]->name, holderOfPoints);
      engine::Vector3 p = points[i];
      // The first point is not shifted, so the lanes of a road start together and fan out from
      // there.
      if (i > 0) {
        // range holds the factor numberPathEachRoad and the division takes it out again, so the
        // shift stays within withOfLane on each axis. With 4 copies and withOfLane 0.1 the draw is
        // within 0.4 and the shift within 0.1.
        p.x += engine::Random::Range(-range, range) / static_cast<float>(numberPathEachRoad);
        p.y += engine::Random::Range(-range, range) / static_cast<float>(numberPathEachRoad);
      }
      point->transform.SetPosition(p);
      if (const auto* special = originals[i]->GetComponent<PosSpecial>()) CopySpecialPoint(*special, *point);
    }
  }
}

// Each sea soldier-drop lane directly under the controller becomes a road with a single lane and
// no copies. The lists are cleared first because the loop appends to them.
void RoundController::BuildSeaDropRoads() {
  for (TypeRoadDraw t : {TypeRoadDraw::seaDropSoldier1, TypeRoadDraw::seaDropSoldier2, TypeRoadDraw::seaDropSoldier3,
                         TypeRoadDraw::seaDropSoldier4, TypeRoadDraw::seaDropSoldier5})
    GetLisRoad(t).clear();
  const std::vector<GameObject*> children = gameObject->transform.Children();
  for (GameObject* child : children) {
    auto* lane = child->GetComponent<DrawPath>();
    if (!lane || !IsSeaDropKind(lane->typeRoadDraw) || child->IsDestroyPending()) continue;
    lane->BuildLane();
    Road road;
    road.lisDrawPathChil.emplace_back(lane);
    GetLisRoad(lane->typeRoadDraw).push_back(std::move(road));
  }
}

// Puts each lane 0 marker in two lists, the one for all roads and the one of its class. It appends
// without clearing, so a second call would list the markers twice. Copies are not read because
// their markers are never set up.
void RoundController::CollectSpawnPoints() {
  for (TypeRoadDraw t : kRoadKindsByName) {
    // flyDropSoldier is neither a sea nor a land kind, so its markers go with the sky ones;
    // seaDropSoldier3 counts as sea. The fixed kind order gives the lists the same order for the
    // same map.
    SpawnPoints& classList = IsSeaRoadKind(t)    ? lisPosAppearEnemyInMapScriptSea
                             : IsLandRoadKind(t) ? lisPosAppearEnemyInMapScriptLand
                                                 : lisPosAppearEnemyInMapScriptSky;
    for (const Road& road : GetLisRoad(t)) {
      const DrawPath* lane0 = Lane0(road);
      if (!lane0) continue;
      for (const auto& spawn : *lane0->lisPosAppearEnemyInMapScript) {
        lisAllPosAppearEnemyInMapScript.push_back(spawn);
        classList.push_back(spawn);
      }
    }
  }
}
