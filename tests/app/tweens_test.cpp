// The slide tween and the scale tween, counted frame by frame at 50 fps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/flow/time_scale_in_game.h"
#include "app/geometry/battle_interfaces.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/motion/scale_obj.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using engine::World;

namespace {

// A living target for the tracked-object check: alive while its heart is above 0.
class TrackedTarget : public engine::Component, public IHeart, public ICanAttacked, public IEnemyInTunnel {
 public:
  float heart = 10;
  void AddHeart(const TypeTerrain&, float v) override { heart += v; }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
};

// Counts the calls of a named method bound in a scene action list.
class Counter : public engine::Component {
 public:
  int calls = 0;
  Counter() {
    // The lambda is registered under the name that a BoundAction refers to, so the two strings
    // must match exactly.
    RegisterMethod("Count", [this] { ++calls; });
  }
};

class SlideTest : public GameFixture {
 protected:
  MoveObjToPos* MakeMover(Vector3 origin, Vector3 target, TypeMoving kind = TypeMoving::typeLerp,
                          GameObject* parent = nullptr) {
    World::Get().BeginBatch();
    GameObject* o = World::Get().CreateObject("board", parent);
    // The object is placed before the mover is added, and the mover's fields are filled before the
    // batch closes, so no step runs on a half-set mover.
    o->transform.localPosition = origin;
    auto* m = o->AddComponent<MoveObjToPos>();
    m->posTarget = target;
    m->typeMoveObj.typeMoving = kind;
    World::Get().EndBatch();
    return m;
  }
  float X(MoveObjToPos* m) const { return m->transform().Position().x; }
};

TEST_F(SlideTest, LerpArrivesAfterTwentyStepsWithoutSnapping) {
  MoveObjToPos* m = MakeMover({0, 0, 0}, {10, 0, 0});
  int done = 0;
  // Each step covers 0.3 of the distance left, so after n steps 10 x 0.7^n remains. That is about
  // 0.0114 after 19 steps and 0.0080 after 20, which is the first value within the 0.01 tolerance.
  m->StartMove(false, {10, 0, 0}, {0, 0, 0}, [&](GameObject*) { ++done; });
  EXPECT_NEAR(X(m), 3, 1e-5f);  // the first step is taken at once
  RunFrames(18);
  EXPECT_GT(10 - X(m), 0.01f);  // 19 steps: 10 x 0.7^19 still left
  RunFrames(1);
  EXPECT_LE(10 - X(m), 0.01f);
  EXPECT_GT(10 - X(m), 0.f);  // not snapped
  RunFrames(1);
  EXPECT_EQ(done, 0);  // the finish delay of 0 still lasts a frame
  RunFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(m->gameObject->activeSelf());
}

TEST_F(SlideTest, ASecondToggleReversesFromWhereTheBoardIsAndOnlyItsCallbackRuns) {
  MoveObjToPos* m = MakeMover({0, 0, 0}, {5, 0, 0});
  int first = 0, second = 0;
  m->StartMove(false, [&](GameObject*) { ++first; });
  RunFrames(3);
  float reached = X(m);
  EXPECT_GT(reached, 2);
  // Starting again replaces the running move: it goes on from the reached position, and the first
  // callback is dropped for good.
  m->StartMove(true, [&](GameObject*) { ++second; });
  EXPECT_LT(X(m), reached);  // heading back to the origin at once
  RunFrames(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_LE(std::fabs(X(m)), 0.01f);
  EXPECT_FALSE(m->gameObject->activeSelf());  // closing with the flag set: thisObjOff
  // The next toggle goes out again.
  m->StartMove(false, nullptr, true);
  // The third argument switches the closed board on again; without it a start on an inactive board
  // is ignored, as the next test shows.
  EXPECT_TRUE(m->gameObject->activeSelf());
  RunFrames(60);
  EXPECT_NEAR(X(m), 5, 0.01f);
}

TEST_F(SlideTest, StartsOnAnInactiveBoardAreIgnored) {
  MoveObjToPos* m = MakeMover({0, 0, 0}, {5, 0, 0});
  m->gameObject->SetActive(false);
  int done = 0;
  // One callback serves all three ways to start, so a single accepted start would show up in the
  // counter.
  auto cb = [&](GameObject*) { ++done; };
  m->StartMove(false, cb);
  m->StartMoveFromPosOrigin(false, cb);
  m->StartMoveEnemyBullet(false, {1, 1, 0}, {0, 0, 0}, cb);
  m->gameObject->SetActive(true);
  RunFrames(60);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(X(m), 0);
}

TEST_F(SlideTest, GameTimeStepsDoubleWhenFastAndStopWhenPaused) {
  TimeScaleInGame::nameScene = "PlayGame";  // base speed 1.35 on the first maps
  MoveObjToPos* m = MakeMover({0, 0, 0}, {100, 0, 0}, TypeMoving::typeMoveToWar);
  m->speedMove = 0.1f;
  m->isUnscaleTime = false;
  // The step does not grow in proportion to the time scale: any fast speed just doubles it, here
  // from 0.1 to 0.2.
  Time::timeScale = 2.5f;
  m->StartMoveFromPosOrigin(false, nullptr);
  RunFrames(4);
  // Five steps, because the start takes one itself before the four frames run.
  EXPECT_NEAR(X(m), 5 * 0.2f, 1e-4f);
  Time::timeScale = 1;
  RunFrames(1);
  EXPECT_NEAR(X(m), 1.1f, 1e-4f);
  Time::timeScale = 0;
  RunFrames(10);
  EXPECT_NEAR(X(m), 1.1f, 1e-4f);

  // Frame-paced moves go on while paused, but a finish delay waits for game time.
  MoveObjToPos* board = MakeMover({0, 0, 0}, {1, 0, 0}, TypeMoving::typeMoveToWar);
  board->speedMove = 0.5f;
  board->timeDelayOffWhenMoveFinish = 0.1f;
  int done = 0;
  // Still paused: the first step of 0.5 is taken at the start and the second lands on 1 in the
  // next frame, leaving only the delay to wait.
  board->StartMoveFromPosOrigin(false, [&](GameObject*) { ++done; });
  RunFrames(5);
  EXPECT_FLOAT_EQ(X(board), 1);
  EXPECT_EQ(done, 0);
  Time::timeScale = 1;
  // The delay of 0.1 s is five frames of 0.02 s, and one more frame covers the finish.
  RunFrames(6);
  EXPECT_EQ(done, 1);
}

TEST_F(SlideTest, ReverseLerpStartsSlowlyAndLandsExactly) {
  MoveObjToPos* m = MakeMover({0, 0, 0}, {4, 0, 0}, TypeMoving::typeLerpReverse);
  int done = 0;
  m->StartMoveFromPosOrigin(false, [&](GameObject*) { ++done; });
  std::vector<float> xs{X(m)};
  // The cap turns a move that never finishes into a failed check instead of an endless loop.
  while (done == 0 && xs.size() < 100) {
    RunFrames(1);
    xs.push_back(X(m));
  }
  ASSERT_GT(xs.size(), 5u);
  EXPECT_LT(xs[1] - xs[0], 0.05f);                         // tiny first steps
  // The callback follows the landing, so the last samples may repeat the end value; the check
  // looks further back to catch a real step.
  EXPECT_GT(xs[xs.size() - 3] - xs[xs.size() - 4], 0.5f);  // large last ones
  EXPECT_FLOAT_EQ(xs.back(), 4);

  // A step of 0 cannot build the path: the board lands on its destination instead of hanging.
  MoveObjToPos* stuck = MakeMover({0, 0, 0}, {4, 0, 0}, TypeMoving::typeLerpReverse);
  stuck->speedMove = 0;
  int stuckDone = 0;
  stuck->StartMoveFromPosOrigin(false, [&](GameObject*) { ++stuckDone; });
  EXPECT_FLOAT_EQ(X(stuck), 4);
  // Landing happens inside the start call, but the callback still goes through the finish delay.
  RunFrames(2);
  EXPECT_EQ(stuckDone, 1);
}

TEST_F(SlideTest, ATrackedObjectThatDiesEndsTheMoveAtOnce) {
  World::Get().BeginBatch();
  GameObject* parent = World::Get().CreateObject("parent");
  World::Get().EndBatch();
  MoveObjToPos* m = MakeMover({0, 0, 0}, {50, 0, 0}, TypeMoving::typeMoveToWar, parent);
  m->speedMove = 0.1f;
  // Far longer than the test runs: the callback can only arrive in time if the target's death
  // skips this delay.
  m->timeDelayOffWhenMoveFinish = 5;
  m->typeMoveObj.typeMoveFinish = TypeMoveFnish::parrentOff;
  auto* counter = World::Get().CreateObject("counter")->AddComponent<Counter>();
  m->evenWhenMoveFinish.push_back(BoundAction{counter, "Count", {}});
  auto* target = World::Get().CreateObject("enemy")->AddComponent<TrackedTarget>();
  m->SetCheckObjTargetLife(target->gameObject);
  int done = 0;
  m->StartMoveFromPosOrigin(true, [&](GameObject*) { ++done; });
  RunFrames(5);
  EXPECT_EQ(done, 0);
  target->heart = 0;
  RunFrames(1);
  // The callback, the bound action and the parent's switch-off all belong to the same frame, so a
  // death must go through the whole finish, not just stop the movement.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_FALSE(parent->activeSelf());
  // One step at the start, five frames and the frame of the death make seven steps of 0.1.
  EXPECT_NEAR(X(m), 0.7f, 1e-4f);  // the step of that frame is still taken
  EXPECT_FALSE(m->objTargetToCheck);
}

TEST_F(SlideTest, BulletFlightsIgnoreTheGameSpeed) {
  MoveObjToPos* m = MakeMover({0, 0, 0}, {0, 0, 0});
  int done = 0;
  Time::timeScale = 0;
  // The game is paused throughout. The flight takes equal steps of 0.08, so 0.4 is reached after
  // five, and the z of 3 in the start point is not taken over.
  m->StartMoveEnemyBullet(false, {0.4f, 0, 0}, {0, 0, 3}, [&](GameObject*) { ++done; });
  EXPECT_NEAR(X(m), 0.08f, 1e-5f);
  EXPECT_EQ(m->transform().Position().z, 0);
  RunFrames(4);
  EXPECT_NEAR(X(m), 0.4f, 1e-5f);
  // Unlike the board move above, the finish does not wait for game time either.
  RunFrames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(SlideTest, LightDriftsAlongItsOwnUp) {
  auto* light = World::Get().CreateObject("light")->AddComponent<MoveInLight>();
  light->speedMove = 1;
  // Turning (0, 1) by 90 degrees gives (-1, 0); 50 frames are one second, so speed 1 covers one
  // unit.
  light->transform().localRotationZ = 90;  // up points to -x
  RunFrames(50);
  EXPECT_NEAR(light->transform().Position().x, -1, 1e-3f);
  EXPECT_NEAR(light->transform().Position().y, 0, 1e-3f);
}

// ---- Scale tween ---------------------------------------------------------------------------

class ScaleTest : public GameFixture {
 protected:
  ScaleObj* MakeScaler(float start) {
    auto* s = World::Get().CreateObject("panel")->AddComponent<ScaleObj>();
    // z starts at 1 so that a tween which wrongly touched it would show.
    s->transform().localScale = {start, start, 1};
    return s;
  }
};

TEST_F(ScaleTest, FixedStepsSnapWithinTwoSteps) {
  ScaleObj* s = MakeScaler(1);
  s->speedScale = 0.25f;
  int done = 0;
  s->ScaleToZero([&] { ++done; });
  // The tween snaps once the rest is no more than two steps: 1 becomes 0.75 at once, then 0.5, and
  // as 0.5 is exactly two steps of 0.25 the next frame writes 0. The callback runs in that same
  // frame.
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 0.75f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 0.5f);
  EXPECT_EQ(done, 0);
  RunFrames(1);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 0);
  EXPECT_FLOAT_EQ(s->transform().localScale.z, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(ScaleTest, FractionStepsWriteSixteenValuesThenSnap) {
  ScaleObj* s = MakeScaler(0);
  // With the flag off each step covers a fraction of what is left, but the snap distance is still
  // two times speedScale, here 0.2. After 15 writes 0.9^15, about 0.206, is left, and after 16
  // about 0.185, so the seventeenth write is the snap.
  s->isMoveToWard = false;
  s->speedScale = 0.1f;
  s->scaleTarget = 1;
  int done = 0;
  s->ScaleToTarget([&] { ++done; });
  std::vector<float> written{s->transform().localScale.x};
  while (done == 0 && written.size() < 50) {
    RunFrames(1);
    written.push_back(s->transform().localScale.x);
  }
  ASSERT_EQ(written.size(), 17u);
  EXPECT_NEAR(written[15], 1 - std::pow(0.9f, 16), 1e-5f);
  EXPECT_FLOAT_EQ(written[16], 1);
}

TEST_F(ScaleTest, InactivePanelsAndAxes) {
  ScaleObj* s = MakeScaler(0);
  s->speedScale = 0.5f;
  s->scaleTarget = 2;
  s->scaleDefault = 1;
  s->gameObject->SetActive(false);
  int done = 0;
  s->ScaleToTarget([&] { ++done; });
  RunFrames(5);
  EXPECT_FALSE(s->gameObject->activeSelf());
  EXPECT_EQ(done, 0);
  // Going to the default scale wakes an inactive panel, whereas going to the target leaves it
  // asleep and drops the callback.
  s->ScaleToDefault([&] { ++done; });
  EXPECT_TRUE(s->gameObject->activeSelf());
  RunFrames(3);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(s->transform().localScale.y, 1);

  s->isScaleFlowX = false;
  s->isScaleFlowY = false;
  s->ScaleToTarget(nullptr);
  RunFrames(5);
  EXPECT_FLOAT_EQ(s->transform().localScale.y, 2);  // y is driven even with both flags off
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 1);
}

TEST_F(ScaleTest, AStepOfZeroLandsAtOnce) {
  ScaleObj* s = MakeScaler(1);
  s->speedScale = 0;
  s->scaleTarget = 3;
  int done = 0;
  s->ScaleToTarget([&] { ++done; });
  // No frame has run: a step of 0 could never arrive, so the end value and the callback both come
  // within the call.
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 3);
}

TEST_F(ScaleTest, AutoReturnGoesBackAfterItsDelayInGameTime) {
  ScaleObj* s = MakeScaler(0.3f);
  s->speedScale = 0.1f;
  s->scaleDefault = 1;
  s->scaleTarget = 1.5f;
  int inTarget = 0, back = 0;
  // The start scale of 0.3 is discarded, since this call begins from the default. It writes 1.1,
  // the frames write 1.2 and 1.3, and the third frame snaps to 1.5.
  s->ScaleToTargetAutoReturnDefault(
      0.01f, [&] { ++inTarget; }, [&] { ++back; });
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 1.1f);  // snapped to 1, then one step
  RunFrames(2);
  EXPECT_EQ(inTarget, 0);
  RunFrames(1);  // 1.3 is within two steps of 1.5
  EXPECT_EQ(inTarget, 1);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 1.5f);
  // The wait before the return counts game time, so a pause holds the panel at its target size.
  Time::timeScale = 0;
  RunFrames(10);
  EXPECT_EQ(back, 0);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 1.5f);
  Time::timeScale = 1;
  RunFrames(5);
  EXPECT_EQ(back, 1);
  EXPECT_FLOAT_EQ(s->transform().localScale.x, 1);
}

TEST_F(ScaleTest, BarFillKeepsTheScaleTakenAtWake) {
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("bar");
  o->transform.localScale = {3, 0.5f, 2};
  auto* bar = o->AddComponent<SetScaleObj>();
  bar->scaleMax = 2;
  World::Get().EndBatch();
  bar->SetScaleFlowX(0.5f);
  // x is the fraction times scaleMax, 0.5 x 2 = 1, and the original 3 plays no part; y and z keep
  // their first values.
  EXPECT_EQ(o->transform.localScale, Vector3(1, 0.5f, 2));
}

}  // namespace
