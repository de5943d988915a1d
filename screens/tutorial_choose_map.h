#pragma once
// The map screen's tutorial: on the first visits (highest unlocked map at most 2, "CheckTutorial"
// 0) a hand walks the player through the pre-battle board: choose the machine gun, choose the slow
// cannon, unlock it (two taps), put it in a slot, choose an item and press Play. Each step shows a
// mask that leaves only its element tappable. The board's appearing starts the first step; every
// tap the board's dispatcher accepts on the step's element ends that step and starts the next.
// The unlock step tops the Quarn balance up to the unlock price when it is short, so a new player
// can always finish. "CheckTutorial" = 1 is stored once for good. Main thread only.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Collider2D;
}

/// The tutorial hand's tapping look: while isClick it pulses.
class TutorialHand : public engine::Component {
 public:
  bool isClick = false;
  float scaleRest = 1;
  void Update() override;

 private:
  int frame = 0;
};

class Tutorial_ChooseMap : public engine::Component {
 public:
  /// The running tutorial; none when none runs.
  static inline engine::Ref<Tutorial_ChooseMap> instan;
  /// The hand's travel per frame, world units.
  float speedMoveHand = 0.1f;
  engine::Ref<engine::GameObject> traHand;
  engine::Ref<TutorialHand> aniHand;
  /// The map button the hand first points at (the strip may still glide it into view).
  engine::Ref<engine::GameObject> posMapToPlay;
  // The step targets (the elements themselves: the hand goes to them, and only a tap on them ends
  // their step) and their masks.
  engine::Ref<engine::GameObject> posBtnMachineGun, objOnlyClickMachineGun;
  engine::Ref<engine::GameObject> posBtnSlow, objOnlyClickSlow;
  engine::Ref<engine::GameObject> posUnlockOrUpCannon, objOnlyClickUnlockOrUp;
  engine::Ref<engine::GameObject> posUseItem, objOnlyClickItem;
  engine::Ref<engine::GameObject> posBtnPlay, objOnlyClickPlay;
  /// Switched off while the tutorial runs, on again when it ends.
  std::vector<engine::Ref<engine::Collider2D>> listColsBlock;
  /// The cannon kind the unlock steps buy.
  int indexCannonUnlock = 2;
  int indexNext = -1;
  std::vector<std::function<void()>> lisActionTutorial;
  engine::RoutineHandle corMoveHand;

  /// True while "CheckTutorial" is 0 (the back key then does nothing on the map screen).
  static bool IsTutorialChooseMap();
  /// Stores "CheckTutorial" = 1.
  static void SetTutorialChooseMapFinish();
  /// A tap on `tapped` was accepted by the pre-battle board (nullptr: the board appeared).
  static void ClickOkayStatic(engine::GameObject* tapped = nullptr);
  void ClickOkay(engine::GameObject* tapped);
  void SetUp();
  /// Hides every mask, then shows `mask`.
  void SetOnOnlyClick(const engine::Ref<engine::GameObject>& mask);
  /// Shows the hand, waits `delay` s of game time, then walks it to the target.
  void MoveHandToPos(const engine::Ref<engine::GameObject>& target, float delay);
  void DelayOnTraHandStart();

  Tutorial_ChooseMap();
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void CheckStart();
  void Finish();
  void RunStep(int index);
  engine::GameObject* StepTarget(int index) const;
  bool StepDone(int index, engine::GameObject* tapped) const;
  void CoverUnlockPrice() const;
  void SetBlockers(bool on);
  engine::Routine PlaceHand(engine::Ref<engine::GameObject> target, float delay);
  engine::Routine WalkHand(engine::Ref<engine::GameObject> target, float delay);
};
