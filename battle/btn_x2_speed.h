#pragma once
// The battle's speed button: toggles the game between the default speed and 2.5 and remembers
// the chosen speed, which a pause restores on resume.
#include "app/ui/change_sprite_btn.h"

class Btn_X2Speed : public ChangeSpriteBtn {
 public:
  /// The fast speed.
  static constexpr float kFastSpeed = 2.5f;
  /// The remembered game speed: the default speed or 2.5.
  static float timeScaleOldPrivate;
  static float timeScaleOld() { return timeScaleOldPrivate; }

  /// The button's action ("X2Speed"): default ↔ 2.5. While paused only the remembered speed changes.
  void X2Speed();
  /// Back to the default speed and the normal look, when the game runs at another speed.
  void SpeedReturnNormal();

  /// As at app start (the default speed outside the battle scene).
  static void ResetRunState() { timeScaleOldPrivate = 1.f; }

  void Awake() override;
  void Start() override;
};
