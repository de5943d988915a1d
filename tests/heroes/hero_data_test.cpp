// Hero records and progression: stat formulas per level and upgrade level in single precision,
// the battle values with halves to even, exp lists, levelling and upgrade points, the chosen
// hero and the hero in use, and the board's paid steps against a real storage file.
#include <gtest/gtest.h>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "heroes/sub_data_hero.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Storage;

class HeroDataTest : public GameFixture {};

TEST_F(HeroDataTest, NewInstallRecordsAtLevelOneAndTheFallbackRow) {
  const IntityHero h1 = Data_Hero1().GetIntityHero(-1);
  EXPECT_EQ(h1.level, 1);
  EXPECT_EQ(h1.heart, 2500.f);
  EXPECT_EQ(h1.ranger, 3.2f);
  EXPECT_EQ(h1.expToUp, 300);
  EXPECT_EQ(h1.damageNormal, 130.f);
  EXPECT_EQ(h1.skill1.damageSkill, 8000.f);
  EXPECT_EQ(h1.skill2.damageSkill, 7.f);
  EXPECT_EQ(h1.skill1.typeClickSkill, TypeClickSkill::twoClickUse);
  EXPECT_EQ(h1.skill2.timeAttackSkill, 10.f);
  EXPECT_TRUE(h1.typeTerrain.isLand && h1.typeTerrain.isSea && h1.typeTerrain.isFly);

  const IntityHero f1 = Data_Hero1().GetIntityHero(0);
  EXPECT_EQ(f1.heart, 1200.f);
  EXPECT_EQ(f1.ranger, 3.0f);
  EXPECT_EQ(f1.speedMove, 10.f);
  EXPECT_EQ(f1.expToUp, 0);
  EXPECT_EQ(Data_Hero2().GetIntityHero(0).speedMove, 8.f);

  // Heroes 2..6 are not bought; hero 1 is, with nothing stored.
  EXPECT_TRUE(Data_Hero1().GetIsBuyThisHero());
  for (int h = 2; h <= 6; ++h) EXPECT_FALSE(Data_Hero_Parent(h).GetIsBuyThisHero()) << h;
  EXPECT_FALSE(Storage::HasKey("CanUseHero1"));
}

TEST_F(HeroDataTest, LevelTableRowsPerHero) {
  struct Row {
    int hero, level;
    float heart, ranger;
    int expToUp;
  };
  const Row rows[] = {{1, 30, 6800, 3.8f, 999999999}, {2, 8, 4500, 2.9f, 2680},   {3, 26, 7300, 2.3f, 45000},
                      {4, 21, 4200, 4.2f, 34000},     {5, 12, 4500, 3.0f, 12500}, {6, 1, 3600, 3.8f, 1000}};
  for (const Row& r : rows) {
    const IntityHero h = Data_Hero_Parent(r.hero).GetIntityHero(r.level);
    EXPECT_EQ(h.heart, r.heart) << r.hero;
    EXPECT_EQ(h.ranger, r.ranger) << r.hero;
    EXPECT_EQ(h.expToUp, r.expToUp) << r.hero;
    EXPECT_EQ(h.speedMove, 10.f) << r.hero;
  }
  // A stored level past the table (a damaged save) reads the last exp entry, never beyond it.
  Data_Hero2().SetLevelHero(31);
  const IntityHero past = Data_Hero2().GetIntityHero(-1);
  EXPECT_EQ(past.expToUp, 999999999);
  EXPECT_EQ(past.heart, 2000.f);  // fallback row
  EXPECT_EQ(Data_Hero2().GetIntityHero(-5).expToUp, 0);
}

TEST_F(HeroDataTest, UpgradeFormulasInSinglePrecision) {
  const Data_Hero1 h1;
  const int skill2[] = {7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22};
  for (int l = 0; l <= 10; ++l) {
    Storage::SetInt("LevelDamageSkill21", l);
    EXPECT_EQ(h1.GetDamageSkill2(), static_cast<float>(skill2[l])) << l;
  }
  Storage::SetInt("LevelDamageSkill11", 3);
  EXPECT_EQ(h1.GetDamageSkill1(), 500.f * 3 + 8000 + 900);
  Storage::SetInt("LevelDamageSkill13", 2);
  EXPECT_EQ(Data_Hero3().GetDamageSkill1(), 800.f * 2 + 3500 + 36 * 8);
  Storage::SetInt("LevelDamageSkill24", 2);
  EXPECT_EQ(Data_Hero4().GetDamageSkill2(), 1188.f * 2 + 1680 + 66 * 8);

  // Hero 6's 1.3 is a float: level 3 gives 244.99998, which the battle factor makes 196.
  Storage::SetInt("LevelDamageHero6", 3);
  const float six = Data_Hero6().GetDamageHero();
  EXPECT_NE(six, 245.f);
  EXPECT_FLOAT_EQ(six, 244.99998f);
  EXPECT_EQ(HeroBattleValue(six, 0.8f), 196.f);
}

TEST_F(HeroDataTest, BattleValuesRoundHalvesToEven) {
  EXPECT_EQ(HeroBattleValue(130, 0.8f), 104.f);
  EXPECT_EQ(HeroBattleValue(8000, 1.5f), 12000.f);
  EXPECT_EQ(HeroBattleValue(7, 1.5f), 10.f);   // 10.5
  EXPECT_EQ(HeroBattleValue(11, 1.5f), 16.f);  // 16.5
  EXPECT_EQ(HeroBattleValue(13, 1.5f), 20.f);  // 19.5
  EXPECT_EQ(HeroBattleValue(300, 0.8f), 240.f);
  EXPECT_EQ(HeroBattleValue(1680, 1.5f), 2520.f);
  // Hero 1's skill 2 at upgrade levels 0, 1, 3, 8.
  const float want[] = {10, 12, 16, 28};
  const int levels[] = {0, 1, 3, 8};
  for (int i = 0; i < 4; ++i) {
    Storage::SetInt("LevelDamageSkill21", levels[i]);
    EXPECT_EQ(HeroBattleValue(Data_Hero1().GetDamageSkill2(), 1.5f), want[i]) << levels[i];
  }
}

TEST_F(HeroDataTest, LevelsPointsAndTheRespec) {
  const Data_Hero2 h;
  h.SetLevelHero(5);
  Storage::SetInt("NumberToUpDateHero2", 2);
  h.UplevelHero();
  EXPECT_EQ(h.GetLevelHero(), 6);
  EXPECT_EQ(h.GetNumberToUpDate(), 3);
  h.UplevelDamageHero();
  h.UplevelDamageSkill1();
  h.UplevelDamageSkill2();
  h.ResetNumberToUpDate();
  EXPECT_EQ(h.GetNumberToUpDate(), 6);
  EXPECT_EQ(h.GetLevelDamageHero() + h.GetLevelDamageSkill1() + h.GetLevelDamageSkill2(), 0);

  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpLevel(29));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpLevel(30));
  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpDamage(9));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpDamage(10));
  // Prices rise with the hero number.
  for (int i = 2; i <= 6; ++i)
    EXPECT_GT(Data_Hero_Parent(i).GetMoneyToBuy(), Data_Hero_Parent(i - 1).GetMoneyToBuy()) << i;
}

TEST_F(HeroDataTest, ChosenHeroAndHeroInUse) {
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 1);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 1);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::thisUsing);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(3), TypeStateBtnHero::buy);
  Data_Hero3().SetHeroIsBuyed();
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(3), TypeStateBtnHero::selectToUse);
  Sub_DataHero::SetIndexHeroChoosed(3);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(3), TypeStateBtnHero::selectToUse);  // hero 1 still in use
  EXPECT_EQ(Storage::GetInt("indexHeroChoosed1111"), 3);
  EXPECT_EQ(Sub_DataHero::GetDataHero(0).indexHero, 1);
  EXPECT_EQ(Sub_DataHero::GetDataHero(7).indexHero, 1);
  EXPECT_EQ(Sub_DataHero::GetIntitySkill(2).timeLoadSkill, 68.f);
  EXPECT_EQ(Sub_DataHero::GetIntitySkill(0).timeLoadSkill, 68.f);
  EXPECT_EQ(Sub_DataHero::GetIntitySkill(1).numberAttackMax, 5);
  EXPECT_TRUE(Sub_DataHero::IsCanUpLevelExp(0));
}

TEST_F(HeroDataTest, BoardStepsPayFirstAndRefuseShortfalls) {
  Sub_DataHero::SetIndexHeroChoosed(2);
  Data_MoneyGame::SetQuarn(Data_Hero2().GetMoneyToBuy() - 1);
  EXPECT_FALSE(Sub_DataHero::BuyHero());
  EXPECT_FALSE(Data_Hero2().GetIsBuyThisHero());
  Data_MoneyGame::SetQuarn(Data_Hero2().GetMoneyToBuy() + 5);
  EXPECT_TRUE(Sub_DataHero::BuyHero());
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 5);
  EXPECT_FALSE(Sub_DataHero::BuyHero());  // already owned: nothing paid twice

  // Level 1 of hero 2 needs 300; 120 already gathered, so 180 comes from the pool.
  Data_Hero2().SetExpCurrent(120);
  Data_MapExpStar::SetExp(179);
  EXPECT_FALSE(Sub_DataHero::UpLevelWithExp());
  EXPECT_EQ(Data_MapExpStar::GetExp(), 179);
  Data_MapExpStar::SetExp(200);
  EXPECT_TRUE(Sub_DataHero::UpLevelWithExp());
  EXPECT_EQ(Data_MapExpStar::GetExp(), 20);
  EXPECT_EQ(Data_Hero2().GetLevelHero(), 2);
  EXPECT_EQ(Data_Hero2().GetExpCurrent(), 0);
  EXPECT_EQ(Data_Hero2().GetNumberToUpDate(), 2);

  // Points: one per upgrade, each of the three stops at 10.
  EXPECT_TRUE(Sub_DataHero::UpDamage(1));
  EXPECT_TRUE(Sub_DataHero::UpDamage(1));
  EXPECT_FALSE(Sub_DataHero::UpDamage(0));  // no point left
  EXPECT_EQ(Data_Hero2().GetLevelDamageSkill1(), 2);
  Storage::SetInt("NumberToUpDateHero2", 5);
  Storage::SetInt("LevelDamageHero2", 10);
  EXPECT_FALSE(Sub_DataHero::UpDamage(0));
  EXPECT_EQ(Data_Hero2().GetNumberToUpDate(), 5);

  // The pool never goes below 0.
  EXPECT_FALSE(Data_MapExpStar::AddExp(-21));
  EXPECT_EQ(Data_MapExpStar::GetExp(), 20);
}

}  // namespace
