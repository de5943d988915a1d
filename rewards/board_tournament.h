#pragma once
// The castle-defense tournament board. The board itself comes with the rankings; until then this
// is its entrance only: without a board in the scene nothing opens.
#include "engine/handle.h"
#include "engine/object.h"

class Board_Tournament : public engine::Component {
 public:
  static inline engine::Ref<Board_Tournament> instan;
  /// Opens the scene's tournament board; false when there is none.
  static bool OnBoardStatic() {
    Board_Tournament* b = instan.Get();
    if (!b) return false;
    b->OnBoard();
    return true;
  }
  virtual void OnBoard() {}
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
