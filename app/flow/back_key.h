#pragma once
// The back key (Escape on a desktop), acting when it is released: closes the board on top of the
// popup stack (an end-of-battle board leaves the battle as its own button does), and when no board
// is open does the screen's own back action: the map screen goes back to the title, a battle opens
// its pause board, any other screen offers to quit. One app-wide object kept across scene loads;
// the first copy to start wins. Main thread only.
#include <string>

#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/object.h"

class BackAndroid : public engine::Component {
 public:
  static engine::Ref<BackAndroid> instan;
  /// The active scene's name, taken when a press is handled with no board open.
  std::string nameSceneCurrent = "StartGame";
  /// Time credit since the last handled press: one fixed step per frame in which the key is
  /// listened to. A release counts only with more than ten fixed steps of credit.
  float countTime = 0;

  /// Does what a handled press does with `top` on the popup stack. Each board is addressed
  /// through its registered instance; a board that is not there is not called.
  void Dispatch(TypePobup top);

  void Start() override;
  void Update() override;
  static void ResetRunState();

 private:
  /// The door is not fully open, or a tutorial runs on its own screen.
  static bool IsBlocked();
  void NoBoardOpen();
};
