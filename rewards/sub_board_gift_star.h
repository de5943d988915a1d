#pragma once
// The star-gift board. The board itself is not built yet: as a stand-in it only shows and hides
// and keeps its popup entry (app/flow/popup_board_stand_in.h), which is what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_BoardGiftStar : public PopupBoardStandIn {
 public:
  /// Forwards to GiftStar_Controller::CheckStarSetGiftOK.
  static void CheckStarSetGiftOK();

  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_BoardGiftStar> instan;
  /// Closes the board and removes its popup entry (BoardGiftStar).
  void OffBoard() { RemoveAndHide(TypePobup::BoardGiftStar); }

  Sub_BoardGiftStar() {
    RegisterMethod("OffBoard", [this] { OffBoard(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
