#pragma once
// The battle hero's facade part. The battle hero itself is not built yet: no scene holds one, so
// `instan` stays empty and every reader takes the "no hero" path.
#include "engine/handle.h"
#include "engine/object.h"

class Sub_Hero : public engine::Component {
 public:
  /// The battle hero; empty when the battle has none.
  static inline engine::Ref<Sub_Hero> instan;
  /// A hero skill that follows the finger is being aimed.
  bool isActionSkillHero = false;
  /// The armour skill runs.
  bool isSpeedAttackFast = false;

  /// Clears the hero's selection (nothing is selected without the battle hero).
  void ResetChoose() {}

  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};

/// The in-battle hero information board. Not built yet: no scene holds one.
class Sub_BoardHerroChoosed : public engine::Component {
 public:
  static inline engine::Ref<Sub_BoardHerroChoosed> instan;
  /// True unless the touch lies on the board; without a board body every touch is outside.
  bool IsOff() const { return true; }
  /// Hides a shown board and clears its selection; nothing to hide yet.
  void OffNotNeedCheck() {}

  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
