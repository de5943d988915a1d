/*
 * Stops the battle by setting the global time scale to 0 and tracks which lock id may start it
 * again. PauseGame and UnPause work on the same three fields: the holder, its request count and
 * the waiting list. Each way back to a running game ends in UnPuseNotId, which clears all three
 * together.
 */
#include "battle/btn_pause.h"

#include <algorithm>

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

namespace {
const char* const kIdPauseButton = "BtnPauseGame";
}  // namespace

void Btn_Pause::PauseThis() { PauseGame(kIdPauseButton, Sub_Sound::TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock) { PauseGame(idLock, Sub_Sound::TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock, Sub_Sound::TypeSound keep) {
  // An empty id means no pause is held, so this request becomes the holder and goes on to the
  // count below.
  if (idPauseOld.empty()) idPauseOld = idLock;
  if (idPauseOld != idLock) {
    // A board asking twice takes its request back, as the holder's second request does.
    if (idLock == kIdPauseButton) return;
    auto it = std::find(lisIdWaiting.begin(), lisIdWaiting.end(), idLock);
    if (it == lisIdWaiting.end())
      lisIdWaiting.push_back(idLock);
    else
      lisIdWaiting.erase(it);
    return;
  }
  // The first request sees 0 and pauses, the second sees 1 and resumes.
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
  if (idPauseOld != idLock) {
    std::erase(lisIdWaiting, idLock);
    return;
  }
  if (lisIdWaiting.empty()) {
    UnPuseNotId();
    return;
  }
  // Still paused, now under the board that waited longest.
  idPauseOld = lisIdWaiting.front();
  lisIdWaiting.erase(lisIdWaiting.begin());
  // Counts as the new holder's first request. With 0, its next PauseGame would pause again instead
  // of resuming.
  indexWithIdLock = 1;
}

void Btn_Pause::UnPuseNotId() {
  if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);
  SetSpriteThis(false);
  Sub_Sound::ContinueSoundStatic();
  // The pause overwrote the time scale with 0, so the speed has to come from the speed button's
  // memory.
  Time::timeScale = Btn_X2Speed::timeScaleOld();
  indexWithIdLock = 0;
  idPauseOld.clear();
  lisIdWaiting.clear();
}
