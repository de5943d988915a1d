// What a victory grants: the stars from the hearts left, the Quarn and exp of each star level by
// map band, mode, difficulty, progress, branch map, gift map and VIP (single precision, truncated),
// the items, and that a gift once built is its own copy.
#include "battle/end/victory_gift.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/end/data_win5star.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/random.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

namespace {

using EndGameVictory::DataGiftVictory;

class VictoryGiftTest : public GameFixture {
 protected:
  // The gift of a win with `heart` hearts on map `map` (also the stored map) in `mode`.
  static IntityGiftVictory Win(int map, int heart, int mode = 0) {
    Sub_ChooseMode::modeIndex = mode;
    Sub_DataMapPlay::SetDataMapPlay(map);
    Data_MapExpStar::mapCurrent = map;
    Data_Win5Star::SetUpGiftVictory(map, heart, mode);
    return Sub_Victory::GetIntityGift();
  }
  static std::vector<int> Quarns(const IntityGiftVictory& g) {
    return {g.giftStar2.quarn, g.giftStar3.quarn, g.giftStar4.quarn, g.giftStar5.quarn};
  }
  static std::vector<int> Exps(const IntityGiftVictory& g) {
    return {g.giftStar1.expHerro, g.giftStar2.expHerro, g.giftStar3.expHerro, g.giftStar4.expHerro,
            g.giftStar5.expHerro};
  }
};

TEST_F(VictoryGiftTest, StarsFromTheHeartsLeft) {
  struct Case {
    int lifeMax;
    std::vector<int> starsByLife;  // entry i: stars with i + 1 hearts left
  };
  const Case cases[] = {
      {20, {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5}},
      {5, {1, 2, 3, 3, 5}},                  // protect ship
      {10, {1, 1, 2, 2, 3, 3, 3, 3, 4, 5}},  // castle defense
  };
  for (const Case& c : cases)
    for (int life = 1; life <= c.lifeMax; ++life) {
      Sub_Victory::SetUpStar(life, c.lifeMax, TypeGift(10, true, true, true, false));
      EXPECT_EQ(Sub_Victory::GetStar(), c.starsByLife[static_cast<size_t>(life - 1)]) << life << " of " << c.lifeMax;
    }
  Sub_Victory::SetUpStar(25, 20, TypeGift(10, true, true, true, false));  // hearts won back above the start
  EXPECT_EQ(Sub_Victory::GetStar(), 5);
}

TEST_F(VictoryGiftTest, AmountsByMapModeDifficultyProgressBranchGiftAndVip) {
  struct Case {
    const char* what;
    int map, mode, difficulty, storedStars;
    bool branch, giftMap, vip;
    std::vector<int> quarn, exp;
  };
  const Case cases[] = {
      {"map 7 first win", 7, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 40, 93, 106, 120}},
      {"map 7 replayed without more stars", 7, 0, 1, 5, false, false, false, {12, 24, 48, 96}, {4, 12, 28, 32, 36}},
      {"map 7 improving 3 to 5 stars", 7, 0, 1, 3, false, false, false, {40, 80, 160, 320}, {13, 40, 93, 106, 120}},
      {"map 45 at very hard", 45, 0, 3, 0, false, false, false, {96, 254, 480, 926}, {31, 192, 319, 350, 384}},
      {"branch map 3 at hard", 3, 0, 2, 5, true, false, false, {128, 256, 512, 1024}, {41, 84, 212, 256, 297}},
      {"gift map: Quarn x5, no VIP", 7, 0, 1, 0, false, true, true, {200, 400, 800, 1600}, {13, 40, 93, 106, 120}},
      {"VIP: Quarn and exp x5", 7, 0, 1, 0, false, false, true, {200, 400, 800, 1600}, {66, 200, 466, 533, 600}},
      {"protect ship ignores stored stars", 4, 1, 1, 5, false, false, false, {40, 80, 160, 320}, {13, 26, 66, 80, 93}},
      {"castle defense", 1, 2, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 26, 66, 80, 93}},
      {"map 4 band", 4, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 26, 66, 80, 93}},
      {"map 5 band", 5, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 40, 93, 106, 120}},
      {"map 19 band", 19, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 53, 106, 120, 133}},
      {"map 20 band", 20, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 66, 120, 133, 146}},
      {"map 39 band", 39, 0, 1, 0, false, false, false, {40, 80, 160, 320}, {13, 66, 120, 133, 146}},
      {"map 40 band", 40, 0, 1, 0, false, false, false, {40, 106, 200, 386}, {13, 80, 133, 146, 160}},
      {"map 7 at hard", 7, 0, 2, 0, false, false, false, {64, 128, 256, 512}, {20, 64, 148, 169, 192}},
  };
  for (const Case& c : cases) {
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    Data_MapExpStar::SetStarMap(c.map, c.storedStars);
    Data_MapExpStar::isMapBranch = c.branch;
    Data_MapExpStar::isPlayMapGift = c.giftMap;
    Data_MoneyGame::SetVip(c.vip ? 1 : 0);
    const int heartMax = c.branch ? 1 : (c.mode == 1 ? 5 : (c.mode == 2 ? 10 : 20));
    const IntityGiftVictory g = Win(c.map, heartMax, c.mode);
    EXPECT_EQ(g.numberStarWin, 5) << c.what;
    EXPECT_EQ(Quarns(g), c.quarn) << c.what;
    EXPECT_EQ(Exps(g), c.exp) << c.what;
    EXPECT_EQ(g.giftStar1.quarn, 0) << c.what << ": star level 1 grants no Quarn";
  }
}

TEST_F(VictoryGiftTest, ASingleStarGrantsExpOnlyAndTheLevelsAboveAreEmpty) {
  const IntityGiftVictory g = Win(7, 3);
  EXPECT_EQ(g.numberStarWin, 1);
  EXPECT_EQ(g.giftStar1.expHerro, 13);
  EXPECT_EQ(g.giftStar1.quarn, 0);
  for (const IntityGift& above : {g.giftStar2, g.giftStar3, g.giftStar4, g.giftStar5}) {
    EXPECT_EQ(above.expHerro + above.quarn, 0);
    EXPECT_EQ(above.item1.index + above.item1.number + above.item2.number + above.item3.number, 0);
  }
}

TEST_F(VictoryGiftTest, ItemsByDifficultyAndPool) {
  // Difficulty 1 (item level 3): the 4-star gift never holds an item, the 5-star gift one in four.
  engine::Random::Seed(7);
  int fiveStarItems = 0;
  const int runs = 4000;
  for (int i = 0; i < runs; ++i) {
    const IntityGiftVictory g = Win(7, 20);
    EXPECT_EQ(g.giftStar4.item1.number, 0);
    EXPECT_GE(g.giftStar4.item1.index, 1);
    EXPECT_LE(g.giftStar5.item1.index, 2);  // drawn from the first 3 - 1 entries of 1..6
    fiveStarItems += g.giftStar5.item1.number;
  }
  EXPECT_NEAR(static_cast<double>(fiveStarItems) / runs, 0.25, 0.03);

  // A replay without more stars has an empty pool: counts 0, indices kept from before.
  Data_MapExpStar::SetStarMap(7, 5);
  const IntityGiftVictory replay = Win(7, 20);
  EXPECT_EQ(replay.giftStar4.item1.number + replay.giftStar5.item1.number, 0);

  // Very hard (item level 7) on a protect-ship stage: items from 4, 5, 6, counts 0 or 1.
  Data_MapExpStar::SetTypeLevelPlay(3);
  for (int i = 0; i < 200; ++i) {
    const IntityGiftVictory g = Win(1, 5, 1);
    for (const IntityObjItem& item : {g.giftStar4.item1, g.giftStar5.item1}) {
      EXPECT_GE(item.index, 4);
      EXPECT_LE(item.index, 6);
      EXPECT_GE(item.number, 0);
      EXPECT_LE(item.number, 1);
    }
  }
}

TEST_F(VictoryGiftTest, AGiftIsItsOwnCopy) {
  const IntityGiftVictory first = Win(7, 20);
  const IntityObjItem kept = first.giftStar5.item1;
  // Later computations overwrite the builder's item records; the gift built first keeps its own.
  for (int i = 0; i < 50; ++i) {
    DataGiftVictory::intityItems2 = {99, 7};
    Win(45, 20);
  }
  EXPECT_EQ(first.giftStar5.item1.index, kept.index);
  EXPECT_EQ(first.giftStar5.item1.number, kept.number);
}

TEST_F(VictoryGiftTest, TheStoredFiveStarGiftServesOnlyItsOwnMapModeAndDifficulty) {
  Data_MapExpStar::SetTypeLevelPlay(2);
  Sub_DataMapPlay::SetDataMapPlay(7);
  Data_Win5Star::SetUpWinIf5Star(7, 0);
  ASSERT_TRUE(Data_Win5Star::GetIntityGiftWin5Star(7, 0, 2).has_value());
  EXPECT_EQ(Data_Win5Star::GetIntityGiftWin5Star(7, 0, 2)->numberStarWin, 5);
  EXPECT_FALSE(Data_Win5Star::GetIntityGiftWin5Star(8, 0, 2).has_value());
  EXPECT_FALSE(Data_Win5Star::GetIntityGiftWin5Star(7, 1, 2).has_value());
  EXPECT_FALSE(Data_Win5Star::GetIntityGiftWin5Star(7, 0, 3).has_value());
}

TEST_F(VictoryGiftTest, DifficultyFactorIsSinglePrecision) {
  EXPECT_EQ(Sub_Victory::DifficultyFactor(1), 1.f);
  EXPECT_EQ(Sub_Victory::DifficultyFactor(2), 1.6f);
  EXPECT_EQ(Sub_Victory::DifficultyFactor(3), 2.4f);
  // The last slots take the values: four go to star levels 2 to 5, a sixth value changes nothing.
  Data_MapExpStar::SetTypeLevelPlay(3);
  Sub_Victory::SetUpLisQuarn({1, 2, 3, 4});
  EXPECT_EQ(DataGiftVictory::quarns1, 20);
  EXPECT_EQ(DataGiftVictory::quarns2, 2);  // trunc(2.4)
  EXPECT_EQ(DataGiftVictory::quarns5, 9);  // trunc(9.6)
  Sub_Victory::SetUpLisQuarn({1, 1, 1, 1, 1, 1});
  EXPECT_EQ(DataGiftVictory::quarns5, 9);
}

}  // namespace
