// Headless pictures of the boss maps for reviewing them: run with BRAKMOOR_SHOTS=<folder> to write
// each boss in its phases on its sample map, with the equipped enemies beside it. Skipped
// otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "enemies/bosses/boss_1130.h"
#include "engine/render_sdl.h"
#include "scenes/boss_builders.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;

// Writes one PNG per Shot call into the chosen folder; the renderer lives from SetUp to TearDown,
// so a test body can save pictures at any moment in between.
class BossShots : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    const char* dir = std::getenv("BRAKMOOR_SHOTS");
    // GTEST_SKIP returns from SetUp here, so no folder is made and no renderer started; googletest
    // still runs TearDown, which means Shutdown is also called with no Init before it.
    if (!dir) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
    folder = dir;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  }
  void TearDown() override {
    engine::Renderer2D::Shutdown();
    RoadFixture::TearDown();
  }
  void Shot(const std::string& name) {
    RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/" + name + ".png"));
  }
  std::string folder;
};

TEST_F(BossShots, Map55WithItsBossArriving) {
  StartBattle(55);
  WithoutHero();
  Release();
  engine::Time::timeScale = 2;
  // The schedule's third wave brings the boss: the waves are called as their markers show.
  for (int s = 0; s < 120 && !engine::World::Get().Find("Enemy_1130"); ++s) {
    RunSeconds(1);
    // The loop condition is checked again right after the waves are called, so a boss already out
    // by then ends the loop before another KillWalking.
    KillWalking();
    CallShownWaves();
  }
  RunSeconds(6);
  Shot("map55_boss");
}

TEST_F(BossShots, Boss1130MapAndEquippedEnemies) {
  // Map 2 is swapped for one straight road with a single boss stop at (4, 0) and quiet waves; this
  // comes before StartBattle so that the battle is built from the swapped data.
  UseAssetsAgain({{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" +
                                             StraightRoad(-10, 10) + R"(],"boss1130Stops":[[4,0]]})"},
                  {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
  StartBattle(2);
  StopSchedule();
  Release();
  engine::Time::timeScale = 1;
  GameObject* boss = Spawn(1130, 0, Lane(TypeRoadDraw::land));
  ASSERT_NE(boss, nullptr);
  auto* control = boss->GetComponent<EBoss1130_Control>();
  // The enemies all start at lane point 0, so the pauses between the spawns spread them out along
  // the lane behind the boss.
  RunSeconds(2);
  Spawn(scenes::kHealerEnemyId, 0, Lane(TypeRoadDraw::land));
  RunSeconds(1);
  Spawn(scenes::kShieldEnemyId, 0, Lane(TypeRoadDraw::land));
  RunSeconds(1);
  Spawn(scenes::kLockCannonEnemyId, 0, Lane(TypeRoadDraw::land));
  RunUntil([&] { return control->isStopUpdate; }, 4000);
  Shot("boss1130_minis");
  // Both groups of parts must die before the next picture, which shows the boss a second after
  // losing them.
  for (const auto& g : control->lisObjMiniGun) g->GetComponent<EBoss1130_Die1>()->Die(TypeEnemyDie::heartZero);
  for (const auto& g : control->lisObjRocket) g->GetComponent<EBoss1130_Die1>()->Die(TypeEnemyDie::heartZero);
  RunSeconds(1);
  Shot("boss1130_lasers");
  // Starts further along the road: it begins at x = -10 with 1000 lane points to the unit, so
  // point 3000 is x = -7.
  Spawn(scenes::kLaserRocketBossId, 3000, Lane(TypeRoadDraw::land));
  RunSeconds(1);
  Shot("laser_rocket_boss");
}

}  // namespace
