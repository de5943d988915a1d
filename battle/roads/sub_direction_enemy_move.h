#pragma once
// The holder of the wave-release flags, read by the wave schedule and the enemies. The incoming-
// enemy markers and the route preview that go with it are not in the battle yet: the route preview
// switch does nothing.
#include "engine/handle.h"
#include "engine/object.h"

class Sub_DirectionEnemyMove : public engine::Component {
 public:
  /// The first holder that starts.
  static inline engine::Ref<Sub_DirectionEnemyMove> instan;
  /// The current wave is released. False at battle start; cleared when a wave's groups begin.
  static inline bool isOkNextWaveAppearEnemy = false;
  /// A released wave was called again: its waiting enemies leave at once.
  static inline bool isOkAppearEnemyNow = false;

  /// Shows or hides the route preview of the incoming enemies.
  void OnOffDirecMoveWhenPause(bool /*isOn*/) {}

  static void ResetRunState() {
    instan.Reset();
    isOkNextWaveAppearEnemy = false;
    isOkAppearEnemyNow = false;
  }

  /// A new battle starts with no wave released.
  void Awake() override {
    isOkNextWaveAppearEnemy = false;
    isOkAppearEnemyNow = false;
  }
  void Start() override {
    if (!instan) instan = this;
  }
};
