#include "enemies/enemy_attacked_parent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "app/services/effect_pool.h"
#include "battle/check_lis_enemy.h"
#include "cannons/sub_item.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_contacts.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;

namespace {

// Speed points a slowing source takes off: its damage rounded to the nearest whole number,
// halves to the even neighbour.
int SlowPoints(float damage) { return static_cast<int>(std::nearbyint(static_cast<double>(damage))); }

// The boxes of every contact source on the map, gathered once per frame by the first enemy that
// scans. An enemy whose circle meets none of them cannot touch any source, so it skips the exact
// query, which is most of a scan's cost on a crowded map; the others ask the physics query as
// usual, so what they find and its order are unchanged. The boxes are padded for sources that move
// later in the same frame; a source switched on later in the frame is met from the next frame on,
// as if its object updated after the enemies.
class ContactBoxes {
 public:
  bool MayTouch(const engine::Vector2& center, float radius) {
    if (frame != Time::frameCount) Gather();
    for (const engine::Bounds2D& b : boxes)
      if (center.x + radius >= b.min.x && center.x - radius <= b.max.x && center.y + radius >= b.min.y &&
          center.y - radius <= b.max.y)
        return true;
    return false;
  }

 private:
  void Gather() {
    frame = Time::frameCount;
    boxes.clear();
    constexpr float kPad = 0.2f;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({0, 0}, 1e6f, EnemyBulletMask())) {
      engine::Bounds2D b = c->Bounds();
      b.min = b.min - engine::Vector2{kPad, kPad};
      b.max = b.max + engine::Vector2{kPad, kPad};
      boxes.push_back(b);
    }
  }
  long frame = -1;
  std::vector<engine::Bounds2D> boxes;
};

ContactBoxes& FrameContactBoxes() {
  static ContactBoxes boxes;
  return boxes;
}

// A contact shape's damage source and the source's terrain (the same object seen through its
// other interface).
struct Source {
  IGetDamage* damage = nullptr;
  IGetTypeTerrain* terrain = nullptr;
};

// The damage source of each contact shape, found once and kept: the search is a cross cast over
// the components of the shape's parent and the shape's object, and the same bullets touch enemies
// frame after frame. A kept answer is used only while the shape is the same live collider, its
// parent the same object, both component lists unchanged (their components versions) and the
// source still enabled on an active object; anything else (a source disabled or being destroyed
// included) searches again, so the answer is always what the search would give.
class SourceCache {
 public:
  Source SourceOf(engine::Collider2D& shape) {
    Kept& k = kept[&shape];
    GameObject* parent = shape.gameObject->transform.Parent();
    if (k.shape.Get() == &shape && k.parent == parent && (!parent || SameList(*parent, k.parentList)) &&
        SameList(*shape.gameObject, k.ownList) && (!k.found.damage || k.holder->IsActiveAndEnabled()))
      return k.found;
    k.shape = &shape;
    k.parent = parent;
    if (parent) k.parentList = ListOf(*parent);
    k.ownList = ListOf(*shape.gameObject);
    k.found.damage = DamageSourceOf(shape);
    k.found.terrain = dynamic_cast<IGetTypeTerrain*>(k.found.damage);
    k.holder = dynamic_cast<engine::Component*>(k.found.damage);
    const Source found = k.found;
    if (found.damage && !k.holder) k.shape = nullptr;  // not a component: nothing tells when it goes, so never kept
    PruneWhenGrown();
    return found;
  }

 private:
  // Which object and which component list: a reused address has another creation order.
  struct List {
    std::uint64_t object = 0;
    std::uint32_t version = 0;
  };
  static List ListOf(const GameObject& o) { return {o.CreationOrder(), o.ComponentsVersion()}; }
  static bool SameList(const GameObject& o, const List& l) {
    return o.CreationOrder() == l.object && o.ComponentsVersion() == l.version;
  }
  struct Kept {
    engine::Ref<engine::Collider2D> shape;  // tells a reused address from the shape it was
    GameObject* parent = nullptr;
    List parentList, ownList;
    Source found;
    engine::Component* holder = nullptr;  // the source as a component, alive while `shape` is checked
  };
  // Shapes that are gone leave when the table has doubled since the last pruning.
  void PruneWhenGrown() {
    if (kept.size() < pruneAt) return;
    std::erase_if(kept, [](const auto& entry) { return !entry.second.shape; });
    pruneAt = std::max<size_t>(64, kept.size() * 2);
  }
  std::unordered_map<const engine::Collider2D*, Kept> kept;
  size_t pruneAt = 64;
};

Source SourceOf(engine::Collider2D& shape) {
  static SourceCache cache;
  return cache.SourceOf(shape);
}

bool IsItem(engine::Collider2D& shape) {
  GameObject* parent = shape.gameObject->transform.Parent();
  return (parent && parent->GetComponent<Sub_Item>()) || shape.gameObject->GetComponent<Sub_Item>();
}

}  // namespace

void Enemy_Attacked_Parent::Awake() {
  Enemy_GetComponentData::Awake();
  onMateHitScript = GetComponent<OnMaterialHit>();
  enemyDie = GetComponent<Enemy_Die_Parent>();
  boxThis = GetComponent<engine::BoxCollider2D>();
  RegisterMethod("AutoRecoverHeart", [this] { AutoRecoverHeart(); });
}

void Enemy_Attacked_Parent::Start() {
  if (auto* box = boxThis.Get()) radiusCheckAttacked = (box->size.x + box->size.y) * transform().localScale.x * 0.5f;
  if (dataEnemy) heartOld = dataEnemy->heartDefault;
}

GameObject* Enemy_Attacked_Parent::Bar() const { return tra_Heart ? tra_Heart->transform.Parent() : nullptr; }

void Enemy_Attacked_Parent::SetAddHeart(const TypeTerrain& typeTerrain, float minusHeart) {
  if (dataEnemy && Static_Function::IsSameTypeTerrain(typeTerrain, dataEnemy->GetTypeTerrain()))
    SetAddHeart(minusHeart);
}

void Enemy_Attacked_Parent::SetAddHeart(float minusHeart) {
  if (!dataEnemy) return;
  if (minusHeart > 0 && dataEnemy->heart < dataEnemy->heartDefault) {
    GameObject* efx = objEfxPlusHeart.Get();
    if (!efx || !efx->ActiveInHierarchy()) {
      objEfxPlusHeart = Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, gameObject, transform().Position(), 1);
    } else {
      efx->SetActive(true);
    }
  }
  dataEnemy->AddHeart(minusHeart * Time::timeScale);
}

void Enemy_Attacked_Parent::Appear() {
  if (auto* burned = objEfxBurned.Get()) burned->SetActive(false);
  if (GameObject* bar = Bar()) bar->SetActive(false);
  if (dataEnemy) dataEnemy->SetHeartDefault([this] { CheckEnemyDie(); });
  ScaleParentTraHeart();
  if (GameObject* fill = tra_Heart.Get()) {
    if (localScaeHeartDefault == posNull)
      localScaeHeartDefault = fill->transform.localScale;
    else
      fill->transform.localScale = localScaeHeartDefault;
    localScaleHeart = fill->transform.localScale;
  }
  isInit = true;
  checkTimeBurn = timeBurned + 1000;
  if (auto* efx = objEfxPlusHeart.Get()) efx->SetActive(false);
  gameObject->SetActive(true);
  if (isCountedAlive && (!dataEnemy || dataEnemy->indexEnemyGetData != kEnemyBoss1130Id))
    CheckLisEnemy::AddEnemyToLisOn(gameObject);
}

float Enemy_Attacked_Parent::BarWidth(float hd) {
  const float w = hd <= 10000 ? hd * 7 / 10000 : 7 + 0.5f * (hd - 10000) / 49000;
  return std::min(std::max(w, 4.f), 12.f);
}

void Enemy_Attacked_Parent::ScaleParentTraHeart() {
  GameObject* bar = Bar();
  if (!bar || !dataEnemy) return;
  GameObject* parent = bar->transform.Parent();
  // Detached, sized, and attached again keeping its world size: the bar does not grow with the
  // enemy's own scale.
  bar->transform.SetParent(nullptr, true);
  bar->transform.localScale = {BarWidth(dataEnemy->heartDefault), 1.5f, 0.1f};
  bar->transform.SetParent(parent, true);
}

void Enemy_Attacked_Parent::CheckEnemyDie() {
  if (!dataEnemy) return;
  heartCurrent = dataEnemy->heart;
  if (dataEnemy->heart < heartOld)
    if (auto* flash = onMateHitScript.Get()) flash->OnMaterial();
  DisplayHeart();
  if (heartCurrent < 1 && enemyDie) enemyDie->Die(TypeEnemyDie::heartZero);
  if (isAutoRecoverHeart) {
    CancelInvoke("AutoRecoverHeart");
    InvokeRepeating("AutoRecoverHeart", 10, 6);
  }
}

void Enemy_Attacked_Parent::DisplayHeart() {
  if (!dataEnemy) return;
  heartCurrent = dataEnemy->heart;
  GameObject* bar = Bar();
  if (dataEnemy->heart >= dataEnemy->heartDefault - 1) {
    if (bar) bar->SetActive(false);
    return;
  }
  if (bar && !bar->activeSelf()) bar->SetActive(true);
  if (GameObject* fill = tra_Heart.Get())
    fill->transform.localScale = {localScaeHeartDefault.x * heartCurrent / dataEnemy->heartDefault, localScaleHeart.y,
                                  localScaleHeart.z};
  heartOld = heartCurrent;
}

void Enemy_Attacked_Parent::AutoRecoverHeart() {
  if (!dataEnemy) return;
  if (dataEnemy->heart < dataEnemy->heartDefault) {
    dataEnemy->heart = std::min(dataEnemy->heartDefault, dataEnemy->heart + 0.3f * dataEnemy->heartDefault);
    DisplayHeart();
  } else {
    CancelInvoke("AutoRecoverHeart");
  }
}

// ---- The per-frame scan ----

void Enemy_Attacked_Parent::Update() {
  if (!isInit || !dataEnemy) return;
  if (GameObject* bar = Bar(); bar && bar->activeSelf()) bar->transform.SetRotationZ(0);
  const engine::Vector2 center = transform().Position();
  const auto shapes = FrameContactBoxes().MayTouch(center, radiusCheckAttacked)
                          ? engine::Physics2D::OverlapCircleAll(center, radiusCheckAttacked, EnemyBulletMask())
                          : std::vector<engine::Collider2D*>{};
  for (engine::Collider2D* shape : shapes) {
    if (!shape || !shape->IsAlive()) continue;
    const Source source = SourceOf(*shape);
    if (!source.damage) continue;
    getBulletAttack = source.damage;
    ApplyContact(*shape, *source.damage, source.terrain);
  }
  if (shapes.empty()) EndSlowingWithoutContact();
  Burn();
  NoteWhatUpdateReads();
  if (dataEnemy->heart < 1 && enemyDie) enemyDie->Die(TypeEnemyDie::heartZero);
}

void Enemy_Attacked_Parent::NoteWhatUpdateReads() {
  // The handles' tokens, the data part, this object, the bar's fill and the bar, the burn effect.
  const GameObject* fill = tra_Heart.Raw();
  seen = {dataEnemy.RawToken().get(), &dataEnemy.Raw()->heart, tra_Heart.RawToken().get(),
          objEfxBurned.RawToken().get(), enemyDie.RawToken().get()};
  for (const void*& p : seen)
    if (!p) p = this;
  seenObjects = {gameObject, fill, fill ? fill->transform.Parent() : nullptr, objEfxBurned.Raw()};
  for (const GameObject*& o : seenObjects)
    if (!o) o = gameObject;
}

void Enemy_Attacked_Parent::PrefetchUpdate() const {
  for (const void* p : seen) __builtin_prefetch(p);
  for (const GameObject* o : seenObjects) o->Prefetch();
}

void Enemy_Attacked_Parent::ApplyContact(engine::Collider2D& shape, IGetDamage& source, IGetTypeTerrain* terrainOf) {
  if (!terrainOf) {
    MyDebug::Log("Bug IGetDamage kỳ dị khi enemy chạm vào: " + shape.gameObject->name);
    return;
  }
  if (!Static_Function::IsSameTypeTerrain(terrainOf->GetTypeTerrain(), dataEnemy->GetTypeTerrain())) return;
  Enemy_Data_InObj& data = *dataEnemy;
  switch (source.GetTypeDamageAttack()) {
    case TypeDamageAttack::pk_Heart:
      SetAddHeart(-source.GetDamage(shape.gameObject));
      break;
    case TypeDamageAttack::pk_slow:
      if (IsItem(shape)) {
        // Every frame of contact takes more off, for every kind, down to a standstill.
        isSlowedByItem = true;
        timeSlowByItemTarget = Time::time + timeSlowedByItem;
        data.AddSpeedMoveToSlow(-SlowPoints(source.GetDamage(nullptr)));
      } else if (typeMinusSpeed == TypeMinusSpeed::normal && data.isSpeedMoveWithDefault()) {
        isSlowedByCannon = true;
        data.AddSpeedMoveToSlow(-SlowPoints(source.GetDamage(nullptr)));
      }
      break;
    case TypeDamageAttack::pk_burnFire:
      checkTimeBurn = 0;
      mHeartWhenBurning = source.GetDamage(nullptr);
      if (mHeartWhenBurning < 0) checkTimeBurn = timeBurned - Time::deltaTime;  // a healing source lasts a frame
      break;
    case TypeDamageAttack::pk_showTime:
      if (!data.isSpeedMoveWithDefault()) break;
      isShowTime = true;
      timeSlow = Time::time + 6;
      if (typeMinusSpeed == TypeMinusSpeed::normal)
        data.AddSpeedMoveToSlow(-SlowPoints(source.GetDamage(nullptr)));
      else if (data.indexEnemyGetData != kEnemyBoss1130Id)
        data.SetSpeedMove(1);
      break;
    default:
      break;
  }
}

void Enemy_Attacked_Parent::EndSlowingWithoutContact() {
  Enemy_Data_InObj& data = *dataEnemy;
  if (isSlowedByCannon) {
    isSlowedByCannon = false;
    data.SetSpeedMoveReturnDefault();
  }
  if (isSlowedByItem) {
    if (Time::time > timeSlowByItemTarget) {
      isSlowedByItem = false;
      data.SetSpeedMoveReturnDefault();
    }
  } else if (isShowTime && Time::time > timeSlow) {
    isShowTime = false;
    data.SetSpeedMoveReturnDefault();
  }
}

void Enemy_Attacked_Parent::Burn() {
  GameObject* burned = objEfxBurned.Get();
  if (checkTimeBurn < timeBurned) {
    SetAddHeart(-mHeartWhenBurning);
    checkTimeBurn += Time::deltaTime;
    if (burned && !burned->activeSelf()) burned->SetActive(true);
  } else if (burned && burned->activeSelf()) {
    burned->SetActive(false);
  }
}
