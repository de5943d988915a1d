// The battle camera: its bounds and clamp, the opening zoom-out that releases the map-1 intro
// ship, one-finger panning, double-tap zoom on empty map space, pinch and mouse-wheel zoom, and
// when it stands still.
#include <gtest/gtest.h>

#include <cmath>

#include "app/flow/control_click_pobup.h"
#include "app/motion/vibrate_camera.h"
#include "battle/intro/space_ship_map1.h"
#include "battle/ui/move_camera.h"
#include "battle/ui/zoom_camera.h"
#include "engine/routine.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using ZoomMoveCamera::ZoomCamera;

constexpr const char* kWalledOpenMap = R"({
  "roads": [{"kind": "land", "points": [{"x": -10, "y": 1}, {"x": 10, "y": 1}]}],
  "landAll": [{"x": 3, "y": -2}],
  "walls": [{"points": [[2.5, -2.5], [3.5, -2.5], [3.5, -1.5], [2.5, -1.5]]}],
  "putCannon": [{"points": [[-1, -1.5], [1, -1.5], [1, 0], [-1, 0]]}],
  "cameraBounds": {"x": 9.6, "y": 5.4}
})";

class BattleCameraTest : public EndFixture {
 protected:
  static engine::Camera* Cam() { return engine::Camera::main(); }
  static ZoomCamera* Zoom() { return ZoomCamera::instan.Get(); }
  // A battle on an open map whose opening zoom is stopped, so the view stays at size 4.
  void StartStill(int map = 2) {
    UseAssets({{"Map/MapNormal/Map2", kWalledOpenMap}});
    StartBattle(map);
    Zoom()->StopIEZoom();
  }
  void Drag(Vector2 from, std::initializer_list<Vector2> through) {
    Input::QueuePointerDown(from);
    RunFrames(1);
    Vector2 last = from;
    for (Vector2 p : through) {
      Input::QueuePointerMove(p);
      RunFrames(1);
      last = p;
    }
    Input::QueuePointerUp(last);
    RunFrames(1);
  }
  void DoubleTap(Vector2 at, int framesBetween) {
    TapAt(at);
    RunFrames(framesBetween);
    TapAt(at);
  }
  static constexpr float kPixelsPerUnit = 720.f / 8.f;  // at view size 4
};

TEST_F(BattleCameraTest, BoundsComeFromTheMapAndTheClampMovesOneAxisPerCall) {
  StartStill();
  ASSERT_NE(Zoom(), nullptr);
  EXPECT_NEAR(Zoom()->maxZoomSize, 5.4f, 1e-5);  // the widest view that fits 19.2 × 10.8
  EXPECT_NEAR(Zoom()->GetOrthographicSizeMax(), 5.4f, 1e-5);
  engine::Camera& cam = *Cam();
  const float bx = 9.6f - 4.f * 1280.f / 720.f, by = 5.4f - 4.f;
  cam.transform().SetPosition({20, 20, -10});
  const Vector3 g = Zoom()->GetPosCameraCanUse(cam);
  EXPECT_NEAR(g.x, bx, 1e-5);
  EXPECT_EQ(g.y, 20);
  Zoom()->PosCameraCanUse1(cam);
  EXPECT_NEAR(cam.transform().Position().x, bx - 0.01f, 1e-5);
  EXPECT_EQ(cam.transform().Position().y, 20);
  Zoom()->PosCameraCanUse1(cam);
  EXPECT_NEAR(cam.transform().Position().y, by - 0.01f, 1e-5);
  EXPECT_TRUE(Zoom()->IsPosNull(Zoom()->GetPosCameraCanUse(cam)));
  EXPECT_EQ(cam.transform().Position().z, -10);

  // Every frame the camera is clamped again.
  cam.transform().SetPosition({-20, -20, -10});
  RunFrames(2);
  EXPECT_NEAR(cam.transform().Position().x, -bx + 0.01f, 1e-5);
  EXPECT_NEAR(cam.transform().Position().y, -by + 0.01f, 1e-5);
}

TEST_F(BattleCameraTest, OpeningZoomReachesTheWidestViewAndReleasesTheIntroShip) {
  UseAssets({{"Map/MapNormal/Map2", kWalledOpenMap}});
  StartBattle(2);
  auto* ship = engine::World::Get().CreateObject("SpaceShipMap1")->AddComponent<SpaceShipMap1>();
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 4);
  ASSERT_GT(RunUntil([&] { return ship->isOnThis; }, 400), 90);  // after 0.86 + 1 + 0.8 s of game time
  EXPECT_LT(std::fabs(Cam()->orthographicSize - 5.4f), 1.f);
  ASSERT_GE(RunUntil([] { return std::fabs(Cam()->orthographicSize - 5.4f) <= 0.01f; }, 400), 0);
}

// Waits 0.86 s, `middle` s and 0.8 s of game time, as the opening zoom does before its first step.
class ThreeWaits : public engine::Component {
 public:
  float middle = 1;
  bool done = false;
  void Start() override { StartCoroutine(Run()); }

 private:
  engine::Routine Run() {
    co_await engine::WaitForSeconds(0.86f);
    co_await engine::WaitForSeconds(middle);
    co_await engine::WaitForSeconds(0.8f);
    done = true;
  }
};

// Outside the tutorial battle the opening zoom waits its three times and nothing more.
TEST_F(BattleCameraTest, OpeningZoomOutsideTheTutorialStartsRightAfterItsThreeWaits) {
  UseAssets({{"Map/MapNormal/Map2", kWalledOpenMap}});
  StartBattle(2);  // the zoom's routine starts in this frame
  int zoomFrames = 0;
  while (Cam()->orthographicSize == 4 && zoomFrames < 400) {
    RunFrames(1);
    ++zoomFrames;
  }
  auto* waits = engine::World::Get().CreateObject("ThreeWaits")->AddComponent<ThreeWaits>();
  waits->middle = Zoom()->timeDelayZoomWhenStartGame;
  int waitFrames = -1;  // the first frame run is the one in which it starts
  while (!waits->done && waitFrames < 400) {
    RunFrames(1);
    ++waitFrames;
  }
  EXPECT_EQ(zoomFrames, waitFrames);
}

TEST_F(BattleCameraTest, OpeningZoomReleasesTheShipAlsoWhenTheViewStartsAtTheWidest) {
  UseAssets({{"Map/MapNormal/Map2", kWalledOpenMap}});
  StartBattle(2);
  auto* ship = engine::World::Get().CreateObject("SpaceShipMap1")->AddComponent<SpaceShipMap1>();
  Cam()->orthographicSize = Zoom()->maxZoomSize;
  EXPECT_GT(RunUntil([&] { return ship->isOnThis; }, 200), 0);
}

TEST_F(BattleCameraTest, SpecialModesStartAtTheWidestViewWithoutTheOpeningZoom) {
  StartBattle(1, 1);
  EXPECT_NEAR(Cam()->orthographicSize, 5.4f - 0.02f, 1e-5);
  RunFrames(300);
  EXPECT_NEAR(Cam()->orthographicSize, 5.4f - 0.02f, 1e-5);
}

TEST_F(BattleCameraTest, ADragPansTheViewUnderTheFingerAndASmallMoveNever) {
  StartStill();
  const Vector2 start{640, 400};
  Drag(start, {{start.x + 0.2f * kPixelsPerUnit, start.y}});  // 0.2 world units: a tap
  EXPECT_EQ(Vector2(Cam()->transform().Position()), Vector2(0, 0));

  // 0.3 units begins the drag (the anchor moves there); one more unit moves the view by −1.
  const Vector2 begin{start.x + 0.3f * kPixelsPerUnit, start.y};
  const Vector3 under = Cam()->ScreenToWorldPoint({begin.x, begin.y, 0});
  Drag(start, {begin, {begin.x + kPixelsPerUnit, start.y}});
  EXPECT_NEAR(Cam()->transform().Position().x, -1, 1e-4);
  EXPECT_NEAR(Cam()->transform().Position().y, 0, 1e-4);
  const Vector3 now = Cam()->ScreenToWorldPoint({begin.x + kPixelsPerUnit, start.y, 0});
  EXPECT_NEAR(now.x, under.x, 1e-4);  // the point touched stays under the finger
  EXPECT_EQ(Cam()->transform().Position().z, -10);
}

TEST_F(BattleCameraTest, ADragWithoutAZoomCameraStillPans) {
  StartStill();
  engine::Destroy(Zoom()->gameObject);
  RunFrames(1);
  ASSERT_EQ(Zoom(), nullptr);
  const Vector2 start{640, 400};
  const Vector2 begin{start.x + 0.3f * kPixelsPerUnit, start.y};
  Drag(start, {begin, {begin.x + kPixelsPerUnit, start.y}});
  EXPECT_NEAR(Cam()->transform().Position().x, -1, 1e-4);
}

TEST_F(BattleCameraTest, NoPanOutsideTheTouchAreaWhileABoardIsOpenOrWhileTheCameraShakes) {
  StartStill();
  Drag({640, 30}, {{700, 30}, {800, 30}});  // on the battle bar
  EXPECT_EQ(Vector2(Cam()->transform().Position()), Vector2(0, 0));
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  Drag({640, 400}, {{700, 400}, {800, 400}});
  EXPECT_EQ(Vector2(Cam()->transform().Position()), Vector2(0, 0));
  ControlClickPobup::OffPobup(TypePobup::BoardSetting);
  VibrateCamera::isVibrate = true;
  Drag({640, 400}, {{700, 400}, {800, 400}});
  EXPECT_EQ(Vector2(Cam()->transform().Position()), Vector2(0, 0));
}

TEST_F(BattleCameraTest, DoubleTapOnEmptySpaceZoomsToTheFartherEnd) {
  StartStill();
  DoubleTap({640, 300}, 5);  // view 4 is above the middle (3.2): zoom in
  RunFrames(150);
  EXPECT_NEAR(Cam()->orthographicSize, 1.01f, 0.0101f);

  DoubleTap({640, 300}, 5);  // now below the middle: out to the widest
  RunFrames(150);
  EXPECT_NEAR(Cam()->orthographicSize, 5.4f - 0.01f, 0.0101f);
}

// A wall is a map object; placing ground (under the screen point 640, 300) is open map.
TEST_F(BattleCameraTest, DoubleTapOnAMapObjectOrTooSlowNeverZooms) {
  StartStill();
  const Vector3 slot = Cam()->WorldToScreenPoint({3, -2, 0});
  DoubleTap({slot.x, slot.y}, 5);
  RunFrames(100);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 4);

  // At speed 2.5 the 1 s of game time of the double tap is 0.4 s of real time (20 frames).
  engine::Time::timeScale = 2.5f;
  DoubleTap({640, 300}, 24);
  RunFrames(100);
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 4);
  DoubleTap({640, 300}, 10);
  RunFrames(100);
  EXPECT_LT(Cam()->orthographicSize, 1.1f);
}

TEST_F(BattleCameraTest, FingersClosingWidenTheView) {
  StartStill();
  Input::QueueTouches({{1, {480, 360}}, {2, {800, 360}}});
  RunFrames(1);
  Input::QueueTouches({{1, {540, 360}}, {2, {740, 360}}});
  RunFrames(1);
  Input::QueueTouches({{1, {540, 360}}, {2, {740, 360}}});
  RunFrames(60);
  EXPECT_GT(Cam()->orthographicSize, 4.5f);
  EXPECT_LE(Cam()->orthographicSize, 5.4f);
  Input::QueueTouches({});
  RunFrames(1);
}

TEST_F(BattleCameraTest, APinchAboutTheViewCentreKeepsTheViewWhereItIs) {
  StartStill();
  Cam()->transform().SetPosition({1, 0.5f, -10});
  // The first finger (the gesture point) rests on the view's centre; the second closes 3 pixels.
  Input::QueueTouches({{1, {640, 360}}, {2, {960, 360}}});
  RunFrames(1);
  Input::QueueTouches({{1, {640, 360}}, {2, {957, 360}}});
  RunFrames(1);
  Input::QueueTouches({{1, {640, 360}}, {2, {957, 360}}});
  RunFrames(60);
  EXPECT_GT(Cam()->orthographicSize, 4.3f);               // the view widened...
  EXPECT_NEAR(Cam()->transform().Position().x, 1, 1e-3);  // ...where it was, not at the map's centre
  EXPECT_NEAR(Cam()->transform().Position().y, 0.5f, 1e-3);
  Input::QueueTouches({});
  RunFrames(1);
}

TEST_F(BattleCameraTest, TheMouseWheelZoomsAboutThePointerWithinTheBounds) {
  StartStill();
  const Vector3 pointer{900, 450, 0};
  Input::QueuePointerMove({pointer.x, pointer.y});
  RunFrames(1);
  const Vector3 under = Cam()->ScreenToWorldPoint(pointer);
  Input::QueueWheel({0, 1});  // away from the user: closer in
  RunFrames(100);
  EXPECT_NEAR(Cam()->orthographicSize, 3.25f, 0.02f);
  const Vector3 now = Cam()->ScreenToWorldPoint(pointer);
  EXPECT_NEAR(now.x, under.x, 0.05f);  // the point under the pointer stays under it
  EXPECT_NEAR(now.y, under.y, 0.05f);

  for (int i = 0; i < 4; ++i) {  // toward the user, farther than the widest view
    Input::QueueWheel({0, -1});
    RunFrames(3);
  }
  RunFrames(150);
  EXPECT_NEAR(Cam()->orthographicSize, 5.4f, 0.02f);
  EXPECT_LE(Cam()->orthographicSize, 5.4f);
  EXPECT_TRUE(Zoom()->IsPosNull(Zoom()->GetPosCameraCanUse(*Cam())));  // the centre inside the bounds
}

}  // namespace
