/*
 * Runs the one-shot map items from drop to pool: a bomb whose circle collider grows in a
 * coroutine, an area that sweeps to its target in Update, and an air strike whose planes release
 * bombs one by one. Each run starts with Appear and ends in BackToPool. The first two only switch
 * and size a circle collider, while the strike looks up the enemies around each impact itself and
 * lowers their heart. Its Update moves the falling bombs, then the planes, then drops the next
 * bomb, and DropNext and Landed share the counters that decide when the strike is complete.
 */
#include "cannons/item_behaviours.h"

#include <algorithm>
#include <cmath>

#include "app/motion/vibrate_camera.h"
#include "app/services/effect_pool.h"
#include "cannons/btn_item_free.h"
#include "cannons/creat_obj.h"
#include "cannons/sub_item.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

void BackToPool(GameObject* item) {
  item->SetActive(false);
  Sub_CreatNewObj::AddItemToLisOff(item);
}

float ItemDamage(const engine::Component& c) {
  auto* d = c.GetComponent<Item_Data_InObj>();
  return d ? d->GetDamage() : 0;
}

/// The enemies whose shapes lie within `radius` of the point, once each.
std::vector<GameObject*> EnemiesNear(const Vector3& at, float radius) {
  std::vector<GameObject*> out;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(Vector2(at), radius, engine::LayerMask::GetMask("Enemy"))) {
    // An enemy with several colliders in the circle is returned once per collider by the query;
    // the search through `out` keeps it from being hurt several times by one blast.
    GameObject* o = c->gameObject;
    if (o->ActiveInHierarchy() && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

void Hurt(GameObject* enemy, const TypeTerrain& terrain, float damage) {
  if (auto* heart = enemy ? enemy->GetComponent<IHeart>() : nullptr) heart->AddHeart(terrain, -damage);
}

/// Moves `o` toward `to` by at most `step` (depth kept); true once there.
bool StepItemToward(GameObject* o, const Vector3& to, float step) {
  const Vector3 p = o->transform.Position();
  const Vector2 d = Vector2(to) - Vector2(p);
  const float len = d.Magnitude();
  // Also covers a distance of 0, so the division by `len` below never sees zero as long as `step`
  // is not negative.
  if (len <= step) {
    o->transform.SetPosition({to.x, to.y, p.z});
    return true;
  }
  const Vector2 n = d * (step / len);
  o->transform.SetPosition({p.x + n.x, p.y + n.y, p.z});
  return false;
}

engine::SpriteRenderer* ItemSprite(const engine::Component& c) { return c.GetComponent<engine::SpriteRenderer>(); }

}  // namespace

// ---- Bomb ----

void Item2::Appear(const Vector3& pos) {
  transform().SetPosition(pos);
  if (auto* sr = ItemSprite(*this)) sr->SetEnabled(true);
  StartCoroutine(Blast());
}

engine::Routine Item2::Blast() {
  co_await engine::WaitForSeconds(1);
  auto* circle = GetComponent<engine::CircleCollider2D>();
  float radius = radiusDefault;
  Sub_Efx::CallEfx(TypeEfx::efxEnemyDie1110, transform().Position(), 1);
  if (circle) circle->SetEnabled(true);
  // With the defaults the radius takes 0.1, 0.4, 0.7 and so on up to 1.9, seven waits of 0.05 s;
  // the next value, 2.2, ends the loop, so radiusMax is a bound and not necessarily reached. A
  // step of 0 or less ends after one pass instead of looping forever.
  do {
    if (circle) circle->radius = radius;
    co_await engine::WaitForSeconds(timeWaitStep);
    if (auto* sr = ItemSprite(*this)) sr->SetEnabled(false);
    radius += disStep;
  } while (radius < radiusMax && disStep > 0);
  if (circle) {
    // The object is reused from the pool, so the grown radius must not carry over to its next
    // drop.
    circle->radius = radiusDefault;
    circle->SetEnabled(false);
  }
  BackToPool(gameObject);
}

// ---- Sweeping area ----

void Item3_5::Awake() {
  RegisterMethod("VibrateCameraItem", [] { VibrateCamera::ActionVibrateStatic(10000, 195); });
}

void Item3_5::Appear() {
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(true);
  if (isVibrateCamera) Invoke("VibrateCameraItem", 1.068f);
  isMoving = true;
}

void Item3_5::Update() {
  if (!isMoving) return;
  if (StepItemToward(gameObject, posTarget, speedMove * engine::Time::deltaTime)) Arrive();
}

void Item3_5::Arrive() {
  isMoving = false;
  if (isVibrateCamera) {
    // The shake starts 1.068 s after Appear; a sweep that arrives sooner must drop the pending
    // call, a later one must stop the shake already running.
    CancelInvoke("VibrateCameraItem");
    VibrateCamera::StopVibrateStatic();
  }
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  BackToPool(gameObject);
}

// ---- Air strike ----

void Item4::Appear(const Vector3& strike) {
  if (isItemFree)
    if (auto* fly = BtnItemFlyFree::instan.Get()) fly->PutOkWhenItemAppear();
  // The first appearance is the one at the planes' own start: it only aims at nothing. The
  // shadows are set up once per object, not on every reuse.
  if (!isShadowSetUp) {
    for (auto& plane : lisPlane)
      if (GameObject* p = plane.Get())
        if (GameObject* shadow = p->Find("Shadow")) lisShadowScript.emplace_back(shadow);
    isShadowSetUp = true;
  }
  SetPosDirectionToMove({strike.x, strike.y, -3.69f});
}

void Item4::SetPosDirectionToMove(const Vector3& strike) {
  t = engine::Time::time;
  GameObject* first = lisPlane.empty() ? nullptr : lisPlane[0].Get();
  // Counted once, while the bombs still hang under the first plane: its children less the body and
  // the shadow, so 7 children give 5 bombs. DropNext and WhenBulletAttack apply this number to
  // every plane.
  if (numberBulletDefault <= 0 && first)
    numberBulletDefault = std::max(0, static_cast<int>(first->transform.Children().size()) - 2);
  isFinishCallBullet = lisBulletObj.empty();  // nothing to drop: done once there
  isAttacked = false;
  countCartrigded = 0;
  indexBulletItem4 = 0;
  flying.clear();
  posStrike = strike;
  const Vector2 from(transform().Position());
  Vector2 dir = Vector2(strike) - from;
  const float len = dir.Magnitude();
  dir = len > 1e-5f ? dir * (1 / len) : Vector2{1, 0};
  // The flight continues 18 units past the strike point along the approach: from (-10, 0) to a
  // strike at (3, 0) it ends at (21, 0).
  posDestination = {strike.x + dir.x * 18, strike.y + dir.y * 18, 0};
  transform().SetRotationZ(std::atan2(dir.y, dir.x) * 57.29578f);
  // With no direction to fly in, the strike stays idle and Update returns at once.
  isSetDestination = len > 1e-5f;
}

void Item4::Update() {
  if (!isSetDestination) return;
  MoveBombs();
  const Vector3 p = transform().Position();
  const bool there = Vector2::Distance(Vector2(p), Vector2(posDestination)) <= 1;
  if (!there) {
    StepItemToward(gameObject, {posDestination.x, posDestination.y, p.z}, speedMove * engine::Time::timeScale);
  } else if (isFinishCallBullet || flying.empty()) {
    // There: done once every dropped bomb has landed; bombs the planes did not get to drop over
    // the strike point stay on board.
    isSetDestination = false;
    BackToPool(gameObject);
    return;
  }
  if (isAttacked || isFinishCallBullet) return;
  if (Vector2::Distance(Vector2(transform().Position()), Vector2(posStrike)) >= distanceToAttack) return;
  if (engine::Time::time > t && countCartrigded < static_cast<int>(lisBulletObj.size())) {
    t = engine::Time::time + timeToAppearOneBullet;
    DropNext();
  }
  if (countCartrigded >= static_cast<int>(lisBulletObj.size())) isAttacked = true;
}

void Item4::DropNext() {
  GameObject* bomb = lisBulletObj[static_cast<size_t>(countCartrigded)].Get();
  ++countCartrigded;
  // The counter is already raised, hence the -1: with 5 bombs per plane the seventh bomb gives 6 /
  // 5 = 1, the second plane.
  const size_t plane = numberBulletDefault > 0 ? static_cast<size_t>((countCartrigded - 1) / numberBulletDefault) : 0;
  GameObject* parent = plane < lisPlane.size() ? lisPlane[plane].Get() : nullptr;
  if (!bomb || !parent || bomb->transform.Parent() != parent) {
    // A bomb that no longer hangs under its plane is counted as landed without a hit, so the
    // strike still completes.
    Landed();
    return;
  }
  const Vector3 from = bomb->transform.Position();
  // Detached so that the bomb falls toward its own point instead of being carried along by the
  // plane; the world position read before is written back after.
  bomb->transform.SetParent(nullptr);
  bomb->transform.SetPosition(from);
  bomb->transform.localScale = {scaleBulletStart, scaleBulletStart, 1};
  bomb->SetActive(true);
  const Vector3 to{posStrike.x + engine::Random::Range(min, max), posStrike.y + engine::Random::Range(min, max),
                   from.z};
  flying.push_back({bomb, to});
}

void Item4::MoveBombs() {
  for (size_t i = 0; i < flying.size();) {
    GameObject* bomb = flying[i].bomb.Get();
    if (!bomb) {
      flying.erase(flying.begin() + static_cast<std::ptrdiff_t>(i));
      Landed();
      continue;
    }
    const float s = bomb->transform.localScale.x;
    // Grows from start to end scale in half a second: with 0.6 and 1 that is 0.8 per second.
    const float grown = std::min(scaleBulletEnd, s + (scaleBulletEnd - scaleBulletStart) * engine::Time::deltaTime * 2);
    bomb->transform.localScale = {grown, grown, 1};
    if (StepItemToward(bomb, flying[i].to, speedBullet * engine::Time::deltaTime)) {
      // Removed before the hit is handled; `i` stays, because the next bomb has moved into this
      // slot.
      flying.erase(flying.begin() + static_cast<std::ptrdiff_t>(i));
      WhenBulletAttack(bomb);
      continue;
    }
    ++i;
  }
}

void Item4::WhenBulletAttack(GameObject* bomb) {
  VibrateCamera::ActionVibrateStatic();
  Sub_Sound::PlaySoundSingleStatic(aClipExplose);
  const Vector3 at = bomb->transform.Position();
  Sub_Efx::CallEfx(TypeEfx::efxEnemyDie1110, at, 0.6f);
  const float damage = ItemDamage(*this);
  for (GameObject* enemy : EnemiesNear(at, 0.8f)) Hurt(enemy, TypeTerrain{true, true, true}, damage);
  size_t index = 0;
  for (; index < lisBulletObj.size(); ++index)
    if (lisBulletObj[index].Get() == bomb) break;
  // The same grouping as in DropNext, taken from the bomb's place in the list. Hanging it back
  // under that plane is required, since DropNext refuses a bomb with another parent on the next
  // strike.
  const size_t plane = numberBulletDefault > 0 ? index / static_cast<size_t>(numberBulletDefault) : 0;
  bomb->SetActive(false);
  if (plane < lisPlane.size())
    if (GameObject* p = lisPlane[plane].Get()) {
      bomb->transform.SetParent(p);
      bomb->transform.localPosition = {0, 0, 0};
      bomb->transform.SetRotationZ(p->transform.RotationZ());
    }
  Landed();
}

void Item4::Landed() {
  ++indexBulletItem4;
  // Both tests are needed: with 10 bombs, 4 dropped and 4 landed satisfies the first while 6 are
  // still on board. Once complete, the counters are cleared and isFinishCallBullet keeps Update
  // from dropping again until the next SetPosDirectionToMove.
  if (indexBulletItem4 >= countCartrigded && countCartrigded >= static_cast<int>(lisBulletObj.size())) {
    countCartrigded = 0;
    isAttacked = false;
    indexBulletItem4 = 0;
    isFinishCallBullet = true;
  }
}
