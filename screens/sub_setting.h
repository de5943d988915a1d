#pragma once
// The map screen's settings board. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_Setting : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_Setting> instan;

  /// Opens the board (popup BoardSetting).
  void OnSetting() { ShowAndPush(TypePobup::BoardSetting); }
  /// Closes the board and removes its popup entry.
  void OffMoveSetting() { RemoveAndHide(TypePobup::BoardSetting); }

  Sub_Setting() {
    RegisterMethod("OnSetting", [this] { OnSetting(); });
    RegisterMethod("OffMoveSetting", [this] { OffMoveSetting(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
