// Battles won by a player's real defense: the bot of defense_bot.h places, upgrades and repairs
// cannons from the bar, calls waves from their markers and uses the hero, and the game's own fire
// does the killing. One case per battle the bot is expected to win at difficulty 1, at the fast
// game speed. BRAKMOOR_BOT_SURVEY=1 also plays the survey lists and prints each outcome: every battle at
// difficulty 1 (--gtest_filter='Survey*'), maps 1-20 at difficulties 2 and 3 (--gtest_filter='Hard*').
#include "tests/levels/defense_bot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct BotCase {
  int map;
  int mode;  // 0 campaign, 1 protect-ship stage
  /// Won with room to spare: 8 hearts or more (a stage: its ship with half its health or more),
  /// in under 20 minutes of game time. The others are won, by less.
  bool spare = true;
  int difficulty = 1;
};

// Stages open beside the campaign; a player playing stage n has won about 3 + 2n campaign maps.
BotLoadout Loadout(const BotCase& c) {
  return DefenseBotFixture::LoadoutFor(c.mode == 0 ? c.map : 3 + 2 * c.map, c.difficulty);
}

std::string Name(const BotCase& c) {
  return (c.mode == 0 ? "Map" : "Stage") + std::to_string(c.map) +
         (c.difficulty > 1 ? "Difficulty" + std::to_string(c.difficulty) : "");
}

class DefenseBot : public DefenseBotFixture, public ::testing::WithParamInterface<BotCase> {};

TEST_P(DefenseBot, WinsWithCannonsAndHero) {
  const BotCase c = GetParam();
  const BotResult r = PlayBattle(c.map, c.mode, Loadout(c), 50 * 1200, c.difficulty);
  EXPECT_TRUE(r.won) << Name(c) << ": wave " << r.wave << " of " << r.waveMax << ", hearts " << r.hearts << ", placed "
                     << r.placed << ", upgrades " << r.upgrades << ", " << r.gameSeconds << " s";
  EXPECT_GE(r.placed, 2);
  if (!c.spare) return;
  if (c.mode == 0)
    EXPECT_GE(r.hearts, 8) << Name(c);
  else
    EXPECT_GE(r.shipShare, 0.5f) << Name(c);
  EXPECT_LT(r.gameSeconds, 20 * 60) << Name(c);
}

// One fixture playing a battle twice plays it the same way: nothing of the first is carried over.
TEST_F(DefenseBotFixture, PlaysTheSameBattleTwiceTheSameWay) {
  const BotResult a = PlayBattle(2, 0, LoadoutFor(2));
  const BotResult b = PlayBattle(2, 0, LoadoutFor(2));
  EXPECT_TRUE(a.won);
  EXPECT_EQ(a.hearts, b.hearts);
  EXPECT_EQ(a.placed, b.placed);
  EXPECT_EQ(a.upgrades, b.upgrades);
  EXPECT_EQ(a.items, b.items);
  EXPECT_EQ(a.levels, b.levels);
}

// The battles the bot wins at difficulty 1, with room to spare unless marked; the survey lists the
// rest.
const BotCase kWon[] = {
    {1, 0},         {2, 0},  {3, 0},         {4, 0},         {5, 0},         {6, 0},  {7, 0},  {8, 0},         {9, 0},
    {10, 0},        {11, 0}, {12, 0},        {13, 0},        {14, 0},        {15, 0}, {16, 0}, {17, 0},        {18, 0},
    {19, 0},        {20, 0}, {21, 0},        {22, 0},        {23, 0},        {24, 0}, {25, 0}, {26, 0},        {27, 0},
    {28, 0},        {29, 0}, {30, 0},        {31, 0},        {32, 0},        {33, 0}, {34, 0}, {35, 0},        {36, 0},
    {37, 0},        {38, 0}, {39, 0},        {40, 0},        {41, 0},        {42, 0}, {43, 0}, {44, 0},        {45, 0},
    {46, 0},        {47, 0}, {48, 0},        {49, 0},        {50, 0},        {51, 0}, {52, 0}, {53, 0},        {54, 0},
    {55, 0},
    {1, 1},         {2, 1},  {3, 1},         {4, 1},         {5, 1},         {6, 1},  {7, 1},  {8, 1},         {9, 1},
    {10, 1}};
INSTANTIATE_TEST_SUITE_P(Battles, DefenseBot, ::testing::ValuesIn(kWon),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

// A sample of the harder difficulties, played with the bar of a player who has taken 3 stars on
// the maps before (the whole of maps 1 to 20 at both: --gtest_filter='Hard*' with the survey on).
const BotCase kWonHarder[] = {{5, 0, true, 2}, {10, 0, true, 2}, {15, 0, true, 2}, {20, 0, true, 2},
                              {5, 0, true, 3}, {10, 0, true, 3}, {15, 0, true, 3}, {20, 0, true, 3}};
INSTANTIATE_TEST_SUITE_P(Difficulties, DefenseBot, ::testing::ValuesIn(kWonHarder),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

class DefenseBotSurvey : public DefenseBotFixture, public ::testing::WithParamInterface<BotCase> {};

TEST_P(DefenseBotSurvey, Outcome) {
  if (!std::getenv("BRAKMOOR_BOT_SURVEY")) GTEST_SKIP() << "survey only with BRAKMOOR_BOT_SURVEY";
  const BotCase c = GetParam();
  trace = std::getenv("BRAKMOOR_BOT_TRACE") != nullptr;
  const BotResult r = PlayBattle(c.map, c.mode, Loadout(c), 50 * 1200, c.difficulty);
  std::printf("SURVEY %s %s hearts %d wave %d/%d placed %d upgrades %d levels %d items %d time %.0f s ship %.0f%%\n",
              Name(c).c_str(), r.won ? "WON" : (r.lost ? "LOST" : "UNFINISHED"), r.hearts, r.wave, r.waveMax, r.placed,
              r.upgrades, r.levels, r.items, r.gameSeconds, 100 * r.shipShare);
}

// Every campaign map and every protect-ship stage at difficulty 1.
std::vector<BotCase> SurveyCases() {
  std::vector<BotCase> out;
  for (int m = 1; m <= 55; ++m) out.push_back({m, 0});
  for (int s = 1; s <= 10; ++s) out.push_back({s, 1});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Survey, DefenseBotSurvey, ::testing::ValuesIn(SurveyCases()),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

// The harder difficulties' sample (--gtest_filter='Hard*'): maps 1 to 20 at difficulties 2 and 3.
std::vector<BotCase> HardCases() {
  std::vector<BotCase> out;
  for (int d = 2; d <= 3; ++d)
    for (int m = 1; m <= 20; ++m) out.push_back({m, 0, true, d});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Hard, DefenseBotSurvey, ::testing::ValuesIn(HardCases()),
                         [](const ::testing::TestParamInfo<BotCase>& i) { return Name(i.param); });

}  // namespace
