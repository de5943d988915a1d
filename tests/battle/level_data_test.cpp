// The packaged level data (wave tables, map templates, the timing table) and what a battle does
// with missing or broken level data.
#include <gtest/gtest.h>

#include "battle/call_map_to_play.h"
#include "battle/data_enemy_set_up.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/scriptable_map_brakmoor.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;

// The tests run real battles through the fixture and compare the live scene, the spawn counts and
// the captured log with the level data they were given. Most follow one path: UseAssets or
// WriteFile puts level data in place, CaptureLog starts collecting, StartBattle loads table and
// template, and the run helpers advance frames until a condition is met or a limit is reached.
// Data has to be replaced before StartBattle, because the battle reads it while starting.
// StartBattle takes the map first and the mode second, while the case tables here list the mode
// first.
class LevelDataTest : public BattleFixture {};

TEST_F(LevelDataTest, EverySampleBattleStartsWithItsTableAndTemplate) {
  struct Case {
    int mode, map, waves, hearts, money;
    const char* root;
    int landRoads;
  };
  // The fourth row, for instance, is mode 1, map 1: 4 waves, 5 hearts, 1080 money and no land
  // road. Three rows share the root name "Map1", so that name alone does not tell the modes apart;
  // the counts do.
  const Case cases[] = {{0, 1, 3, 20, 500, "Map1", 1},
                        {0, 2, 4, 20, 350, "Map2", 2},
                        {0, 3, 5, 20, 350, "Map3", 1},
                        {1, 1, 4, 5, 1080, "Map1", 0},
                        {2, 1, 50, 10, 600, "Map1", 2}};
  for (const Case& c : cases) {
    StartBattle(c.map, c.mode);
    // Control() is null when a battle did not start, so this has to stop the test before the next
    // line dereferences it.
    ASSERT_NE(Control(), nullptr) << "mode " << c.mode << " map " << c.map;
    EXPECT_EQ(Control()->waveMax, c.waves);
    EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), c.hearts);
    EXPECT_EQ(Data_MoneyGame::GetMoney(), c.money);
    auto* holder = engine::World::Get().FindObjectOfType<CallMapToPlay>();
    ASSERT_NE(holder, nullptr);
    GameObject* map = holder->objMapInScene.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, c.root);
    // The road controller on the first child of the root's first child.
    auto* check = map->GetComponent<MapCheckScene>();
    // The path goes by child position, not by name, so putting another child first under the root
    // or under its first child would break the lookup.
    GameObject* controller = map->transform.GetChild(0)->transform.GetChild(0);
    EXPECT_EQ(check->roundControScript.Get(), controller->GetComponent<RoundController>());
    GameObject* land = controller->Find("ParentRoadLand");
    // A template without land roads may lack the parent object altogether. That counts as 0 lanes,
    // which is what the mode 1 row expects.
    EXPECT_EQ(land ? land->transform.ChildCount() : 0, c.landRoads);
  }
}

// Checks on map 1 that a lane's points keep their order and their special flags, and on map 2 that
// a spawn point is tied to its lane and that a road can be closed to bosses.
TEST_F(LevelDataTest, LanesCarryTheirControlPointsAndFlags) {
  StartBattle(1);
  GameObject* lane = Find("Road_land_0");
  ASSERT_NE(lane, nullptr);
  auto* path = lane->GetComponent<DrawPath>();
  ASSERT_TRUE(path->tranPosInRoundParent);
  EXPECT_EQ(path->tranPosInRoundParent.Get(), lane->transform.GetChild(0));
  auto points = path->tranPosInRoundParent->transform.Children();
  // Stops the test on a wrong count, since points 0, 2 and 4 are indexed below without further
  // checks.
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(points[0]->transform.Position().x, -10);
  EXPECT_TRUE(points[2]->GetComponent<PosSpecial>()->isPosTunnel);
  EXPECT_TRUE(points[4]->GetComponent<PosSpecial>()->isMoveFast);
  EXPECT_EQ(Find("LandAll")->transform.ChildCount(), 6);
  EXPECT_EQ(Find("LandNormal")->transform.ChildCount(), 3);
  EXPECT_NE(Find("CameraBounds")->Find("Corner"), nullptr);
  // From here on objects are looked up again by name; the pointers taken from the first battle are
  // not used after this.
  StartBattle(2);
  GameObject* spawnPoint =
      Find("Road_land_0")->GetComponent<DrawPath>()->tranPosInRoundParent->Find("Pos2/PosAppearEnemy");
  ASSERT_NE(spawnPoint, nullptr);
  // Set when the lane was built: the first lane point within 0.1 of the spawn control point.
  EXPECT_GT(spawnPoint->GetComponent<PosAppearEnemyInMap>()->indexInLisToMove, 0);
  EXPECT_FALSE(Find("Road_land_1")->GetComponent<DrawPath>()->typeEnemyCanMoveInThisRoad.isEnemyBoss);
}

// The template and the wave table behave differently when absent: the template falls back to
// campaign map 1, but the table is still asked for under map 60 and its absence stops the battle.
TEST_F(LevelDataTest, MissingWaveTableKeepsTheBattleFromStarting) {
  CaptureLog();
  StartBattle(60);  // no table and no template for map 60
  EXPECT_EQ(LogCount("map 60 of mode 0 has no template; playing campaign map 1"), 1);
  EXPECT_EQ(LogCount("battle not started: wave table \"DataO_CallEnemy/MapNormal/Map60\" no such asset"), 1);
  EXPECT_EQ(Control(), nullptr);
  // -1 means the spawn count was not reached within the limit.
  EXPECT_EQ(RunUntilSpawned(1, 1500), -1);
  // A battle that never started must not look like one whose waves have all been sent.
  EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
  bool called = false;
  // Without a running battle the callback must not run at all, not even with false, so the flag is
  // set whatever the argument is.
  Sub_GamePlay::AddMoneyControlStatic(10, [&](bool) { called = true; });
  EXPECT_FALSE(called);
}

TEST_F(LevelDataTest, MalformedWaveTablesAreRefusedWithTheirFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // The rows go from text that does not parse, through missing lists and fields, to values of the
  // wrong type or out of range. 99999999999 is a whole number but too large for a 32-bit int, so
  // it gets its own fault and not the one for 2.5 or "111".
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "no \"lisWave\" list"},
      {R"({"lisWave": {"a": 1}})", "no \"lisWave\" list"},
      {R"({"lisWave": [{"groups": []}]})", "wave 0 has no \"lisParaEnemyInWave\" list"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 111, "numberEnemy": 2, "timeAppearEnemy": 1}]}]})",
       "wave 0 group 0: \"timeAppearTop\" is missing"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": "111", "numberEnemy": 2,
           "timeAppearEnemy": 1}]}]})",
       "\"enemyID\" is missing or not a whole number"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 111, "numberEnemy": 2.5,
           "timeAppearEnemy": 1}]}]})",
       "\"numberEnemy\" is missing or not a whole number"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 99999999999, "numberEnemy": 2,
           "timeAppearEnemy": 1}]}]})",
       "\"enemyID\" is out of range"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 111, "numberEnemy": -3,
           "timeAppearEnemy": 1}]}]})",
       "wave 0 group 0: \"numberEnemy\" is -3, outside 0 to 1000"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 111, "numberEnemy": 2000000,
           "timeAppearEnemy": 1}]}]})",
       "\"numberEnemy\" is 2000000, outside 0 to 1000"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": -1, "enemyID": 111, "numberEnemy": 2,
           "timeAppearEnemy": 1}]}]})",
       "\"timeAppearTop\" is -1"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 111, "numberEnemy": 2,
           "timeAppearEnemy": 1e300}]}]})",
       "\"timeAppearEnemy\" is 1e+300, outside 0 to 100000 seconds"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": -111, "numberEnemy": 2,
           "timeAppearEnemy": 1}]}]})",
       "\"enemyID\" is negative"},
  };
  for (const Case& c : cases) {
    // A fresh string for each row, so a message left by an earlier row cannot satisfy the search
    // below.
    std::string error;
    EXPECT_EQ(ScriptableMapBrakmoor::FromJsonText(c.text, &error), nullptr) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  // Row 5 is the table whose enemyID is the text "111". The row has to have a fault inside a
  // group, because the log line expected below names wave 0 group 0; mind this index when adding
  // or moving rows.
  UseAssets({{"DataO_CallEnemy/MapNormal/Map1", cases[5].text}});
  CaptureLog();
  StartBattle(1);
  EXPECT_EQ(Control(), nullptr);
  EXPECT_EQ(LogCount("battle not started: wave table \"DataO_CallEnemy/MapNormal/Map1\" wave 0 group 0"), 1);
  // Nothing is checked afterwards: the point is that frames can go on running with no battle
  // control.
  RunSeconds(5);
}

// These ids are whole numbers that the table reader accepts, so the groups are dropped later, one
// by one, while the rest of the wave goes on.
TEST_F(LevelDataTest, GroupsWithIdsOutsideTheSchemeAreSkipped) {
  UseAssets({{"DataO_CallEnemy/MapNormal/Map1", R"({"lisWave": [{"lisParaEnemyInWave": [
      {"timeAppearTop": 0, "enemyID": 5, "numberEnemy": 3, "timeAppearEnemy": 1},
      {"timeAppearTop": 1, "enemyID": 1134, "numberEnemy": 3, "timeAppearEnemy": 1},
      {"timeAppearTop": 1, "enemyID": 1101, "numberEnemy": 3, "timeAppearEnemy": 1},
      {"timeAppearTop": 1, "enemyID": 440, "numberEnemy": 3, "timeAppearEnemy": 1},
      {"timeAppearTop": 1, "enemyID": 0, "numberEnemy": 0, "timeAppearEnemy": 1},
      {"timeAppearTop": 1, "enemyID": 112, "numberEnemy": 2, "timeAppearEnemy": 1}]}]})"}});
  CaptureLog();
  StartBattle(1);
  ASSERT_GT(RunUntilSpawned(1), 0);
  // The schedule holds after the first enemy; this call ends the hold, so the second can be waited
  // for.
  Sub_GamePlay::NextWaveFromCannon();
  ASSERT_GT(RunUntilSpawned(2), 0);
  // A third enemy would mean that one of the skipped groups had spawned something.
  EXPECT_EQ(RunUntilSpawned(3, 300), -1);
  // Only the two 112 came, each with its full hit points.
  auto on = Spawner()->GetLisEnemyOn({true, true, true});
  ASSERT_EQ(on.size(), 2u);
  for (auto* e : on) {
    EXPECT_EQ(e->GetComponent<Enemy_Data_InObj>()->indexEnemyGetData, 112);
    EXPECT_GT(e->GetComponent<Enemy_Data_InObj>()->heart, 1000);
  }
  // The group with id 0 also has numberEnemy 0, and is still logged as skipped.
  EXPECT_EQ(LogCount("group skipped"), 5);  // 5, 1134, 1101, 440 and 0
  EXPECT_EQ(LogCount("enemy id 440 has no known terrain prefix"), 1);
  EXPECT_EQ(LogCount("enemy id 5 has no two-digit terrain prefix"), 1);
  EXPECT_EQ(LogCount("enemy id 1134 is not in the stats table"), 1);
  // Skipped groups must not keep the schedule from reaching its end.
  ASSERT_GE(RunUntil([] { return CallEnemyAppear::isCallEnemyFinish; }, 100), 0);
}

TEST_F(LevelDataTest, SeaGroupsTakeTheirGapFromTheTimingTable) {
  // Map 3 has a sea road (an enemy without a road of its terrain leaves the map at once).
  UseAssets({{"DataO_CallEnemy/MapNormal/Map3", R"({"lisWave": [{"lisParaEnemyInWave": [
      {"timeAppearTop": 0, "enemyID": 221, "numberEnemy": 2, "timeAppearEnemy": 9}]}]})"}});
  StartBattle(3);
  ASSERT_GT(RunUntilSpawned(1), 0);
  RunFrames(10);
  Sub_GamePlay::NextWaveFromCannon();
  // The hold ends in the next frame; then the sea row's 2.0 s, not 1.5 × 9.
  const long frame = engine::Time::frameCount + 1;
  // The wait is counted from the next frame's time, one step of 0.02 × 1.35 = 0.027 s ahead. A gap
  // of 2.0 s is then about 75 frames, whereas 1.5 × 9 = 13.5 s would be about 500, so the check
  // below clearly tells the two sources apart.
  WaitEnd gap = Wait(engine::Time::time + 0.02 * 1.35f, 2.0f, 1.35f);
  EXPECT_EQ(RunUntilSpawned(2), frame + gap.frames);
}

// An empty "lisWave" list is valid, unlike a missing one: the battle starts and its schedule
// simply has nothing to send.
TEST_F(LevelDataTest, ATableWithoutWavesFinishesTwoAndAHalfSecondsAfterTheScheduleStarts) {
  UseAssets({{"DataO_CallEnemy/MapNormal/Map1", R"({"lisWave": []})"}});
  StartBattle(1);
  WaitEnd start = Wait(startTime, 5, 1.35f);
  // Chained from the time the first wait really ended, not from startTime + 5. Waits end on whole
  // frames, so 5 s and 2.5 s can take a frame more than a single 7.5 s: at 0.027 s a frame, 186 +
  // 93 = 279 against 278.
  WaitEnd finish = Wait(start.time, 2.5f, 1.35f);
  // Must be worked out before RunUntil, which moves frameCount on.
  const long expected = engine::Time::frameCount + start.frames + finish.frames;
  ASSERT_GE(RunUntil([] { return CallEnemyAppear::isCallEnemyFinish; }), 0);
  EXPECT_EQ(engine::Time::frameCount, expected);
}

TEST_F(LevelDataTest, StoredMapsWithoutATemplateFallBack) {
  struct Case {
    int mode, map;
    const char* log;
  };
  // Numbers too high, zero and negative all take the same fallback, in each of the three modes.
  const Case cases[] = {{1, 70, "map 70 of mode 1 has no template; playing campaign map 1"},
                        {0, 0, "map 0 of mode 0 has no template"},
                        {2, -3, "map -3 of mode 2 has no template"}};
  for (const Case& c : cases) {
    // Cleared for each row, so the count of 1 belongs to this battle alone.
    logLines.clear();
    CaptureLog();
    StartBattle(c.map, c.mode);
    EXPECT_EQ(LogCount(c.log), 1) << c.log;
    auto* holder = engine::World::Get().FindObjectOfType<CallMapToPlay>();
    ASSERT_TRUE(holder->objMapInScene);
    EXPECT_EQ(holder->GetNameMapToPlay(), "Map/MapNormal/Map1");
  }
  // Protect-ship stage 12 has no template of its own but campaign map 12 has: that one is used.
  StartBattle(12, 1);
  // The fallback therefore has two steps: the same number among the campaign maps first, and
  // campaign map 1 only when that is absent too.
  EXPECT_EQ(engine::World::Get().FindObjectOfType<CallMapToPlay>()->GetNameMapToPlay(), "Map/MapNormal/Map12");
}

TEST_F(LevelDataTest, BrokenMapTemplateIsBuiltBareAndTheBattleStillRuns) {
  // Each template has one sound land road beside its fault: an unknown road kind in Map1, a point
  // without y in Map2. One bad field refuses the whole template, so the sound road is not built
  // either.
  UseAssets({{"Map/MapNormal/Map1", R"({"roads": [{"kind": "land", "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]},
      {"kind": "lava", "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]}]})"},
             {"Map/MapNormal/Map2", R"({"roads": [{"kind": "land", "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]}],
      "landAll": [{"x": 1}]})"}});
  CaptureLog();
  StartBattle(2);
  EXPECT_EQ(LogCount("map template \"Map/MapNormal/Map2\": field landAll[0]: not a point"), 1);
  RunFrames(1);
  GameObject* bare = engine::World::Get().FindObjectOfType<CallMapToPlay>()->objMapInScene.Get();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->transform.ChildCount(), 1);
  StartBattle(1);
  EXPECT_EQ(LogCount("map template \"Map/MapNormal/Map1\": field roads[1].kind: missing or not a known road kind"), 1);
  RunFrames(1);
  GameObject* map = engine::World::Get().FindObjectOfType<CallMapToPlay>()->objMapInScene.Get();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->transform.ChildCount(), 1);  // only "Rounds"
  // Root, "Rounds", road controller: the controller has no children, so even the valid first road
  // was left out.
  EXPECT_EQ(map->transform.GetChild(0)->transform.GetChild(0)->transform.ChildCount(), 0);
  EXPECT_NE(Control(), nullptr);
}

TEST_F(LevelDataTest, HostileMapTemplateValuesAreRefusedBeforeAnythingIsBuilt) {
  // A fragment without its braces, so that a row can put another field in the same road object or
  // close it and go on with other fields.
  const std::string road = R"("kind": "land", "points": [{"x": -5, "y": 0}, {"x": 5, "y": 0}])";
  struct Case {
    std::string text;
    const char* field;
  };
  // Some rows are valid JSON that fails only on conversion: 1e39 is a fine double but above the
  // largest float, about 3.4e38. Types are strict as well, so 1 is not taken for true. The row
  // with smootPoitMove 0.0001 is refused for the number of points its 18000-unit lane would hold,
  // not for the field's own range.
  const Case cases[] = {
      {R"({"roads": [{"kind": "land", "points": [{"x": 0, "y": 0, "typePointMove": 3}, {"x": 1, "y": 0}]}]})",
       "roads[0].points[0].typePointMove: not a text"},
      {R"({"roadController": {"numberPathEachRoad": 1e12}, "roads": [{)" + road + "}]}",
       "roadController.numberPathEachRoad: outside"},
      {R"({"roadController": {"numberPathEachRoad": 2.5}, "roads": [{)" + road + "}]}",
       "roadController.numberPathEachRoad: not a whole number"},
      {R"({"roadController": {"withOfLane": 1e300}, "roads": [{)" + road + "}]}", "roadController.withOfLane"},
      {R"({"roads": [{"smootPoitMove": 1e-30, )" + road + "}]}", "roads[0].smootPoitMove: outside"},
      {R"({"roads": [{"smootPoitMove": 0.0001, "kind": "land", "points": [{"x": -9000, "y": 0}, {"x": 9000, "y": 0}]}]})",
       "roads[0].smootPoitMove: the lane would hold about"},
      {R"({"roads": [{"kind": "land", "points": [{"x": 1e39, "y": 0}, {"x": 5, "y": 0}]}]})",
       "roads[0].points[0]: x or y is not a finite number"},
      {R"({"roads": [{"displayAlarm": "far", )" + road + "}]}", "roads[0].displayAlarm: not a number"},
      {R"({"roads": [{"isMoveRacing": 1, )" + road + "}]}", "roads[0].isMoveRacing: not true or false"},
      {R"({"roads": [{)" + road + R"(}], "walls": [{"points": [[0, 0], [1, "a"]]}]})",
       "walls[0].points[1]: x or y is not a number"},
      {R"({"roads": [{)" + road + R"(}], "width": -4})", "width: outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // True for the first row only, and only because c is a reference into the array; a copy would
    // never have this address. UseAssets sets up the replacement assets once, and later rows
    // overwrite the same file.
    if (&c == cases) {
      UseAssets({{"Map/MapNormal/Map1", c.text}});
    } else {
      WriteFile(dataDir + "/assets/Map/MapNormal/Map1.json", c.text);
    }
    logLines.clear();
    CaptureLog();
    StartBattle(1);
    // c.field is only the start of the expected text, so a row may leave out the end of the
    // message.
    EXPECT_EQ(LogCount(std::string("map template \"Map/MapNormal/Map1\": field ") + c.field), 1);
    RunFrames(5);
    GameObject* map = engine::World::Get().FindObjectOfType<CallMapToPlay>()->objMapInScene.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->transform.ChildCount(), 1);  // built bare: only "Rounds"
    EXPECT_NE(Control(), nullptr);
  }
}

TEST_F(LevelDataTest, TimingTableLookups) {
  StartBattle(1);
  auto* t = DataEnemySetUp::instan.Get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->lisDataEnemyAll.size(), 44u);
  CaptureLog();
  struct Case {
    int id;
    TypeEnemySetUpToCall list;
    float seconds;
  };
  // Id 224 gives 4.9 in the sea list and 10 in the landBoss list, so the list matters when it
  // holds the id. With none, or with 9, which is cast in as an unusual list value, the id still
  // gets its time.
  for (const Case& c : {Case{221, TypeEnemySetUpToCall::sea, 2.0f}, Case{224, TypeEnemySetUpToCall::sea, 4.9f},
                        Case{224, TypeEnemySetUpToCall::landBoss, 10}, Case{114, TypeEnemySetUpToCall::enemyDanger, 3},
                        Case{114, TypeEnemySetUpToCall::land, 1.6f}, Case{114, TypeEnemySetUpToCall::none, 1.6f},
                        Case{3310, static_cast<TypeEnemySetUpToCall>(9), 48}})
    EXPECT_EQ(t->GetTimeAppearEnemy(c.id, c.list), c.seconds) << c.id;
  // Checked before the misses below, to show that none of the lookups above logged anything.
  EXPECT_TRUE(logLines.empty());
  // An id that is not found gets 1 second and a log line, so a caller still has a usable delay.
  EXPECT_EQ(t->GetTimeAppearEnemy(999, TypeEnemySetUpToCall::land), 1.f);
  EXPECT_EQ(t->GetTimeAppearEnemy(223, TypeEnemySetUpToCall::sea), 1.f);
  EXPECT_EQ(LogCount("Ko tim duoc time xuat hien enemy id: 999 trong lis: [111, 112"), 1);
  // One line for each of the two misses, 999 and 223.
  EXPECT_EQ(logLines.size(), 2u);
  EXPECT_TRUE(t->IsBoss(1116));
  EXPECT_FALSE(t->IsBoss(111));
}

}  // namespace

namespace {

// The land areas of a template cover most of the map; a tap there must reach the battle's own
// targets (or nothing), so the areas are not on the layers a tap looks at.
TEST_F(LevelDataTest, LandAreasDoNotCatchTaps) {
  StartBattle(1, 0);
  GameObject* land = Find("LandPolygon0");
  ASSERT_NE(land, nullptr);
  auto* area = land->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(area, nullptr);
  const engine::Vector2 p = area->Bounds().Center();
  // This loop also passes when nothing is hit, so it proves little without the last check of the
  // test.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(p)) EXPECT_NE(hit, area);
  EXPECT_NE(engine::Physics2D::PickAtPoint(p, engine::Physics2D::DefaultRaycastLayers), area);
  // Asked by its own layer, the area is still there.
  EXPECT_EQ(engine::Physics2D::OverlapPoint(p, engine::LayerMask::GetMask({"Ignore Raycast"})), area);
}

}  // namespace
