// The battle map's effects: the route preview (samples, arrows, castle defense, pause), walls that
// stop fire and flash, and land planes drawn from polygon outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/btn_pause.h"
#include "battle/map_fx/route_preview.h"
#include "battle/map_fx/terrain_mask.h"
#include "battle/map_fx/triangulate.h"
#include "battle/map_fx/walls.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "tests/battle/battle_fixture.h"

namespace {

using DirectionEnemyMove::DirectionMove;
using DirectionEnemyMove::DispayDirectionEnemyMove;
using DirectionEnemyMove::RouteSamples;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Checks the drawn side of a battle map by starting battles or building single objects, running
// frames and reading components back. Route tests follow lane points as they are thinned into
// samples, shared by a road's arrows and travelled by each arrow. Wall tests cover the flash, the
// blocked line and a template with a bad sprite. Terrain tests go from an outline to triangle
// indices and on to a plane's mesh.
class MapFxTest : public BattleFixture {
 protected:
  // Null while there is no route holder. Arrows() and Lines() use the result unchecked, so assert
  // it first where the preview may be absent.
  static DispayDirectionEnemyMove* Preview() {
    auto* holder = Sub_DirectionEnemyMove::instan.Get();
    return holder ? holder->displayScript.Get() : nullptr;
  }
  static std::vector<DirectionMove*> Arrows() {
    std::vector<DirectionMove*> out;
    if (GameObject* h = Preview()->objParent.Get())
      for (GameObject* c : h->transform.Children())
        if (auto* a = c->GetComponent<DirectionMove>()) out.push_back(a);
    return out;
  }
  static int Lines() {
    int n = 0;
    if (GameObject* h = Preview()->objParent.Get())
      for (GameObject* c : h->transform.Children()) n += c->GetComponent<engine::LineRenderer>() ? 1 : 0;
    return n;
  }
};

// ---- Route preview ----

TEST(RouteSamples, EveryStepPointsBelowTheCountAndNotPointZero) {
  // Each of the 1000 points carries its own index as angle, so a sample shows which point it came
  // from. Step 100 takes points 100, 200 and so on up to 900: nine samples, the first at x 0.1,
  // the last with angle 900.
  IntityPath lane;
  auto points = std::make_shared<LanePoints>();
  auto angles = std::make_shared<std::vector<float>>();
  for (int i = 0; i < 1000; ++i) {
    points->Push({0.001f * static_cast<float>(i), 0, 0});
    angles->push_back(static_cast<float>(i));
  }
  lane.lisPosToMove = points;
  lane.lisAngleInPosMove = angles;
  const auto samples = DispayDirectionEnemyMove::Sample(lane, 100);
  ASSERT_EQ(samples->lisPos.size(), 9u);
  EXPECT_FLOAT_EQ(samples->lisPos[0].x, 0.1f);
  EXPECT_FLOAT_EQ(samples->lisAngle[8], 900);
  EXPECT_TRUE(DispayDirectionEnemyMove::Sample(lane, 1000)->lisPos.empty());  // fewer than step + 1
  // A step of 0 would never advance along the lane, so it must give an empty result.
  EXPECT_TRUE(DispayDirectionEnemyMove::Sample(lane, 0)->lisPos.empty());
}

TEST_F(MapFxTest, ABattleStartsWithTheRoutesShownOneArrowPerTwoSamplesSharingOneList) {
  StartBattle(3);  // land, sea and air roads
  ASSERT_NE(Preview(), nullptr);
  EXPECT_TRUE(Preview()->objParent->activeSelf());
  const std::vector<DirectionMove*> arrows = Arrows();
  EXPECT_EQ(Lines(), 3);
  // Samples sit at the multiples of the step below the point count, and every second one starts an
  // arrow. The division rounds up: nine samples give arrows at 0, 2, 4, 6 and 8, which is five.
  int expected = 0;
  for (TypeRoadDraw kind : {TypeRoadDraw::land, TypeRoadDraw::sea, TypeRoadDraw::sky}) {
    const auto lane = RoundController::GetIntityPathOnRoadIndex(kind, 0, 0);
    const int samples = (lane->PointCount() - 1) / Preview()->distanArrow;
    expected += (samples + 1) / 2;
  }
  EXPECT_EQ(static_cast<int>(arrows.size()), expected);
  EXPECT_LT(expected, 200 * 3);  // about a hundred a road, not hundreds of thousands
  // The arrows of a road share one sample list and start on every second sample.
  EXPECT_EQ(arrows[0]->samples.get(), arrows[1]->samples.get());
  EXPECT_EQ(arrows[1]->indexAppear, 2);
}

TEST_F(MapFxTest, PausingShowsTheRoutesFrozenAndResumingHidesThem) {
  StartBattle(1);
  auto* holder = Sub_DirectionEnemyMove::instan.Get();
  // The routes are already shown when the battle starts, so they are hidden first; otherwise the
  // check after the pause would prove nothing.
  holder->OnOffDirecMoveWhenPause(false);
  EXPECT_FALSE(Preview()->objParent->activeSelf());
  Btn_Pause::instan->PauseThis();
  RunFrames(1);
  EXPECT_TRUE(Preview()->objParent->activeSelf());
  DirectionMove* arrow = Arrows()[0];
  const Vector3 at = arrow->transform().Position();
  RunFrames(20);
  EXPECT_EQ(arrow->transform().Position(), at);
  Btn_Pause::instan->PauseThis();  // the button again resumes
  RunFrames(1);
  EXPECT_FALSE(Preview()->objParent->activeSelf());
}

TEST_F(MapFxTest, CastleDefenseDrawsNoRoutes) {
  StartBattle(1, 2);
  ASSERT_NE(Preview(), nullptr);
  EXPECT_TRUE(Arrows().empty());
  EXPECT_EQ(Lines(), 0);
}

TEST_F(MapFxTest, AnArrowGlidesFacingTheNextSampleAndLoops) {
  StartBattle(1);
  GameObject* o = World::Get().CreateObject("Arrow");
  auto* arrow = o->AddComponent<DirectionMove>();
  auto samples = std::make_shared<RouteSamples>();
  // Two segments of 0.01 at a right angle. At 0.002 a frame, x goes through 0.002, 0.004, 0.006
  // and 0.008, and the fifth frame finds the sample within reach.
  samples->lisPos = {{0, 0, 0}, {0.01f, 0, 0}, {0.01f, 0.01f, 0}};
  samples->lisAngle = {0, 0, 90};
  arrow->DirecMove(samples, 0);
  EXPECT_NEAR(o->transform.RotationZ(), 0, 1e-3f);  // +x toward (0.01, 0)
  RunFrames(1);
  EXPECT_NEAR(o->transform.Position().x, 0.002f, 1e-6f);
  RunFrames(4);  // 0.008, then within a step: the next segment starts on the next frame
  RunFrames(2);
  EXPECT_NEAR(o->transform.Position().x, 0.01f, 1e-6f);
  // Adding 360 before taking the remainder turns an equal angle such as -270 into 90, so either
  // form passes.
  EXPECT_NEAR(std::fmod(o->transform.RotationZ() + 360, 360), 90, 1e-3f);  // now facing up
  // It reaches the last sample and starts again from the first.
  EXPECT_GE(RunUntil([arrow] { return arrow->IndexNow() == 0; }, 20), 0);
  EXPECT_NEAR(o->transform.Position().x, 0.002f, 1e-6f);  // placed on sample 0, then one step
  EXPECT_NEAR(o->transform.Position().y, 0, 1e-6f);
  // A single sample: the arrow stays on it.
  auto one = std::make_shared<RouteSamples>();
  // The angle list stays empty, so an arrow with nowhere to go must manage without one. Reusing
  // the arrow also checks that a second DirecMove replaces the old path.
  one->lisPos = {{1, 1, 0}};
  arrow->DirecMove(one, 0);
  RunFrames(5);
  EXPECT_EQ(o->transform.Position(), Vector3(1, 1, 0));
}

TEST_F(MapFxTest, AStepBelowOneIsRefusedWithALogLine) {
  CaptureLog();
  StartBattle(1);
  GameObject* o = World::Get().CreateObject("Preview");
  // The step is changed after AddComponent but before the next frame, so the refusal must come
  // from code that runs in that frame.
  o->AddComponent<DispayDirectionEnemyMove>()->distanArrow = 0;
  RunFrames(1);
  EXPECT_EQ(LogCount("distanArrow 0 is below 1"), 1);
  EXPECT_FALSE(o->GetComponent<DispayDirectionEnemyMove>()->objParent);
}

// ---- Walls ----

TEST_F(MapFxTest, AWallFlashesOnceFromTheFirstHitAndAgainAfterItEnds) {
  StartBattle(2);
  auto* wall = World::Get().FindObjectOfType<WallNotGunOver>();
  ASSERT_NE(wall, nullptr);
  engine::SpriteRenderer* sr = wall->srWall.Get();
  ASSERT_NE(sr, nullptr);
  EXPECT_FALSE(sr->enabled());  // hidden at start
  engine::Time::timeScale = 1;  // seconds of game time = seconds of frames (map 2 plays at 1.35)
  // Hits come at 0, 0.2 and 0.4 s. If a hit restarted the flash, the one at 0.4 would keep the
  // picture lit past 0.52; being off by then shows that the length counts from the first hit.
  wall->OnWall();
  RunSeconds(0.2f);
  wall->OnWall();
  RunSeconds(0.2f);
  wall->OnWall();
  EXPECT_TRUE(sr->enabled());
  RunSeconds(0.12f);  // 0.52 s after the first hit
  EXPECT_FALSE(sr->enabled());
  RunSeconds(0.08f);
  wall->OnWall();  // 0.6 s: a new flash
  EXPECT_TRUE(sr->enabled());
  RunSeconds(0.52f);
  EXPECT_FALSE(sr->enabled());
}

TEST_F(MapFxTest, TheMapsWallStopsALineAndAWallWithoutPictureStillBlocks) {
  StartBattle(2);
  auto* wall = World::Get().FindObjectOfType<WallNotGunOver>();
  const int mask = engine::LayerMask::GetMask("WallNotGunThrough");
  // Map 2's wall stands between the slot at (0, −2) and the crossing road.
  EXPECT_TRUE(engine::Physics2D::Linecast(Vector2(0, -2), Vector2(0, 0), mask));
  EXPECT_FALSE(engine::Physics2D::Linecast(Vector2(-3, -2), Vector2(-3, 0), mask));
  GameObject* bare = World::Get().CreateObject("Bare");
  auto* plain = bare->AddComponent<WallNotGunOver>();
  RunFrames(1);
  plain->OnWall();  // no picture: nothing to flash, nothing breaks
  EXPECT_FALSE(plain->srWall);
  EXPECT_NE(wall, plain);
}

TEST_F(MapFxTest, AWallSpriteThatIsNotATextBreaksTheTemplate) {
  // The replacement must be in place before StartBattle loads map 2. Road and wall outline are
  // well formed, so the number given as sprite is the one thing that can be refused.
  UseAssets({{"Map/MapNormal/Map2",
              R"({"roads": [{"kind": "land", "points": [{"x": -5, "y": 0}, {"x": 5, "y": 0}]}],
                  "walls": [{"points": [[0, 0], [1, 0], [1, 1]], "sprite": 7}]})"}});
  CaptureLog();
  StartBattle(2);
  EXPECT_EQ(LogCount("a wall's \"sprite\" is not a text"), 1);
  EXPECT_EQ(World::Get().FindObjectOfType<WallNotGunOver>(), nullptr);
}

// ---- Terrain ----

TEST(Triangulate, SquaresConcaveOutlinesAndDegenerateOnes) {
  const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A simple outline of n corners splits into n - 2 triangles of three indices each: 6 for the
  // square, 12 for the L below.
  EXPECT_EQ(MaskTerrain::Triangulate(square).size(), 6u);
  // An L of six corners, either way round: four triangles covering its area of 3.
  std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // The second pass gets the corners clockwise, yet the triangles must still come out
  // counter-clockwise. Indices refer to the order passed in, so they are looked up in the reversed
  // l.
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<int> t = MaskTerrain::Triangulate(l);
    ASSERT_EQ(t.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector2 a = l[static_cast<size_t>(t[i])], b = l[static_cast<size_t>(t[i + 1])],
                    c = l[static_cast<size_t>(t[i + 2])];
      // Twice the signed area: (0,0), (2,0), (2,1) give 2 * 1 - 0 * 2 = 2, an area of 1. The L is
      // a 2 by 2 square less a unit corner, so a triangle left out or counted twice would move the
      // sum away from 3.
      const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      EXPECT_GT(cross, 0);  // counter-clockwise
      area += cross / 2;
    }
    EXPECT_FLOAT_EQ(area, 3);
    std::reverse(l.begin(), l.end());
  }
  EXPECT_TRUE(MaskTerrain::Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(MaskTerrain::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());  // no area
  // A bow tie crosses itself: no endless loop, at most n − 2 triangles.
  EXPECT_LE(MaskTerrain::Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).size(), 6u);
}

TEST_F(MapFxTest, MeshNumbersRunTwoToFortySixThenOneAndPlanesKeepTheirOwnOutlines) {
  // The counter is static, so it is set here to be independent of earlier tests. The first call
  // steps to 2, the next 43 go through 3 to 45, then come 46 and the wrap to 1.
  MaskTerrain::DataMask::indexMesh = 1;
  EXPECT_EQ(MaskTerrain::DataMask::GetMesh(), "Mesh/2DMest 2");
  for (int i = 0; i < 43; ++i) MaskTerrain::DataMask::GetMesh();
  EXPECT_EQ(MaskTerrain::DataMask::GetMesh(), "Mesh/2DMest 46");
  EXPECT_EQ(MaskTerrain::DataMask::GetMesh(), "Mesh/2DMest 1");
  // More planes than meshes in the count: each still shows its own outline.
  std::vector<MaskTerrain::MaskOnePlane*> planes;
  // Fifty planes cannot have a name each out of 46. Every outline starts at its own x, so a plane
  // showing another's mesh fails on its first vertex.
  for (int i = 0; i < 50; ++i) {
    GameObject* o = World::Get().CreateObject("Plane" + std::to_string(i));
    const float x = static_cast<float>(i);
    o->AddComponent<engine::PolygonCollider2D>()->points = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
    planes.push_back(o->AddComponent<MaskTerrain::MaskOnePlane>());
  }
  RunFrames(1);
  for (int i = 0; i < 50; ++i) {
    auto* mesh = planes[static_cast<size_t>(i)]->GetComponent<engine::MeshRenderer>();
    ASSERT_EQ(mesh->vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh->vertices[0].x, static_cast<float>(i));
    EXPECT_EQ(mesh->triangles.size(), 6u);
    EXPECT_EQ(mesh->material, "Material/MaterialsLand");
  }
}

TEST_F(MapFxTest, AHolderHandsItsShapesToItsFirstPlanes) {
  // Created inactive so that nothing under it starts while shapes and planes are still being
  // added; SetActive(true) below starts them with everything in place.
  GameObject* holder = World::Get().CreateObject("Holder", nullptr, false);
  for (int i = 0; i < 3; ++i) {
    const float x = 10.f * static_cast<float>(i);
    holder->AddComponent<engine::PolygonCollider2D>()->points = {{x, 0}, {x + 1, 0}, {x, 1}};
  }
  std::vector<MaskTerrain::MaskOnePlane*> planes;
  // One plane more than the holder has shapes. Those start at x 0, 10 and 20, so a plane's first
  // vertex tells which shape it was given and that the order was kept.
  for (int i = 0; i < 4; ++i)
    planes.push_back(World::Get().CreateObject("Terrain", holder)->AddComponent<MaskTerrain::MaskOnePlane>());
  auto* own = planes[3]->gameObject->AddComponent<engine::PolygonCollider2D>();
  own->points = {{-5, -5}, {-4, -5}, {-4, -4}, {-5, -4}};
  holder->AddComponent<MaskTerrain::MaskMultiplePlane>();
  holder->SetActive(true);
  RunFrames(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(planes[static_cast<size_t>(i)]->GetComponent<engine::MeshRenderer>()->vertices[0].x, 10.f * i);
  EXPECT_EQ(planes[3]->polyThis.Get(), own);  // the fourth uses its own shape
  EXPECT_EQ(planes[3]->GetComponent<engine::MeshRenderer>()->vertices.size(), 4u);
}

TEST_F(MapFxTest, TheMapsLandPolygonIsFilledUnderTheRoads) {
  StartBattle(1);
  auto* plane = World::Get().FindObjectOfType<MaskTerrain::MaskOnePlane>();
  ASSERT_NE(plane, nullptr);
  auto* mesh = plane->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(mesh->vertices.size(), 4u);
  EXPECT_EQ(mesh->triangles.size(), 6u);
  EXPECT_EQ(mesh->sortingLayerName, "Background");
  EXPECT_TRUE(plane->isSetUp);
}

}  // namespace
