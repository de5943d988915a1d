// The map swipe, the scroll bars and the scroll view, driven by the pointer frame by frame at
// 50 fps: press, follow, fling, spring-back, hard clamp, glides, paging, and the guards for
// coinciding markers and a zero page length.
#include <gtest/gtest.h>

#include <cmath>

#include "app/flow/control_click_pobup.h"
#include "app/ui/scroll_bar.h"
#include "app/ui/scroll_view.h"
#include "app/ui/swipe_map.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

// The view is 1280 x 720 pixels over 10 world units of height: 72 pixels per unit.
constexpr float kPixelsPerUnit = 72;

class PointerFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Input::Install();
    Input::Reset();
    World::Get().CreateObject("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
    Find("Main Camera")->tag = "MainCamera";
    Find("Main Camera")->transform.localPosition = {0, 0, -10};
  }
  static Vector2 ToScreen(Vector2 world) {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Down(Vector2 w) {
    Input::QueuePointerDown(ToScreen(w));
    RunFrames(1);
  }
  void MoveTo(Vector2 w) {
    Input::QueuePointerMove(ToScreen(w));
    RunFrames(1);
  }
  void Up(Vector2 w) {
    Input::QueuePointerMove(ToScreen(w));
    Input::QueuePointerUp(ToScreen(w));
    RunFrames(1);
  }
  static GameObject* Marker(const char* name, Vector3 p) {
    GameObject* m = World::Get().CreateObject(name);
    m->transform.localPosition = p;
    return m;
  }
};

// A horizontal strip: hard limits at -10 and 10, soft limits at -5 and 5, the focus at 0.
class SwipeTest : public PointerFixture {
 protected:
  template <class W>
  W* MakeStrip(bool withFocus = false) {
    auto& w = World::Get();
    w.BeginBatch();
    content = w.CreateObject("Strip");
    body = content->AddComponent<engine::Rigidbody2D>();
    button = w.CreateObject("MapButton", content);
    button->transform.localPosition = {4, 0, 0};
    W* s = w.CreateObject("Swipe")->template AddComponent<W>();
    s->selectMapObject = content;
    s->posAnchorLeft = Marker("AL", {-10, 0, 0});
    s->posAnchorRight = Marker("AR", {10, 0, 0});
    s->posMoveLeft = Marker("ML", {-5, 0, 0});
    s->posMoveRight = Marker("MR", {5, 0, 0});
    if (withFocus) s->posWhenOn = Marker("Focus", {0, 0, 0});
    w.EndBatch();
    return s;
  }
  float X() const { return content->transform.Position().x; }
  GameObject* content = nullptr;
  GameObject* button = nullptr;
  engine::Rigidbody2D* body = nullptr;
};

TEST_F(SwipeTest, APressDoesNotMoveTheStripThenItFollowsWithTheGrabOffset) {
  MakeStrip<SwipeMapLarge>();
  RunFrames(1);
  Down({2, 0});
  EXPECT_FLOAT_EQ(X(), 0);
  MoveTo({3, 0});
  EXPECT_NEAR(X(), 1, 1e-4f);
  MoveTo({-1, 1});
  EXPECT_NEAR(X(), -3, 1e-4f);
  EXPECT_FLOAT_EQ(content->transform.Position().y, 0);
}

TEST_F(SwipeTest, AReleaseFlingsThenThePassedSoftLimitPullsBackEightPercentAFrame) {
  MakeStrip<SwipeMapLarge>();
  RunFrames(1);
  Down({0, 0});
  MoveTo({1, 0});
  Up({1.25f, 0});  // 18 pixels in the frame of the release
  const float v = 18 * engine::Input::kMouseAxisScale * 8;
  EXPECT_NEAR(body->velocity.x, v, 1e-3f);
  EXPECT_NEAR(X(), 1, 1e-4f);  // the release frame does not follow the pointer

  // It flies on at v x 0.02 per frame until it passes the soft limit at 5.
  RunFrames(1);
  EXPECT_NEAR(X(), 1 + v * 0.02f, 1e-3f);
  ASSERT_GE(RunUntil([&] { return body->velocity.x == 0; }, 100), 0);
  float over = X() - 5;
  ASSERT_GT(over, 0);
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    over *= 0.92f;
    EXPECT_NEAR(X() - 5, over, 1e-4f) << "frame " << i;
  }
  RunFrames(200);
  EXPECT_NEAR(X(), 5, 1e-3f);
}

TEST_F(SwipeTest, TheHardLimitKeepsTheStripATenthInsideAndAReleaseThereStillFlings) {
  MakeStrip<SwipeMapLarge>();
  RunFrames(1);
  Down({0, 0});
  MoveTo({14, 0});
  EXPECT_NEAR(X(), 9.9f, 1e-4f);
  MoveTo({16, 0});  // strictly inside: it follows, and is clamped again
  EXPECT_NEAR(X(), 9.9f, 1e-4f);
  Up({16.5f, 0});
  EXPECT_GT(body->velocity.x, 0);
}

TEST_F(SwipeTest, UnderAnOpenPopupTheStripNeitherDragsNorSpringsBack) {
  MakeStrip<SwipeMapLarge>();
  content->transform.localPosition = {7, 0, 0};
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  RunFrames(10);
  EXPECT_FLOAT_EQ(X(), 7);
  Down({7, 0});
  MoveTo({8, 0});
  EXPECT_FLOAT_EQ(X(), 7);
}

TEST_F(SwipeTest, AGlideBringsAMapButtonToTheFocusAndATouchStopsIt) {
  SwipeMapLarge* s = MakeStrip<SwipeMapLarge>(true);
  EXPECT_FALSE(s->isFinishStart);  // locked after waking with a focus
  SwipeMapLarge::MoveToPosWhenSetOnStatic(button);
  EXPECT_NEAR(X(), -4 * 0.08f, 1e-4f);  // the first step runs at once
  ASSERT_GE(RunUntil([&] { return s->isFinishStart; }, 200), 0);
  EXPECT_NEAR(button->transform.Position().x, 0, 0.1f);

  SwipeMapLarge::MoveToPosStatic({3, 0, 0});
  RunFrames(3);
  EXPECT_FALSE(s->isFinishStart);
  const float stopped = X();
  Down({0, 0});
  EXPECT_TRUE(s->isFinishStart);
  RunFrames(5);
  EXPECT_FLOAT_EQ(X(), stopped);
}

// The shop list keeps no handle of its glides in the original design; a second glide toward
// another goal would pull against the first for ever (each moving 8 % toward its own goal). Here
// a new glide replaces the running one, and a requested glide disarms the start glide.
TEST_F(SwipeTest, TwoShopListGlidesDoNotPullAgainstEachOther) {
  SwipeMapLarge1* s = MakeStrip<SwipeMapLarge1>(true);
  s->isMoveToPosWhenOn = false;
  s->MoveToPosWhenSetOnIE(3);   // toward -3
  s->MoveToPosWhenSetOnIE(-3);  // toward 3
  ASSERT_GE(RunUntil([&] { return !s->corMoveToPos.IsRunning(); }, 300), 0);
  EXPECT_NEAR(X(), 3, 0.1f);

  s->MoveToPosWhenOnAAAAA();  // the start glide eases back to the focus at 0 ...
  RunFrames(2);
  s->MoveToPosWhenSetOnIE(-4);  // ... until a requested glide takes over
  EXPECT_FALSE(s->isMoveToPosWhenOn);
  ASSERT_GE(RunUntil([&] { return !s->corMoveToPos.IsRunning(); }, 300), 0);
  EXPECT_NEAR(X(), 4, 0.1f);
}

TEST_F(SwipeTest, TheStaticOperationsWithoutAStripDoNothing) {
  SwipeMapLarge::MoveToPosStatic({1, 2, 3});
  SwipeMapLarge::MoveToPosWhenSetOnStatic(2.f);
  SwipeMapLarge::SetFinishMoveWhenSetOn();
  SwipeMapLarge1::MoveToPosWhenSetOnStatic(1.f);
  SwipeMapLarge2::MoveToPosStatic({0, 0, 0});
  RunFrames(2);
  SUCCEED();
}

// A vertical list with its scroll bar: soft limits at y -5 and 5, the track from -2 to 2.
class ScrollBarTest : public PointerFixture {
 protected:
  SwipeScrollBarCheckPosMouse* MakeList(float trackLow, float trackHigh) {
    auto& w = World::Get();
    w.BeginBatch();
    content = w.CreateObject("List");
    content->AddComponent<engine::Rigidbody2D>();
    thumb = w.CreateObject("Thumb");
    thumb->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    GameObject* zone = Marker("Zone", {0, 0, 0});
    GameObject* corner = w.CreateObject("Corner", zone);
    corner->transform.localPosition = {-8, -4.5f, 0};
    auto* s = w.CreateObject("Bar")->AddComponent<SwipeScrollBarCheckPosMouse>();
    s->stypeSwipe = StypeSwipe::Vertical;
    s->selectMapObject = content;
    s->tra_DownAnchor = Marker("DA", {0, -10, 0});
    s->tra_UpAnchor = Marker("UA", {0, 10, 0});
    s->tra_DownMove = Marker("DM", {0, -5, 0});
    s->tra_UpMove = Marker("UM", {0, 5, 0});
    s->tra_ScrollBar = thumb;
    s->tra_DownBGBar = Marker("DB", {6, trackLow, 0});
    s->tra_UpBGBar = Marker("UB", {6, trackHigh, 0});
    s->tra_CheckMouse = corner;
    s->cameraA = engine::Camera::main();
    w.EndBatch();
    thumb->transform.localPosition = {6, 0, 0};
    return s;
  }
  float ThumbY() const { return thumb->transform.Position().y; }
  float Y() const { return content->transform.Position().y; }
  GameObject* content = nullptr;
  GameObject* thumb = nullptr;
};

TEST_F(ScrollBarTest, TheThumbRunsOppositeToTheListAndDrivesItWhenDragged) {
  MakeList(-2, 2);
  content->transform.localPosition = {0, 4.9f, 0};
  RunFrames(1);
  EXPECT_NEAR(ThumbY(), -2 + 0.1f * 4 / 10, 1e-4f);  // near its lower end
  content->transform.localPosition = {0, 6, 0};
  RunFrames(1);
  EXPECT_NEAR(ThumbY(), -2 + 0.01f, 1e-5f);

  Down({6, ThumbY()});  // grabbed where it stands
  MoveTo({6, 5});       // pushed past the upper end: epsilon inside it
  EXPECT_NEAR(ThumbY(), 2 - 0.01f, 1e-4f);
  EXPECT_NEAR(Y(), 5 - 3.99f * 10 / 4, 1e-3f);  // near the lower soft limit
}

TEST_F(ScrollBarTest, CoincidingTrackEndsMoveNoListAndDivideByNothing) {
  MakeList(1, 1);
  content->transform.localPosition = {0, 2, 0};
  RunFrames(1);
  EXPECT_TRUE(std::isfinite(ThumbY()));
  Down({6, ThumbY()});
  MoveTo({6, 3});
  EXPECT_FLOAT_EQ(Y(), 2);
  EXPECT_TRUE(std::isfinite(ThumbY()));
}

// A horizontal picture 20 units wide behind a window 4 wide, viewport at the origin.
class ScrollViewTest : public PointerFixture {
 protected:
  scr::ScrollView* MakeView(bool fixedStep, float step) {
    auto& w = World::Get();
    w.BeginBatch();
    GameObject* root = w.CreateObject("View");
    auto* window = root->AddComponent<engine::SpriteRenderer>();
    window->pixelsWidth = 400;
    window->pixelsHeight = 400;
    viewPort = w.CreateObject("ViewPort", root);
    GameObject* picture = w.CreateObject("Picture", viewPort);
    auto* sr = picture->AddComponent<engine::SpriteRenderer>();
    sr->pixelsWidth = 2000;
    sr->pixelsHeight = 400;
    auto* v = root->AddComponent<scr::ScrollView>();
    v->cameraView = engine::Camera::main();
    v->viewPort = viewPort;
    v->boundImage = window;
    v->content = sr;
    v->type = scr::ScrollView::TypeScroll::horizoltal;
    v->fixedStep = fixedStep;
    v->distanceStep = step;
    w.EndBatch();
    return v;
  }
  float X() const { return viewPort->transform.localPosition.x; }
  GameObject* viewPort = nullptr;
};

TEST_F(ScrollViewTest, ADragStartsOnlyPastTheThreshold) {
  MakeView(false, 0);
  RunFrames(1);
  Down({0, 0});
  MoveTo({0.15f - 1.f / kPixelsPerUnit / 4, 0});  // within 0.15 of the press
  MoveTo({0.1f, 0});
  EXPECT_FLOAT_EQ(X(), 0);
  MoveTo({0.5f, 0});  // past it: the drag takes over from here
  MoveTo({1.5f, 0});
  EXPECT_NEAR(X(), 1, 1.f / kPixelsPerUnit);
}

TEST_F(ScrollViewTest, StepModeSettlesOnTheNearestPageHalfToEven) {
  struct Case {
    float at;
    float page;
  };
  for (const Case c : {Case{2, 0}, Case{6, 8}, Case{-2, 0}, Case{3, 4}}) {
    SCOPED_TRACE(c.at);
    scr::ScrollView* v = MakeView(true, 4);
    RunFrames(1);
    // A slow release: the drag brings the viewport to `at`, then the pointer rests a frame.
    Down({0, 0});
    MoveTo({0.5f, 0});  // past the threshold: the grab is taken here
    MoveTo({c.at + 0.5f, 0});
    EXPECT_NEAR(X(), c.at, 1e-3f);
    MoveTo({c.at + 0.5f, 0});
    viewPort->transform.localPosition = {c.at, 0, 0};  // exactly, past the pixel rounding
    Up({c.at + 0.5f, 0});
    RunFrames(300);
    EXPECT_NEAR(X(), c.page, 1e-3f);
    World::Get().Destroy(v->gameObject);
    RunFrames(1);
  }
}

TEST_F(ScrollViewTest, WithoutAPageLengthEveryPageIsZeroAndNothingDividesByIt) {
  scr::ScrollView* v = MakeView(true, 0);
  Vector3 notified{9, 9, 9};
  v->onLookCenter = [&](const Vector3& c) { notified = c; };
  viewPort->transform.localPosition = {1, 1, 0};  // off the centre notified last
  v->MoveToHome();
  RunFrames(100);
  EXPECT_NEAR(X(), 0, 1e-3f);
  EXPECT_TRUE(std::isfinite(notified.x));
  EXPECT_FLOAT_EQ(notified.x, 0);
}

}  // namespace
