/*
 * Runs enemy guns that choose a target, turn toward it and fire. Each frame the rotating component
 * keeps or drops its target; once it faces the target, it hands it to the attached weapon and
 * calls Attack, and otherwise it mostly calls StopAttack. The weapons turn these calls into a
 * steady beam, timed bursts or rocket volleys, and damage goes through MinusHeartTarget or is
 * handed to a bullet at launch. Rockets need one more step: Attack starts an animation, and
 * AttackFromAnimation launches the rocket.
 */
#include "enemies/attacks/enemy_attack_cannon.h"

#include <cmath>

#include "app/geometry/static_function.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/effect_pool.h"
#include "battle/modes/ship.h"
#include "data/data_map_exp_star.h"
#include "enemies/attacks/enemy_bullets.h"
#include "enemies/enemy_move_parent.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

// The difference is cut to two dimensions, so z does not count: (3, 4, 0) and (0, 0, 9) are 5
// apart.
float FlatDistance(const Vector3& a, const Vector3& b) { return engine::Vector2(a - b).Magnitude(); }

}  // namespace

// ---- Enemy_FindCanonToGun ----

GameObject* Enemy_FindCanonToGun::FindTarget() const {
  return isTargetNotContainHero ? FindTargetNotCheckWallHeroNotOk(TypeLayer::Cannon, 90, -1)
                                : FindTargetNotCheckWall(TypeLayer::Cannon);
}

GameObject* Enemy_FindCanonToGun::FindTargetInAngle(const engine::Transform& reference) const {
  return isTargetNotContainHero ? FindTargetInAngleNotCheckWallHeroNotOk(reference, TypeLayer::Cannon, 90, -1)
                                : FindTargetInAngleCheckWallHeroOk(reference, TypeLayer::Cannon, 90, -1);
}

GameObject* Enemy_FindCanonToGun::FindTargetNotInRanger(float inner) const {
  return FindTargetNotCheckWall(TypeLayer::Cannon, inner);
}

// ---- Enemy_AttackCannon_Parent ----

void Enemy_AttackCannon_Parent::Awake() {
  // Data set beforehand is kept; otherwise the nearest ancestor that has it is used, without
  // looking on this object itself. A weapon with its own Awake has to call this one, since
  // MinusHeartTarget does nothing without the data.
  if (dataEnemy) return;
  for (GameObject* p = transform().Parent(); p && !dataEnemy; p = p->transform.Parent())
    dataEnemy = p->GetComponent<Enemy_Data_InObj>();
}

void Enemy_AttackCannon_Parent::MinusHeartTarget() {
  Enemy_Data_InObj* data = dataEnemy.Get();
  GameObject* target = objTarget.Get();
  if (!data || !target) return;
  // With isMinusHeartWhenIdle off, an enemy whose speedMove is 0 deals no damage here.
  if (!isMinusHeartWhenIdle && data->speedMove == 0) return;
  if (IHeart* heart = Static_Function::GetHeartOf(*target)) heart->AddHeart(data->GetTypeTerrain(), -data->GetDamage());
}

// ---- Enemy_RotateToTarget ----

bool Enemy_RotateToTarget::IsStillValid(GameObject* target) const {
  // In angle mode the given target itself is tested. Otherwise the answer is whether the finder
  // still finds a target, and the given one is not compared.
  const Enemy_FindCanonToGun* finder = findCannonToGunScript.Get();
  if (!finder) return false;
  if (isTargetInAngle) {
    const GameObject* aim = traPosToRotateDefault.Get();
    return aim && finder->IsTargetInRangerAngle(aim->transform, target, 90);
  }
  return finder->FindTarget() != nullptr;
}

void Enemy_RotateToTarget::Update() {
  Enemy_FindCanonToGun* finder = findCannonToGunScript.Get();
  Enemy_AttackCannon_Parent* attack = attackCannonSript.Get();
  if (!finder || !attack) return;
  GameObject* target = objToAttack.Get();
  // With no target the gun turns back to its rest point and searches, in angle mode as seen from
  // that point. This branch always returns, so a target found now is first aimed at in the next
  // frame.
  if (!target) {
    if (GameObject* aim = traPosToRotateDefault.Get()) {
      SmootRotation(gameObject, aim->transform.Position(), speedRotate);
      objToAttack = isTargetInAngle ? finder->FindTargetInAngle(aim->transform) : finder->FindTarget();
    } else {
      objToAttack = finder->FindTarget();
    }
    attack->StopAttack();
    // Set again in every frame without a target, so the count starts when one is found: a random
    // 10 to 40 seconds later it is dropped and the search begins anew.
    if (isDelayRandomTarget) timeD = Time::time + engine::Random::Range(10, 40);
    return;
  }
  if (!Static_Function::GetHeartOf(*target) || (isDelayRandomTarget && Time::time > timeD)) {
    Drop();
    return;
  }
  if (target->tag == "Ship") {
    const Vector3 here = transform().Position();
    float d = FlatDistance(here, target->transform.Position());
    // The distance to the hull's nearest point replaces the one to the centre, so a ship whose
    // centre is out of range can still pass the test below.
    if (auto* ship = target->GetComponent<Sub_Ship>()) d = FlatDistance(here, ship->NearestPoint(here));
    if (d > finder->rangerToFindTarget) {
      attack->StopAttack();
      Drop();
      return;
    }
    if (SmootRotation(gameObject, objToAttack, speedRotate, true)) {
      attack->objTarget = target;
      attack->Attack();
      return;
    }
  }
  if (!Static_Function::IsObjInRanger(objToAttack, *gameObject, finder->rangerToFindTarget) || !IsStillValid(target)) {
    attack->StopAttack();
    Drop();
    return;
  }
  if (SmootRotation(gameObject, objToAttack, speedRotate, true)) {
    attack->objTarget = target;
    // The mover can hold the fire: while its check is true the gun keeps aim and target but does
    // not call Attack. Without a mover there is no such limit.
    const Enemy_Move_Parent* mover = enemyMoveScript.Get();
    if (!mover || !mover->IsCheckIndexPosWithLis()) attack->Attack();
    return;
  }
  // Still turning, so the weapon rests until it faces the target.
  attack->StopAttack();
  if (!IsStillValid(target)) Drop();
}

// ---- Enemy_AttackCannon_Laze ----

void Enemy_AttackCannon_Laze::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  // The beam component is added at run time and gets the damage as a callback, so it decides when
  // a hit counts.
  auto* beam = gameObject->AddComponent<AttackLazeParent>();
  beam->SetUp(bullet, [this] { MinusHeartTarget(); });
  attackScript = beam;
}

void Enemy_AttackCannon_Laze::Attack() {
  // Attack is called again and again while the target is held; the flag starts the looped sound
  // once, and StopAttack clears it.
  if (!isPlaySound) {
    Sub_Sound::PlaySoundLoopStatic(arrClip);
    isPlaySound = true;
  }
  GameObject* target = objTarget.Get();
  const Sub_Ship* ship = target && target->tag == "Ship" ? target->GetComponent<Sub_Ship>() : nullptr;
  // A living ship bypasses the beam component: the beam is stretched here and damage is dealt on
  // every call.
  if (ship && Static_Function::IsObjLife(target)) {
    // The beam reaches the ship's nearest hull point, where its range was measured.
    if (GameObject* beam = bullet.objBullet.Get()) {
      AttackHelp::Stretch(bullet, ship->NearestPoint(transform().Position()));
      beam->SetActive(true);
    }
    MinusHeartTarget();
    return;
  }
  if (auto* beam = attackScript.Get()) beam->Attack(target);
}

void Enemy_AttackCannon_Laze::StopAttack() {
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClip);
  isPlaySound = false;
  if (auto* beam = attackScript.Get()) beam->StopAttack();
}

// ---- Enemy_AttackCannon_MachineGun ----

void Enemy_AttackCannon_MachineGun::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  auto* burst = gameObject->AddComponent<AttackMachineGunParent>();
  // The burst component keeps the timing and calls back here for its shots and pauses; Attack and
  // StopAttack only pass the request on.
  burst->SetUp(
      timeDelayBullets, [this] { WhenAttack(); }, nullptr, [this] { WhenNotAttack(); }, arrTimeOneBullet);
  attackScipt = burst;
}

void Enemy_AttackCannon_MachineGun::Attack() {
  if (auto* burst = attackScipt.Get()) burst->Attack();
}

void Enemy_AttackCannon_MachineGun::StopAttack() {
  // Switched off here as well, since a stop can fall in the middle of a burst.
  AttackHelp::SetActive(objAnimation, false);
  if (auto* burst = attackScipt.Get()) burst->StopAttack();
}

void Enemy_AttackCannon_MachineGun::WhenAttack() {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  AttackHelp::SetActive(objAnimation, true);
  MinusHeartTarget();
}

void Enemy_AttackCannon_MachineGun::WhenNotAttack() { AttackHelp::SetActive(objAnimation, false); }

// ---- Enemy_AttackMachineGunOnBullet ----

void Enemy_AttackMachineGunOnBullet::WhenAttack() {
  if (arrBullet.empty() || arrTraPosBullet.empty()) return;
  // The bullets are reused in a ring: with three of them, 0 is followed by 1, 2 and 0 again. The
  // index moves on before the checks below, so one empty slot does not block the gun.
  indexBullet = indexBullet + 1 >= static_cast<int>(arrBullet.size()) ? 0 : indexBullet + 1;
  Enemy_BulletMachineGun* b = arrBullet[static_cast<size_t>(indexBullet)].Get();
  GameObject* muzzle =
      arrTraPosBullet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arrTraPosBullet.size())))].Get();
  if (!b || !muzzle) return;
  b->SetAngleFlowParent(gameObject);
  // The bullet takes the damage along at launch, 0 without enemy data; MinusHeartTarget is not
  // called here.
  b->StartMoveBullet(muzzle->transform.Position(), objTarget.Get(), dataEnemy ? dataEnemy->GetDamage() : 0.f);
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  AttackHelp::SetActive(objAnimation, true);
}

// ---- Enemy_AttackCannon_Rocket ----

void Enemy_AttackCannon_Rocket::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  // The first rocket's scale serves for all of them, because each launch sets the scale anew.
  if (!arr_BulletRocketMove.empty())
    if (auto* first = arr_BulletRocketMove.front().Get()) scaleDefault = first->transform().localScale;
}

void Enemy_AttackCannon_Rocket::Attack() {
  // No rockets on map 1, and none until the pause between volleys is over.
  if (Data_MapExpStar::mapCurrent == 1 || Time::time <= timeAll) return;
  // Each time timeOne runs out, the animation for one rocket is started. In between, the index is
  // checked: with 4 rockets the launches take it from -1 to 3, and 3 >= 4 - 1 ends the volley,
  // sets it back to -1 and begins the pause of timeDelayBullets.
  if (Time::time > timeOne) {
    if (GameObject* ani = objAniamtion.Get(); ani && !ani->activeSelf()) ani->SetActive(true);
    timeOne = Time::time + timeOneRocket;
  } else if (indexBulletAttacked >= static_cast<int>(arr_BulletRocketMove.size()) - 1) {
    indexBulletAttacked = -1;
    timeAll = Time::time + timeDelayBullets;
  }
}

void Enemy_AttackCannon_Rocket::AttackFromAnimation() {
  // Switched off so that the next Attack finds it inactive and can start it again.
  AttackHelp::SetActive(objAniamtion, false);
  GameObject* target = objTarget.Get();
  // A target sold or gone since the volley began gets no rocket.
  if (!target || arr_BulletRocketMove.empty()) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  const int count = static_cast<int>(arr_BulletRocketMove.size());
  indexBulletAttacked = indexBulletAttacked + 1 >= count ? 0 : indexBulletAttacked + 1;
  MoveObjToPos* move = arr_BulletRocketMove[static_cast<size_t>(indexBulletAttacked)].Get();
  if (!move) return;
  GameObject* rocket = move->gameObject;
  // Read before the detach below, after which the rocket has no parent to remember. All rockets
  // return to this one.
  if (!traParentBullet) traParentBullet = rocket->transform.Parent();
  rocket->transform.localRotationZ = 0;
  // Detached so that the flying rocket does not move and turn with the gun.
  rocket->transform.SetParent(nullptr, true);
  rocket->SetActive(true);
  move->objTargetToCheck = target;
  rocket->transform.localScale = scaleDefault;
  rocket->transform.SetPosition(transform().Position());
  AttackHelp::TurnToward(*rocket, target->transform.Position());  // its nose (+y) toward the target
  // The enemy may be gone before the rocket lands; the Ref is then empty and the arrival does
  // nothing.
  engine::Ref<Enemy_AttackCannon_Rocket> self(this);
  move->StartMoveEnemyBullet(false, target->transform.Position(), transform().Position(), [self](GameObject* r) {
    if (auto* s = self.Get()) s->Arrive(r);
  });
}

void Enemy_AttackCannon_Rocket::Arrive(GameObject* rocket) {
  if (!rocket) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  Sub_Efx::CallEfx(rocket, rocket->transform.Position());
  // The target may have been sold or destroyed during the flight: the rocket then ends harmlessly.
  if (GameObject* t = objTarget.Get())
    if (FlatDistance(t->transform.Position(), rocket->transform.Position()) < 0.5f) MinusHeartTarget();
  // Back under its parent and hidden, the rocket is ready for its next turn in the ring.
  if (GameObject* home = traParentBullet.Get()) rocket->transform.SetParent(home, false);
  rocket->transform.localRotationZ = 0;
  rocket->SetActive(false);
}

// The next Attack can start with the first rocket at once, unless a pause is running: timeAll is
// kept, so stopping does not shorten it.
void Enemy_AttackCannon_Rocket::StopAttack() {
  timeOne = 0;
  indexBulletAttacked = -1;
}

// ---- Enemy_KeyAttackFromAnimation ----

void Enemy_KeyAttackFromAnimation::Awake() {
  // Invoke in OnEnable finds the method by this name.
  RegisterMethod("Attack", [this] { Attack(); });
}

// Fires once per enabling, timeKey later; for another shot from here the object has to be switched
// off and on again.
void Enemy_KeyAttackFromAnimation::OnEnable() { Invoke("Attack", timeKey); }

void Enemy_KeyAttackFromAnimation::Attack() {
  if (auto* attack = enemyAttackCannonParentScript.Get()) attack->AttackFromAnimation();
}
