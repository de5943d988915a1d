// Headless pictures of the special modes' level set for reviewing it: run with
// BRAKMOOR_SHOTS=<folder> to write them (protect-ship stages 3, 6, 8 and 9 a while into their
// battle, stage 6 with its flying droppers, the castle map in its twentieth wave). Skipped without the variable.
#include <gtest/gtest.h>

#include <string>

#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"

namespace {

class ModeLevelShots : public WithShots<EndFixture> {
 protected:
  /// Plays `seconds` of game time, calling each wave when its markers show (and, with `thin`,
  /// striking down the walking enemies every 20 s).
  /// Plays with every walking enemy struck down until wave `wave` (1-based) runs.
  void ReachWave(int wave) {
    while (Control()->waveCurrent < wave && !End()->isRunGameOfer && !End()->isRunVictory) {
      RunFrames(10);
      CallShownWaves();
      KillWalking();
    }
  }
  void PlayFor(float seconds, bool thin) {
    const long until = engine::Time::frameCount + static_cast<long>(seconds * 50 / engine::Time::timeScale);
    int step = 0;
    while (engine::Time::frameCount < until && !End()->isRunGameOfer && !End()->isRunVictory) {
      RunFrames(10);
      CallShownWaves();
      if (thin && ++step % 40 == 0) KillWalking();
    }
  }
};

TEST_F(ModeLevelShots, StagesAndTheCastleMap) {
  for (int stage : {3, 6, 8, 9}) {
    StartBattle(stage, 1, 2);
    engine::Time::timeScale = 2.5f;
    PlayFor(40, false);
    Shot("stage" + std::to_string(stage));
  }
  // Stage 6's flying droppers (from its seventh wave) over the drop zone of its land road.
  StartBattle(6, 1, 2);
  engine::Time::timeScale = 2.5f;
  ReachWave(7);
  PlayFor(25, false);
  Shot("stage6_droppers");
  StartBattle(1, 2, 1);
  engine::Time::timeScale = 2.5f;
  ReachWave(20);
  PlayFor(12, false);
  Shot("castle_wave20");
}

}  // namespace
