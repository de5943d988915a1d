#pragma once
// The battle hub's queries that player data reads. Outside a battle there is no hub: the wave is 0
// and no enemy has been killed.

class Sub_GamePlay {
 public:
  /// The wave schedule's current wave, 0-based (0 when no battle runs).
  static int GetWaveCurrent();
  /// Enemies killed in this battle.
  static int countEnemiesDie;
};
