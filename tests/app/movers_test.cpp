// Turning, shadows, the curved path mover and the small movers, stepped frame by frame at 50 fps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/motion/path_mover.h"
#include "app/motion/rotate_to_target.h"
#include "app/motion/shadow.h"
#include "app/motion/small_movers.h"
#include "engine/log.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using engine::World;

namespace {

// A point at `heading` degrees (0 up) and distance 5 from the origin.
Vector3 AtHeading(float heading) {
  // Headings are counted the way z rotation is, counterclockwise from straight up, hence the minus
  // on x. A heading of 90 gives (-5, 0), to the left, and one of -90 gives (5, 0).
  float r = heading * engine::Mathf::Deg2Rad;
  return {-std::sin(r) * 5, std::cos(r) * 5, 0};
}

// Turns toward its target every frame and records what the turn answered.
class Turret : public RotateToTargetParent {
 public:
  // The reference goes empty once the object is destroyed, so Update may run with no target at
  // all. AMissingTargetTurnsNothing depends on that.
  engine::Ref<GameObject> target;
  Vector3 point;
  // Picks the overload under test: the point form takes only a position, while the object form
  // also takes the wall flag and reports the angle.
  bool usePoint = false;
  bool checkWall = false;
  float speed = 100;
  bool aimed = false;
  // Written by the object form of the turn and left alone by the point form. It starts at -1, an
  // angle no test expects, so a turn that failed to write it would show.
  float angleOld = -1;
  void Update() override {
    // The answer is taken anew each frame, so after RunFrames the field holds the result of the
    // last frame only.
    aimed = usePoint ? SmootRotation(gameObject, point, speed)
                     : SmootRotation(gameObject, target, speed, angleOld, checkWall);
  }
};

class TurningTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    turretObj = World::Get().CreateObject("turret");
    turret = turretObj->AddComponent<Turret>();
    targetObj = World::Get().CreateObject("target");
    turret->target = targetObj;
  }
  GameObject* turretObj = nullptr;
  GameObject* targetObj = nullptr;
  Turret* turret = nullptr;
};

TEST_F(TurningTest, SnapsWithinEightDegreesAndOtherwiseTurnsAtItsSpeed) {
  struct Case {
    // The label goes into SCOPED_TRACE, so a failing row names itself.
    const char* what;
    float heading;
    bool usePoint;
    bool aimed;
    float after;  // z rotation after one frame at game speed 1 (100 degrees per second)
  };
  const Case cases[] = {
      {"7 degrees off snaps", 7, false, true, 7},
      {"9 degrees off turns 2 degrees", 9, false, false, 2},
      {"the other way round", -20, false, false, -2},
      {"the point form snaps within 2 degrees only", 3, true, false, 2},
      {"the point form at 1.5 degrees snaps", 1.5f, true, true, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row must start from 0. Without this the 9 degree row would begin at the 7 left by the
    // first row, be only 2 degrees off, and snap.
    turretObj->transform.localRotationZ = 0;
    turret->usePoint = c.usePoint;
    turret->point = AtHeading(c.heading);
    targetObj->transform.localPosition = AtHeading(c.heading);
    // One frame is 0.02 s, so 100 degrees per second gives a step of 2 degrees. From 9 degrees
    // off, the step leaves 7, yet the answer is still false: the snap is judged on the difference
    // before the step.
    RunFrames(1);
    EXPECT_EQ(turret->aimed, c.aimed);
    EXPECT_NEAR(turretObj->transform.RotationZ(), c.after, 1e-3f);
    // The point form has no angle to report, so in its rows angleOld still holds the value of an
    // earlier row.
    if (!c.usePoint) {
      EXPECT_NEAR(turret->angleOld, c.after, 1e-3f);
    }
  }
}

TEST_F(TurningTest, NeverOvershootsAndStandsStillWhilePaused) {
  turret->speed = 300;  // 6 degrees a frame
  targetObj->transform.localPosition = AtHeading(10);
  // 300 x 0.02 = 6 degrees. The 4 that remain are within the 8 degree snap, so the second frame
  // lands on 10 exactly, where a full step would have gone on to 12.
  RunFrames(1);
  EXPECT_FALSE(turret->aimed);
  EXPECT_NEAR(turretObj->transform.RotationZ(), 6, 1e-3f);
  RunFrames(1);
  EXPECT_TRUE(turret->aimed);
  EXPECT_NEAR(turretObj->transform.RotationZ(), 10, 1e-3f);

  // 80 degrees off is far outside the snap range. A snap does not depend on the frame time, so a
  // nearer target could not show that a pause stops the turning.
  targetObj->transform.localPosition = AtHeading(90);
  Time::timeScale = 0;
  RunFrames(5);
  EXPECT_FALSE(turret->aimed);
  EXPECT_NEAR(turretObj->transform.RotationZ(), 10, 1e-3f);
}

TEST_F(TurningTest, AMissingTargetTurnsNothing) {
  turretObj->transform.localRotationZ = 30;
  targetObj->transform.localPosition = AtHeading(90);
  turret->checkWall = true;
  RunFrames(1);
  EXPECT_FALSE(turret->aimed);  // a present target: the wall test never blocks, it turns
  EXPECT_NEAR(turretObj->transform.RotationZ(), 32, 1e-3f);

  // Destruction takes effect at the end of the frame, so Update still sees the target once more
  // and turns from 32 to 34. The values expected below are therefore 34.
  engine::Destroy(targetObj);
  RunFrames(1);  // destroyed at the end of this frame
  // Both values of the wall flag are tried, since a missing target has to leave the rotation and
  // the reported angle alone on either path.
  for (bool wall : {true, false}) {
    turret->checkWall = wall;
    RunFrames(3);
    EXPECT_FALSE(turret->aimed);
    EXPECT_NEAR(turretObj->transform.RotationZ(), 34, 1e-3f);
    EXPECT_NEAR(turret->angleOld, 34, 1e-3f);
  }
}

// The sun is left at its starting place and the object stands at x 1, so away from the sun means
// along positive x. The shadow sprite is a separate object rather than a child, so its positions
// read directly as world positions.
class ShadowTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    sun = World::Get().CreateObject("sun")->AddComponent<SunToSetShadow>();
    obj = World::Get().CreateObject("obj");
    obj->transform.localPosition = {1, 0, 0};
    spriteObj = World::Get().CreateObject("shadow");
    spriteObj->transform.localPosition = {0, 0, 0.5f};
    spriteObj->transform.localScale = {0.4f, 0.2f, 1};
    shadow = obj->AddComponent<Shadow>();
    // 0.08 is the distance between object and shadow at full scale. The sprite's own scale, 0.4 in
    // x, is the base that SetScaleShadow works from, so it has to be set before this call.
    shadow->SetUp(EnemyShadow{spriteObj, 0.08f});
  }
  SunToSetShadow* sun = nullptr;
  GameObject* obj = nullptr;
  GameObject* spriteObj = nullptr;
  Shadow* shadow = nullptr;
};

TEST_F(ShadowTest, LiesBeyondTheObjectAwayFromTheSun) {
  // The object is at x 1 and the offset is 0.08, giving 1.08. The sprite keeps its own z of 0.5
  // and does not take the object's 0.
  shadow->SetPosShadow();
  Vector3 p = spriteObj->transform.Position();
  EXPECT_NEAR(p.x, 1.08f, 1e-5f);
  EXPECT_NEAR(p.y, 0, 1e-5f);
  EXPECT_FLOAT_EQ(p.z, 0.5f);

  struct Case {
    float rate, max, x, scaleX;
  };
  // The offset is multiplied by rate / max and the sprite scale by max / rate. For rate 1 and max
  // 2 that is 1 + 0.08 / 2 = 1.04 and 0.4 x 2 = 0.8. The scale is worked from the original 0.4
  // each time: the last row gives 0.4 x 4 = 1.6, where compounding on 0.8 would give 3.2.
  const Case cases[] = {{2, 2, 1.08f, 0.4f}, {1, 2, 1.04f, 0.8f}, {0.5f, 2, 1.02f, 1.6f}};
  for (const Case& c : cases) {
    shadow->SetScaleShadow(c.rate, c.max);
    EXPECT_NEAR(spriteObj->transform.Position().x, c.x, 1e-5f);
    EXPECT_NEAR(spriteObj->transform.localScale.x, c.scaleX, 1e-5f);
  }
  // A body scaled to nothing puts the shadow under it and keeps the last finite scale.
  shadow->SetScaleShadow(0, 2);
  // With rate 0 the offset is 0, but max / rate has no finite value, so the scale remains at the
  // 1.6 of the last row.
  EXPECT_NEAR(spriteObj->transform.Position().x, 1, 1e-5f);
  EXPECT_TRUE(std::isfinite(spriteObj->transform.localScale.x));
  EXPECT_NEAR(spriteObj->transform.localScale.x, 1.6f, 1e-5f);
}

TEST_F(ShadowTest, TheFirstLivingSunIsUsed) {
  // This sun arrives while the first is alive and does not replace it. It does not take over later
  // either: once the first is gone the static reference is empty until a newly added sun claims
  // it.
  GameObject* second = World::Get().CreateObject("sun2");
  second->transform.localPosition = {5, 0, 0};
  second->AddComponent<SunToSetShadow>();
  EXPECT_EQ(SunToSetShadow::instan.Get(), sun);
  engine::Destroy(sun->gameObject);
  // The frame lets the destruction happen; before it the static reference would still find the
  // first sun.
  RunFrames(1);
  EXPECT_FALSE(SunToSetShadow::instan);
  shadow->SetPosShadow();  // no sun: the shadow stays
  // The sprite is still at its starting x of 0. Had the second sun at x 5 been used, the shadow
  // would lie on the other side of the object, at 1 - 0.08 = 0.92.
  EXPECT_NEAR(spriteObj->transform.Position().x, 0, 1e-5f);
  auto* third = World::Get().CreateObject("sun3")->AddComponent<SunToSetShadow>();
  EXPECT_EQ(SunToSetShadow::instan.Get(), third);
}

// ---- The path mover ------------------------------------------------------------------------

class TestRocket : public MoveCircleTypeRocket {
 public:
  // A count rather than a flag, so that a second call of MoveFinish for the same walk is noticed.
  int finished = 0;
  void MoveFinish() override { ++finished; }
};

class PathMoverTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The batch allows the guide and the speed type to be set before the rocket starts up. The
    // guide hangs under a pivot under the rocket, so turning the pivot swings the guide around the
    // rocket.
    World::Get().BeginBatch();
    GameObject* obj = World::Get().CreateObject("rocket");
    GameObject* pivot = World::Get().CreateObject("pivot", obj);
    guide = World::Get().CreateObject("guide", pivot);
    guide->transform.localPosition = {0, 2.68f, 0};
    rocket = obj->AddComponent<TestRocket>();
    rocket->posSetRotate = guide;
    rocket->typeMoveRocket = TypeMoveRocket::speedNotChange;
    World::Get().EndBatch();
    RunFrames(1);
  }
  TestRocket* rocket = nullptr;
  GameObject* guide = nullptr;
};

TEST_F(PathMoverTest, WalksAHundredPointsAFrameAndFinishesOnceTheFrameAfterTheEnd) {
  // The mover took this distance from the guide's local y when it started, which is why the
  // fixture places the guide first and then runs a frame.
  EXPECT_FLOAT_EQ(rocket->disFixRotateZ, 2.68f);
  rocket->direction = -1;
  rocket->MoveToPosTarget(Vector3(0, 3, 0));
  EXPECT_EQ(rocket->direction, -1);  // straight ahead: no guide point, the side is kept
  int n = static_cast<int>(rocket->lisPosToMove.size());
  // 3 units at a step of 0.001 make about 3000 points. The exact count depends on where the walk
  // stops near its target, so only a lower bound is asked.
  ASSERT_GT(n, 2900);
  // Division rounded up: 2950 points need (2950 + 99) / 100 = 30 frames, the last one covering
  // only 50 points.
  int walkFrames = (n + 99) / 100;
  RunFrames(1);
  EXPECT_NEAR(rocket->transform().Position().y, 0, 1e-4f);  // the first point, then 100 on
  EXPECT_EQ(rocket->indexInLisMove, 100);
  // By now the index has passed the last point, but the end is noticed only at the start of the
  // next frame, so MoveFinish has not run yet.
  RunFrames(walkFrames - 1);
  EXPECT_EQ(rocket->finished, 0);
  RunFrames(1);
  EXPECT_EQ(rocket->finished, 1);
  EXPECT_TRUE(rocket->lisPosToMove.empty());
  // The emptied list is what keeps later frames from finishing again.
  RunFrames(10);
  EXPECT_EQ(rocket->finished, 1);
  // The position is set before the index moves on, so the last point shown may lie up to 100 steps
  // of 0.001 before the end. That is the 0.1 allowed here.
  EXPECT_NEAR(rocket->transform().Position().y, 3, 0.1f);
}

TEST_F(PathMoverTest, NearTargetsPullTheGuideInAndItRestsAfterwards) {
  rocket->MoveToPosTarget(Vector3(1, 0, 0));  // 90 degrees to the right, 1 unit away
  EXPECT_EQ(rocket->direction, -1);
  // Planning moves the guide and turns its pivot for a while. Both must be back in place when the
  // call returns, or the next path would be planned from a shifted guide.
  EXPECT_NEAR(guide->transform.localPosition.y, 2.68f, 1e-5f);
  EXPECT_EQ(guide->transform.Parent()->transform.localRotationZ, 0);
  ASSERT_FALSE(rocket->lisPosToMove.empty());
  // The pulled-in guide (local y 0.68) bends the path up before it turns to the target.
  float highest = 0;
  for (const Vector3& p : rocket->lisPosToMove) highest = std::max(highest, p.y);
  EXPECT_GT(highest, 0.1f);
  // The guide only draws the path toward itself. A path reaching 0.68 would be running through it.
  EXPECT_LT(highest, 0.68f);

  // No frame has run since the first call, so this path starts at the origin too and replaces the
  // unfinished one. The target lies about 146 degrees to the left, partly behind the rocket.
  rocket->MoveToPosTarget(Vector3(-2, -3, 0));  // sharp turn to the left: a second guide point
  EXPECT_EQ(rocket->direction, 1);
  EXPECT_EQ(guide->transform.Parent()->transform.localRotationZ, 0);
  RunFrames(3);
  // Three frames into a sharp turn the rocket must be tilted, but not beyond its limit in either
  // direction.
  EXPECT_LE(std::fabs(rocket->localRotationX), rocket->maxRotateX);
  EXPECT_NE(rocket->localRotationX, 0);
}

TEST_F(PathMoverTest, SpeedProfilesAndPause) {
  struct Case {
    TypeMoveRocket type;
    int at;
    float timeScale;
    // The advance is 100 points x the profile's factor x the game speed: 100 x 0.6 = 60 in the
    // second row, 100 x 1.35 = 135 in the third.
    int advance;
  };
  const Case cases[] = {
      {TypeMoveRocket::speedUp, 600, 1, 200},   // (1000 + 1000) / 1000 = 2
      {TypeMoveRocket::speedDown, 500, 1, 60},  // (1000 - 400) / 1000 = 0.6
      {TypeMoveRocket::speedNotChange, 10, 1.35f, 135},
      {TypeMoveRocket::speedUp, 0, 0, 0},  // paused: the mover keeps its place
  };
  for (const Case& c : cases) {
    rocket->typeMoveRocket = c.type;
    // The lists are filled by hand, which skips the planning. They must have the same length,
    // since one index serves both, and be long enough that no row reaches the end: the furthest
    // stops at 600 + 200 = 800.
    rocket->lisPosToMove.assign(1000, Vector3(0, 0, 0));
    rocket->lisAngleZ.assign(1000, 90);
    rocket->indexInLisMove = c.at;
    Time::timeScale = c.timeScale;
    RunFrames(1);
    EXPECT_EQ(rocket->indexInLisMove, c.at + c.advance);
  }
}

TEST_F(PathMoverTest, AWalkLongerThanAnyMapIsRefusedWithOneLogLine) {
  std::vector<std::string> logs;
  engine::SetLogSink([&logs](const std::string& line) { logs.push_back(line); });
  // 100000 units at the walk's step of 0.001 would be a hundred million points.
  rocket->MoveToPosTarget(Vector3(0, 100000, 0));
  // The sink writes to a local vector, so it is taken off before the checks, as a failing ASSERT
  // leaves the function at once.
  engine::SetLogSink({});
  EXPECT_LE(rocket->lisPosToMove.size(), 1u);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("path refused"), std::string::npos) << logs[0];
  // A refused path still ends like a normal one, so whoever waits for MoveFinish is not left
  // hanging: one frame for the single point at most, one for the finish.
  RunFrames(2);
  EXPECT_EQ(rocket->finished, 1);  // it stands where it is
  EXPECT_NEAR(rocket->transform().Position().y, 0, 1e-4f);
}

// ---- Small movers --------------------------------------------------------------------------

class SmallMoversTest : public GameFixture {};

TEST_F(SmallMoversTest, SpinnerFollowsTheGameSpeed) {
  auto* spin = World::Get().CreateObject("spin")->AddComponent<RotateThisObj>();
  Time::timeScale = 1.35f;
  RunFrames(10);
  // The default step is 0.1 degrees a frame times the game speed: 10 x 0.1 x 1.35 = 1.35.
  EXPECT_NEAR(spin->transform().localRotationZ, 1.35f, 1e-4f);
  Time::timeScale = 0.2f;
  RunFrames(10);
  // Below game speed 1 the spinner stands still by default instead of slowing down.
  EXPECT_NEAR(spin->transform().localRotationZ, 1.35f, 1e-4f);
  spin->isStopWhenTimeScaleSmall1f = false;
  spin->isUnTimeScale = true;
  RunFrames(10);
  // With both switches changed, the ten frames add a full 10 x 0.1 = 1 degree. Scaling by 0.2
  // would have given 1.55.
  EXPECT_NEAR(spin->transform().localRotationZ, 2.35f, 1e-4f);
}

TEST_F(SmallMoversTest, PatrolRestsAtEachEnd) {
  GameObject* a = World::Get().CreateObject("A");
  GameObject* b = World::Get().CreateObject("B");
  b->transform.localPosition = {1, 0, 0};
  // Both ends have to be set before the patrol starts, hence the batch.
  World::Get().BeginBatch();
  auto* patrol = World::Get().CreateObject("patrol")->AddComponent<MoveInLineAB>();
  patrol->traPosA = a;
  patrol->traPosB = b;
  World::Get().EndBatch();
  RunFrames(5);  // on A: rests 0.1 s
  EXPECT_EQ(patrol->transform().Position().x, 0);
  EXPECT_NEAR(patrol->transform().RotationZ(), -180, 1e-4f);
  RunFrames(4);
  EXPECT_GT(patrol->transform().Position().x, 0.15f);
  RunFrames(10);  // at the far end (within one step of B), resting
  // The turning point is not exactly x 1, so the way back is measured from where the patrol really
  // stopped. The 15 frames cover the rest of its pause as well as the return.
  float far = patrol->transform().Position().x;
  EXPECT_GT(far, 0.85f);
  RunFrames(15);  // and back toward A
  EXPECT_LT(patrol->transform().Position().x, far - 0.3f);
}

TEST_F(SmallMoversTest, BallisticThrowsReachTheirTarget) {
  struct Case {
    const char* what;
    Vector3 target;
    float ratio;
  };
  const Case cases[] = {
      {"level, to the right, ratio 2", {2, 0, 0}, 2},
      {"level, to the left", {-2, 0, 0}, 2},
      {"a ratio below 1.1 acts as 1.1", {2, 0, 0}, 0.5f},
      {"straight below", {0, -1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the previous row's object, so each throw starts alone from the origin.
    World::Get().Reset();
    auto* curve = World::Get().CreateObject("curve")->AddComponent<MoveCurve>();
    RunFrames(1);
    int done = 0;
    float highest = 0;
    curve->Fire(c.target, c.ratio, 1, [&](GameObject*) { ++done; });
    int frames = RunUntil(
        [&] {
          // The predicate is run after each frame, which makes it the place to sample the height
          // as well.
          highest = std::max(highest, curve->transform().Position().y);
          return done > 0;
        },
        200);
    // The 200 frames allow 4 s of flight. A throw that never calls back fails here, before its
    // position is looked at.
    ASSERT_GT(frames, 0);
    EXPECT_EQ(done, 1);
    Vector3 p = curve->transform().Position();
    EXPECT_NEAR(p.x, c.target.x, 0.15f);
    EXPECT_NEAR(p.y, c.target.y, 0.15f);
    if (c.ratio == 2 && c.target.y == 0) {
      // A 45 degree throw over a level distance of 2 peaks at a quarter of it, 0.5. The bound of
      // 0.3 leaves room for sampling once a frame.
      EXPECT_GT(highest, 0.3f);  // launched at 45 degrees
    }
  }
  // Straight above has no flight time: the callback runs at the first step.
  auto* up = World::Get().CreateObject("up")->AddComponent<MoveCurve>();
  int done = 0;
  up->Fire({0, 1, 0}, 2, 1, [&](GameObject*) { ++done; });
  // No frame is run in between: the callback comes from within Fire itself.
  EXPECT_EQ(done, 1);
}

TEST_F(SmallMoversTest, DetachedChildFollowsItsFormerParent) {
  GameObject* parent = World::Get().CreateObject("parent");
  parent->transform.localPosition = {2, 0, 0};
  parent->transform.localRotationZ = 90;
  World::Get().BeginBatch();
  GameObject* child = World::Get().CreateObject("child", parent);
  child->transform.localPosition = {1, 0, 0};
  child->AddComponent<ParentNullSetPosParentOld>();
  World::Get().EndBatch();
  // Taken before any frame, while the child is still attached: local (1, 0) turned by 90 degrees
  // and moved by (2, 0) gives (2, 1).
  Vector3 before = child->transform.Position();
  RunFrames(1);
  EXPECT_EQ(child->transform.Parent(), nullptr);
  EXPECT_NEAR(child->transform.Position().y, 0, 1e-5f);  // the follow step of the same frame
  parent->transform.localPosition = {5, 5, 0};
  RunFrames(1);
  // The child sits on the parent's position itself; its old local offset of 1 is not kept.
  EXPECT_NEAR(child->transform.Position().x, 5, 1e-5f);
  EXPECT_NEAR(child->transform.Position().y, 5, 1e-5f);
  EXPECT_NEAR(before.y, 1, 1e-5f);
}

}  // namespace
