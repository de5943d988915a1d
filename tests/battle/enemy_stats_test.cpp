// The enemy stats table, the hit points an enemy appears with, and its run-time data.
#include <gtest/gtest.h>

#include "battle/sub_game_play.h"
#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "enemies/sub_enemy.h"
#include "scenes/battle_builders.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Looks enemies up by id in the static table, then spawns enemies from their templates and drives
// the run-time component that carries hit points, damage and speed. The lookup also depends on the
// current map, and the starting hit points on the mode, map and difficulty as well. Those are
// shared statics, so a test sets them before the call that reads them. Spawned enemies get no
// mover, so the last test sees what the adapter answers on its own.
class EnemyStatsTest : public BattleFixture {
 protected:
  // An enemy object from its template, woken and idle.
  static engine::GameObject* MakeEnemy(int id) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::EnemyPrefabName(id));
    return o;
  }
};

TEST_F(EnemyStatsTest, TableRows) {
  struct Case {
    int id, money;
    float hp, damage;
    int speed;
    bool land, sea, fly;
  };
  // The leading digits give the terrain: 11 is land, 22 sea and 33 air, and the rest is the kind,
  // so 1116 is land kind 16 and 3310 is flying kind 10.
  const Case cases[] = {
      {111, 2, 1880, 0, 10, true, false, false},       {1116, 68, 1408000, 6, 3, true, false, false},
      {1123, 8, 50000, 500, 10, true, false, false},   {1130, 288, 1000000, 10, 8, true, false, false},
      {1133, 68, 22000000, 1300, 5, true, false, false}, {221, 4, 13200, 0, 5, false, true, false},
      {224, 50, 512600, 6, 5, false, true, false},     {229, 15, 143000, 10, 7, false, true, false},
      {331, 5, 12100, 0, 11, false, false, true},      {3310, 86, 9900000, 200, 1, false, false, true},
      {3311, 68, 2090000, 5, 3, false, false, true},
  };
  for (const Case& c : cases) {
    IntityEnemy row = Data_Enemy_Save::GetIntityEnemy(c.id);
    EXPECT_EQ(row.moneyWhenDie, c.money) << c.id;
    EXPECT_EQ(row.hp, c.hp) << c.id;
    EXPECT_EQ(row.damage, c.damage) << c.id;
    EXPECT_EQ(row.speedMove, c.speed) << c.id;
    EXPECT_EQ(row.typeTerrain.isLand, c.land) << c.id;
    EXPECT_EQ(row.typeTerrain.isSea, c.sea) << c.id;
    EXPECT_EQ(row.typeTerrain.isFly, c.fly) << c.id;
    EXPECT_TRUE(row.name.empty() && row.infor.empty());
  }
  // The total fits land kinds 1 to 33, sea kinds 1 to 9 and flying kinds 1 to 11: 33 + 9 + 11 =
  // 53. Adding or removing an enemy must change this number.
  EXPECT_EQ(scenes::EnemyIdsOfTerrain(11).size() + scenes::EnemyIdsOfTerrain(22).size() +
                scenes::EnemyIdsOfTerrain(33).size(),
            53u);
}

TEST_F(EnemyStatsTest, MapDependentRowsReadTheMapAtTheCall) {
  struct Case {
    int map;
    float hp1119, hp1120;
    int speed1120;
  };
  // The map changes between lookups in one run, so a row cached at the first call would fail here:
  // 1119 doubles from 1234000 to 2468000 between maps 3 and 4, while 1120 has already slowed from
  // 3 to 2 by map 3.
  for (const Case& c : {Case{1, 1234000, 1400000, 3}, Case{3, 1234000, 1400000, 2}, Case{4, 2468000, 2000000, 2}}) {
    Data_MapExpStar::mapCurrent = c.map;
    EXPECT_EQ(Data_Enemy_Save::GetIntityEnemy(1119).hp, c.hp1119) << c.map;
    EXPECT_EQ(Data_Enemy_Save::GetIntityEnemy(1120).hp, c.hp1120) << c.map;
    EXPECT_EQ(Data_Enemy_Save::GetIntityEnemy(1120).speedMove, c.speed1120) << c.map;
  }
}

TEST_F(EnemyStatsTest, UnknownIdsGiveAnEmptyRow) {
  // Mostly ids just outside the valid ranges, such as 1134 after the last land kind 1133, plus
  // malformed ones: too short, negative, or with a zero before the kind. A lookup still returns a
  // row, with zeros and no terrain.
  for (int id : {110, 120, 1109, 1134, 230, 330, 3312, 5, -111, 1101}) {
    IntityEnemy row = Data_Enemy_Save::GetIntityEnemy(id);
    EXPECT_FALSE(Data_Enemy_Save::IsEnemyIdKnown(id)) << id;
    EXPECT_EQ(row.moneyWhenDie, 0) << id;
    EXPECT_EQ(row.hp, 0) << id;
    EXPECT_EQ(row.speedMove, 0) << id;
    EXPECT_FALSE(row.typeTerrain.isLand || row.typeTerrain.isSea || row.typeTerrain.isFly) << id;
  }
}

TEST_F(EnemyStatsTest, HitPointsOnAppearingFollowMapDifficultyAndMode) {
  struct Case {
    int mode, map, difficulty, id;
    float heart;
  };
  // Worked out: 1880 × 1.05 × 0.2 = 394.8, 1880 × 3.3 × 1.5 = 9306, and 13200 × 0.3 = 3960. The
  // mode 2 case has map 9 and difficulty 3, yet neither adds a factor.
  const Case cases[] = {{0, 3, 1, 111, 1880 * 1.05f * 0.2f},
                        {0, 50, 3, 111, 1880 * (3.3f * 1.5f)},
                        {2, 9, 3, 221, 13200 * 0.3f}};
  for (const Case& c : cases) {
    Sub_ChooseMode::modeIndex = c.mode;
    Data_MapExpStar::mapCurrent = c.map;
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    auto* o = MakeEnemy(c.id);
    auto* data = o->GetComponent<Enemy_Data_InObj>();
    data->SetHeartDefault();
    EXPECT_FLOAT_EQ(data->heart, c.heart) << c.id << " on map " << c.map;
    EXPECT_EQ(data->heartDefault, data->heart);
  }
}

TEST_F(EnemyStatsTest, CheckedHeartChangeClampsAndCallsBack) {
  auto* data = MakeEnemy(112)->GetComponent<Enemy_Data_InObj>();
  int calls = 0;
  data->heartDefault = 100;
  data->heart = 50;
  data->CallBackWhenHeartChange = [&] { ++calls; };
  // 50 + 80 = 130 is cut to the full 100, so the next loss leaves 100 - 99 = 1, the value that
  // counts as dead.
  data->AddHeart(80);
  EXPECT_EQ(data->heart, 100);  // never above full
  data->AddHeart(-99);
  EXPECT_EQ(data->heart, 0);  // a result of exactly 1 becomes 0
  EXPECT_EQ(calls, 2);
  // The unchecked change skips both the clamp and the callback, so the heart may go below zero and
  // the count stays at 2.
  data->AddHeartNotCheck(-5);
  EXPECT_EQ(data->heart, -5);
  EXPECT_EQ(calls, 2);
}

TEST_F(EnemyStatsTest, Boss1130IsHurtOnlyWhenItsControlAllowsAndNeverToZero) {
  auto* o = MakeEnemy(1130);
  auto* data = o->GetComponent<Enemy_Data_InObj>();
  data->heartDefault = data->heart = 1000000;
  data->AddHeart(-500);
  EXPECT_EQ(data->heart, 1000000);
  o->GetComponent<EBoss1130_Control>()->isOkMinusHeart = true;
  // The loss is five times the full heart, yet 1000 remain, so damage through AddHeart alone can't
  // finish this boss.
  data->AddHeart(-5000000);
  EXPECT_FLOAT_EQ(data->heart, 1000);
}

TEST_F(EnemyStatsTest, DamageAndSpeedChangers) {
  auto* data = MakeEnemy(1116)->GetComponent<Enemy_Data_InObj>();
  EXPECT_EQ(data->GetDamage(), 6);
  data->SetDamageDefault(0);
  EXPECT_EQ(data->GetDamage(), 6);  // not above 0: the row's again
  data->AddDamage(4);
  EXPECT_EQ(data->GetDamage(), 10);

  auto* soldier = MakeEnemy(118)->GetComponent<Enemy_Data_InObj>();  // speed 7
  soldier->SetSpeedMoveDefaultWhenAwake();
  // 7 - 20 would be -13, but slowing stops at 0.
  soldier->AddSpeedMoveToSlow(-20);
  EXPECT_EQ(soldier->speedMove, 0);
  // Back to 7 first; without this the next change would start from 0 and give -20 instead of -13.
  // AddSpeedMove has no floor at 0.
  soldier->SetSpeedMoveReturnDefault();
  soldier->AddSpeedMove(-20);
  EXPECT_EQ(soldier->speedMove, -13);
  EXPECT_TRUE(soldier->isSpeedMoveNegative());
}

TEST_F(EnemyStatsTest, RowIsKeptAcrossAppearancesAndTwoLookupsAreIndependent) {
  IntityEnemy a = Data_Enemy_Save::GetIntityEnemy(221);
  // Changing one result must not reach the table, or every later enemy of that id would inherit
  // the edit.
  a.hp = 1;
  a.typeTerrain.isLand = true;
  IntityEnemy b = Data_Enemy_Save::GetIntityEnemy(221);
  EXPECT_EQ(b.hp, 13200);
  EXPECT_FALSE(b.typeTerrain.isLand);
}

TEST_F(EnemyStatsTest, AdapterAnswersWithoutAMover) {
  auto* o = MakeEnemy(221);
  auto* adapter = o->GetComponent<Sub_Enemy>();
  EXPECT_FALSE(adapter->GetIsInTunnel());
  // A position away from the origin shows that the next-move query falls back to the enemy's own
  // place and not to a zero vector.
  o->transform.SetPosition({2, 3, 0});
  engine::Vector3 p = adapter->GetPos(TypeGetPos::posMoveNext, nullptr);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 3);
  EXPECT_TRUE(adapter->GetTypeTerrain().isSea);
  EXPECT_EQ(adapter->GetIDEnemy(), 221);
  EXPECT_EQ(adapter->GetDistanWithExit(), 0);
}

}  // namespace
