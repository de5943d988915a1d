#pragma once
// The shop. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include "app/flow/popup_board_stand_in.h"

class Sub_Shop : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_Shop> instan;

  /// Closes the shop and removes its popup entry.
  void OffShop() { RemoveAndHide(TypePobup::Shop); }

  Sub_Shop() {
    RegisterMethod("OffShop", [this] { OffShop(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
