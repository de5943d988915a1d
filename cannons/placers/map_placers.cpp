#include "cannons/placers/map_placers.h"

#include <algorithm>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "battle/sub_game_play.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/creat_obj.h"
#include "cannons/set_pos_fix_cannon.h"
#include "data/data_map_exp_star.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// How near another cannon may stand to a placer's spot before the spot counts as taken.
constexpr float kSpotReach = 0.68f;

// The place under a just-made object. Its own shapes are left out of the query: a cannon standing
// on a slot would otherwise count as the cannon already there.
bool PlaceUnder(GameObject* obj, ObjCanPut& out) {
  std::vector<engine::Collider2D*> own;
  for (auto* c : obj->GetComponents<engine::Collider2D>())
    if (c->enabled()) {
      own.push_back(c);
      c->SetEnabled(false);
    }
  const bool found = Sub_CreatNewObj::GetObjCanPutCannonStatic(obj, out);
  for (auto* c : own) c->SetEnabled(true);
  return found;
}

// Where a placer's object stands: its point of the map, at the depth of placed cannons and items.
Vector3 Spot(const engine::Transform& t) {
  const Vector3 p = t.Position();
  return {p.x, p.y, 5};
}

GameObject* Copy(const std::string& prefab, const Vector3& at) {
  if (prefab.empty() || !engine::Prefabs::Has(prefab)) {
    engine::Log("map placer: no template \"" + prefab + "\"; nothing placed");
    return nullptr;
  }
  GameObject* obj = engine::Prefabs::Instantiate(prefab);
  if (obj) obj->transform.SetPosition(at);
  return obj;
}

}  // namespace

// ---- Shared ----

void MapPlacer::WhenObjAppear(GameObject* obj, const Vector3& pos, GameObject* parent) {
  if (!obj) return;
  if (auto* appear = obj->GetComponent<IAppear>()) appear->Appear(pos);
  auto* fix = obj->GetComponent<SetPosFixCannon>();
  if (!fix) return;
  if (parent) {
    fix->SetParentPosFixThis(parent, parent->transform.Position());
    fix->SetOnOffFixPosThis(true);
    return;
  }
  ObjCanPut place;
  if (PlaceUnder(obj, place))
    if (GameObject* land = place.objLand.Get()) fix->SetParentPosFixThis(land, pos);
}

bool MapPlacer::IsSpotTaken() const {
  return engine::Physics2D::OverlapCircle(engine::Vector2(transform().Position()), kSpotReach,
                                          Static_Function::GetMask(TypeLayer::Cannon)) != nullptr;
}

Sub_Cannon* MapPlacer::MakeCannon(const std::string& prefab, int level, bool isAutoHellfire) {
  const Vector3 at = Spot(transform());
  GameObject* obj = Copy(prefab, at);
  if (!obj) return nullptr;
  auto* cannon = obj->GetComponent<Sub_Cannon>();
  if (!cannon) {
    engine::Log("map placer: template \"" + prefab + "\" is not a cannon; nothing placed");
    engine::Destroy(obj);
    return nullptr;
  }
  // Only the player's own first cannon releases the battle's waiting first wave.
  cannon->isPlacedByMap = true;
  WhenObjAppear(obj, at, nullptr);
  cannon->isPlacedByMap = false;
  cannon->Setlevel(level);
  // The cannon stands as if raised to that level: its body, target and special follow it.
  if (auto* up = obj->GetComponent<Cannon_LevelUP_Base>()) up->OnObjWithLevelCannon();
  if (auto* control = obj->GetComponent<Cannon_Control_Base>()) control->UplevelFinish();
  cannon->SetIsAutoHellfire(isAutoHellfire);
  return cannon;
}

// ---- A cannon at a wave ----

void SetCannonDisplayFlowWave::Awake() {
  RegisterMethod("DelayStart", [this] { DelayStart(); });
}

void SetCannonDisplayFlowWave::Start() {
  waveShowCannon = waveAppear - 1;
  listening = Sub_GamePlay::deleWhenNewWave.Add(this, [this](int wave) { WhenNewWave(wave); });
}

void SetCannonDisplayFlowWave::WhenNewWave(int wave) {
  if (wave < waveShowCannon) return;
  Invoke("DelayStart", 1);
  Sub_GamePlay::deleWhenNewWave.Remove(listening);
}

void SetCannonDisplayFlowWave::DelayStart() {
  if (IsSpotTaken()) return;
  subCannonScript = MakeCannon(cannonPrefab, lvSetup, isAutoHellfire);
}

// ---- A cannon locked behind a countdown ----

void SetCannonInMap::Awake() {
  RegisterMethod("DelayStart", [this] { DelayStart(); });
}

void SetCannonInMap::Start() {
  waveShowCannon = waveAppear - 1;
  maxToShowSprLoad = std::min(waveAppear, static_cast<int>(lisObjSpr.size())) - 1;
  Invoke("DelayStart", 1);
}

GameObject* SetCannonInMap::CountdownParent() const {
  // Without pips there is no countdown to show or hide.
  GameObject* first = lisObjSpr.empty() ? nullptr : lisObjSpr.front().Get();
  return first ? first->transform.Parent() : nullptr;
}

void SetCannonInMap::DelayOffSprite() {
  if (GameObject* countdown = CountdownParent()) countdown->SetActive(false);
}

void SetCannonInMap::DelayStart() {
  if (IsSpotTaken()) {
    DelayOffSprite();
    return;
  }
  Sub_Cannon* cannon = MakeCannon(cannonPrefab, lvSetup, isAutoHellfire);
  if (!cannon) {
    DelayOffSprite();
    return;
  }
  subCannonScript = cannon;
  MyDebug::Log("Data_MapExpStar.GetMapCurrent(): " + std::to_string(Data_MapExpStar::GetMapCurrent()));
  if (Data_MapExpStar::GetMapCurrent() <= 1) cannon->SetHeart(10000);
  if (waveShowCannon <= 0) {
    DelayOffSprite();
    return;
  }
  if (GameObject* countdown = CountdownParent()) {
    countdown->transform.SetParent(cannon->gameObject);
    countdown->SetActive(true);
  }
  for (int i = 0; i < static_cast<int>(lisObjSpr.size()); ++i)
    if (GameObject* pip = lisObjSpr[static_cast<size_t>(i)].Get()) pip->SetActive(i < maxToShowSprLoad);
  cannon->LockThisSetUp();
  lisLocked.emplace_back(cannon);
  Sub_GamePlay::deleWhenNewWave.Add(this, [this](int wave) { WhenNewWave(wave); });
}

void SetCannonInMap::WhenNewWave(int wave) {
  if (wave > 0 && !lisObjSpr.empty())
    for (int i = maxToShowSprLoad; i >= std::max(0, maxToShowSprLoad - wave); --i)
      if (i < static_cast<int>(lisObjSpr.size()))
        if (GameObject* pip = lisObjSpr[static_cast<size_t>(i)].Get()) pip->SetActive(false);
  if (wave >= waveShowCannon) Unlock();
}

void SetCannonInMap::Unlock() {
  Sub_Cannon* cannon = subCannonScript.Get();
  std::erase_if(lisLocked, [cannon](const engine::Ref<Sub_Cannon>& r) { return !r || r.Get() == cannon; });
  // A cannon that has left the battle is not unlocked: it waits in its pool for a new build.
  if (cannon && cannon->gameObject->ActiveInHierarchy()) cannon->UnLockThisSetUp();
}

bool SetCannonInMap::IsLockedCannonAt(const engine::Vector2& point, float radius) {
  for (const auto& ref : lisLocked) {
    Sub_Cannon* cannon = ref.Get();
    if (!cannon || !cannon->gameObject->ActiveInHierarchy()) continue;
    auto* shape = cannon->GetComponent<engine::Collider2D>();
    if (!shape) continue;
    engine::Bounds2D b = shape->Bounds();
    b.min = b.min - engine::Vector2{radius, radius};
    b.max = b.max + engine::Vector2{radius, radius};
    if (b.Contains(point)) return true;
  }
  return false;
}

bool SetCannonInMap::IsMapSpotAt(const engine::Vector2& point) {
  for (const SetCannonInMap* placer : engine::World::Get().FindObjectsOfType<SetCannonInMap>())
    if (placer->gameObject->ActiveInHierarchy() &&
        engine::Vector2::Distance(engine::Vector2(placer->transform().Position()), point) < kSpotReach)
      return true;
  return IsLockedCannonAt(point, 0);
}

// ---- An item at the start ----

void SetItemInMap::Awake() {
  RegisterMethod("DelayStart", [this] { DelayStart(); });
}

void SetItemInMap::Start() { Invoke("DelayStart", 1); }

void SetItemInMap::DelayStart() {
  const Vector3 at = Spot(transform());
  if (GameObject* item = Copy(objItemPrefab, at)) WhenObjAppear(item, at, nullptr);
}
