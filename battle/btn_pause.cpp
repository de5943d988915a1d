#include "battle/btn_pause.h"

#include "battle/btn_x2_speed.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "engine/world.h"

using engine::Time;

engine::Ref<Btn_Pause> Btn_Pause::instan;

void Btn_Pause::Awake() { RegisterMethod("PauseThis", [this] { PauseThis(); }); }

void Btn_Pause::Start() {
  if (!instan) instan = this;
}

void Btn_Pause::OnDestroy() { instan = nullptr; }

void Btn_Pause::PauseThis() { PauseGame("BtnPauseGame", Sub_Sound::TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock) { PauseGame(idLock, Sub_Sound::TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock, Sub_Sound::TypeSound keep) {
  if (idPauseOld.empty()) idPauseOld = idLock;
  if (idPauseOld != idLock) return;
  if (indexWithIdLock++ != 0) {
    UnPuseNotId();
    return;
  }
  SetSpriteThis(true);
  Sub_Sound::PauseSoundStatic(keep);
  if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(true);
  Time::timeScale = 0;
}

void Btn_Pause::UnPause(const std::string& idLock) {
  if (idPauseOld == idLock) UnPuseNotId();
}

void Btn_Pause::UnPuseNotId() {
  if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);
  SetSpriteThis(false);
  Sub_Sound::ContinueSoundStatic();
  Time::timeScale = Btn_X2Speed::timeScaleOld();
  indexWithIdLock = 0;
  idPauseOld.clear();
}
