/*
 * Runs the life of a boss part: Appear re-arms it and schedules the heart rise, and DieOnce ends
 * it.
 */
#include "enemies/bosses/boss_part_die.h"

#include "app/services/effect_pool.h"
#include "app/services/sound_service.h"
#include "enemies/enemy_data_in_obj.h"

void BossPartDie::Awake() {
  Enemy_Die_Parent::Awake();
  // The name must match the string Appear gives to Invoke and CancelInvoke.
  RegisterMethod("AddHeart", [this] { AddHeart(); });
}

void BossPartDie::Appear() {
  Enemy_Die_Parent::Appear();
  isDestroyed = false;
  if (auto* wreck = Wreck()) wreck->SetActive(false);
  // Drops a call left over from the last appearance, which would raise the heart early.
  CancelInvoke("AddHeart");
  Invoke("AddHeart", 2);
}

void BossPartDie::AddHeart() {
  if (auto* d = enemy_Data_InObj.Get()) d->AddHeartNotCheck(d->heart * 30);
}

bool BossPartDie::DieOnce() {
  if (isDestroyed) return false;
  isDestroyed = true;
  Sub_Sound::PlaySoundSingleStatic(arr_AudioClip);
  Sub_Efx::CallEfx(gameObject, transform().Position());
  if (auto* wreck = Wreck()) wreck->SetActive(true);
  gameObject->SetActive(false);
  return true;
}
