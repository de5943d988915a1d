// Battles won by a player's real defense: the bot of defense_bot.h places, upgrades and repairs
// cannons from the bar, calls waves from their markers and uses the hero, and the game's own fire
// does the killing. One case per battle the bot is expected to win at difficulty 1, at the fast
// game speed. BRAKMOOR_BOT_SURVEY=1 also plays the survey list and prints each outcome.
#include "tests/levels/defense_bot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct BotCase {
  int map;
  int mode;  // 0 campaign, 1 protect-ship stage
};

// Stages open beside the campaign; a player playing stage n has won about 3 + 2n campaign maps.
BotLoadout Loadout(const BotCase& c) { return DefenseBotFixture::LoadoutFor(c.mode == 0 ? c.map : 3 + 2 * c.map); }

std::string Name(const BotCase& c) { return (c.mode == 0 ? "Map" : "Stage") + std::to_string(c.map); }

class DefenseBot : public DefenseBotFixture, public ::testing::WithParamInterface<BotCase> {};

TEST_P(DefenseBot, WinsWithCannonsAndHero) {
  const BotCase c = GetParam();
  const BotResult r = PlayBattle(c.map, c.mode, Loadout(c));
  EXPECT_TRUE(r.won) << Name(c) << ": wave " << r.wave << " of " << r.waveMax << ", hearts " << r.hearts << ", placed "
                     << r.placed << ", upgrades " << r.upgrades << ", " << r.gameSeconds << " s";
  EXPECT_GE(r.placed, 2);
}

const BotCase kWon[] = {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {10, 0}, {16, 0}, {20, 0}, {40, 0}, {55, 0}, {1, 1}, {2, 1}};
INSTANTIATE_TEST_SUITE_P(Battles, DefenseBot, ::testing::ValuesIn(kWon),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

class DefenseBotSurvey : public DefenseBotFixture, public ::testing::WithParamInterface<BotCase> {};

TEST_P(DefenseBotSurvey, Outcome) {
  if (!std::getenv("BRAKMOOR_BOT_SURVEY")) GTEST_SKIP() << "survey only with BRAKMOOR_BOT_SURVEY";
  const BotCase c = GetParam();
  trace = std::getenv("BRAKMOOR_BOT_TRACE") != nullptr;
  const BotResult r = PlayBattle(c.map, c.mode, Loadout(c));
  std::printf("SURVEY %s %s hearts %d wave %d/%d placed %d upgrades %d levels %d time %.0f s\n", Name(c).c_str(),
              r.won ? "WON" : (r.lost ? "LOST" : "UNFINISHED"), r.hearts, r.wave, r.waveMax, r.placed, r.upgrades,
              r.levels, r.gameSeconds);
}

const BotCase kSurvey[] = {{1, 0},  {2, 0},  {3, 0},  {5, 0},  {10, 0}, {12, 0}, {16, 0}, {20, 0}, {24, 0},
                           {30, 0}, {35, 0}, {40, 0}, {45, 0}, {50, 0}, {54, 0}, {55, 0}, {1, 1},  {2, 1}};
INSTANTIATE_TEST_SUITE_P(Survey, DefenseBotSurvey, ::testing::ValuesIn(kSurvey),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

}  // namespace
