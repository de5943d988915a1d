// Roads and lanes of real map templates: the lane geometry (spacing, headings, loops, alarm), the
// special zones, the fan of lane copies, the road queries and the soldier-drop zones.
#include <gtest/gtest.h>

#include <cmath>

#include "app/geometry/static_function.h"
#include "enemies/soldiers/fly_drop_soldier.h"
#include "engine/physics.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Turns short road descriptions into lanes and checks the points, headings, zones and queries that
// come out. Point and Road write the JSON, StartOnRoads puts it in place of a map and starts a
// battle, and Lane fetches a built lane. Lane points normally lie 0.001 apart, so 1000 indices
// make one unit, and the expected counts and indices follow from that. Lane 0 keeps the given
// control points, and the copies are shifted from it. Later tests cover a scene without lanes,
// lanes put together by hand and the soldier-drop zone. Dist ignores z.
float Dist(const Vector3& a, const Vector3& b) { return (Vector2(a) - Vector2(b)).Magnitude(); }

// The flags are raw JSON members without a leading comma, which is added here only when there are
// some; an empty string leaves a plain point.
std::string Point(float x, float y, const std::string& flags = "") {
  return R"({"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + (flags.empty() ? "" : "," + flags) + "}";
}

// The extra text is also raw JSON and lands beside the kind, so it sets properties of the road and
// not of a point. Callers join several roads with commas themselves.
std::string Road(const std::string& kind, const std::vector<std::string>& points, const std::string& extra = "") {
  std::string s = R"({"kind":")" + kind + R"(",)" + (extra.empty() ? "" : extra + ",") + R"("points":[)";
  for (size_t i = 0; i < points.size(); ++i) s += (i ? "," : "") + points[i];
  return s + "]}";
}

class RoadLanesTest : public RoadFixture {};

TEST_F(RoadLanesTest, AStraightLaneIsEvenlySpacedWithOneHeadingAndAnAlarmBeforeTheEnd) {
  StartOnRoads(StraightRoad(-5, 5));
  auto lane = Lane(TypeRoadDraw::land);
  ASSERT_NE(lane, nullptr);
  const LanePoints& p = *lane->lisPosToMove;
  // 10 units at 0.001 make 10000 steps and so 10001 points; the tolerance of 40 leaves room for
  // the sampling of the curve.
  EXPECT_NEAR(p.Count(), 10001, 40);
  EXPECT_EQ(static_cast<int>(lane->lisAngleInPosMove->size()), p.Count());
  float worst = 0;
  // Checks each step by itself, since a correct total could still hide uneven spacing.
  for (int i = 1; i < p.Count(); ++i) worst = std::max(worst, std::fabs(Dist(p[i], p[i - 1]) - 0.001f));
  EXPECT_LT(worst, 2e-5f);
  for (float a : *lane->lisAngleInPosMove) ASSERT_EQ(a, 0.f);
  // The alarm starts at the last point at least 1.8 before the end.
  EXPECT_GE(Dist(p[lane->indexAlarm], p.Back()), 1.8f);
  // Together with the check above, this pins the index to one place: 1.8 units are about 1800
  // points, so it lies near 8200 of 10001.
  EXPECT_LT(Dist(p[lane->indexAlarm + 1], p.Back()), 1.8f);
  EXPECT_EQ(p[0], Vector3(-5, 0, 0));
}

TEST_F(RoadLanesTest, HeadingsOnAnAxisAfterATurnAreComputed) {
  // All points on the x axis: out to x = 5 and back. Every heading lies exactly on the axis, and
  // the way back faces back instead of keeping the heading from before the turn.
  StartOnRoads(Road("land", {Point(-5, 0), Point(5, 0), Point(0, 0)}));
  const auto& a = *Lane(TypeRoadDraw::land)->lisAngleInPosMove;
  EXPECT_EQ(a.front(), 0.f);
  EXPECT_EQ(a.back(), 180.f);
  // The comparison is exact on purpose: a heading slightly off the axis, such as 179.9, would
  // fail.
  for (float h : a) ASSERT_TRUE(h == 0.f || h == 180.f) << h;
}

TEST_F(RoadLanesTest, ALaneEndingOnItsFirstPointIsALoopAndAShortLaneAlarmsAtOnce) {
  // As a loop the curve leaves its first point toward the next-to-last one's opposite: downward.
  StartOnRoads(Road("land", {Point(0, 0), Point(4, 0), Point(4, 4), Point(0, 0)}) + "," +
               Road("land", {Point(0, 3), Point(1, 3)}));
  // The neighbours of the shared point are (4, 4) before it and (4, 0) after it; the direction
  // from one to the other is (0, −4), or −90 degrees. The limit of −45 leaves room for the sampled
  // first step.
  EXPECT_LT(Lane(TypeRoadDraw::land, 0)->lisAngleInPosMove->front(), -45.f);
  // The second road is only 1 unit long, so no point lies 1.8 before its end and the alarm falls
  // back to the first index.
  EXPECT_EQ(Lane(TypeRoadDraw::land, 1)->indexAlarm, 0);
}

TEST_F(RoadLanesTest, ZonesArePairsOfIndicesJustBeforeTheirControlPoints) {
  StartOnRoads(Road("land", {Point(-8, 0), Point(-6, 0, R"("isPosTunnel":true)"), Point(-4, 0, R"("isPosTunnel":true)"),
                             Point(-2, 0, R"("isMinusHeart":true)"), Point(0, 0, R"("isMinusHeart":true)"),
                             Point(2, 0, R"("typePointMove":"MoveFast")"), Point(4, 0, R"("typePointMove":"MoveFast")"),
                             Point(5, 0, R"("typePointMove":"MoveSlow")"), Point(6, 0, R"("typePointMove":"MoveSlow")"),
                             Point(7, 0, R"("typePointMove":"MoveSlow")"), Point(8, 0)}));
  auto lane = Lane(TypeRoadDraw::land);
  const LanePoints& p = *lane->lisPosToMove;
  struct Case {
    const std::vector<int>* list;
    float x0, x1;
  };
  for (const Case& c : {Case{lane->lisIndexTunnel.get(), -6, -4}, Case{lane->lisIndexMinusHeart.get(), -2, 0},
                        Case{lane->lisIndexMoveFast.get(), 2, 4}}) {
    // Two flagged points give one start and one end index. The tunnel points at −6 and −4 are met
    // near x = −6.1 and −4.1, about indices 1900 and 3900 on a lane starting at −8.
    ASSERT_EQ(c.list->size(), 2u);
    // The first lane point within 0.1 of the control point, about 0.1 before it.
    EXPECT_NEAR(p[(*c.list)[0]].x, c.x0 - 0.1f, 0.002f);
    EXPECT_NEAR(p[(*c.list)[1]].x, c.x1 - 0.1f, 0.002f);
  }
  EXPECT_TRUE(lane->lisIndexMoveSlow->empty());  // three slow points: no slow zone at all
}

TEST_F(RoadLanesTest, EveryRoadFansIntoTwentyOneLanesButASeaDropRoadStaysOne) {
  // One road of each kind with 20 copies asked for, so a fanned road has lane 0 plus 20, which is
  // 21.
  StartOnRoads(StraightRoad(-5, 5, 1) + "," + StraightRoad(-5, 5, 3, "sky") + "," + StraightRoad(-5, 5, -3, "sea") + "," +
                   StraightRoad(-5, 5, -1, "seaDropSoldier2") + "," + StraightRoad(-5, 5, 2, "landDropSoldier2") + "," +
                   StraightRoad(-5, 5, 4, "flyDropSoldier"),
               20);
  RoundController* rc = Roads();
  for (TypeRoadDraw t : {TypeRoadDraw::land, TypeRoadDraw::sky, TypeRoadDraw::sea, TypeRoadDraw::landDropSoldier2,
                         TypeRoadDraw::flyDropSoldier}) {
    ASSERT_EQ(rc->GetLisRoad(t).size(), 1u) << TypeRoadDrawName(t);
    EXPECT_EQ(rc->GetLisRoad(t)[0].lisDrawPathChil.size(), 21u) << TypeRoadDrawName(t);
  }
  ASSERT_EQ(rc->lisRoadSeaDropSoldier2.size(), 1u);
  EXPECT_EQ(rc->lisRoadSeaDropSoldier2[0].lisDrawPathChil.size(), 1u);
  // Copies start where lane 0 starts and stay within withOfLane of its control points.
  const auto& lanes = rc->lisRoadLand[0].lisDrawPathChil;
  const std::vector<Vector3> lane0 = lanes[0]->ControlPoints();
  // Copies identical to lane 0 would pass the limits below, so at least one point has to differ.
  bool anyMoved = false;
  for (size_t l = 1; l < lanes.size(); ++l) {
    const std::vector<Vector3> copy = lanes[l]->ControlPoints();
    ASSERT_EQ(copy.size(), lane0.size());
    EXPECT_EQ(copy[0], lane0[0]);
    for (size_t i = 1; i < copy.size(); ++i) {
      EXPECT_LE(std::fabs(copy[i].x - lane0[i].x), 0.44f + 1e-5f);
      EXPECT_LE(std::fabs(copy[i].y - lane0[i].y), 0.44f + 1e-5f);
      anyMoved = anyMoved || !(copy[i] == lane0[i]);
    }
    // Spawn points belong to lane 0 alone; listed on the copies too, they would be collected once
    // per lane.
    EXPECT_TRUE(lanes[l]->lisPosAppearEnemyInMapScript->empty());
  }
  EXPECT_TRUE(anyMoved);
  // The controller's objects are hidden: from now on the roads are data.
  EXPECT_FALSE(rc->gameObject->activeSelf());
}

TEST_F(RoadLanesTest, ALaneWidthOfZeroIsRaisedToTwoHundredths) {
  // The map is written out here because StartOnRoads has no parameter for the lane width.
  UseAssets({{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":20,"withOfLane":0},"roads":[)" +
                                        StraightRoad(-5, 5) + "]}"},
             {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
  StartBattle(2);
  EXPECT_FLOAT_EQ(Roads()->withOfLane, 0.02f);
  const auto& lanes = Roads()->lisRoadLand[0].lisDrawPathChil;
  // The road runs along y = 0, so the y of a copy's end point is its whole sideways shift.
  for (const auto& l : lanes) EXPECT_LE(std::fabs(l->ControlPoints()[1].y), 0.02f + 1e-6f);
}

TEST_F(RoadLanesTest, RoadQueriesResolveRoadsAndLanes) {
  StartOnRoads(StraightRoad(-5, 5, -2) + "," + StraightRoad(-5, 5, 0) + "," + StraightRoad(-5, 5, 2), 3);
  // A road index out of range takes a random road, and the view records the road really used.
  for (int i = 0; i < 20; ++i) {
    // Only roads 0 to 2 exist. The recorded index has to be the road drawn, not the 7 that was
    // asked for, or it would not match the points.
    auto view = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 7, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->indexRoad, 0);
    ASSERT_LT(view->indexRoad, 3);
    // Compares the pointers, not the contents: the view shares the lane's own point list.
    EXPECT_EQ(view->lisPosToMove, Roads()->lisRoadLand[static_cast<size_t>(view->indexRoad)].lisDrawPathChil[0]->lisPosToMove);
  }
  const auto& road1 = Roads()->lisRoadLand[1].lisDrawPathChil;
  // With 3 copies the lanes run from 0 to 3. A lane out of range is moved to the nearest end, so
  // −5 gives lane 0 and 99 gives lane 3.
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 1, -5)->lisPosToMove, road1[0]->lisPosToMove);
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 1, 99)->lisPosToMove, road1[3]->lisPosToMove);
  bool sawOtherLane = false;
  // −1 is the exception among the negative numbers and asks for a random lane. Thirty draws make
  // it practically impossible to meet lane 0 every time.
  for (int i = 0; i < 30; ++i)
    sawOtherLane |= RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 1, -1)->lisPosToMove != road1[0]->lisPosToMove;
  EXPECT_TRUE(sawOtherLane);
  // The random fallback needs a road to choose from; a kind without roads answers null.
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea, 0, 0), nullptr);
  // The result is the number of roads, one more than the last valid index.
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::land), 3);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::sea), 0);
  EXPECT_EQ(RoundController::GetIntityPathRoadLandNormal(2)->indexRoad, 2);
  // Unlike the general query, this one does not replace a bad road index with a random road.
  EXPECT_EQ(RoundController::GetIntityPathRoadLandNormal(5), nullptr);
}

TEST_F(RoadLanesTest, PermissionsOfLaneZeroFilterTheRoadsOfAnEnemyClass) {
  // Road 0 bars bosses, road 1 is open to both classes and road 2 bars normal enemies. In the flag
  // pairs below, normal comes first and boss second.
  StartOnRoads(Road("land", {Point(-5, -2), Point(5, -2)}, R"("isEnemyBoss":false)") + "," +
               StraightRoad(-5, 5, 0) + "," + Road("land", {Point(-5, 2), Point(5, 2)}, R"("isEnemyNormal":false)"));
  const TypeLevelEnemyToCheckRoadMove boss{false, true}, normal{true, false}, both{true, true}, neither{false, false};
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, boss), 2);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, normal), 2);
  // One matching class is enough for a road to count. If both were required, only road 1 would
  // remain.
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, both), 3);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, neither), 0);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::sky, both), 0);
  // With no road to choose from the answer is still 0, so callers have to check the count to tell
  // this from road 0.
  EXPECT_EQ(RoundController::GetIndexRoadRandom(TypeRoadDraw::sky, both), 0);
  for (int i = 0; i < 30; ++i) {
    const int b = RoundController::GetIndexRoadRandom(TypeRoadDraw::land, boss);
    EXPECT_TRUE(b == 1 || b == 2) << b;
    const int n = RoundController::GetIndexRoadRandom(TypeRoadDraw::land, normal);
    EXPECT_TRUE(n == 0 || n == 1) << n;
  }
}

TEST_F(RoadLanesTest, SpawnPointsAreCollectedByClassFromLaneZero) {
  // Two copies make three lanes per road, yet three points are expected in all and not nine,
  // because only lane 0 is read.
  StartOnRoads(Road("land", {Point(-5, 0), Point(0, 0, R"("isPosAppearEnemy":true)"), Point(5, 0)}) + "," +
                   Road("sea", {Point(-5, -3), Point(1, -3, R"("isPosAppearEnemy":true)"), Point(5, -3)}) + "," +
                   Road("land", {Point(-5, 2), Point(2, 2, R"("isPosAppearEnemy":true)"), Point(5, 2)}),
               2);
  const auto* all = RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInAllRoad);
  ASSERT_NE(all, nullptr);
  // A repeated query returns the same list object, so pointers to it stay comparable.
  EXPECT_EQ(all, RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInAllRoad));
  ASSERT_EQ(all->size(), 3u);  // land roads first, then sea
  EXPECT_EQ((*all)[1]->indexRoad, 1);
  EXPECT_EQ((*all)[2]->typeRoadDraw, TypeRoadDraw::sea);
  const PosAppearEnemyInMap* first = (*all)[0].Get();
  auto lane = Lane(TypeRoadDraw::land, 0);
  // The control point at x = 0 is met 0.1 early, 4.9 units from the start, so the index is about
  // 4900.
  EXPECT_NEAR((*lane->lisPosToMove)[first->indexInLisToMove].x, -0.1f, 0.002f);
  EXPECT_EQ(RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInRoadLand)->size(), 2u);
  // A class without spawn points answers null and not an empty list, so callers have to test the
  // pointer first.
  EXPECT_EQ(RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInRoadSky), nullptr);
  // The sea has a single point, which makes the random choice certain.
  EXPECT_EQ(RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy::pointInRoadSea), (*all)[2].Get());
}

TEST_F(RoadLanesTest, ASecondControllerBuildsNothingAndNoneAnswersEmpty) {
  StartOnRoads(StraightRoad(-5, 5));
  RoundController* first = Roads();
  // The battle's own controller is already registered, so the one inside this map must neither
  // take its place nor build roads.
  GameObject* other = engine::Prefabs::Instantiate("Map/MapNormal/Map1");
  ASSERT_NE(other, nullptr);
  auto* second = other->GetComponentInChildren<RoundController>(true);
  EXPECT_EQ(Roads(), first);
  EXPECT_TRUE(second->lisRoadLand.empty());
  // Forgets the registered controller, after which the queries have to answer null or 0 without
  // one.
  RoundController::ResetRunState();
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land), nullptr);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, {}), 0);
  EXPECT_EQ(RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInAllRoad), nullptr);
}

TEST_F(RoadLanesTest, OnTheMapScreenTheControllerRegistersAndHidesWithoutLanes) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  GameObject* map = engine::Prefabs::Instantiate("Map/MapNormal/Map1");
  auto* rc = map->GetComponentInChildren<RoundController>(true);
  // Registration does not depend on the scene, but building does, so a registered controller may
  // have no roads at all.
  EXPECT_EQ(Roads(), rc);
  EXPECT_FALSE(rc->gameObject->activeSelf());
  EXPECT_TRUE(rc->lisRoadLand.empty());
}

// A lane made without the template loader, with a spacing of 0 and with isMoveRacing.
TEST_F(RoadLanesTest, AZeroSpacingIsBuiltWithTheDefaultAndRacingLanesSplitEachSegment) {
  auto& w = engine::World::Get();
  w.BeginBatch();
  GameObject* controller = w.CreateObject("Rounds_Controller");
  auto* rc = controller->AddComponent<RoundController>();
  rc->numberPathEachRoad = 0;
  GameObject* parent = w.CreateObject("ParentRoadLand", controller);
  for (int l = 0; l < 2; ++l) {
    GameObject* laneObj = w.CreateObject("Lane" + std::to_string(l), parent);
    auto* lane = laneObj->AddComponent<DrawPath>();
    // Lane 0 asks for a spacing of 0, which could never advance along the curve; lane 1 has the
    // normal spacing and differs by the racing flag.
    lane->smootPoitMove = l == 0 ? 0.f : 0.001f;
    lane->isMoveRacing = l == 1;
    lane->tranPosInRoundParent = w.CreateObject("PosInRound", laneObj);
    for (float x : {-5.f, 5.f}) {
      GameObject* p = w.CreateObject("Pos", lane->tranPosInRoundParent.Get());
      p->transform.localPosition = {x, 0, 0};
      p->AddComponent<PosSpecial>();
    }
  }
  // The roads are checked right after this call with no frame in between, so every field and
  // control point has to be set before the batch ends.
  w.EndBatch();
  ASSERT_EQ(rc->lisRoadLand.size(), 2u);
  // The same count as a lane spaced at 0.001, which shows the value used in place of 0.
  EXPECT_NEAR(rc->lisRoadLand[0].lisDrawPathChil[0]->lisPosToMove->Count(), 10001, 40);
  // 40 curve segments of 0.25 each, each split into about 1000 points.
  EXPECT_NEAR(rc->lisRoadLand[1].lisDrawPathChil[0]->lisPosToMove->Count(), 40000, 100);
}

// A plane for the soldier-drop zones: counts its drops.
class TestPlane : public engine::Component, public IFlyDropSoldier {
 public:
  int drops = 0;
  int index = -1, road = -1;
  bool dropped = false;
  // The plane keeps the dropped flag itself; the zone reads it through IsDroped and clears it
  // through ResetIsDroped.
  void FlyDropSoldier(int i, int r, TypeRoadDraw) override {
    ++drops;
    index = i;
    road = r;
    dropped = true;
  }
  bool IsDroped() override { return dropped; }
  void ResetIsDroped() override { dropped = false; }
};

TEST_F(RoadLanesTest, APlaneDropsOnceInTheInnerCircleAndIsReArmedOutside) {
  StartOnRoads(StraightRoad(-5, 5, 2) + "," +
               Road("landDropSoldier1", {Point(-5, 0), Point(0, 0, R"("isFlyDropEnemy":true)"), Point(5, 0)}));
  GameObject* zone = Find("PosCheckFlyToDropSoldier");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->transform.Parent(), nullptr);  // kept working after the roads were hidden
  GameObject* planeObj = engine::World::Get().CreateObject("Plane");
  // Nothing hands the plane to the zone, which has to find it by its collider on the Enemy layer.
  planeObj->layer = Static_Function::GetNameToLayer(TypeLayer::Enemy);
  planeObj->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
  auto* plane = planeObj->AddComponent<TestPlane>();
  // Moves the plane by hand and runs a few frames, so the zone can notice the new position before
  // the next check.
  auto fly = [&](float x) {
    planeObj->transform.SetPosition({x, 0, 0});
    RunFrames(3);
  };
  fly(0.2f);
  // Still inside the inner circle with the flag set, so this second position must not add a drop.
  fly(0.1f);
  EXPECT_EQ(plane->drops, 1);
  EXPECT_EQ(plane->road, 0);
  // The soldiers join the lane about 0.1 before the flagged point at x = 0: 4.9 units from the
  // start, or index 4900.
  EXPECT_NEAR(plane->index, 4900, 30);
  fly(0.55f);  // the outer ring re-arms
  EXPECT_FALSE(plane->dropped);
  // Back inside after the reset, the plane drops again, which brings the count to 2.
  fly(0.3f);
  EXPECT_EQ(plane->drops, 2);
}

}  // namespace
