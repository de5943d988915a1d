#pragma once
// The in-battle Quarn shop board. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_BoardGetQuarnWhenPlay : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_BoardGetQuarnWhenPlay> instan;

  /// Closes the board and removes its popup entry.
  void OffBoard() { RemoveAndHide(TypePobup::GetQuarnWhenPlay); }

  Sub_BoardGetQuarnWhenPlay() {
    RegisterMethod("OffBoard", [this] { OffBoard(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
