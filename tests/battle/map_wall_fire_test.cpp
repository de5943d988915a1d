// A wall of a map template, as the loader builds it, in front of a firing cannon: the shot ends
// at the wall, the enemy behind it is not hurt, and the wall's picture flashes.
#include <gtest/gtest.h>

#include "battle/map_fx/walls.h"
#include "cannons/attack/beam_kinds.h"
#include "engine/render.h"
#include "tests/cannons/attack_fixture.h"

namespace {

class MapWallFireTest : public AttackFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    // The land road at y −4 with a wall just above it, between the road and a cannon at y −2.7.
    StartOnRoads(StraightRoad(-12, 12, -4) +
                 R"(], "walls": [{"points": [[-1, -3.45], [1, -3.45], [1, -3.25], [-1, -3.25]],
                                  "sprite": "Map/WallFlash"}], "unused": [)");
    engine::Time::timeScale = 1;
  }
};

TEST_F(MapWallFireTest, TheTemplatesWallStopsTheBeamAndFlashes) {
  auto* wall = engine::World::Get().FindObjectOfType<WallNotGunOver>();
  ASSERT_NE(wall, nullptr);
  ASSERT_NE(wall->srWall.Get(), nullptr);
  EXPECT_FALSE(wall->srWall->enabled());
  engine::GameObject* gun = Cannon(5, {0, -2.7f, 0});  // the burn beam tests every target for walls
  engine::GameObject* behind = Enemy(111, {0, -4, 0});
  Aim(gun, behind);
  Data(behind)->heart = 1000;
  bool flashed = false;
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    flashed = flashed || wall->srWall->enabled();
  }
  EXPECT_FLOAT_EQ(Heart(behind), 1000);
  EXPECT_TRUE(flashed);
  // Without the wall the same shot reaches the enemy.
  wall->gameObject->SetActive(false);
  RunFrames(30);
  EXPECT_LT(Heart(behind), 1000);
}

}  // namespace
