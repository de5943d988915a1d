// The hub's new-wave event: its fixed order, the one-shot enemy reset, owners that are gone, and
// what the hub clears when the battle scene ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/battle_fixture.h"

namespace {

class HubEventsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartBattle(1);
  }
};

TEST_F(HubEventsTest, NewWaveEventRunsItsStepsInOrder) {
  std::vector<std::string> order;
  auto* boss = engine::World::Get().CreateObject("BossController");
  Sub_GamePlay::acWhenNewWaveForBossMap30.Set(boss, [&] { order.push_back("boss"); });
  Sub_GamePlay::acWhenNewWave.Add(nullptr, [&] { order.push_back("save"); });
  Sub_GamePlay::deleWhenNewWaveForENEMY.Add(nullptr, [&] { order.push_back("roads"); });
  Sub_GamePlay::deleWhenNewWave.Add(nullptr, [&](int w) {
    // The controller's counter (step 6) is already the 1-based wave number.
    order.push_back("cannons " + std::to_string(w) + " counter " + std::to_string(Control()->waveCurrent));
  });
  Sub_GamePlay::WhenNewWaveStatic(2);
  EXPECT_EQ(order, (std::vector<std::string>{"boss", "save", "roads", "cannons 2 counter 3"}));

  // The road reset ran once; a boss controller that is gone is skipped.
  order.clear();
  engine::Destroy(boss);
  RunFrames(1);
  Sub_GamePlay::WhenNewWaveStatic(3);
  EXPECT_EQ(order, (std::vector<std::string>{"save", "cannons 3 counter 4"}));
}

TEST_F(HubEventsTest, RoadResetAddedDuringAWaveRunsOnceAtTheNextWave) {
  int runs = 0;
  Sub_GamePlay::WhenNewWaveStatic(0);
  Sub_GamePlay::deleWhenNewWaveForENEMY.Add(nullptr, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  Sub_GamePlay::WhenNewWaveStatic(1);
  Sub_GamePlay::WhenNewWaveStatic(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(HubEventsTest, TheHubClearsItsEventsWhenTheBattleEnds) {
  int perWave = 0, wins = 0, saves = 0;
  Sub_GamePlay::deleWhenNewWave.Add(nullptr, [&](int) { ++perWave; });
  Sub_GamePlay::deleWhenNewWaveForENEMY.Add(nullptr, [&] { ++perWave; });
  Sub_GamePlay::DeleWhenWin.Add(nullptr, [&](std::function<void()>) { ++wins; });
  Sub_GamePlay::acWhenNewWave.Add(nullptr, [&] { ++saves; });  // cleared by its own owner, not the hub
  Sub_GamePlay::NextWaveFromCannon();
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  EXPECT_FALSE(Sub_GamePlay::isAppearCannoned);
  EXPECT_TRUE(Sub_GamePlay::deleWhenNewWave.Empty());
  EXPECT_TRUE(Sub_GamePlay::deleWhenNewWaveForENEMY.Empty());
  EXPECT_TRUE(Sub_GamePlay::DeleWhenWin.Empty());
  EXPECT_FALSE(Sub_GamePlay::acWhenNewWave.Empty());
  EXPECT_EQ(perWave + wins + saves, 0);
}

}  // namespace
