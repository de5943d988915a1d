#pragma once
// The map screen's controller: the Quarn, exp-pool and star counters and the captions of its menu
// buttons. When it wakes it raises the start-up counter, takes the Quarn and exp change callbacks,
// opens the loading door and shows the counters. A counter change animates in at most speedRuntex
// steps, 0.05 s of real time apart, with a tick sound per step. Main thread only.
#include <array>
#include <string>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class TextInObj;

class UIChooseMap : public engine::Component {
 public:
  /// The first controller that wakes.
  static inline engine::Ref<UIChooseMap> instan;
  SoundInGame::Clips arrClipQuarnPlus, arrClipQuarnMinus, arrClipExpPlus, arrClipExpMinus;
  engine::Ref<TextInObj> texQuarn, texExp, texStar;
  engine::Ref<TextInObj> texBtnShop, texBtnSetting, texBtnMode;
  int speedRuntex = 20;

  /// The counters: at once without animation, else counted from the number shown. Quarn changes
  /// only while "ChooseMap" is the active scene, exp in every scene but "PlayGame".
  void DisplayQuarn(int quarn, bool animate);
  void DisplayExp(int exp, bool animate);
  void DisplayStar(int stars, bool animate);
  /// The three counters without animation and the captions.
  void SetDisplayText();

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  enum Counter { kQuarn = 0, kExp = 1, kStar = 2 };
  void Display(Counter which, TextInObj* text, int target, bool animate);
  engine::Routine Run(TextInObj* text, int target, SoundInGame::Clips clips);
  std::array<engine::RoutineHandle, 3> corRun;
};
