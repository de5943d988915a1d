// Every protect-ship stage and castle-defense map played headless to its end through the game
// loop at the doubled game speed, as the campaign's maps are: with a scripted defense (each wave
// called when its markers show, every walking enemy struck down) it is won with the ship afloat or
// the castle standing; with no defense the enemies get through (or sink the ship) and it is lost.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "battle/modes/castle.h"
#include "battle/modes/ship.h"
#include "tests/levels/scripted_play.h"

namespace {

constexpr int kModeMostFrames = 50 * 3600;

int Templates(const char* folder) { return TemplateCount(folder); }

using Case = std::tuple<int, int>;  // mode (1 protect ship, 2 castle defense), map

class ModePlay : public ScriptedPlay, public ::testing::WithParamInterface<Case> {
 protected:
  int Mode() const { return std::get<0>(GetParam()); }
  int Map() const { return std::get<1>(GetParam()); }

  void Play(bool defend) {
    // Stages are played at difficulty 2 (the stage board's), the season's map at 1.
    StartBattle(Map(), Mode(), Mode() == 1 ? 2 : 1);
    PlayToEnd(defend, kModeMostFrames);
  }
  std::string Where() const {
    return "mode " + std::to_string(Mode()) + " map " + std::to_string(Map()) + ": wave " +
           std::to_string(Control()->waveCurrent) + " of " + std::to_string(Control()->waveMax) + ", hearts " +
           std::to_string(Sub_GamePlay::GetHeartStatic());
  }
};

TEST_P(ModePlay, IsWonWithTheScriptedDefense) {
  Play(true);
  EXPECT_TRUE(End()->isRunVictory) << Where();
  EXPECT_GT(SpawnedCount(), 0);
  EXPECT_EQ(Control()->waveCurrent, Control()->waveMax) << "won before its last wave";
  if (Mode() == 1) {
    auto* ship = engine::World::Get().FindObjectOfType<Sub_Ship>();
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->dataShip->isDead) << Where();
    EXPECT_EQ(Control()->GetCountShip(), 1);
  } else {
    ASSERT_NE(Castle::instance.Get(), nullptr);
    EXPECT_GT(Castle::instance->currentHp(), 0) << Where();
  }
}

TEST_P(ModePlay, IsLostWithoutDefense) {
  Play(false);
  EXPECT_TRUE(End()->isRunGameOfer) << Where();
  // A stage is also lost when its ship sinks with hearts left.
  if (Mode() == 2 || Control()->GetCountShip() > 0) EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 0) << Where();
}

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (int n = 1; n <= Templates("MapProtectShip"); ++n) out.emplace_back(1, n);
  for (int n = 1; n <= Templates("MapCastleDefense"); ++n) out.emplace_back(2, n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModePlay, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& i) {
  return std::string(std::get<0>(i.param) == 1 ? "Stage" : "Castle") + std::to_string(std::get<1>(i.param));
});

}  // namespace
