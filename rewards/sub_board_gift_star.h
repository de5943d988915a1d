#pragma once
// The star-gift board of the map screen (popup BoardGiftStar): it opens from its menu button and
// slides back on its close control or the back key; a second close while one runs is ignored.
#include "app/flow/back_key.h"
#include "rewards/reward_board.h"

class Sub_BoardGiftStar : public RewardBoard {
 public:
  /// Forwards to GiftStar_Controller::CheckStarSetGiftOK (the cloud restore calls it).
  static void CheckStarSetGiftOK();

  /// The board of the scene: the latest that started.
  static inline engine::Ref<Sub_BoardGiftStar> instan;
  void OnBoard() { OpenBoard(TypePobup::BoardGiftStar); }
  void OffBoard() { CloseBoard(TypePobup::BoardGiftStar, true); }

  Sub_BoardGiftStar() {
    RegisterMethod("OnBoard", [this] { OnBoard(); });
    RegisterMethod("OffBoard", [this] { OffBoard(); });
  }
  void Awake() override {
    RewardBoard::Awake();
    instan = this;
    BackAndroid::RegisterAnswer(TypePobup::BoardGiftStar, this, [] {
      if (auto* b = instan.Get()) b->OffBoard();
    });
  }
  void OnDestroy() override { BackAndroid::UnregisterAnswers(this); }
  static void ResetRunState() { instan.Reset(); }
};
