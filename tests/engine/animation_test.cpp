// Clip players and the animator state machine, driven through the headless frame loop
// (50 frames per second of real time, game time scaled by the game speed).

#include "engine/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Records, for each registered method name, the frames in which an animation event called it.
class CallRecorder : public Component {
 public:
  // Each lambda holds this recorder's address and a copy of its name, so it may run only while the
  // recorder lives. Every call is stored with the frame count at that moment, which lets tests
  // compare exact frames instead of times.
  explicit CallRecorder(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      RegisterMethod(name, [this, name](const CallArg& arg) { calls.push_back({name, Time::frameCount, arg}); });
  }
  // One received event: the method called, the frame it happened in and the argument the clip's
  // event carried.
  struct Call {
    std::string name;
    long frame;
    CallArg arg;
  };
  // Frames come out in call order. A method called twice in one frame gives that frame twice, so
  // comparing the whole list also catches doubled events. A name that was never called gives an
  // empty list.
  std::vector<long> FramesOf(const std::string& name) const {
    std::vector<long> out;
    for (const Call& c : calls)
      if (c.name == name) out.push_back(c.frame);
    return out;
  }
  // Calls of all names share one list, which keeps the order between different events of the same
  // frame. Tests that register their own method push here by hand.
  std::vector<Call> calls;
};

// The two players that must agree on event timing. Tests looping over both kinds apply the same
// expected frames to each.
enum class PlayerKind { Animation, Animator };
const PlayerKind kBothKinds[] = {PlayerKind::Animation, PlayerKind::Animator};
const char* KindName(PlayerKind k) { return k == PlayerKind::Animation ? "Animation" : "Animator"; }

std::vector<std::string> EventNames(const AnimationClip& clip) {
  std::vector<std::string> names;
  for (const AnimationEvent& e : clip.events) names.push_back(e.functionName);
  return names;
}

// An object with a recorder for the clip's events and a player of the clip (started, for the plain
// player; the clip as the only and default state, for the animator).
CallRecorder* MakePlayer(PlayerKind kind, const AnimationClip& clip, bool unscaled = false,
                         GameObject* parent = nullptr) {
  // The recorder is added before the player and on the same object, so a receiver for the clip's
  // events is there from the first step.
  GameObject* obj = World::Get().CreateObject("Player", parent);
  auto* rec = obj->AddComponent<CallRecorder>(EventNames(clip));
  if (kind == PlayerKind::Animation) {
    auto* anim = obj->AddComponent<Animation>();
    anim->useUnscaledTime = unscaled;
    anim->AddClip(clip);
    // This has to be an EXPECT: the ASSERT macros return without a value and would not compile in
    // a function that returns a pointer.
    EXPECT_TRUE(anim->Play(clip.name));
  } else {
    auto* animator = obj->AddComponent<Animator>();
    animator->updateMode = unscaled ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
    // No Play call is needed here, as the first state added becomes the current one.
    animator->AddState({clip.name, clip});
  }
  return rec;
}

// The clip has no tracks, so a test using it sees events alone. The name is fixed, so a test that
// puts a second clip on the player has to rename one of them.
AnimationClip EventClip(float length, bool loop, std::vector<AnimationEvent> events) {
  return AnimationClip{.name = "Main", .length = length, .loop = loop, .tracks = {}, .events = std::move(events)};
}

class AnimTest : public ::testing::Test {
 protected:
  // The world is a single shared object, so objects, frame count and time scale left by one test
  // would shift the expected frames of the next.
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override {
    World::Get().Reset();
    // The tests' sinks write into vectors local to a test body. Clearing the sink keeps later
    // tests from logging into a vector that no longer exists.
    SetLogSink({});
  }
  World& world = World::Get();
};

using AnimEventTest = AnimTest;
using AnimClipTest = AnimTest;
using AnimatorTest = AnimTest;

// An event belongs to the first frame whose play time is at or past it. A frame adds 0.02 s times
// the game speed, or plain 0.02 s when unscaled. So 0.51 s needs 25.5 steps and fires in frame 26,
// while at speed 2 a step is 0.04 s and 0.5 s needs 12.5 steps, giving frame 13. An event at 0
// fires with the first step, not when the clip is started.
TEST_F(AnimEventTest, FiresOnceInTheFrameThePlayHeadReachesIt) {
  struct Case {
    const char* label;
    float timeScale;
    bool unscaled;
    float eventTime;
    long frame;  // 0: never within the run
  };
  const Case cases[] = {
      {"lands at 0.5 s", 1, false, 0.5f, 25},  {"at 0, first step", 1, false, 0.f, 1},
      {"crossed between frames", 1, false, 0.51f, 26}, {"speed 2, crossed", 2, false, 0.5f, 13},
      {"speed 2, lands", 2, false, 0.48f, 12},  {"speed 0", 0, false, 0.5f, 0},
      {"speed 0, unscaled", 0, true, 0.5f, 25}, {"speed 2, unscaled", 2, true, 0.5f, 25},
  };
  for (const Case& c : cases)
    for (PlayerKind kind : kBothKinds) {
      SCOPED_TRACE(std::string(c.label) + " / " + KindName(kind));
      // The reset restarts the frame count, which the expected frames rely on. The time scale is
      // set after it, so that the reset cannot undo the case's value.
      world.Reset();
      Time::timeScale = c.timeScale;
      CallRecorder* rec = MakePlayer(kind, EventClip(3, false, {{c.eventTime, "Hit", 7}}), c.unscaled);
      // At speed 2 the 3 s clip ends in frame 75, so the run also covers frames after the end,
      // where an event must not fire again.
      world.RunFrames(100);
      std::vector<long> expected;
      if (c.frame) expected.push_back(c.frame);
      EXPECT_EQ(rec->FramesOf("Hit"), expected);
      // With game speed 0 and scaled time nothing is recorded, and reading the first call would be
      // out of range.
      if (!rec->calls.empty()) {
        EXPECT_EQ(rec->calls[0].arg, CallArg(7));
      }
    }
}

// Frame 10 brings the play head to 0.2 s, which is both the end of the first pass and time 0 of
// the second. End and Begin therefore fire together in frames 10, 20 and 30, and Begin has one
// extra call in frame 1 from the very first step.
TEST_F(AnimEventTest, LoopingClipFiresEveryPass) {
  for (PlayerKind kind : kBothKinds) {
    SCOPED_TRACE(KindName(kind));
    world.Reset();
    // 0.2 s = 10 frames a pass; the end of one pass and the start of the next share a frame.
    CallRecorder* rec = MakePlayer(kind, EventClip(0.2f, true, {{0, "Begin"}, {0.1f, "Mid"}, {0.2f, "End"}}));
    world.RunFrames(30);
    EXPECT_EQ(rec->FramesOf("Begin"), (std::vector<long>{1, 10, 20, 30}));
    EXPECT_EQ(rec->FramesOf("Mid"), (std::vector<long>{5, 15, 25}));
    EXPECT_EQ(rec->FramesOf("End"), (std::vector<long>{10, 20, 30}));
  }
}

TEST_F(AnimEventTest, EventsOfOneStepFireInTimeOrder) {
  Time::timeScale = 0;  // the whole clip passes in the first unscaled step of a fast player
  // The events are listed against their time order, so firing them in list order would give B
  // before A.
  CallRecorder* rec = MakePlayer(PlayerKind::Animation, EventClip(0.1f, false, {{0.08f, "B"}, {0.01f, "A"}}), true);
  // The player's own speed still counts in unscaled time. One frame moves the head 0.02 * 10 = 0.2
  // s, past both events and the end of the 0.1 s clip.
  rec->GetComponent<Animation>()->speed = 10;
  world.Frame();
  ASSERT_EQ(rec->calls.size(), 2u);
  EXPECT_EQ(rec->calls[0].name, "A");
  EXPECT_EQ(rec->calls[1].name, "B");
}

// A method called by an event may destroy the player that is calling it. The step must then stop
// firing that object's events, and other players must go on undisturbed.
TEST_F(AnimEventTest, MethodMayDestroyItsOwnObject) {
  for (PlayerKind kind : kBothKinds) {
    SCOPED_TRACE(KindName(kind));
    world.Reset();
    // Both events sit at 0.5 s, reached in frame 25. Die is listed first, so After is still
    // pending in the same step when the object is destroyed.
    CallRecorder* doomed = MakePlayer(kind, EventClip(1, true, {{0.5f, "Die"}, {0.5f, "After"}}));
    doomed->RegisterMethod("Die", [doomed] { Destroy(doomed->gameObject); });
    int afterDeath = 0;  // a later event of the same step: the object is already on its way out
    doomed->RegisterMethod("After", [&afterDeath] { ++afterDeath; });
    CallRecorder* other = MakePlayer(kind, EventClip(0.2f, true, {{0.1f, "Tick"}}));
    // The run ends with the very frame of the destruction, so the checks below require the object
    // to be gone by the end of that frame. From here on the test uses the other recorder and
    // leaves the doomed pointer alone.
    world.RunFrames(25);
    EXPECT_EQ(world.Find("Player"), other->gameObject);  // the first one is gone
    EXPECT_EQ(world.Objects().size(), 1u);
    EXPECT_EQ(afterDeath, 0);
    world.RunFrames(20);
    // Tick is also due in frame 25, the frame in which the other object dies, so its presence in
    // the list shows that the surviving player did not miss that step.
    EXPECT_EQ(other->FramesOf("Tick"), (std::vector<long>{5, 15, 25, 35, 45}));
  }
}

// The 0.1 s loop passes its event four times in 20 frames, yet the missing receiver is reported on
// the first occasion alone. Without this, a looping clip would fill the log.
TEST_F(AnimEventTest, EventWithoutReceiverIsLoggedOnce) {
  std::vector<std::string> lines;
  SetLogSink([&lines](const std::string& l) { lines.push_back(l); });
  auto* anim = world.CreateObject("Mute")->AddComponent<Animation>();
  anim->AddClip(EventClip(0.1f, true, {{0.05f, "Nobody"}}));
  anim->Play();
  world.RunFrames(20);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Nobody"), std::string::npos);
}

// Reaching the end does three things in one frame: the remaining events fire, the tracks write
// their final pose and the player stops. After that the object belongs to other code again.
TEST_F(AnimClipTest, NonLoopingClipEndsWithItsEndEventAndPose) {
  AnimationClip clip = EventClip(1, false, {{1, "End"}, {2, "Late"}});
  clip.tracks.push_back({AnimatedProperty::PositionX, {{0, 0}, {1, 10}}});
  CallRecorder* rec = MakePlayer(PlayerKind::Animation, clip);
  auto* anim = rec->GetComponent<Animation>();
  Transform& t = rec->gameObject->transform;

  // 49 frames are 0.98 s, one step short of the end, where the track gives x = 9.8.
  world.RunFrames(49);
  EXPECT_TRUE(anim->IsPlaying("Main"));
  EXPECT_TRUE(rec->calls.empty());
  EXPECT_LT(t.localPosition.x, 10);
  world.Frame();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(anim->IsPlaying("Main"));
  EXPECT_EQ(rec->FramesOf("End"), std::vector<long>{50});
  EXPECT_EQ(rec->FramesOf("Late"), std::vector<long>{50});  // beyond the end: fires at the end
  EXPECT_FLOAT_EQ(t.localPosition.x, 10);

  t.localPosition.x = 3;  // a stopped player writes nothing more
  // If the stopped player kept writing its end pose, x would go back to 10; if it kept stepping,
  // the events could fire again.
  world.RunFrames(30);
  EXPECT_FLOAT_EQ(t.localPosition.x, 3);
  EXPECT_EQ(rec->calls.size(), 2u);
}

// A track names its target by a path of child names below the player's object, and without a path
// it drives that object itself. Targets or renderers that don't exist are skipped without
// disturbing the other tracks.
TEST_F(AnimClipTest, TracksInterpolateOnTheObjectAndItsDescendants) {
  GameObject* hero = world.CreateObject("Hero");
  GameObject* body = world.CreateObject("Body", hero);
  GameObject* sprite = world.CreateObject("Sprite", body);
  auto* sr = sprite->AddComponent<SpriteRenderer>();
  // No track drives z, so this value has to survive all steps: writing x and y must leave the
  // third axis as it was.
  hero->transform.localPosition.z = 7;
  AnimationClip clip{.name = "Walk", .length = 1, .loop = false, .tracks = {}, .events = {}};
  // The PositionY track has a single key at 0.5 s. It holds its value before and after that key,
  // which is why y is expected to be 2 at every check.
  clip.tracks = {
      {AnimatedProperty::PositionX, {{0, 0}, {1, 10}}},
      {AnimatedProperty::PositionY, {{0.5f, 2}}},
      {AnimatedProperty::RotationZ, {{0, 0}, {0.5f, 90}, {1, 0}}},
      {AnimatedProperty::ScaleX, {{0, 1}, {1, 3}}, "Body"},
      {AnimatedProperty::ColorA, {{0, 1}, {1, 0}}, "Body/Sprite"},
      {AnimatedProperty::ColorR, {{0, 0}}, "Body"},  // no renderer there: nothing to write
      {AnimatedProperty::ScaleY, {{0, 5}}, "Body/Missing"},
  };
  auto* anim = hero->AddComponent<Animation>();
  anim->AddClip(clip);
  ASSERT_TRUE(anim->Play());

  struct Expect {
    int frames;  // run this many more frames
    float x, rotation, bodyScaleX, alpha;
  };
  // The frame counts add up to 10, 25 and 50, so the poses are those at 0.2, 0.5 and 1 s. At 0.2 s
  // the rotation is 0.2 / 0.5 of 90, which is 36, and the body's x scale is 1 + 0.2 * 2 = 1.4. At
  // 1 s the rotation has come back to 0.
  const Expect steps[] = {{10, 2, 36, 1.4f, 0.8f}, {15, 5, 90, 2, 0.5f}, {25, 10, 0, 3, 0}};
  for (const Expect& e : steps) {
    world.RunFrames(e.frames);
    SCOPED_TRACE(Time::frameCount);
    EXPECT_NEAR(hero->transform.localPosition.x, e.x, 1e-4);
    EXPECT_FLOAT_EQ(hero->transform.localPosition.y, 2);
    EXPECT_FLOAT_EQ(hero->transform.localPosition.z, 7);
    EXPECT_NEAR(hero->transform.localRotationZ, e.rotation, 1e-3);
    EXPECT_NEAR(body->transform.localScale.x, e.bodyScaleX, 1e-5);
    // The ScaleY track points below Body at a missing child, so it must not fall back to the
    // nearest object that exists.
    EXPECT_FLOAT_EQ(body->transform.localScale.y, 1);
    EXPECT_NEAR(sr->color.a, e.alpha, 1e-5);
    // The ColorR track names Body, which has no renderer. It must not reach down to the sprite's
    // renderer and set red to 0.
    EXPECT_FLOAT_EQ(sr->color.r, 1);
  }
}

// The handler calls Play while the player is still finishing the old clip. The end of that step
// must not stop the clip that was just started.
TEST_F(AnimClipTest, EndEventMayStartTheNextClip) {
  AnimationClip close = EventClip(1, false, {{1, "WhenCloseFinish"}});
  close.name = "Close";
  CallRecorder* rec = MakePlayer(PlayerKind::Animation, close);
  auto* anim = rec->GetComponent<Animation>();
  anim->AddClip(AnimationClip{.name = "Open", .length = 1, .loop = false, .tracks = {}, .events = {{0, "Opening"}}});
  // MakePlayer already registered a recording method under this name; the test needs one that acts
  // on the player instead.
  rec->RegisterMethod("WhenCloseFinish", [anim] { anim->Play("Open"); });
  rec->RegisterMethod("Opening", [rec] { rec->calls.push_back({"Opening", Time::frameCount, {}}); });

  world.RunFrames(50);
  EXPECT_TRUE(anim->IsPlaying("Open"));
  world.Frame();
  // Close ends in frame 50 and Open takes its first step in the next one, so its event at time 0
  // fires in frame 51.
  EXPECT_EQ(rec->FramesOf("Opening"), std::vector<long>{51});
  std::vector<std::string> lines;
  SetLogSink([&lines](const std::string& l) { lines.push_back(l); });
  // An unknown clip name is refused with one log line and leaves the current clip playing.
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(anim->IsPlaying("Open"));
}

// A plain player keeps its play head while it cannot run, unlike the animator, which starts over
// when its object is shown again. Hiding the object and disabling the component must act alike.
TEST_F(AnimClipTest, HiddenOrDisabledPlayerWaitsAndResumes) {
  for (bool hideObject : {true, false}) {
    SCOPED_TRACE(hideObject ? "object hidden" : "component disabled");
    world.Reset();
    CallRecorder* rec = MakePlayer(PlayerKind::Animation, EventClip(1, false, {{0.5f, "Hit"}}));
    auto* anim = rec->GetComponent<Animation>();
    world.RunFrames(10);
    if (hideObject)
      rec->gameObject->SetActive(false);
    else
      anim->SetEnabled(false);
    world.RunFrames(100);
    EXPECT_TRUE(rec->calls.empty());
    if (hideObject)
      rec->gameObject->SetActive(true);
    else
      anim->SetEnabled(true);
    world.RunFrames(20);
    // 10 frames before the pause cover 0.2 s, and the missing 0.3 s take 15 frames after the 100
    // idle ones: 10 + 100 + 15 = 125.
    EXPECT_EQ(rec->FramesOf("Hit"), std::vector<long>{125});
  }
}

// ---- Animator ----

AnimationClip Clip(const std::string& name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  // Unlike EventClip this takes the name, as a state machine needs several clips that can be told
  // apart.
  return AnimationClip{.name = name, .length = length, .loop = loop, .tracks = {}, .events = std::move(events)};
}

// Entering a state takes up a whole frame: the switch happens in frame 1 and the new clip makes
// its first step in frame 2. All frame numbers below are one later than the clip's own time would
// suggest.
TEST_F(AnimatorTest, TriggerTransitionConsumesTheTrigger) {
  GameObject* obj = world.CreateObject("Gun");
  auto* rec = obj->AddComponent<CallRecorder>(std::vector<std::string>{"AttackStart"});
  auto* a = obj->AddComponent<Animator>();
  a->AddState({"Idle", Clip("Idle", 1, true)});
  a->AddState({"Attack", Clip("Attack", 0.5f, false, {{0, "AttackStart"}})});
  a->AddTrigger("isAttack");
  // From any state: a trigger left set would re-enter Attack on every step.
  a->AddTransition({.from = "", .to = "Attack", .conditions = {{AnimatorConditionMode::If, "isAttack"}}});
  // Exit time counts in clip lengths, so 1 means the end of the 0.5 s clip, 25 steps after entry
  // and thus frame 26.
  a->AddTransition({.from = "Attack", .to = "Idle", .conditions = {}, .hasExitTime = true, .exitTime = 1});
  EXPECT_EQ(a->CurrentStateName(), "Idle");

  a->SetTrigger("isAttack");
  world.Frame();
  EXPECT_TRUE(a->IsInState("Attack"));
  // GetBool also reads a trigger, which tells whether it is still waiting to be used.
  EXPECT_FALSE(a->GetBool("isAttack"));
  world.RunFrames(9);
  EXPECT_TRUE(a->IsInState("Attack"));
  // Ten frames have run, but the first one was spent on the switch, leaving nine steps: 9 * 0.02 /
  // 0.5 = 0.36.
  EXPECT_NEAR(a->normalizedTime(), 9 * 0.02f / 0.5f, 1e-4);
  EXPECT_EQ(rec->FramesOf("AttackStart"), std::vector<long>{2});
  world.RunFrames(15);  // frame 25: 24 steps into Attack
  EXPECT_TRUE(a->IsInState("Attack"));
  world.Frame();
  EXPECT_TRUE(a->IsInState("Idle"));
}

// A transition needs all its conditions at once. A trigger that meets only part of them stays set,
// however many frames pass, until the transition is really taken.
TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
  GameObject* obj = world.CreateObject("Marker");
  auto* a = obj->AddComponent<Animator>();
  a->AddState({"Idle", Clip("Idle", 1, true)});
  a->AddState({"Run", Clip("Run", 1, true)});
  a->AddTrigger("go");
  a->AddBool("ready");
  a->AddTransition({.from = "Idle",
                    .to = "Run",
                    .conditions = {{AnimatorConditionMode::If, "go"}, {AnimatorConditionMode::If, "ready"}}});

  a->SetTrigger("go");
  world.RunFrames(20);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_TRUE(a->GetBool("go"));
  a->SetBool("ready", true);
  world.Frame();
  EXPECT_TRUE(a->IsInState("Run"));
  EXPECT_FALSE(a->GetBool("go"));
  EXPECT_TRUE(a->GetBool("ready"));  // bools are not consumed

  // Play changes the state without any transition. Since ready is still true, the trigger alone
  // would lead back to Run, so staying in Idle shows that ResetTrigger withdrew it.
  a->Play("Idle");
  a->SetTrigger("go");
  a->ResetTrigger("go");
  world.RunFrames(5);
  EXPECT_TRUE(a->IsInState("Idle"));
}

// Exit time is measured in clip lengths and keeps counting across loops. Two passes of a 0.4 s
// clip are 0.8 s, or 40 frames; half of a 0.5 s clip is 12.5 steps, so the switch comes in frame
// 13. A state speed of 2 halves the 50 frames of a 1 s clip to 25.
TEST_F(AnimatorTest, ExitTimeTransitions) {
  struct Case {
    const char* label;
    float length;
    bool loop;
    float stateSpeed;
    float exitTime;
    bool blocked;  // a bool condition that stays false
    long frame;    // frame of the switch; 0: never within 100 frames
  };
  const Case cases[] = {
      {"end of a one-pass clip", 1, false, 1, 1, false, 50},
      {"half of a looping clip", 1, true, 1, 0.5f, false, 25},
      {"between frames", 0.5f, false, 1, 0.5f, false, 13},
      {"two passes of a loop", 0.4f, true, 1, 2, false, 40},
      {"state at double speed", 1, false, 2, 1, false, 25},
      {"condition false", 1, false, 1, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    world.Reset();
    auto* a = world.CreateObject("Obj")->AddComponent<Animator>();
    a->AddState({"A", Clip("A", c.length, c.loop), c.stateSpeed});
    a->AddState({"B", Clip("B", 1, true)});
    a->AddBool("open");
    AnimatorTransition t{.from = "A", .to = "B", .conditions = {}, .hasExitTime = true, .exitTime = c.exitTime};
    // Reaching the exit time is not enough when conditions are present: the bool starts false, so
    // this transition is never taken.
    if (c.blocked) t.conditions.push_back({AnimatorConditionMode::If, "open"});
    a->AddTransition(t);
    long switched = 0;
    // Stopping at the first frame spent in B gives the frame of the switch itself, and 0 remains
    // if it never comes.
    for (int i = 0; i < 100 && !switched; ++i) {
      world.Frame();
      if (a->IsInState("B")) switched = Time::frameCount;
    }
    EXPECT_EQ(switched, c.frame);
  }
}

// The comparisons are strict, so a value equal to the threshold passes neither Greater nor Less. A
// mode also has to fit the parameter's type: Greater on a bool of 1 and If on an int of 1 both
// fail, although the bare numbers would pass. If and IfNot ignore the threshold.
TEST_F(AnimatorTest, ConditionsCompareParameters) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  struct Case {
    M mode;
    T type;
    double value;
    float threshold;
    bool takes;
  };
  const Case cases[] = {
      {M::Greater, T::Int, 3, 2, true},       {M::Greater, T::Int, 2, 2, false},
      {M::Less, T::Float, 0.5, 1, true},      {M::Less, T::Float, 1, 1, false},
      {M::Equals, T::Int, 4, 4, true},        {M::Equals, T::Int, 5, 4, false},
      {M::NotEqual, T::Int, 5, 4, true},      {M::NotEqual, T::Int, 4, 4, false},
      {M::Greater, T::Float, -0.5, -1, true}, {M::If, T::Bool, 1, 0, true},
      {M::If, T::Bool, 0, 0, false},          {M::IfNot, T::Bool, 0, 0, true},
      {M::IfNot, T::Bool, 1, 0, false},       {M::Greater, T::Bool, 1, 0, false},
      {M::If, T::Int, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " type " << static_cast<int>(c.type)
                                    << " value " << c.value << " threshold " << c.threshold);
    world.Reset();
    auto* a = world.CreateObject("Obj")->AddComponent<Animator>();
    a->AddState({"A", Clip("A", 1, true)});
    a->AddState({"B", Clip("B", 1, true)});
    // The parameter is declared and set through the functions of its own type, because a setter of
    // another type would be refused and leave the default in place.
    switch (c.type) {
      case T::Int: a->AddInteger("p"); a->SetInteger("p", static_cast<int>(c.value)); break;
      case T::Float: a->AddFloat("p"); a->SetFloat("p", static_cast<float>(c.value)); break;
      default: a->AddBool("p"); a->SetBool("p", c.value != 0); break;
    }
    a->AddTransition({.from = "A", .to = "B", .conditions = {{c.mode, "p", c.threshold}}});
    world.Frame();
    EXPECT_EQ(a->IsInState("B"), c.takes);
  }
}

// Faulty names are reported once per name, not per call or per kind of access: four uses of "nope"
// through three different functions give a single line. Reads of an unknown name give 0.
TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
  std::vector<std::string> lines;
  SetLogSink([&lines](const std::string& l) { lines.push_back(l); });
  auto* a = world.CreateObject("Obj")->AddComponent<Animator>();
  a->AddTrigger("isAttack");
  a->AddInteger("level", 3);

  a->SetBool("nope", true);
  a->SetBool("nope", true);
  a->SetTrigger("nope");
  EXPECT_EQ(a->GetInteger("nope"), 0);
  EXPECT_EQ(lines.size(), 1u);
  a->SetBool("isAttack", true);  // a trigger is not a bool
  EXPECT_FALSE(a->GetBool("isAttack"));
  // A setter of the wrong type logs and stores nothing, so the level keeps its starting value of
  // 3.
  a->SetFloat("level", 9);  // nor an int a float
  EXPECT_EQ(a->GetInteger("level"), 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("nope"), std::string::npos);
  EXPECT_NE(lines[1].find("isAttack"), std::string::npos);
  EXPECT_NE(lines[2].find("level"), std::string::npos);
  a->SetTrigger("isAttack");
  a->SetInteger("level", 4);
  EXPECT_EQ(a->GetInteger("level"), 4);
  // The correctly typed calls work after the earlier refusals and add no lines.
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(AnimatorTest, PlayEntersAStatePartWay) {
  GameObject* obj = world.CreateObject("Obj");
  auto* rec = obj->AddComponent<CallRecorder>(std::vector<std::string>{"Early", "Half"});
  auto* a = obj->AddComponent<Animator>();
  a->AddState({"A", Clip("A", 1, true)});
  a->AddState({"B", Clip("B", 1, false, {{0.2f, "Early"}, {0.5f, "Half"}})});
  // The second argument is a share of the clip's length. The head starts at 0.5, and one step of
  // 0.02 s in a 1 s clip brings it to 0.52.
  a->Play("B", 0.5f);
  EXPECT_TRUE(a->IsInState("B"));
  world.Frame();
  EXPECT_NEAR(a->normalizedTime(), 0.52f, 1e-5);
  world.RunFrames(60);
  // An event exactly at the entry point counts as reached and fires with the first step, while
  // Early at 0.2 lies before it and is skipped. The 61 frames run well past the end, so Half would
  // show up again if the clip wrapped.
  EXPECT_EQ(rec->FramesOf("Half"), std::vector<long>{1});
  EXPECT_TRUE(rec->FramesOf("Early").empty());
  EXPECT_TRUE(a->IsInState("B"));  // a one-pass state without transitions holds its end
}

// Hiding freezes the animator where it is. Showing it resets state, time and parameters to their
// defaults straight away, before the next frame. The object is hidden through its parent, so the
// change has to reach down the hierarchy.
TEST_F(AnimatorTest, HiddenAnimatorHoldsThenRestartsItsDefaultState) {
  GameObject* holder = world.CreateObject("Holder");
  CallRecorder* rec = MakePlayer(PlayerKind::Animator, Clip("Idle", 1, true, {{0.5f, "IdleTick"}}), false, holder);
  auto* a = rec->GetComponent<Animator>();
  a->AddState({"Other", Clip("Other", 1, true, {{0.1f, "OtherTick"}})});
  rec->RegisterMethod("OtherTick", [rec] { rec->calls.push_back({"OtherTick", Time::frameCount, {}}); });
  a->AddBool("flag");
  a->Play("Other");
  // Two steps bring Other to 0.04 s, short of its event at 0.1 s. If the state went on after the
  // pause instead of restarting, OtherTick would be recorded.
  world.RunFrames(2);
  a->SetBool("flag", true);

  holder->SetActive(false);
  world.RunFrames(50);
  EXPECT_TRUE(rec->calls.empty());
  EXPECT_TRUE(a->IsInState("Other"));
  EXPECT_NEAR(a->normalizedTime(), 0.04f, 1e-5);

  holder->SetActive(true);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_EQ(a->normalizedTime(), 0);
  EXPECT_FALSE(a->GetBool("flag"));
  world.RunFrames(25);
  // The restarted Idle needs 25 steps to reach 0.5 s: 2 + 50 + 25 = 77.
  EXPECT_EQ(rec->FramesOf("IdleTick"), std::vector<long>{77});
  EXPECT_TRUE(rec->FramesOf("OtherTick").empty());
}

// Set-up calls work on an object that was created hidden, and the first showing must not lose the
// states and defaults added meanwhile.
TEST_F(AnimatorTest, AnimatorMadeOnAHiddenObjectStartsWhenShown) {
  GameObject* obj = world.CreateObject("Late", nullptr, false);
  auto* rec = obj->AddComponent<CallRecorder>(std::vector<std::string>{"Tick"});
  auto* a = obj->AddComponent<Animator>();
  a->AddState({"Idle", Clip("Idle", 1, false, {{0, "Tick"}})});
  a->AddBool("flag", true);
  world.RunFrames(10);
  obj->SetActive(true);
  EXPECT_TRUE(a->GetBool("flag"));
  world.Frame();
  // The ten hidden frames do not step the clip, so its event at 0 waits for the first visible
  // frame.
  EXPECT_EQ(rec->FramesOf("Tick"), std::vector<long>{11});
}

}  // namespace
