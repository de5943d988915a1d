#pragma once
// The 30-day gift board's timer: the named time point "IdTimeTargetDailyGift". The board itself is
// not built yet: as a stand-in it only shows and hides and keeps its popup entry
// (app/flow/popup_board_stand_in.h), which is what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_DailyGift : public PopupBoardStandIn {
 public:
  /// Sets the next daily gift to the coming local midnight.
  static void SetNextTimeReceiveGift();

  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_DailyGift> instan;
  /// Closes the board and removes its popup entry (BoardDailyGift).
  void OffMoveBoard() { RemoveAndHide(TypePobup::BoardDailyGift); }

  Sub_DailyGift() {
    RegisterMethod("OffMoveBoard", [this] { OffMoveBoard(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
