#pragma once
// The VIP board. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class SubBoardVip : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<SubBoardVip> instan;

  /// Closes the board and removes its popup entry.
  void OffBoard() { RemoveAndHide(TypePobup::BoardVIP); }

  SubBoardVip() {
    RegisterMethod("OffBoard", [this] { OffBoard(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
