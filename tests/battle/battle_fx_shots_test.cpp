// Headless pictures of the battle map's effects for reviewing them: run with
// BRAKMOOR_SHOTS=<folder> to write a battle at its start (the route preview), mid-wave (the enemy
// strip), paused with the detail board open, and a wall flashing. Skipped otherwise.
#include <gtest/gtest.h>

#include <string>

#include "battle/map_fx/walls.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"

namespace {

class BattleFxShots : public WithShots<EndFixture> {
 protected:
};

TEST_F(BattleFxShots, StartStripBoardAndWall) {
  for (int map : {1, 2, 3}) {
    StartBattle(map);
    RunSeconds(6);
    Shot("fx_start_map" + std::to_string(map));
  }
  for (int mode : {1, 2}) {  // protect ship (a sea route), castle defense (no routes)
    StartBattle(1, mode);
    RunSeconds(6);
    Shot("fx_start_mode" + std::to_string(mode));
  }
  StartBattle(2);
  for (int s = 0; s < 16; ++s) {
    RunSeconds(1);
    if (auto* marker = Find("DirectionEnemy0"); marker && marker->activeSelf())
      marker->transform.Parent()->GetComponent<DirectionEnemyControl>()->OffAllDirec();
  }
  Shot("fx_strip");
  // A crowded wave, to see the strip and the board full.
  std::vector<ParameterSortEnemy> groups;
  for (int id : {112, 113, 1110, 1120, 1130, 221, 226, 331, 336, 3310, 3311, 118}) {
    ParameterSortEnemy g;
    g.enemyID = id;
    g.numberEnemy = id % 7 + 1;
    groups.push_back(g);
  }
  Sub_InforEnemy::ShowEnemyInWaveStatic(groups);
  Shot("fx_strip_full");
  if (auto* c = Sub_InforEnemy::instan->controlInforEnemyScript.Get()) c->ChooseShowInforDetail();
  RunSeconds(1);
  Shot("fx_detail_board");
  Sub_InfoDetailEnemy::instan->OffBoard();
  RunSeconds(1);
  if (auto* wall = engine::World::Get().FindObjectOfType<WallNotGunOver>()) wall->OnWall();
  RunFrames(1);
  Shot("fx_wall_flash");
}

}  // namespace
