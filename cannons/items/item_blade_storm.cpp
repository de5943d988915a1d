// The items that stay on their slot and recharge (the blade and the storm), and the free bomb
// with its damage area.
#include <algorithm>

#include "app/motion/vibrate_camera.h"
#include "app/services/effect_pool.h"
#include "cannons/creat_obj.h"
#include "cannons/item_behaviours.h"
#include "cannons/sub_item.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// World units. The periodic check and the tap both search with this radius, so the circle that
// opens the tap box is the one that later supplies the targets.
constexpr float kBladeReach = 20;

// An enemy with several colliders inside the circle comes back once per collider. The search
// through out keeps a single entry per object, so a blade flight does not visit it twice. Inactive
// objects are dropped.
std::vector<GameObject*> EnemiesWithin(const Vector3& at, float radius) {
  std::vector<GameObject*> out;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(Vector2(at), radius, engine::LayerMask::GetMask("Enemy"))) {
    GameObject* o = c->gameObject;
    if (o->ActiveInHierarchy() && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

// The number stored under key is the tutorial state: 0 means the hand was not shown yet, 1 that it
// is waiting for a tap, 2 that it is finished. This step goes from 0 to 1, even when there is no
// hand object to show.
void ShowHandOnce(const std::string& key, GameObject* hand) {
  if (engine::Storage::GetInt(key, 0) != 0) return;
  if (hand) {
    hand->transform.localScale = {0.5f, 0.5f, 1};
    hand->SetActive(true);
  }
  engine::Storage::SetInt(key, 1);
}

/// In the tutorial state the tap hides the hand and counts even while paused; otherwise a tap
/// while the game is paused is ignored.
bool TakeTap(const std::string& key, GameObject* hand) {
  if (engine::Storage::GetInt(key, 0) == 1) {
    if (hand) hand->SetActive(false);
    // Moving on to 2 makes the exception for a paused game a single one: the next tap falls
    // through to the time scale test.
    engine::Storage::SetInt(key, 2);
    return true;
  }
  return engine::Time::timeScale >= 0.01f;
}

// Closes a hand that was shown earlier but never tapped. State 0 is left alone, so a hand that was
// never shown can still appear.
void MarkStarted(const std::string& key) {
  if (engine::Storage::GetInt(key, 0) == 1) engine::Storage::SetInt(key, 2);
}

/// One step of 0.01 s of game time.
engine::detail::WaitAwaiter Step() { return engine::WaitForSeconds(0.01f); }

}  // namespace

// ---- Blade ----

void Item7::Awake() {
  // InvokeRepeating in Start finds its method by name, so the strings here and there must stay
  // equal.
  RegisterMethod("Item7Attack", [this] { Item7Attack(); });
  RegisterMethod("CheckEnemyToAttack", [this] { CheckEnemyToAttack(); });
  RegisterMethod("CanAttackFromAnimation", [this] { CanAttackFromAnimation(); });
}

void Item7::Start() {
  MarkStarted("Item7Tutorial");
  // The box stays off until CheckEnemyToAttack finds a target, which is 5 seconds after the start
  // at the earliest.
  if (auto* box = boxTap.Get()) box->SetEnabled(false);
  if (auto* d = GetComponent<Item_Data_InObj>()) {
    damage = d->GetDamage();
    terrain = d->GetTypeTerrain();
  }
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  InvokeRepeating("CheckEnemyToAttack", 5, 1);
}

// One enemy drawn at random decides for the whole circle: it must report an index of at least 100.
// With one enemy at 40 and another at 120 the check passes or fails by the draw, and a second
// later it draws again.
void Item7::CheckEnemyToAttack() {
  const std::vector<GameObject*> near = EnemiesWithin(transform().Position(), kBladeReach);
  bool ok = false;
  if (!near.empty()) {
    GameObject* pick = near[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(near.size())))];
    auto* lane = pick->GetComponent<IGetDistanWithExit>();
    ok = lane && lane->GetIndexCurrent() >= 100;
  }
  if (ok) {
    // During a flight isReady is false: the sign still follows the enemies, but the tap box is not
    // opened.
    if (isReady) {
      if (auto* box = boxTap.Get()) box->SetEnabled(true);
      ShowHandOnce("Item7Tutorial", objHandTutorial.Get());
    }
    if (GameObject* sign = objNoEnemy.Get()) sign->SetActive(false);
  } else {
    if (auto* box = boxTap.Get()) box->SetEnabled(false);
    if (GameObject* sign = objNoEnemy.Get()) sign->SetActive(true);
  }
}

void Item7::Item7Attack() {
  // isReady is tested first, so a tap during a flight does not use up the tutorial state.
  if (!isReady || !TakeTap("Item7Tutorial", objHandTutorial.Get())) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipAttack);
  // The flight lasts many steps and an enemy may vanish meanwhile, so it gets handles it can test
  // again instead of bare pointers.
  std::vector<engine::Ref<GameObject>> targets;
  for (GameObject* e : EnemiesWithin(transform().Position(), kBladeReach)) targets.emplace_back(e);
  // With no enemy left in reach the blade stays ready; only the tap box closes, and the next
  // successful check opens it again.
  if (!targets.empty()) {
    isReady = false;
    StartCoroutine(Flight(std::move(targets)));
  }
  if (auto* box = boxTap.Get()) box->SetEnabled(false);
}

// Visits the targets in list order, flies home, waits and then rearms the item. The list must not
// be empty, because targets[0] is read without a size test.
engine::Routine Item7::Flight(std::vector<engine::Ref<GameObject>> targets) {
  GameObject* blade = objBlade.Get();
  if (!blade) co_return;
  blade->transform.SetParent(gameObject);
  blade->transform.localPosition = {0, 0, 0};
  blade->SetActive(true);
  const float sense = engine::Random::Range(0, 2) == 0 ? 1.f : -1.f;
  const auto hit = [this](GameObject* e) {
    if (auto* heart = e ? e->GetComponent<IHeart>() : nullptr) heart->AddHeart(terrain, -damage);
  };
  // Asked again at each step: when an enemy dies on the way its loop ends, and the blade goes on
  // to the next one from where it is.
  const auto alive = [](const engine::Ref<GameObject>& e) { return e && e->ActiveInHierarchy(); };
  // The first enemy is reached on a curve round the midpoint, the others straight.
  if (GameObject* pivot = traRotate.Get(); pivot && alive(targets[0])) {
    while (alive(targets[0]) && Vector2::Distance(Vector2(blade->transform.Position()),
                                                  Vector2(targets[0]->transform.Position())) > epsilon) {
      const Vector3 e = targets[0]->transform.Position();
      const Vector3 me = transform().Position();
      pivot->transform.SetPosition({(e.x + me.x) / 2, (e.y + me.y) / 2, me.z});
      const float dist = Vector2::Distance(Vector2(blade->transform.Position()), Vector2(e));
      // From the second pass on the blade is a child of the pivot, so this turn swings it
      // sideways. The turn shrinks with the distance: with speedRotate 2 it is 20 at distance 10
      // and 2 at distance 1.
      pivot->transform.localRotationZ += dist * sense * speedRotate;
      blade->transform.SetParent(pivot);
      const Vector3 b = blade->transform.Position();
      const Vector2 dir = Vector2(e) - Vector2(b);
      const float step = std::min(dist, speedMove * (speedRotate + 1));
      // dist was measured before the pivot turned, so step / dist is a share of the remaining way,
      // at most 1, and the blade cannot pass the enemy. With dist 10, speedMove 0.5 and
      // speedRotate 1 the step is 1, a tenth of the way.
      const Vector2 move = dist > 1e-5f ? dir * (step / dist) : Vector2{};
      blade->transform.SetPosition({b.x + move.x, b.y + move.y, b.z});
      co_await Step();
    }
  }
  // The loop above also ends when the enemy dies, so it is tested once more before the damage.
  if (alive(targets[0])) hit(targets[0].Get());
  blade->transform.SetParent(gameObject);
  for (size_t i = 1; i < targets.size(); ++i) {
    while (alive(targets[i]) && Vector2::Distance(Vector2(blade->transform.Position()),
                                                  Vector2(targets[i]->transform.Position())) > epsilon) {
      const Vector3 b = blade->transform.Position();
      const Vector2 dir = Vector2(targets[i]->transform.Position()) - Vector2(b);
      const float len = dir.Magnitude();
      // The last step is cut to land exactly on the target: with speedMove 0.5, a length of 2
      // gives the factor 0.25 and a length of 0.3 gives 1.
      const Vector2 move = dir * (std::min(len, speedMove) / len);
      blade->transform.SetPosition({b.x + move.x, b.y + move.y, b.z});
      co_await Step();
    }
    if (alive(targets[i])) hit(targets[i].Get());
  }
  while (Vector2::Distance(Vector2(blade->transform.Position()), Vector2(transform().Position())) > epsilon) {
    const Vector3 b = blade->transform.Position();
    const Vector2 dir = Vector2(transform().Position()) - Vector2(b);
    const float len = dir.Magnitude();
    const Vector2 move = dir * (std::min(len, speedMove) / len);
    blade->transform.SetPosition({b.x + move.x, b.y + move.y, b.z});
    co_await Step();
  }
  // The blade must be hidden before the call below, since CanAttackFromAnimation returns at once
  // while it is active.
  blade->SetActive(false);
  co_await engine::WaitForSeconds(timeWaitForNextGun);
  CanAttackFromAnimation();
}

void Item7::CanAttackFromAnimation() {
  GameObject* blade = objBlade.Get();
  if (blade && blade->activeSelf()) return;
  if (blade) {
    blade->transform.SetParent(gameObject);
    blade->transform.localPosition = {0, 0, 0};
    blade->SetActive(true);
  }
  isReady = true;
}

// ---- Storm ----

void Item8::Awake() {
  RegisterMethod("Item8Attack", [this] { Item8Attack(); });
  RegisterMethod("SetLoadGun", [this] { SetLoadGun(); });
}

void Item8::Start() {
  MarkStarted("Item8Tutorial");
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  // The contact shape is on only during a strike, so a charging storm hurts nobody.
  if (auto* c = contact.Get()) c->SetEnabled(false);
  LoadToGunRepeat(true);
}

void Item8::LoadToGunRepeat(bool isOn) {
  if (!isOn) {
    CancelInvoke("SetLoadGun");
    return;
  }
  indexSprLoad = 0;
  if (auto* sr = srLoad.Get(); sr && !lisSpriteLoad.empty()) sr->sprite = lisSpriteLoad[0];
  InvokeRepeating("SetLoadGun", timeLoad, timeLoad);
}

// With five sprites the load starts at index 0 and the fourth tick reaches 4, which makes the
// storm ready after four times timeLoad. With one sprite or none the first tick is enough; the
// cast to int keeps size - 1 from wrapping on an empty list.
void Item8::SetLoadGun() {
  ++indexSprLoad;
  if (auto* sr = srLoad.Get(); sr && indexSprLoad < static_cast<int>(lisSpriteLoad.size()))
    sr->sprite = lisSpriteLoad[static_cast<size_t>(indexSprLoad)];
  if (indexSprLoad >= static_cast<int>(lisSpriteLoad.size()) - 1) {
    isCanGun = true;
    // Without this stop later ticks would set isCanGun again, even in the middle of a strike.
    LoadToGunRepeat(false);
    if (GameObject* a = objAnimation.Get()) a->SetActive(true);
    ShowHandOnce("Item8Tutorial", objHandTutorial.Get());
  }
}

void Item8::Item8Attack() {
  if (!isCanGun || !TakeTap("Item8Tutorial", objHandTutorial.Get())) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipAttack);
  isCanGun = false;
  StartCoroutine(Fire());
}

engine::Routine Item8::Fire() {
  // The strike: the storm hurts what lies under it while it shows, with a shake.
  if (auto* c = contact.Get()) c->SetEnabled(true);
  VibrateCamera::ActionVibrateStatic(48, 195);
  co_await engine::WaitForSeconds(timeFire);
  if (auto* c = contact.Get()) c->SetEnabled(false);
  if (GameObject* a = objAnimation.Get()) a->SetActive(false);
  // Charging starts over only when the strike has ended, so the time between two strikes is at
  // least timeFire plus a full load.
  LoadToGunRepeat(true);
}

// ---- Free bomb and its damage area ----

void MinusHeartEnemy::Awake() {
  if (!dataItemScript) dataItemScript = GetComponentInParent<Item_Data_InObj>();
  RegisterMethod("OffThis", [this] {
    gameObject->SetActive(false);
    if (GameObject* p = traParent.Get()) transform().SetParent(p);
  });
}

void MinusHeartEnemy::StartMinusHeart(const Vector3& pos) {
  // The parent is remembered on the first call only; a repeated call while the area is detached
  // would otherwise have no parent to store.
  if (!traParent) traParent = transform().Parent();
  transform().SetParent(nullptr);
  transform().SetPosition(pos);
  gameObject->SetActive(true);
  // If the area is started again while it still shows, the older timer would hide it too early.
  CancelInvoke("OffThis");
  // The delay follows the time scale but never falls below half of timeAppear. With timeAppear 0.4
  // it is 0.8 at scale 2, 0.4 at scale 1, and 0.2 instead of 0.1 at scale 0.25.
  Invoke("OffThis", std::max(timeAppear * engine::Time::timeScale, timeAppear * 0.5f));
}

// The area has no values of its own: damage, attack type and terrain come from the item's data.
// Without that data the damage is 0.
float MinusHeartEnemy::GetDamage(GameObject*) { return dataItemScript ? dataItemScript->GetDamage() : 0; }

TypeDamageAttack MinusHeartEnemy::GetTypeDamageAttack() {
  return dataItemScript ? dataItemScript->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain MinusHeartEnemy::GetTypeTerrain() {
  return dataItemScript ? dataItemScript->GetTypeTerrain() : TypeTerrain{};
}

void ItemBoomFree::Appear() { StartCoroutine(Fuse()); }

engine::Routine ItemBoomFree::Fuse() {
  CallSoundAttack();
  co_await engine::WaitForSeconds(timeFuse);
  Attack();
}

void ItemBoomFree::CallSoundAttack() { Sub_Sound::PlaySoundSingleStatic(aClipPrepareAttack); }

void ItemBoomFree::Attack() {
  Sub_Sound::PlaySoundSingleStatic(aClipExplose);
  const Vector3 at = transform().Position();
  // The area leaves this object's hierarchy before the bomb is switched off below; as a child it
  // would disappear together with the bomb.
  if (auto* area = minusHeart.Get()) area->StartMinusHeart(at);
  Sub_Efx::CallEfx(TypeEfx::efxEnemyDie1110, at, 1);
  gameObject->SetActive(false);
  Sub_CreatNewObj::AddItemToLisOff(gameObject);
}
