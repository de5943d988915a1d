#pragma once
// The death of a boss's destroyable part: 2 s after it appears its heart rises 30-fold (the first
// counted hit brings it back to at most the full heart); it dies once per appearance, leaving its
// wreck effect and switching itself off.
#include "enemies/enemy_appear_die.h"

class BossPartDie : public Enemy_Die_Parent {
 public:
  /// Destroyed in this appearance: the boss never switches it on again.
  bool isDestroyed = false;

  BossPartDie() { indexAchivement = -1; }
  void Awake() override;
  void Appear() override;
  void AddHeart();

 protected:
  /// Sound, effect, wreck shown, part off; false when it was destroyed already.
  bool DieOnce();
  virtual engine::GameObject* Wreck() const = 0;
};
