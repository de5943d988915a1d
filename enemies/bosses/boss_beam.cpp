/*
 * Builds one laser in Awake, lets Attack aim and drive it, and lets StopBeam end it, with
 * isPlaySound keeping each start of the looped clip paired with one stop.
 */
#include "enemies/bosses/boss_beam.h"

#include "enemies/enemy_data_in_obj.h"

void BossBeamPart::Awake() {
  if (!dataEnemy) dataEnemy = GetComponent<Enemy_Data_InObj>();
  auto* beam = gameObject->AddComponent<AttackLazeParent>();
  beam->SetUp(bullet, [this] { MinusHeartTarget(); });
  attackScript = beam;
}

void BossBeamPart::Attack() {
  if (!isPlaySound) {
    Sub_Sound::PlaySoundLoopStatic(arrClip);
    isPlaySound = true;
  }
  engine::GameObject* target = objTarget.Get();
  if (engine::GameObject* beam = bullet.objBullet.Get(); beam && target)
    AttackHelp::TurnToward(*beam, target->transform.Position());
  if (auto* laze = attackScript.Get()) laze->Attack(target);
}

void BossBeamPart::StopBeam() {
  // Stopping is requested only if this part started the loop, so repeated idle calls send nothing.
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClip);
  isPlaySound = false;
  if (auto* laze = attackScript.Get()) laze->StopAttack();
}
