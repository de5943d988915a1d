/*
 * Flies one bullet through launch, homing and return by passing callbacks between the parts of one
 * object. The controller starts the flight and the search. A found target goes both to the mover,
 * with the hit to run at the end, and to the checker, which on a loss makes the mover drop it and
 * restarts the search, so search and checker take turns. The mover alone ends the flight, and it
 * hands the bullet back before the hit runs.
 */
#include "enemies/bosses/boss_54_bullet.h"

#include <cmath>
#include <utility>

#include "app/geometry/battle_interfaces.h"
#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace BulletBoss54 {

namespace {

constexpr float kArrivedDistance = 0.01f;
constexpr float kFieldHalfWidth = 15, kFieldHalfHeight = 10;
constexpr float kStraightOnDistance = 20;

// A whole number of magnitude `least` to 94 with a random sign: beyond the playing field.
float FarCoordinate(int least) {
  const int m = engine::Random::Range(least, 95);
  return static_cast<float>(engine::Random::Range(0, 2) == 0 ? -m : m);
}

bool InField(const Vector3& q) { return std::fabs(q.x) < kFieldHalfWidth && std::fabs(q.y) < kFieldHalfHeight; }

}  // namespace

// ---- Bullet_Boss54Move ----

void Bullet_Boss54Move::StartMove(const Vector3& pos, std::function<void()> reuse) {
  posStart = pos;
  transform().SetPosition(pos);
  traTargetAttack.Reset();
  acWhenMoveOkAttack = nullptr;
  isFixPosTarget = true;
  // Both coordinates lie on or beyond the field's limits, so without a target the flight ends at
  // the edge of the field, not by arriving inside it.
  posTarget = {FarCoordinate(15), FarCoordinate(10), pos.z};
  speedMove = speedMoveDefalut;
  isOkMove = true;
  engine::Ref<GameObject> self(gameObject);
  acReuse = [reuse = std::move(reuse), self] {
    if (reuse) reuse();
    if (auto* o = self.Get()) o->SetActive(false);
  };
}

void Bullet_Boss54Move::MoveContinue(GameObject* target, std::function<void()> hit) {
  traTargetAttack = target;
  acWhenMoveOkAttack = std::move(hit);
  // Starts from the base homing speed, so nothing gained on an earlier target carries over.
  speedMove = speedMoveToTargetAttack;
}

void Bullet_Boss54Move::LoseTarget() {
  // After homing, isFixPosTarget is left false here, which is what makes the next AimPoint lay a
  // straight course.
  traTargetAttack.Reset();
  acWhenMoveOkAttack = nullptr;
  speedMove = speedMoveDefalut;
}

Vector3 Bullet_Boss54Move::AimPoint(const Vector3& q) {
  if (const GameObject* target = traTargetAttack.Get()) {
    const Vector3 t = target->transform.Position();
    posTarget = {t.x, t.y, q.z};  // homing stays in the bullet's own depth
    isFixPosTarget = false;
    // Added on every call, so AimPoint must run just once a frame: with the default values, 100
    // homing frames take the speed from 1 to 2.
    speedMove += speedFasterToTarget;
  } else if (!isFixPosTarget) {
    // The target was just lost: go on straight along the last course.
    const Vector2 far = GetPosPlugin::GetPosOutAB(posStart, q, kStraightOnDistance);
    posTarget = {far.x, far.y, q.z};
    // Set so that the course is laid once; otherwise the point would move ahead of the bullet
    // every frame and never be reached.
    isFixPosTarget = true;
  }
  return posTarget;
}

void Bullet_Boss54Move::Update() {
  if (!isOkMove) return;
  posThis = transform().Position();
  const Vector3 aim = AimPoint(posThis);
  if (Vector3::Distance(posThis, aim) > kArrivedDistance && InField(posThis)) {
    posStart = posThis;
    transform().SetPosition(Vector3::MoveTowards(posThis, aim, speedMove * Time::deltaTime));
  } else {
    EndFlight();
  }
}

void Bullet_Boss54Move::EndFlight() {
  isOkMove = false;
  // Both are taken first: the reuse may launch this bullet again, which sets fresh actions.
  std::function<void()> reuse = std::move(acReuse), hit = std::move(acWhenMoveOkAttack);
  // A moved-from std::function may still hold its callable, so both are emptied explicitly, and
  // before reuse runs, as that may store new ones.
  acReuse = acWhenMoveOkAttack = nullptr;
  if (reuse) reuse();
  if (hit) hit();
}

// ---- Bullet_Boss54_FindTarget ----

void Bullet_Boss54_FindTarget::Update() {
  if (!isOkFindTarget) return;
  GameObject* found = FindTargetNotCheckWall(TypeLayer::Cannon);
  if (!found) return;
  objTarget = found;
  // Cleared before the callback, so that a new search started from there would stay on.
  isOkFindTarget = false;
  if (WhenFindedTarget) WhenFindedTarget(found);
}

// ---- Bullet_Boss54_CheckTarget ----

void Bullet_Boss54_CheckTarget::CheckTarget(GameObject* target, float range, std::function<void()> lost) {
  objTarget = target;
  rangerCheck = range;
  WhenTargetNull = std::move(lost);
  isCheckTarget = true;
}

// The tests run from existence to distance, so each can rely on the one before. A target without
// ICanAttacked counts as attackable. The range is strict and planar: with a range of 2, offsets of
// 1.5 and 1.2 give 1.92 and keep the target, 1.5 and 1.5 give 2.12 and lose it.
bool Bullet_Boss54_CheckTarget::IsTargetKept(GameObject* target, const Vector3& from, float range) {
  if (!target || !target->ActiveInHierarchy()) return false;
  IHeart* heart = Static_Function::GetHeartOf(*target);
  if (!heart || heart->GetHeart() <= 0) return false;
  if (auto* can = target->GetComponent<ICanAttacked>(); can && !can->IsCanAttacked()) return false;
  return Vector2::Distance(Vector2(target->transform.Position()), Vector2(from)) < range;
}

void Bullet_Boss54_CheckTarget::Update() {
  if (!isCheckTarget) return;
  if (IsTargetKept(objTarget.Get(), transform().Position(), rangerCheck)) return;
  isCheckTarget = false;
  objTarget.Reset();
  if (WhenTargetNull) WhenTargetNull();
}

// ---- Bullet_Boss54_Attack ----

void Bullet_Boss54_Attack::Attack(GameObject* target) {
  Sub_Sound::PlaySoundSingleStatic(soundEfx);
  Sub_Efx::CallEfx(typeEfx, transform().Position(), scaleEfx);
  if (!target) return;
  if (IHeart* heart = Static_Function::GetHeartOf(*target)) heart->AddHeart({true, true, true}, -damage);
}

// ---- Bullet_Boss54Controller ----

void Bullet_Boss54Controller::Awake() {
  if (!findTarget) findTarget = GetComponent<Bullet_Boss54_FindTarget>();
  if (!move) move = GetComponent<Bullet_Boss54Move>();
  if (!checkTarget) checkTarget = GetComponent<Bullet_Boss54_CheckTarget>();
  if (!attack) attack = GetComponent<Bullet_Boss54_Attack>();
}

void Bullet_Boss54Controller::Appear(const Vector3& pos, const std::function<void(GameObject*)>& reuse) {
  if (auto* m = move.Get()) {
    engine::Ref<GameObject> self(gameObject);
    m->StartMove(pos, [reuse, self] {
      if (reuse && self) reuse(self.Get());
    });
  }
  FindTarget();
  // Switched on last, when position, flight and search are already set for the new launch.
  gameObject->SetActive(true);
}

void Bullet_Boss54Controller::FindTarget() {
  if (auto* finder = findTarget.Get()) {
    finder->FindTarget([this](GameObject* target) {
      MoveContinue(target);
      CheckTarget(target);
    });
    finder->objTarget.Reset();
    finder->isOkFindTarget = true;
  }
  // A checker left running from the previous flight could otherwise report a loss in the new one.
  if (auto* checker = checkTarget.Get()) checker->isCheckTarget = false;
}

void Bullet_Boss54Controller::MoveContinue(GameObject* target) {
  auto* m = move.Get();
  if (!m) return;
  engine::Ref<GameObject> held(target);
  engine::Ref<Bullet_Boss54_Attack> hitter = attack;
  m->MoveContinue(target, [held, hitter] {
    if (auto* a = hitter.Get()) a->Attack(held.Get());
  });
}

void Bullet_Boss54Controller::CheckTarget(GameObject* target) {
  auto* checker = checkTarget.Get();
  if (!checker) return;
  // Uses the search's own range so that a target just found is not dropped at once: found 4 away
  // with a search range of 5, it would fail the checker's default of 2.
  const float range = findTarget ? findTarget->rangerToFindTarget : checker->rangerCheck;
  checker->CheckTarget(target, range, [this] {
    if (auto* m = move.Get()) m->LoseTarget();
    FindTarget();
  });
}

}  // namespace BulletBoss54

// ---- Sub_Bullet_Boss54 ----

void Sub_Bullet_Boss54::Awake() {
  if (!controller) controller = GetComponent<BulletBoss54::Bullet_Boss54Controller>();
}

void Sub_Bullet_Boss54::Appear(const Vector3& pos, const std::function<void(GameObject*)>& reuse) {
  if (auto* c = controller.Get()) c->Appear(pos, reuse);
}
