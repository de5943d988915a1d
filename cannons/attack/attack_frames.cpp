/*
 * Provides the two pacing components that weapons build on, and the small aiming and wall helpers
 * they share. A beam owner keeps calling Attack with its target: a live one gets the picture
 * stretched to it and then the hit callback, a dead one ends in StopAttack. The burst component
 * remembers its place between calls in two deadlines and a gap index, so it moves on only when
 * Attack is called. An empty callback is skipped.
 */
#include "cannons/attack/attack_frames.h"

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

// ---- Beam component ----

void AttackLazeParent::SetUp(const Bullet& b, std::function<void()> minusHeartTarget) {
  bullet = b;
  MinusHeartTarget = std::move(minusHeartTarget);
}

void AttackLazeParent::Attack(GameObject* target) {
  if (!Static_Function::IsObjLife(target)) {
    StopAttack();
    return;
  }
  GameObject* beam = bullet.objBullet.Get();
  if (beam) {
    // A ship is aimed at as a whole: its centre is the aim point.
    Static_Function::ScaleObjFlowTarget(beam->transform, bullet.highBullet, *target);
    // Shown only after stretching, so the beam does not appear with the length left from its last
    // use.
    beam->SetActive(true);
  }
  // Runs even when the beam object is gone: the hit does not depend on the picture.
  if (MinusHeartTarget) MinusHeartTarget();
}

void AttackLazeParent::StopAttack() { AttackHelp::SetActive(bullet.objBullet, false); }

// ---- Burst component ----

void AttackMachineGunParent::SetUp(float timeDelayBullet, std::function<void()> whenAttack,
                                   std::function<void()> whenWaitToNextAttack, std::vector<float> arrTime) {
  timeDelayBullets = timeDelayBullet;
  WhenAttack = std::move(whenAttack);
  WhenWaitToNextAttack = std::move(whenWaitToNextAttack);
  arrTimeOneBullet = std::move(arrTime);
}

void AttackMachineGunParent::SetUp(float timeDelayBullet, std::function<void()> whenAttack,
                                   std::function<void()> whenWaitToNextAttack, std::function<void()> whenReloadBullet,
                                   std::vector<float> arrTime) {
  WhenReloadBullet = std::move(whenReloadBullet);
  SetUp(timeDelayBullet, std::move(whenAttack), std::move(whenWaitToNextAttack), std::move(arrTime));
}

// Two deadlines hold back a shot: the pause after a burst, then the gap inside it. With gaps {0.1,
// 0.1} and a pause of 1, shots fall just after 0, 0.1 and 0.2; the third finds indexBullet at 2,
// resets it and holds fire until about 1.2.
void AttackMachineGunParent::Attack() {
  const double now = Time::time;
  // The hero's armour skill hurries every user of the rhythm, enemies included.
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  const double fast = hero && hero->isSpeedAttackFast ? 6.0 : 1.0;
  if (now <= timeBullets) {
    if (WhenWaitToNextAttack) WhenWaitToNextAttack();
    // Only the pause between bursts counts as reloading; the gaps inside one run the wait callback
    // alone.
    if (WhenReloadBullet) WhenReloadBullet();
    return;
  }
  if (now <= timeOneBullet) {
    if (WhenWaitToNextAttack) WhenWaitToNextAttack();
    return;
  }
  if (WhenAttack) WhenAttack();
  if (indexBullet < static_cast<int>(arrTimeOneBullet.size())) {
    // The speed-up goes into the deadline as the shot is fired, so a skill that starts or ends
    // later does not change a wait already running.
    timeOneBullet = now + arrTimeOneBullet[static_cast<size_t>(indexBullet)] / fast;
    ++indexBullet;
  } else {
    indexBullet = 0;
    timeBullets = now + timeDelayBullets / fast;
  }
}

void AttackMachineGunParent::StopAttack() {
  // With the index cleared as well, the next shot is the first of a full burst.
  indexBullet = 0;
  timeBullets = 0;
  timeOneBullet = 0;
}

// ---- Helpers ----

namespace AttackHelp {

float PlaneDistance(const Vector3& a, const Vector3& b) { return engine::Vector2::Distance(a, b); }

bool IsAir(GameObject* o) {
  IGetTypeTerrain* t = o ? Static_Function::GetTerrainOf(*o) : nullptr;
  return t && t->GetTypeTerrain().isFly;
}

// On a miss hitPoint is left untouched, so read it only after a true result.
bool WallHit(const Vector3& from, const Vector3& to, Vector3& hitPoint) {
  static const int mask = Static_Function::GetMask(TypeLayer::WallNotGunThrough);
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast(from, to, mask);
  if (!hit) return false;
  hitPoint = {hit.point.x, hit.point.y, 0};
  if (auto* wall = hit.collider->gameObject->GetComponentInParent<WallNotGunOver>()) wall->OnWall();
  return true;
}

void Stretch(const Bullet& b, GameObject& target) {
  if (GameObject* beam = b.objBullet.Get()) Static_Function::ScaleObjFlowTarget(beam->transform, b.highBullet, target);
}

void Stretch(const Bullet& b, const Vector3& point) {
  if (GameObject* beam = b.objBullet.Get()) Static_Function::ScaleObjFlowTarget(beam->transform, b.highBullet, point);
}

void TurnToward(GameObject& o, const Vector3& point) {
  o.transform.SetRotationZ(GetAnglePlugin::AngleFromObjToPos(&o, point));
}

void SetActive(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

bool CheckLevels(size_t count, int levels, const std::string& what) {
  if (count >= static_cast<size_t>(levels)) return true;
  engine::Log(what + " has " + std::to_string(count) + " entries for " + std::to_string(levels) +
              " levels; the last entry stands in for the missing ones");
  return false;
}

}  // namespace AttackHelp
