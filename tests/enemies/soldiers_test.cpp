// Every soldier source: the sea and air soldier-drop callers, the drop-soldier boat that lands
// soldiers on its paired land road, the flying dropper over a drop zone, and the spawner at the
// map's in-road spawn points; each on roads written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/services/effect_pool.h"
#include "battle/end/end_game.h"
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/roads/draw_path.h"
#include "data/data_map_exp_star.h"
#include "enemies/soldiers/creat_new_enemy.h"
#include "enemies/soldiers/enemy_sea_drop_soldier.h"
#include "enemies/soldiers/fly_drop_soldier.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;

// Pairs 1 and 3 complete, pair 2 with its sea road only, an air drop road over a drop zone of the
// land road, and a spawn point on the land road.
constexpr const char* kDropRoads = R"({"kind":"land","points":[{"x":-10,"y":3},{"x":-3,"y":2,"isFlyDropEnemy":true},)"
                                   R"({"x":0,"y":1,"isPosAppearEnemy":true},{"x":5,"y":0}]},)"
                                   R"({"kind":"seaDropSoldier1","points":[{"x":-8,"y":-4},{"x":-5,"y":-4}]},)"
                                   R"({"kind":"landDropSoldier1","points":[{"x":-5,"y":-3.5},{"x":5,"y":-1}]},)"
                                   R"({"kind":"seaDropSoldier2","points":[{"x":-10,"y":-2},{"x":-6,"y":-2}]},)"
                                   R"({"kind":"seaDropSoldier3","points":[{"x":8,"y":-4},{"x":5,"y":-4}]},)"
                                   R"({"kind":"landDropSoldier3","points":[{"x":5,"y":-3.5},{"x":5,"y":-1}]},)"
                                   R"({"kind":"flyDropSoldier","points":[{"x":-10,"y":2},{"x":10,"y":2}]})";

class SoldiersTest : public RoadFixture {
 protected:
  void StartDropMap() {
    StartOnRoads(kDropRoads, 0, 2);
    WithoutHero();
    engine::Time::timeScale = 1;  // seconds run are seconds of game time
    sea = CallEnemySeaDropSoldierAppear::instan.Get();
    fly = CallEnemyFlyDropSoldierAppear::instan.Get();
    ASSERT_NE(sea, nullptr);
    ASSERT_NE(fly, nullptr);
  }
  // The enemies of an id out on the map.
  static std::vector<GameObject*> OnMap(int id) {
    const EnemyIdPrefix p = GetEnemyIdPrefix(id);
    const TypeTerrain t{p == EnemyIdPrefix::land, p == EnemyIdPrefix::sea, p == EnemyIdPrefix::fly};
    auto& lists =
        t.isLand ? Spawner()->lisEnemyLandOn : (t.isSea ? Spawner()->lisEnemySeaOn : Spawner()->lisEnemyFlyOn);
    std::vector<GameObject*> out;
    for (auto& r : lists[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy(t, id))].lisNumberEnemy)
      if (auto* o = r.Get(); o && o->activeSelf()) out.push_back(o);
    return out;
  }
  static std::vector<GameObject*> Boats() { return OnMap(223); }
  static TypeRoadDraw RoadOf(GameObject* e) { return Data(e)->GetIntityPath()->typeRoadDraw; }
  CallEnemySeaDropSoldierAppear* sea = nullptr;
  CallEnemyFlyDropSoldierAppear* fly = nullptr;
};

TEST_F(SoldiersTest, TheSeaCallerServesEveryCompletePairFromTheSecondWave) {
  StartDropMap();
  EXPECT_EQ(sea->lisIndexRoadSeaDropSoldier, (std::vector<int>{1, 3}));
  EXPECT_TRUE(sea->gameObject->activeSelf());
  EXPECT_TRUE(fly->gameObject->activeSelf());
  sea->StartCallBoadDropSoldier(0);
  RunSeconds(10);
  EXPECT_TRUE(Boats().empty());
  EXPECT_TRUE(sea->isFistCall);
  sea->StartCallBoadDropSoldier(1);
  RunSeconds(2.9f);
  EXPECT_TRUE(Boats().empty());
  RunSeconds(0.2f);
  ASSERT_EQ(Boats().size(), 1u);
  RunSeconds(3);
  const auto boats = Boats();
  ASSERT_EQ(boats.size(), 2u);
  std::set<TypeRoadDraw> roads{RoadOf(boats[0]), RoadOf(boats[1])};
  EXPECT_EQ(roads, (std::set<TypeRoadDraw>{TypeRoadDraw::seaDropSoldier1, TypeRoadDraw::seaDropSoldier3}));
}

TEST_F(SoldiersTest, APairLeftUnsentByTheNextWaveStillGetsItsBoatAndASunkBoatIsReplacedOnce) {
  StartDropMap();
  sea->StartCallBoadDropSoldier(1);
  RunSeconds(3.1f);
  ASSERT_EQ(Boats().size(), 1u);
  GameObject* first = Boats()[0];
  // The next wave stops the sending before its second boat: that pair goes out in the new sending.
  sea->StartCallBoadDropSoldier(2);
  RunSeconds(3.1f);
  ASSERT_EQ(Boats().size(), 2u);
  std::set<int> pairs;
  for (GameObject* b : Boats()) pairs.insert((static_cast<int>(RoadOf(b)) - 2) / 2);
  EXPECT_EQ(pairs, (std::set<int>{1, 3}));
  // Sunk by damage: its pair alone gets a new boat at the next wave.
  const int sunk = (static_cast<int>(RoadOf(first)) - 2) / 2;
  first->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  EXPECT_EQ(sea->lisIndexRoadDropSoldierNull, std::vector<int>{sunk});
  RunFrames(2);
  EXPECT_EQ(Boats().size(), 1u);
  sea->StartCallBoadDropSoldier(3);
  EXPECT_TRUE(sea->lisIndexRoadDropSoldierNull.empty());
  RunSeconds(3.1f);
  ASSERT_EQ(Boats().size(), 2u);
  pairs.clear();
  for (GameObject* b : Boats()) pairs.insert((static_cast<int>(RoadOf(b)) - 2) / 2);
  EXPECT_EQ(pairs, (std::set<int>{1, 3}));
  // A wave with nothing sunk sends nothing more.
  sea->StartCallBoadDropSoldier(4);
  RunSeconds(7);
  EXPECT_EQ(Boats().size(), 2u);
}

TEST_F(SoldiersTest, ASunkBoatNamesItsPairByTheRoadKindsValue) {
  StartDropMap();
  struct Case {
    TypeRoadDraw kind;
    int pair;
  };
  for (const Case c : {Case{TypeRoadDraw::seaDropSoldier1, 1}, Case{TypeRoadDraw::landDropSoldier1, 1},
                       Case{TypeRoadDraw::seaDropSoldier3, 3}, Case{TypeRoadDraw::landDropSoldier5, 5}}) {
    sea->lisIndexRoadDropSoldierNull.clear();
    sea->BoardDropSoldierDie(c.kind);
    EXPECT_EQ(sea->lisIndexRoadDropSoldierNull, std::vector<int>{c.pair}) << TypeRoadDrawName(c.kind);
  }
  sea->lisIndexRoadDropSoldierNull.clear();
  sea->BoardDropSoldierDie(TypeRoadDraw::sea);
  EXPECT_TRUE(sea->lisIndexRoadDropSoldierNull.empty());
}

TEST_F(SoldiersTest, ABoatSailsToItsEndCostsNoHeartAndLandsSoldiersOnItsPairedRoad) {
  StartDropMap();
  Data_MapExpStar::mapCurrent = 12;
  Spawner()->waveCurrent = 4;
  const int hearts = Sub_GamePlay::GetHeartStatic();
  sea->CallNewEnemyBoadDropSoldier(1);
  ASSERT_EQ(Boats().size(), 1u);
  GameObject* boat = Boats()[0];
  // Level 5 in its first turn (wave index 4), then one more each turn on a map above 10.
  for (int level : {5, 6, 7}) {
    const int id = std::stoi("11" + std::to_string(level));
    ASSERT_GT(RunUntil([id] { return !OnMap(id).empty(); }, 3000), 0) << id;
    GameObject* soldier = OnMap(id)[0];
    EXPECT_EQ(RoadOf(soldier), TypeRoadDraw::landDropSoldier1);
    RunSeconds(1.3f);
    EXPECT_EQ(OnMap(id).size(), 3u) << id;
  }
  EXPECT_TRUE(boat->activeSelf());
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts);
  // Killed by damage, it reports its pair once, and the effects hanging under it go back to the pool.
  GameObject* mark = Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, boat, boat->transform.Position(), 1);
  ASSERT_NE(mark, nullptr);
  auto* die = boat->GetComponent<Enemy_SeaDropSoldier_Die>();
  ASSERT_NE(die, nullptr);
  die->Die(TypeEnemyDie::heartZero);
  die->Die(TypeEnemyDie::heartZero);
  EXPECT_EQ(sea->lisIndexRoadDropSoldierNull, std::vector<int>{1});
  EXPECT_FALSE(mark->GetComponent<Effect::ReuseEfx>()->IsInUse());
  RunFrames(2);
  EXPECT_FALSE(boat->activeSelf());
}

TEST_F(SoldiersTest, OnTheFirstMapsABoatDoublesItsPauseAndKeepsItsLevelUntilTheWavesPassIt) {
  StartDropMap();
  Data_MapExpStar::mapCurrent = 7;
  Spawner()->waveCurrent = 4;
  sea->CallNewEnemyBoadDropSoldier(3);
  ASSERT_GT(RunUntil([] { return !OnMap(115).empty(); }, 3000), 0);
  const double first = engine::Time::time;
  EndGame::isEndGame = true;  // the landed soldiers stand still, so every one stays on the map
  RunUntil([] { return OnMap(115).size() == 4; }, 3000);
  // Three soldiers 0.6 s apart, then twice the 6 s pause.
  EXPECT_NEAR(engine::Time::time - first, 3 * 0.6 + 12, 0.1);
  EXPECT_TRUE(OnMap(116).empty());
  EndGame::isEndGame = false;
}

TEST_F(SoldiersTest, FlyingDroppersComeInGrowingNumbersTenSecondsApart) {
  StartDropMap();
  for (int w : {0, 5}) EXPECT_EQ(CallEnemyFlyDropSoldierAppear::CountForWave(w), 0) << w;
  for (int w : {6, 7, 8}) EXPECT_EQ(CallEnemyFlyDropSoldierAppear::CountForWave(w), 1) << w;
  for (int i = 0; i < 20; ++i) {
    const int n = CallEnemyFlyDropSoldierAppear::CountForWave(15);
    EXPECT_TRUE(n >= 2 && n <= 4) << n;
  }
  fly->StartCallFlyDropSoldier(18);  // three to five droppers
  EXPECT_EQ(OnMap(332).size(), 1u);
  RunSeconds(9.9f);
  EXPECT_EQ(OnMap(332).size(), 1u);
  RunSeconds(0.2f);
  EXPECT_EQ(OnMap(332).size(), 2u);
  RunSeconds(5);
  fly->StartCallFlyDropSoldier(5);  // a new wave stops the sending
  RunSeconds(10);
  EXPECT_EQ(OnMap(332).size(), 2u);
}

TEST_F(SoldiersTest, AFlyingDropperStopsOverTheZoneDropsSoldiersThatWalkAtOnceAndFliesOn) {
  StartDropMap();  // map 2: drawn levels land one lower
  Release();
  fly->StartCallFlyDropSoldier(6);
  ASSERT_EQ(OnMap(332).size(), 1u);
  GameObject* dropper = OnMap(332)[0];
  ASSERT_GT(RunUntil([&] { return Data(dropper)->speedMove == 0; }, 5000), 0);
  EXPECT_NEAR(dropper->transform.Position().x, -3, 0.45);
  RunSeconds(1.6f);
  std::vector<GameObject*> soldiers;
  for (int id : {111, 112, 113, 114})
    for (GameObject* s : OnMap(id)) soldiers.push_back(s);
  ASSERT_EQ(soldiers.size(), 3u);
  // Drawn levels 1 to 3 land one lower on map 2: 111 or 112, never 113.
  EXPECT_TRUE(OnMap(113).empty());
  EXPECT_TRUE(OnMap(114).empty());
  for (GameObject* s : soldiers) {
    EXPECT_EQ(RoadOf(s), TypeRoadDraw::land);
    EXPECT_GT(Index(s), 500);  // put down mid-lane and walking, no marker hold
  }
  EXPECT_EQ(Data(dropper)->speedMove, Data(dropper)->speedMoveDefault);
  const float x = dropper->transform.Position().x;
  RunSeconds(1);
  EXPECT_GT(dropper->transform.Position().x, x);
}

TEST_F(SoldiersTest, DroppedIdsStayInsideTheStatsTable) {
  struct Case {
    TypeRoadDraw kind;
    int level, map, id;
  };
  const Case cases[] = {
      {TypeRoadDraw::land, 4, 5, 113}, {TypeRoadDraw::land, 1, 5, 111},   {TypeRoadDraw::land, 10, 8, 119},
      {TypeRoadDraw::land, 4, 9, 114}, {TypeRoadDraw::land, 10, 9, 1110}, {TypeRoadDraw::landDropSoldier2, 3, 2, 112},
      {TypeRoadDraw::sea, 3, 2, 222},  {TypeRoadDraw::sky, 12, 3, 3311},  {TypeRoadDraw::land, 40, 9, 1133}};
  for (const Case& c : cases)
    EXPECT_EQ(Enemy_FlyDropSoldier_DropSoldier::DroppedId(c.kind, c.level, c.map), c.id)
        << TypeRoadDrawName(c.kind) << " " << c.level << " map " << c.map;
}

TEST_F(SoldiersTest, ADropZoneOfAMissingRoadIsSkippedWithAWarning) {
  StartDropMap();
  CaptureLog();
  GameObject* dropper = Spawn(332, 0, Lane(TypeRoadDraw::flyDropSoldier));
  auto* plane = dropper->GetComponent<Sub_FlyDropSoldier>();
  plane->FlyDropSoldier(100, 0, TypeRoadDraw::landDropSoldier4);
  EXPECT_EQ(LogCount("FlyDropSoldier: ko tim thay duong tha linh, typeRoad: landDropSoldier4 indexRoad: 0"), 1);
  EXPECT_EQ(Data(dropper)->speedMove, Data(dropper)->speedMoveDefault);
  EXPECT_TRUE(plane->IsDroped());  // not tried again while it stays inside the zone
}

TEST_F(SoldiersTest, TheSpawnerSendsAGroupAtASpawnPointOneSoldierAtATime) {
  StartDropMap();
  GameObject* boss = Spawn(1118, 0, Lane(TypeRoadDraw::land));
  auto* spawner = boss->AddComponent<CreatEnemyAppearRandomInMap>();
  spawner->numberSoldierDrop = 3;
  spawner->timeDelayToAppearOneEnemy = 0.5f;
  spawner->indexSoliderMinMax = {1, 2};
  boss->transform.SetPosition({0, 1, 0});
  RunFrames(1);
  EXPECT_EQ(spawner->GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy::pointInRoadLand, 1).size(), 1u);
  EXPECT_TRUE(spawner->GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy::pointInRoadSea, 1).empty());
  const auto points = spawner->GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy::pointInRoadLand, 100);
  ASSERT_EQ(points.size(), 1u);
  engine::Vector3 at;
  ASSERT_TRUE(CreatEnemyAppearRandomInMap::GetPosEnemyAppear(*points[0], at));
  // A point exactly at the range is not in the list.
  boss->transform.SetPosition({at.x + 2, at.y, 0});
  EXPECT_TRUE(spawner->GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy::pointInRoadLand, 2).empty());
  EXPECT_EQ(spawner->GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy::pointInRoadLand, 2.01f).size(), 1u);
  // Level 1 on a land road: id 111; the soldiers at 0, 0.5 and 1 s, the done call at 1.5 s.
  const double start = engine::Time::time;
  double doneAt = -1;
  spawner->CreatEnemys(*points[0], [&doneAt] { doneAt = engine::Time::time; });
  EXPECT_EQ(OnMap(111).size(), 1u);
  RunSeconds(0.51f);
  EXPECT_EQ(OnMap(111).size(), 2u);
  RunSeconds(0.5f);
  EXPECT_EQ(OnMap(111).size(), 3u);
  RunSeconds(0.55f);
  EXPECT_NEAR(doneAt - start, 1.5, 0.05);
  for (GameObject* s : OnMap(111)) EXPECT_GE(Index(s), points[0]->indexInLisToMove);
  // The spawning enemy gone at 0.7 s: the third soldier never comes, the done call never runs.
  doneAt = -1;
  for (GameObject* s : OnMap(111)) s->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  RunFrames(2);
  spawner->CreatEnemys(*points[0], [&doneAt] { doneAt = engine::Time::time; });
  RunSeconds(0.7f);
  boss->SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(OnMap(111).size(), 2u);
  EXPECT_EQ(doneAt, -1);
}

TEST_F(SoldiersTest, ASoldierThatCannotBeSpawnedEndsItsGroupAndStillReportsDone) {
  StartDropMap();
  CaptureLog();
  GameObject* boss = Spawn(1118, 0, Lane(TypeRoadDraw::land));
  auto* spawner = boss->AddComponent<CreatNewEnemyFromEnemyOther>();
  spawner->indexSoliderMinMax = {10, 12};
  for (int i = 0; i < 10; ++i) {
    const int id = spawner->GetIndexEnemyGetData(TypeRoadDraw::seaDropSoldier2);
    EXPECT_TRUE(id == 2210 || id == 2211) << id;
  }
  bool done = false;
  boss->GetComponent<Enemy_Data_InObj>()->StartCoroutine(
      spawner->CreatNewEnemys(Lane(TypeRoadDraw::land), 2210, 10, false, [&done] { done = true; }));
  EXPECT_TRUE(done);
  EXPECT_EQ(LogCount("CreatNewEnemys: loi khi tha linh index 2210 (con thu 1/3)"), 1);
}

}  // namespace

namespace {

TEST_F(SoldiersTest, AWaveCountsAsClearedWhileOnlyBoatsAreLeft) {
  StartDropMap();
  sea->CallNewEnemyBoadDropSoldier(1);
  sea->CallNewEnemyBoadDropSoldier(3);
  ASSERT_EQ(Boats().size(), 2u);
  EXPECT_TRUE(Spawner()->IsOkToNextWave());
  GameObject* soldier = Spawn(111, 10, Lane(TypeRoadDraw::land));
  ASSERT_NE(soldier, nullptr);
  EXPECT_FALSE(Spawner()->IsOkToNextWave());
  soldier->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  EXPECT_TRUE(Spawner()->IsOkToNextWave());
}

}  // namespace
