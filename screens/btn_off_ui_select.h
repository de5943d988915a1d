#pragma once
// The pre-battle board's close button. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class BtnOffUISelect : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<BtnOffUISelect> instan;

  /// Closes the pre-battle board and removes its popup entry (the argument is not used).
  void ChooseThis(bool /*unused*/) { RemoveAndHide(TypePobup::UISelectBeginFire); }

  BtnOffUISelect() {
    RegisterMethod("ChooseThis", [this] { ChooseThis(false); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
