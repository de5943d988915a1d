// The enemy lane walk in a battle: whole lane points per frame scaled by the game speed, the zones
// (tunnel, heart loss, fast, slow), the start stretch, the end of the lane with and without a
// callback, the freeze at the end of a battle and start indices past a lane's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "battle/end/end_game.h"
#include "enemies/sub_enemy.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;

std::string ZoneRoad(const std::string& flag) {
  return R"({"kind":"land","points":[{"x":-10,"y":0},{"x":-8,"y":0,)" + flag + R"(},{"x":-6,"y":0,)" + flag +
         R"(},{"x":10,"y":0}]})";
}

class LaneWalkTest : public RoadFixture {
 protected:
  // An enemy already past the start stretch (no marker, no hold), at lane point `index`.
  GameObject* Walker(int index, int id = 111) {
    GameObject* e = Spawn(id, index, Lane(TypeRoadDraw::land));
    RunFrames(1);
    return e;
  }
  // Lane points walked over `frames` frames.
  int Walked(GameObject* e, int frames) {
    const int from = Index(e);
    RunFrames(frames);
    return Index(e) - from;
  }
};

TEST_F(LaneWalkTest, AStepIsTheSpeedTimesTheGameSpeedCutToWholePoints) {
  StartOnRoads(StraightRoad(-10, 10));
  struct Case {
    int speed;
    float gameSpeed;
    int perFrame;
  };
  for (const Case& c : {Case{7, 1, 7}, Case{7, 2, 14}, Case{7, 0.2f, 1}, Case{2, 0.2f, 0}, Case{7, 0, 0}}) {
    GameObject* e = Walker(600);
    Data(e)->SetSpeedMove(c.speed);
    Time::timeScale = c.gameSpeed;
    RunFrames(1);  // the step of the speed set before
    EXPECT_EQ(Walked(e, 10), 10 * c.perFrame) << c.speed << " at " << c.gameSpeed;
    Time::timeScale = 1;
    e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  }
}

TEST_F(LaneWalkTest, ZoneTestCountsTheFirstZonesStartAndLaterZonesFromAfterTheirStart) {
  const std::vector<int> tunnel{100, 200, 300, 400};
  for (int inside : {100, 150, 200, 301, 400}) EXPECT_TRUE(Enemy_Move_Parent::IsCheckIndexPosWithLis(tunnel, inside)) << inside;
  for (int outside : {99, 201, 300, 401}) EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis(tunnel, outside)) << outside;
  EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis({5}, 5));
  EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis({}, 5));
}

TEST_F(LaneWalkTest, InASlowZoneAStandingEnemyStepsBackUntilItLeaves) {
  StartOnRoads(ZoneRoad(R"("typePointMove":"MoveSlow")"));
  const auto& slow = *Lane(TypeRoadDraw::land)->lisIndexMoveSlow;
  ASSERT_EQ(slow.size(), 2u);
  GameObject* e = Walker(slow[0] + 5);
  Data(e)->SetSpeedMove(0);
  Time::timeScale = 1;
  RunFrames(20);
  EXPECT_EQ(Index(e), slow[0] - 1);
  RunFrames(10);
  EXPECT_EQ(Index(e), slow[0] - 1);
}

TEST_F(LaneWalkTest, AFastZoneAddsTwoPointsPerFrame) {
  StartOnRoads(ZoneRoad(R"("typePointMove":"MoveFast")"));
  const auto& fast = *Lane(TypeRoadDraw::land)->lisIndexMoveFast;
  GameObject* e = Walker(fast[0] + 10);
  Time::timeScale = 1;
  EXPECT_EQ(Walked(e, 10), 10 * (10 + 2));
}

TEST_F(LaneWalkTest, TunnelsAndTheStartStretchHideTheEnemyFromTargets) {
  StartOnRoads(ZoneRoad(R"("isPosTunnel":true)"));
  const auto& tunnel = *Lane(TypeRoadDraw::land)->lisIndexTunnel;
  GameObject* early = Walker(600);
  EXPECT_FALSE(early->GetComponent<Sub_Enemy>()->GetIsInTunnel());  // targetable from its first step
  GameObject* inTunnel = Walker(tunnel[0] + 100);
  EXPECT_TRUE(inTunnel->GetComponent<Sub_Enemy>()->GetIsInTunnel());
  Release();
  GameObject* fromStart = Spawn(111, 0, Lane(TypeRoadDraw::land));
  RunUntil([&] { return Data(fromStart)->isMoved; }, 1000);
  EXPECT_TRUE(fromStart->GetComponent<Sub_Enemy>()->GetIsInTunnel());  // the first 500 points
  RunUntil([&] { return Index(fromStart) >= 500; }, 1000);
  EXPECT_FALSE(fromStart->GetComponent<Sub_Enemy>()->GetIsInTunnel());
}

// The cannons' search (by search classes) finds a walking enemy by its terrain's class only, and
// by none while it is in a tunnel or on its start stretch, from the step that takes it there to the
// step that takes it out; every other query still finds it.
TEST_F(LaneWalkTest, EnemiesInATunnelOrOnTheStartStretchAreLeftOutOfTheCannonsSearch) {
  StartOnRoads(ZoneRoad(R"("isPosTunnel":true)"));
  const auto& tunnel = *Lane(TypeRoadDraw::land)->lisIndexTunnel;
  const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  // The search classes that find the (land) enemy's body around it, out of land, sea + fly and
  // every class, as bits 1, 2 and 4; and whether a query of no classes finds it.
  const auto found = [&](GameObject* e) {
    const engine::Vector2 at(e->transform.Position());
    const auto has = [&](std::uint8_t classes) {
      const auto l = engine::Physics2D::OverlapCircleAllOrWider(at, 0.2f, 3, mask, classes);
      return std::any_of(l.begin(), l.end(), [e](engine::Collider2D* c) { return c->gameObject == e; });
    };
    const bool plain = std::ranges::any_of(engine::Physics2D::OverlapCircleAll(at, 0.2f, mask),
                                           [e](engine::Collider2D* c) { return c->gameObject == e; });
    return std::pair{(has(1) ? 1 : 0) | (has(6) ? 2 : 0) | (has(engine::Physics2D::kEveryClass) ? 4 : 0), plain};
  };
  const std::pair kSeen{1 | 4, true}, kLeftOut{0, true};
  GameObject* early = Walker(600);
  EXPECT_EQ(found(early), kSeen);
  GameObject* inTunnel = Walker(tunnel[0] + 100);
  EXPECT_EQ(found(inTunnel), kLeftOut);
  RunUntil([&] { return Index(inTunnel) > tunnel[1]; }, 1000);
  EXPECT_EQ(found(inTunnel), kSeen);
  Release();
  GameObject* fromStart = Spawn(111, 0, Lane(TypeRoadDraw::land));
  RunUntil([&] { return Data(fromStart)->isMoved; }, 1000);
  EXPECT_EQ(found(fromStart), kLeftOut);
  RunUntil([&] { return Index(fromStart) >= 500; }, 1000);
  EXPECT_EQ(found(fromStart), kSeen);
  // Back in its pool and called again: left out again from its first step on the start stretch.
  fromStart->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  RunFrames(60);
  GameObject* again = Spawn(111, 0, Lane(TypeRoadDraw::land));
  RunUntil([&] { return Data(again)->isMoved; }, 1000);
  EXPECT_EQ(found(again), kLeftOut);
}

TEST_F(LaneWalkTest, AHeartLossZoneTakesHalfAHitPointPerStep) {
  StartOnRoads(ZoneRoad(R"("isMinusHeart":true)"));
  const auto& zone = *Lane(TypeRoadDraw::land)->lisIndexMinusHeart;
  GameObject* e = Walker(zone[0] + 10);
  const float before = Data(e)->heart;
  RunFrames(10);
  EXPECT_FLOAT_EQ(Data(e)->heart, before - 10 * 0.5f);
}

TEST_F(LaneWalkTest, AtTheEndTheEnemyCostsAHeartAndTheEndHandlersStillRun) {
  StartOnRoads(StraightRoad(-10, 10));
  GameObject* e = Walker(600);
  const int count = Lane(TypeRoadDraw::land)->PointCount();
  int ended = 0;
  bool offWhenEnded = false;
  Mover(e)->onMoveEnd.Add(nullptr, [&] {
    ++ended;
    offWhenEnded = !e->activeSelf();
  });
  const int hearts = Sub_GamePlay::GetHeartStatic();
  Mover(e)->StartMoveByList(Lane(TypeRoadDraw::land), count - 25, nullptr);
  RunFrames(5);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(offWhenEnded);  // the death switched it off first
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts - 1);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
}

TEST_F(LaneWalkTest, WithACallbackTheEndCostsNoHeart) {
  StartOnRoads(StraightRoad(-10, 10));
  GameObject* e = Walker(600);
  int called = 0, ended = 0;
  Mover(e)->onMoveEnd.Add(nullptr, [&] { ++ended; });
  const int hearts = Sub_GamePlay::GetHeartStatic();
  Mover(e)->StartMoveByList(Lane(TypeRoadDraw::land), Lane(TypeRoadDraw::land)->PointCount() - 25, [&] { ++called; });
  RunFrames(5);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts);
  EXPECT_TRUE(e->activeSelf());
}

TEST_F(LaneWalkTest, AStartPastTheLanesEndIsClampedToItsLastPoint) {
  StartOnRoads(StraightRoad(-10, 10));
  const int hearts = Sub_GamePlay::GetHeartStatic();
  GameObject* e = Spawn(111, 999999, Lane(TypeRoadDraw::land));
  EXPECT_EQ(e->transform.Position(), Lane(TypeRoadDraw::land)->lisPosToMove->Back());
  RunFrames(2);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts - 1);
}

TEST_F(LaneWalkTest, AfterTheBattleEndsEveryWalkingEnemyFreezes) {
  StartOnRoads(StraightRoad(-10, 10));
  GameObject* e = Walker(600);
  EndGame::isEndGame = true;
  RunFrames(1);
  EXPECT_EQ(Walked(e, 20), 0);
  EXPECT_TRUE(e->activeSelf());
}

TEST_F(LaneWalkTest, ASeaEnemyOnAMapWithoutSeaRoadsLeavesWithoutAHeart) {
  StartOnRoads(StraightRoad(-10, 10));
  CaptureLog();
  const int hearts = Sub_GamePlay::GetHeartStatic();
  GameObject* e = Spawn(221);
  RunFrames(2);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
  EXPECT_EQ(LogCount("BUG intityPathMove = null"), 1);
  EXPECT_TRUE(Spawner()->lisEnemySeaOn[0].lisNumberEnemy.empty());
}

}  // namespace
