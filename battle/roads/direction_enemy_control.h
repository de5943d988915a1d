#pragma once
// The incoming-enemy markers' controller. Not in the battle yet: forgetting the announced spawn
// points does nothing.
class DirectionEnemyControl {
 public:
  /// Forgets the spawn points announced in the last wave; called when each wave begins.
  static void ResetLisPosAppearEnemy() {}
};
