#pragma once
// The end of a battle. Only its two entry guards and flags exist so far: a victory marks the
// battle over at once and runs once, a defeat runs once. The boards, gifts, progress and sounds
// come with the end of the battle.
#include "battle/sub_data_map_play.h"
#include "engine/handle.h"
#include "engine/object.h"

class EndGame : public engine::Component {
 public:
  /// The battle is over. False from the battle controller's waking.
  static inline bool isEndGame = false;
  /// The end component of the running battle: the first that wakes while none is set.
  static inline engine::Ref<EndGame> instan;
  /// The defeat has started (once per battle).
  bool isRunGameOfer = false;

  /// The defeat of the running battle; nothing without an end component.
  static void GameOverStatic() {
    if (auto* e = instan.Get()) e->GameOver();
  }
  /// The victory with the battle's map data and the hearts left; nothing once the battle is over.
  void SetUpShowGiftVictoryStatic(const IntityDataMapPlay& /*dataMapPLay*/, int /*heart*/) {
    if (isEndGame) return;
    isEndGame = true;
  }
  void GameOver() {
    if (isRunGameOfer) return;
    isRunGameOfer = true;
  }
  static void ResetRunState() {
    isEndGame = false;
    instan.Reset();
  }
  void Awake() override {
    if (!instan) instan = this;
  }
};
