#pragma once
// The back key (Escape on a desktop), acting when it is released: closes the board on top of the
// popup stack (an end-of-battle board leaves the battle as its own button does), and when no board
// is open does the screen's own back action: the map screen goes back to the title, a battle opens
// its pause board, any other screen offers to quit. One app-wide object kept across scene loads;
// the first copy to start wins. Main thread only.
//
// The frame knows no board: each board that answers the key registers its answer for the popup
// kind it pushes when it wakes and unregisters it when it is destroyed; an answer that needs no
// board (leaving the end of a battle, closing the rate prompt) is registered for the whole run when
// the program starts, as are the tutorials that make the key deaf on their screens.
#include <functional>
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

  /// What a press does while `kind` is on top of the popup stack. `owner` is the registering board
  /// (its answer is dropped when it is destroyed, or by UnregisterAnswers); null keeps the answer for
  /// the whole run. Of the live answers of one kind the one of the lowest `rank` acts, and of equal
  /// ranks the first registered. Main thread or static initialisation.
  static void RegisterAnswer(TypePobup kind, const engine::Object* owner, std::function<void()> answer, int rank = 0);
  /// What a press does with no board open in the scene `scene`; "" stands for every scene other
  /// than "ChooseMap" (whose back button the key presses) and "PlayGame".
  static void RegisterSceneAnswer(const std::string& scene, const engine::Object* owner, std::function<void()> answer);
  /// Drops every answer `owner` registered.
  static void UnregisterAnswers(const engine::Object* owner);
  /// While `blocked` answers true in the scene `scene`, the key is deaf there (a tutorial that
  /// runs on its own screen). Registered for the whole run, at static initialisation.
  static void RegisterBlock(const std::string& scene, bool (*blocked)());

  /// Does what a handled press does with `top` on the popup stack: the registered answer of that
  /// kind, or nothing when none is registered.
  void Dispatch(TypePobup top);

  void Start() override;
  void Update() override;
  static void ResetRunState();

 private:
  /// The door is not fully open, or a tutorial runs on its own screen.
  static bool IsBlocked();
  void NoBoardOpen();
};
