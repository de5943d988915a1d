#pragma once
// The battle's pause button and pause service. A pause is held by one lock id: requests and
// releases under other ids do not lift it while it holds; a second request under the holding id
// resumes. A board that asks for the pause while another lock holds it waits: when the holder lets
// go, the pause passes to the first waiting board instead of ending, so the game never runs under
// an open board. The pause button's own requests never wait. Resuming restores the remembered
// speed of the speed button.
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "app/ui/change_sprite_btn.h"
#include "engine/handle.h"

class Btn_Pause : public ChangeSpriteBtn {
 public:
  /// The pause service of the running battle: the first that starts while none is set; cleared
  /// whenever a pause button is destroyed.
  static engine::Ref<Btn_Pause> instan;
  /// The lock id holding the pause; empty when running.
  std::string idPauseOld;
  /// Pause requests made under the holding id since it took the pause.
  int indexWithIdLock = 0;
  /// Boards that asked for the pause while another lock held it, in the order they asked.
  std::vector<std::string> lisIdWaiting;

  /// The button's action ("PauseThis"): the lock "BtnPauseGame", music kept.
  void PauseThis();
  void PauseGame(const std::string& idLock);
  /// Pauses under `idLock` keeping the sound kind `keep` playing (see the class comment).
  void PauseGame(const std::string& idLock, Sub_Sound::TypeSound keep);
  /// Resumes only when paused under `idLock` and no board waits; a waiting board takes the pause
  /// over. A waiting board's own release only ends its wait.
  void UnPause(const std::string& idLock);
  /// Resumes whatever the lock (waiting boards forgotten): route preview hidden, normal look,
  /// sounds on, the remembered speed.
  void UnPuseNotId();

  static void ResetRunState() { instan.Reset(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
