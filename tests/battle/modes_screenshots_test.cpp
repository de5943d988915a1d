// Headless pictures of the two special modes for reviewing the art: run with
// BRAKMOOR_SHOTS=<folder> to write them (the protect-ship stage with the ship gliding in and under
// fire, the castle-defense map with the castle standing and fallen). Skipped without the variable.
#include <gtest/gtest.h>

#include <string>

#include "battle/modes/castle.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/round_controller.h"
#include "enemies/enemy_move_parent.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"

namespace {

class ModeScreenshots : public WithShots<EndFixture> {
 protected:
  // Calls every wave as soon as its markers show, as a player tapping them would.
  void PlayFor(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      RunSeconds(1);
      if (auto* marker = Find("DirectionEnemy0"); marker && marker->activeSelf())
        marker->transform.Parent()->GetComponent<DirectionEnemyControl>()->OffAllDirec();
    }
  }
};

TEST_F(ModeScreenshots, ProtectShipAndCastle) {
  StartBattle(1, 1, 2);
  RunSeconds(6);
  Shot("ship_entering");
  PlayFor(40);
  Shot("ship_battle");
  // A gun boat put down beside the ship, firing at it.
  auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea, 0, 0);
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(225, 0, lane, false);
  if (auto* boat = Spawner()->lisEnemySeaOn[4].lisNumberEnemy.back().Get())
    boat->GetComponent<Enemy_Move_Parent>()->StartMoveByList(lane, 4200, nullptr);
  RunSeconds(2.5f);
  Shot("ship_under_fire");
  StartBattle(2, 1, 2);
  PlayFor(45);
  Shot("ship_stage2_soldiers");
  StartBattle(1, 2, 1);
  PlayFor(30);
  Shot("castle_battle");
  if (auto* c = Castle::instance.Get()) c->ChangeHp(-c->currentHp());
  Sub_GamePlay::SetHeartStatic(1);
  if (auto* c = Castle::instance.Get()) c->ChangeHp(-c->currentHp());
  RunSeconds(2);
  Shot("castle_fallen");
}

}  // namespace
