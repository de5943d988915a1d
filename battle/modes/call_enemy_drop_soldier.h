#pragma once
// The sea and air soldier-drop callers, required objects of every battle scene (inactive is
// allowed). Their sending of boats and planes is not in the battle yet: the wave hooks and the
// sunk-boat report do nothing.
#include "battle/roads/intity_path.h"
#include "engine/handle.h"
#include "engine/object.h"

class CallEnemySeaDropSoldierAppear : public engine::Component {
 public:
  static inline engine::Ref<CallEnemySeaDropSoldierAppear> instan;
  /// The sea hook of the new-wave event (0-based wave index).
  void StartCallBoadDropSoldier(int /*waveIndex*/) {}
  /// The boat of the pair of this road kind was sunk.
  void BoardDropSoldierDie(TypeRoadDraw /*type*/) {}
  void Awake() override {
    if (!instan) instan = this;
  }
};

class CallEnemyFlyDropSoldierAppear : public engine::Component {
 public:
  static inline engine::Ref<CallEnemyFlyDropSoldierAppear> instan;
  /// The air hook of the new-wave event (0-based wave index).
  void StartCallFlyDropSoldier(int /*waveIndex*/) {}
  void Awake() override {
    if (!instan) instan = this;
  }
};
