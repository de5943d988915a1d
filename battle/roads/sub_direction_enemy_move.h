#pragma once
// The holder of the wave-release flags, read by the wave schedule, the enemies and the markers'
// countdown rings, and the switch of the route preview.
#include "engine/handle.h"
#include "engine/object.h"

namespace DirectionEnemyMove {
class DispayDirectionEnemyMove;
}

class Sub_DirectionEnemyMove : public engine::Component {
 public:
  /// The first holder that starts.
  static inline engine::Ref<Sub_DirectionEnemyMove> instan;
  /// The current wave is released. False at battle start; cleared when a wave's groups begin.
  static inline bool isOkNextWaveAppearEnemy = false;
  /// A released wave was called again: its waiting enemies leave at once.
  static inline bool isOkAppearEnemyNow = false;

  /// The route preview; the switch does nothing without one.
  engine::Ref<DirectionEnemyMove::DispayDirectionEnemyMove> displayScript;

  /// Shows or hides the route preview of the incoming enemies.
  void OnOffDirecMoveWhenPause(bool isOn);
  /// A wave call: on a released wave its waiting enemies leave at once (the movers' count of
  /// marked start points starts again and the route preview hides); otherwise the wave is released.
  void OffDirectCallEnemyMove();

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
