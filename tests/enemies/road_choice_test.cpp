// Road choice by terrain in a battle: the per-wave windows of the land, sea and air movers, map 1,
// the first wave, the late-battle rule, fixed roads, the castle-defense reset and the per-battle
// reset of the windows.
#include <gtest/gtest.h>

#include <set>

#include "enemies/enemy_terrain_move.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;

class RoadChoiceTest : public RoadFixture {
 protected:
  // `n` straight roads of the kind, one above the other.
  static std::string Roads(int n, const std::string& kind = "land", float y0 = -4) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + StraightRoad(-10, 10, y0 + static_cast<float>(i), kind);
    return s;
  }
  // The roads walked by `n` new enemies of the id.
  std::set<int> RoadsOf(int id, int n) {
    std::set<int> roads;
    for (int i = 0; i < n; ++i) {
      GameObject* e = Spawn(id);
      roads.insert(Data(e)->GetIntityPath()->indexRoad);
      e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
    }
    return roads;
  }
  // The wave start as the schedule runs it: the wave counter, then the hub's new-wave event.
  static void NewWave(int wave) {
    Spawner()->waveCurrent = wave;
    Sub_GamePlay::WhenNewWaveStatic(wave);
  }
};

TEST_F(RoadChoiceTest, OnMapOneEveryLandEnemyWalksRoadZeroUntilTheNextWave) {
  StartOnRoads(Roads(4), 0, 1);
  EXPECT_EQ(RoadsOf(111, 12), std::set<int>{0});
}

TEST_F(RoadChoiceTest, InTheFirstWaveEveryLandEnemyTakesTheFirstOnesRoad) {
  StartOnRoads(Roads(5));
  EXPECT_EQ(RoadsOf(111, 12).size(), 1u);
}

TEST_F(RoadChoiceTest, WithTwoLandRoadsWavesOneAndTwoTakeRoadOne) {
  StartOnRoads(Roads(2));
  RoadsOf(111, 1);  // the first enemy draws and subscribes the reset
  for (int wave : {1, 2}) {
    NewWave(wave);
    EXPECT_EQ(RoadsOf(111, 10), std::set<int>{1}) << wave;
  }
}

TEST_F(RoadChoiceTest, LateWavesWidenTheLandWindow) {
  StartOnRoads(Roads(6));
  RoadsOf(111, 1);
  NewWave(9);
  const RoadChoiceState& s = Enemy_Land_Move::state;
  const int width = s.indexRoadRdMax - s.indexRoadRdMin;
  EXPECT_TRUE(width == 3 || width == 4) << width;
  EXPECT_GE(s.indexRoadRdMax, width);
  EXPECT_LE(s.indexRoadRdMax, 6);
  EXPECT_EQ(s.roadIndex, -1);
  for (int r : RoadsOf(111, 20)) {
    EXPECT_GE(r, s.indexRoadRdMin);
    EXPECT_LT(r, s.indexRoadRdMax);
  }
}

TEST_F(RoadChoiceTest, BeforeTheFirstResetSeaAndAirEnemiesAllTakeRoadZero) {
  StartOnRoads(Roads(3, "sea") + "," + Roads(3, "sky", 1));
  Control()->waveMax = 10;  // early in the battle: the given road is kept
  EXPECT_EQ(RoadsOf(221, 10), std::set<int>{0});
  EXPECT_EQ(RoadsOf(331, 10), std::set<int>{0});
}

TEST_F(RoadChoiceTest, LateInTheBattleAirEnemiesTakeAnyRoad) {
  StartOnRoads(Roads(4, "sky"));
  Control()->waveMax = 10;
  GameObject* plane = Spawn(331);
  auto roadWalked = [&](int wave) {
    Spawner()->waveCurrent = wave;
    std::set<int> roads;
    for (int i = 0; i < 30; ++i) {
      Mover(plane)->MoveWithRoadIndex(3, 0, 0.25f);
      roads.insert(Data(plane)->GetIntityPath()->indexRoad);
    }
    return roads;
  };
  EXPECT_EQ(roadWalked(1), std::set<int>{3});  // wave 1 < trunc(10 x 0.25)
  EXPECT_GT(roadWalked(2).size(), 1u);
}

TEST_F(RoadChoiceTest, AFixedRoadAndAGivenLaneKeepTheirRoad) {
  StartOnRoads(Roads(4), 3);
  Control()->waveMax = 20;
  GameObject* fixed = Spawn(111);
  auto* land = fixed->GetComponent<Enemy_Land_Move>();
  land->indexRoadFix = 2;
  for (int i = 0; i < 5; ++i) {
    land->StartMove(0, nullptr, false);
    EXPECT_EQ(Data(fixed)->GetIntityPath()->indexRoad, 2);
  }
  land->indexRoadFix = -1;
  for (int i = 0; i < 5; ++i) {
    land->StartMove(0, Lane(TypeRoadDraw::land, 3, 0), false);
    EXPECT_EQ(Data(fixed)->GetIntityPath()->indexRoad, 3);
  }
}

TEST_F(RoadChoiceTest, InCastleDefenseEveryResetOpensAllRoads) {
  StartOnRoads(Roads(4), 0, 1, 2);
  RoadsOf(111, 1);
  NewWave(1);
  EXPECT_EQ(Enemy_Land_Move::state.indexRoadRdMin, 0);
  EXPECT_EQ(Enemy_Land_Move::state.indexRoadRdMax, 4);
}

TEST_F(RoadChoiceTest, EachBattleCountsTheRoadsOfItsOwnMap) {
  StartOnRoads(Roads(2));
  RoadsOf(111, 1);
  EXPECT_EQ(Enemy_Land_Move::state.indexRoadMax, 2);
  StartOnRoads(Roads(5));
  EXPECT_EQ(Enemy_Land_Move::state.indexRoadMax, -1);
  RoadsOf(111, 1);
  EXPECT_EQ(Enemy_Land_Move::state.indexRoadMax, 5);
}

}  // namespace
