#pragma once
// The daily-play board. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_DailyPlay : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_DailyPlay> instan;

  /// Closes the board and removes its popup entry.
  void OffMoveBoard() { RemoveAndHide(TypePobup::DailyPlay); }

  Sub_DailyPlay() {
    RegisterMethod("OffMoveBoard", [this] { OffMoveBoard(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
