// Each campaign map played headless to its end through the game loop, at the doubled game speed a
// player can choose: with a scripted defense (each wave called when its markers show, every
// walking enemy struck down) it is won; with no defense the enemies reach the road ends and it is
// lost. One test case per map and outcome, so the plays run side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cannons/cannon_data_in_obj.h"
#include "tests/battle/end_fixture.h"

namespace {

/// Every campaign template is played, the boss maps (30, 54, 55) among them.
int CampaignMaps() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS) / "Map/MapNormal"))
    if (e.path().extension() == ".json") ++n;
  return n;
}
constexpr float kSpeed = 2.5f;
constexpr int kMostFrames = 50 * 1800;

class CampaignPlay : public EndFixture, public ::testing::WithParamInterface<int> {
 protected:
  /// Plays until the battle ends or the frame budget runs out; `defend` strikes every walking
  /// enemy down every tenth frame.
  void Play(bool defend) {
    StartBattle(GetParam());
    WithoutHero();
    engine::Time::timeScale = kSpeed;
    int frames = 0;
    while (!End()->isRunVictory && !End()->isRunGameOfer && frames < kMostFrames) {
      RunFrames(10);
      frames += 10;
      CallShownWaves();
      if (defend) KillWalking();
      // Without defense the map's own cannons (map 3 places two) are taken off as they come.
      if (!defend)
        for (auto* cannon : engine::World::Get().FindObjectsOfType<Cannon_Data_InObj>())
          cannon->gameObject->SetActive(false);
    }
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
