// A campaign battle won by cannons alone: the player drags cannons from the battle bar onto the
// map's slots as battle money allows and calls each wave at once; the cannons find, turn to and
// destroy every enemy of every wave.
#include <gtest/gtest.h>

#include "battle/control_game_play.h"
#include "battle/end/end_game.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "cannons/cannon_parts.h"
#include "data/data_money_game.h"
#include "tests/cannons/placement_fixture.h"

namespace {

using engine::GameObject;

class CampaignFireTest : public PlacementFixture {};

TEST_F(CampaignFireTest, MapTwoIsWonByCannonsAlone) {
  const std::vector<int> kinds{1, 3, 4, 6, 5};
  FillBar(kinds);
  StartBattle(2);
  RunFrames(400);  // past the bar's sort
  int placed = 0;
  const int hearts = Sub_GamePlay::GetHeartStatic();
  for (int frame = 0; frame < 50 * 400 && !EndGame::isEndGame; frame += 25) {
    // Each wave is called as soon as it waits, as a player tapping its marker at once.
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
    if (placed < 6 && Slot(placed)) {
      const int kind = kinds[static_cast<size_t>(placed % 5)];
      const int price = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1).moneyUpNormal[0];
      if (Data_MoneyGame::GetMoney() >= price) {
        DragTo(CannonButton(kind), Slot(placed)->transform.Position());
        ++placed;
      }
    }
    RunFrames(25);
  }
  ASSERT_TRUE(EndGame::isEndGame);
  EXPECT_GE(placed, 3);
  EXPECT_TRUE(EndGame::instan->isRunVictory) << "hearts " << Sub_GamePlay::GetHeartStatic() << " of " << hearts;
}

}  // namespace
