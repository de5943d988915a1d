// Each campaign map played headless to its end through the game loop, at the doubled game speed a
// player can choose: with a scripted defense (each wave called when its markers show, every
// walking enemy struck down) it is won; with no defense the enemies reach the road ends and it is
// lost. One test case per map and outcome, so the plays run side by side.
#include <gtest/gtest.h>

#include "tests/levels/scripted_play.h"

namespace {

/// Every campaign template is played, the boss maps (30, 54, 55) among them.
int CampaignMaps() { return TemplateCount("MapNormal"); }
constexpr int kMostFrames = 50 * 1800;

class CampaignPlay : public ScriptedPlay, public ::testing::WithParamInterface<int> {
 protected:
  void Play(bool defend) {
    StartBattle(GetParam());
    PlayToEnd(defend, kMostFrames);
  }
};

TEST_P(CampaignPlay, IsWonWithTheScriptedDefense) {
  Play(true);
  EXPECT_TRUE(End()->isRunVictory) << "map " << GetParam() << ": wave " << Control()->waveCurrent << " of "
                                   << Control()->waveMax << ", hearts " << Sub_GamePlay::GetHeartStatic();
  EXPECT_GT(SpawnedCount(), 0);
}

TEST_P(CampaignPlay, IsLostWithoutDefense) {
  Play(false);
  EXPECT_TRUE(End()->isRunGameOfer) << "map " << GetParam() << ": wave " << Control()->waveCurrent << ", hearts "
                                    << Sub_GamePlay::GetHeartStatic();
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, CampaignPlay, ::testing::Range(1, CampaignMaps() + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "Map" + std::to_string(i.param); });

}  // namespace
