/*
 * Runs the ring attack as a small state machine driven by repeated Attack calls. A changed target
 * starts a ring, later calls grow and fade it, and StopAttack ends it, whether it is full or cut
 * short. The last target stays remembered after that, so an interrupted ring is not resumed for
 * the same target.
 */
#include "enemies/attacks/enemy_lock_cannon.h"

#include <algorithm>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "cannons/cannon_interfaces.h"
#include "engine/physics.h"
#include "engine/render.h"

void Enemy_LockCannon_Attack::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  if (engine::GameObject* ring = bullet.objBullet.Get(); ring && !srBullet)
    srBullet = ring->GetComponentInChildren<engine::SpriteRenderer>(true);
  const float range = enemyFindCannonScript ? enemyFindCannonScript->rangerToFindTarget : 0;
  if (IsRingUsable(bullet.highBullet)) {
    // A range of 3 and a ring length of 2 give a scaleMax of 1.5.
    scaleMax = range / bullet.highBullet;
  } else {
    MyDebug::Log("Enemy_LockCannon_Attack: ring length " + std::to_string(bullet.highBullet) + " on " +
                 gameObject->name + ", no ring is sent");
    // With 0 the growth test in Attack fails at once, so the call that starts a ring also ends it
    // and restores the speed.
    scaleMax = 0;
  }
}

void Enemy_LockCannon_Attack::StartRing() {
  const engine::Vector3 here = transform().Position();
  const float range = enemyFindCannonScript ? enemyFindCannonScript->rangerToFindTarget : 0;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({here.x, here.y}, range, Static_Function::GetMask(TypeLayer::Cannon)))
    if (auto* lock = c->gameObject->GetComponent<ILockCannon>()) lock->LockThis();
  AttackHelp::SetActive(objSprGunOk, true);
  AttackHelp::SetActive(objSprGunRandomAngle, false);
  scale = 0;
  // Shrunk before it is switched on, so the previous ring's size never shows.
  if (engine::GameObject* ring = bullet.objBullet.Get()) ring->transform.localScale = {0, 0, 0};
  objTargetOldl = objTarget.Get();
  if (dataEnemy) dataEnemy->speedMove = 0;
  AttackHelp::SetActive(bullet.objBullet, true);
  Sub_Sound::PlaySoundSingleStatic(arrClipRing);
  isRinging = true;
}

void Enemy_LockCannon_Attack::Attack() {
  if (objTarget.Get() != objTargetOldl.Get()) StartRing();
  if (isRinging && scale < scaleMax - speedScale) {
    scale = scaleMax - scale <= speedScale ? scaleMax : scale + speedScale;
    if (engine::GameObject* ring = bullet.objBullet.Get()) ring->transform.localScale = {scale, scale, 0};
    // The divisor is above 0 here, since the test above found it greater than scale. With scaleMax
    // 1.5 and speedScale 0.01, scale 0.745 gives alpha 0.5.
    if (auto* sr = srBullet.Get()) sr->color.a = std::max(0.f, 1 - scale / (scaleMax - speedScale));
    return;
  }
  StopAttack();
}

void Enemy_LockCannon_Attack::StopAttack() {
  AttackHelp::SetActive(objSprGunOk, false);
  AttackHelp::SetActive(objSprGunRandomAngle, true);
  // Tested before the flag is cleared, so repeated stops restore the speed once per ring.
  if (isRinging && dataEnemy) dataEnemy->SetSpeedMoveReturnDefault();
  isRinging = false;
  AttackHelp::SetActive(bullet.objBullet, false);
}
