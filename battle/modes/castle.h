#pragma once
// The castle of the castle-defense mode, as far as a defeat drains it. The castle itself (its
// parts, its lives, its fall) is not built yet: no scene holds one, so `instan` stays empty.
#include "engine/handle.h"
#include "engine/object.h"

class Castle : public engine::Component {
 public:
  static inline engine::Ref<Castle> instan;
  /// The castle's health.
  float currentHp = 0;

  /// Changes the health by `value` (negative damages).
  void ChangeHp(float value) { currentHp += value; }
  void Awake() override {
    if (!instan) instan = this;
  }
  static void ResetRunState() { instan.Reset(); }
};
