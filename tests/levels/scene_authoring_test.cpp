// The scene-authoring helpers on live scene objects: box colliders turned flat, broken materials
// mended, the camera's 16:9 frame, the children's scatter and grid.
#include "app/geometry/scene_authoring.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::GameObject;

// Runs the scene-authoring helpers on small scenes built in code and checks the objects and log
// lines they leave behind. Make puts an object straight into the shared world, under a parent
// where one is given, and the base fixture runs the frames. Tests that read the log call
// CaptureLog last before the helper, so that log starts with the helper's lines and not with those
// of the set-up. The grid and scatter tests read positions back by child index, so they depend on
// the order in which the children were made.
class SceneAuthoring : public GameFixture {
 protected:
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it goes before the base class tears down and
    // before log is destroyed.
    engine::SetLogSink(nullptr);
    GameFixture::TearDown();
  }
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return engine::World::Get().CreateObject(name, parent);
  }
  void CaptureLog() {
    engine::SetLogSink([this](const std::string& l) { log.push_back(l); });
  }
  std::vector<std::string> log;
};

TEST_F(SceneAuthoring, BoxCollidersBecomeFlatWithTheirCentreSizeAndFlags) {
  GameObject* o = Make("Crate");
  auto* box = o->AddComponent<engine::BoxCollider3D>();
  box->center = {0.5f, -1, 3};
  box->size = {2, 3, 4};
  box->isTrigger = true;
  box->SetEnabled(false);
  CaptureLog();
  EXPECT_EQ(ChangeBoxcollider::Convert(), 1);
  // The lookup waits a frame, so the test holds whether the old collider leaves at once or at the
  // end of the frame.
  RunFrames(1);
  EXPECT_EQ(o->GetComponent<engine::BoxCollider3D>(), nullptr);
  auto* flat = o->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(flat, nullptr);
  // Only x and y carry over: centre (0.5, -1, 3) gives offset (0.5, -1), and size (2, 3, 4) gives
  // (2, 3).
  EXPECT_EQ(flat->offset.x, 0.5f);
  EXPECT_EQ(flat->offset.y, -1);
  EXPECT_EQ(flat->size.x, 2);
  EXPECT_EQ(flat->size.y, 3);
  EXPECT_TRUE(flat->isTrigger);
  EXPECT_FALSE(flat->enabled());
  EXPECT_EQ(log.back(), "Convert success!");
}

TEST_F(SceneAuthoring, MaskAndMissingMaterialsGetTheDefaultOthersKeepTheirs) {
  auto* masked = Make("Masked")->AddComponent<engine::SpriteRenderer>();
  masked->shader = "SpriteMaskOld";
  auto* bare = Make("BareMesh")->AddComponent<engine::MeshRenderer>();
  auto* kept = Make("Kept")->AddComponent<engine::MeshRenderer>();
  kept->material = "Material/Water";
  auto* plain = Make("PlainSprite")->AddComponent<engine::SpriteRenderer>();
  Make("NoRenderer");
  DeleteMissingScript clean;
  clean.spriteDefault = "Material/Default";
  CaptureLog();
  // The two are the masked sprite and the mesh without a material. A sprite with an empty shader
  // is not counted, though a mesh with an empty material is.
  EXPECT_EQ(clean.DeleteAllMissingScript(), 2);
  EXPECT_EQ(masked->shader, "Material/Default");
  EXPECT_EQ(bare->material, "Material/Default");
  EXPECT_EQ(kept->material, "Material/Water");
  EXPECT_EQ(plain->shader, "");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Old material Masked"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Old material BareMesh"), 1);
  EXPECT_EQ(log.back(), "Find success");
}

TEST_F(SceneAuthoring, TheFrameGuideIsTheCamerasSixteenByNineView) {
  GameObject* camObject = Make("Cam");
  camObject->tag = "MainCamera";
  camObject->AddComponent<engine::Camera>()->orthographicSize = 4.5f;
  GameObject* at = Make("Guide");
  at->transform.SetPosition({2, 1, 0});
  auto* guide = at->AddComponent<CameraGizmos>();
  // Half-height 4.5 gives height 9 and width 9 * 16 / 9 = 16; the corner lies half of each below
  // the guide's position, at (-6, -3.5).
  const engine::Rect f = guide->Frame();
  EXPECT_FLOAT_EQ(f.width, 16.f);
  EXPECT_FLOAT_EQ(f.height, 9.f);
  EXPECT_FLOAT_EQ(f.x, 2 - 8.f);
  EXPECT_FLOAT_EQ(f.y, 1 - 4.5f);
  guide->DrawGuide();
  guide->DrawGuide();  // drawn again on the same line
  GameObject* line = at->Find("FrameGuide");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(at->transform.ChildCount(), 1);
  auto* lr = line->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(lr->PositionCount(), 4);
  EXPECT_TRUE(lr->loop);
  EXPECT_FLOAT_EQ(lr->points[2].x - lr->points[0].x, 16.f);
}

TEST_F(SceneAuthoring, SevenChildrenInFiveColumnsWrapToASecondRow) {
  for (bool local : {true, false}) {
    GameObject* parent = Make("Grid");
    parent->transform.SetPosition({10, 0, 0});
    for (int i = 0; i < 7; ++i) Make("C" + std::to_string(i), parent);
    parent->transform.GetChild(0)->transform.localPosition = {1, 2, 0};
    auto* grid = parent->AddComponent<SortChildByGizmos>();
    grid->isFlowParent = local;
    grid->xPlus = 1.5f;
    grid->yPlus = 2;
    grid->DrawGuide();
    // The first child anchors the grid: its local x of 1 is 11 in the world, because the parent
    // stands at x 10.
    const float base = local ? 1 : 11;
    auto x = [&](int i) {
      GameObject* c = parent->transform.GetChild(i);
      return local ? c->transform.localPosition.x : c->transform.Position().x;
    };
    auto y = [&](int i) {
      GameObject* c = parent->transform.GetChild(i);
      return local ? c->transform.localPosition.y : c->transform.Position().y;
    };
    // Child 4 ends the first row at 4 * 1.5 = 6 from the base; child 5 starts the next row, at y 2
    // + 2 = 4.
    EXPECT_FLOAT_EQ(x(4), base + 6) << local;
    EXPECT_FLOAT_EQ(x(5), base) << local;
    EXPECT_FLOAT_EQ(x(6), base + 1.5f) << local;
    EXPECT_FLOAT_EQ(y(5), 4) << local;
    EXPECT_FLOAT_EQ(y(6), 4) << local;
    EXPECT_FLOAT_EQ(y(4), 2) << local;
  }
}

TEST_F(SceneAuthoring, TheScatterStepsRightWithinItsRangesOnlyWhileSwitchedOn) {
  GameObject* parent = Make("Row");
  for (int i = 0; i < 6; ++i) Make("C" + std::to_string(i), parent);
  auto* scatter = parent->AddComponent<SetPosChildRandom>();
  scatter->rangerHorizontalMin = 0.5f;
  scatter->rangerHorizontalMax = 1;
  scatter->rangerRdVertical = 0.3f;
  scatter->DrawGuide();
  EXPECT_EQ(parent->transform.GetChild(3)->transform.localPosition.x, 0);  // switched off
  scatter->isRandomPos = true;
  scatter->DrawGuide();
  float last = 0;
  for (GameObject* c : parent->transform.Children()) {
    const engine::Vector3 p = c->transform.localPosition;
    // Each step is measured from the child before, and from 0 for the first, so the sixth child
    // ends between 3 and 6.
    EXPECT_GE(p.x - last, 0.5f);
    EXPECT_LE(p.x - last, 1.f);
    EXPECT_LE(std::abs(p.y), 0.3f);
    last = p.x;
  }
}

}  // namespace
