// The object model, frame order, routines, named calls, events and scenes, driven frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Drives the engine's world one frame at a time and compares what happened with an exact expected
// record. Probe components write their lifecycle calls to this shared journal, while other small
// components note the frame numbers at which routines resume or named calls arrive. The world is a
// process-wide object, so the fixture resets it before and after each test. A frame advances the
// clock by 0.02 s at speed 1, which turns waits into frame numbers.
std::vector<std::string> journal;

class Probe : public Component {
 public:
  explicit Probe(std::string t) : tagName(std::move(t)) {}
  std::string tagName;
  void Awake() override { journal.push_back(tagName + ".Awake"); }
  void OnEnable() override { journal.push_back(tagName + ".OnEnable"); }
  void Start() override { journal.push_back(tagName + ".Start"); }
  void Update() override { journal.push_back(tagName + ".Update"); }
  void OnDisable() override { journal.push_back(tagName + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tagName + ".OnDestroy"); }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the clear, so anything that leftover Probes might write while being
    // torn down is dropped from the journal.
    World::Get().Reset();
    journal.clear();
  }
  void TearDown() override { World::Get().Reset(); }
  World& w = World::Get();
};

TEST_F(CoreTest, LifecycleOrderAcrossFramesAndDestroy) {
  GameObject* a = w.CreateObject("a");
  a->AddComponent<Probe>("a1");
  a->AddComponent<Probe>("a2");
  GameObject* b = w.CreateObject("b");
  b->AddComponent<Probe>("b1");
  EXPECT_EQ(journal, (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b1.Awake",
                                               "b1.OnEnable"}));
  journal.clear();
  w.Frame();
  // Start is held back to the first frame and runs for all waiting components, across objects,
  // before the first Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a1.Start", "a2.Start", "b1.Start", "a1.Update", "a2.Update",
                                               "b1.Update"}));
  journal.clear();
  Ref<GameObject> ref = a;
  Destroy(a);
  EXPECT_TRUE(ref);  // effective at the end of the frame
  w.Frame();
  EXPECT_FALSE(ref);
  // A marked object still gets this frame's Update. At the end both components are disabled before
  // either is destroyed, so an OnDestroy can count on its siblings being disabled already.
  EXPECT_EQ(journal, (std::vector<std::string>{"a1.Update", "a2.Update", "b1.Update", "a1.OnDisable",
                                               "a2.OnDisable", "a1.OnDestroy", "a2.OnDestroy"}));
}

TEST_F(CoreTest, InactiveObjectWakesAtFirstActivationAndBatchDefersWake) {
  GameObject* a = w.CreateObject("a", nullptr, false);
  a->AddComponent<Probe>("p");
  EXPECT_TRUE(journal.empty());
  w.Frame();
  EXPECT_TRUE(journal.empty());
  a->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  journal.clear();

  // Outside a batch AddComponent wakes a component at once, as in the test above. Inside one,
  // waking waits for EndBatch, so a builder can finish setting fields and adding siblings first.
  w.BeginBatch();
  GameObject* b = w.CreateObject("b");
  b->AddComponent<Probe>("x");
  b->AddComponent<Probe>("y");
  EXPECT_TRUE(journal.empty());
  w.EndBatch();
  EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable"}));
}

TEST_F(CoreTest, HidingParentDisablesChildrenAndFindsHiddenOnRequest) {
  GameObject* parent = w.CreateObject("parent");
  GameObject* child = w.CreateObject("child", parent);
  child->tag = "Ship";
  child->AddComponent<Probe>("c");
  w.Frame();
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The world's search skips inactive objects unless the second argument is true, whereas the
  // parent's own Find below reaches a hidden child without being asked.
  EXPECT_EQ(w.Find("child"), nullptr);
  EXPECT_EQ(w.Find("child", true), child);
  EXPECT_EQ(w.FindWithTag("Ship", true), child);
  EXPECT_EQ(parent->Find("child"), child);
  EXPECT_NE(parent->GetComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Probe>(false), nullptr);
  w.Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));  // no updates while hidden
}

TEST_F(CoreTest, TransformsComposeParentRotationAndScale) {
  GameObject* parent = w.CreateObject("parent");
  parent->transform.localPosition = {10, 0, 0};
  parent->transform.localRotationZ = 90;
  parent->transform.localScale = {2, 2, 1};
  GameObject* child = w.CreateObject("child", parent);
  child->transform.localPosition = {1, 0, 0};
  // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2, 0),
  // turns by 90 degrees to (0, 2), and lands at (10, 2).
  Vector3 p = child->transform.Position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // With true, the world placement is kept, so the parent's share moves into the local values: y
  // becomes 2 and the rotation 90.
  child->transform.SetParent(nullptr, true);
  EXPECT_NEAR(child->transform.localPosition.y, 2, 1e-5);
  EXPECT_NEAR(child->transform.localRotationZ, 90, 1e-5);
}

// Marks the frame number before and after a wait, so the number of marks tells how far a routine
// got and their values tell when.
class Waiter : public Component {
 public:
  std::vector<long> marks;
  Routine Run(float seconds) {
    marks.push_back(Time::frameCount);
    co_await WaitForSeconds(seconds);
    marks.push_back(Time::frameCount);
  }
  Routine RunReal(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back(Time::frameCount);
  }
  Routine Outer() {
    co_await Run(0.1f);
    marks.push_back(-1);
  }
};

TEST_F(CoreTest, RoutinesRunAtOnceThenWaitGameOrRealTime) {
  struct Case {
    float speed;
    float seconds;
    long expectedFrame;
  };
  // At speed 1 a wait of 0.68 s takes 0.68 / 0.02 = 34 frames. At speed 2 a frame is worth 0.04 s,
  // so 0.5 s needs 12.5 frames and ends on the 13th. Zero and negative waits still give up one
  // frame.
  for (const Case& c : {Case{1, 0.68f, 34}, Case{2, 0.5f, 13}, Case{1, 0, 1}, Case{1, -3, 1}}) {
    w.Reset();
    Time::timeScale = c.speed;
    auto* wt = w.CreateObject("w")->AddComponent<Waiter>();
    wt->StartCoroutine(wt->Run(c.seconds));
    ASSERT_EQ(wt->marks.size(), 1u);  // ran to its first wait at once
    w.RunFrames(40);
    ASSERT_EQ(wt->marks.size(), 2u) << c.seconds;
    EXPECT_EQ(wt->marks[1], c.expectedFrame) << "speed " << c.speed << " wait " << c.seconds;
  }
  w.Reset();
  Time::timeScale = 0;
  auto* wt = w.CreateObject("w")->AddComponent<Waiter>();
  wt->StartCoroutine(wt->Run(0.1f));
  wt->StartCoroutine(wt->RunReal(0.1f));
  w.RunFrames(20);
  // Run marks frame 0 straight away; RunReal marks only after its wait, at 0.1 / 0.02 = frame 5,
  // because real time ignores the speed.
  EXPECT_EQ(wt->marks, (std::vector<long>{0, 5}));  // the game-time wait never ends at speed 0
}

TEST_F(CoreTest, RoutineEndsWhenObjectHiddenOrHandleStoppedAndNeverResumes) {
  auto* wt = w.CreateObject("w")->AddComponent<Waiter>();
  wt->StartCoroutine(wt->Run(0.1f));
  w.RunFrames(2);
  // Hiding ends the routine rather than pausing it. It had 3 of its 5 frames left, and showing the
  // object again does not bring it back.
  wt->gameObject->SetActive(false);
  wt->gameObject->SetActive(true);
  w.RunFrames(20);
  EXPECT_EQ(wt->marks.size(), 1u);

  RoutineHandle h = wt->StartCoroutine(wt->Run(0.1f));
  EXPECT_TRUE(h.IsRunning());
  h.Stop();
  w.RunFrames(20);
  // One mark from each of the two routines' first steps; neither reached its second.
  EXPECT_EQ(wt->marks.size(), 2u);
  EXPECT_FALSE(h.IsRunning());

  wt->StartCoroutine(wt->Outer());
  w.RunFrames(10);
  EXPECT_EQ(wt->marks.back(), -1);  // the sub-routine ran to its end first
}

// Makes its methods callable by name. Registration happens in Awake, so the names are known only
// once the object has woken.
class Caller : public Component {
 public:
  int count = 0;
  std::vector<long> frames;
  void Awake() override {
    RegisterMethod("Tick", [this] {
      ++count;
      frames.push_back(Time::frameCount);
    });
    RegisterMethod("Add", [this](const CallArg& a) { count += std::get<int>(a); });
  }
};

TEST_F(CoreTest, DelayedCallsByNameSurviveHidingAndEndWithObject) {
  GameObject* o = w.CreateObject("o");
  auto* c = o->AddComponent<Caller>();
  c->Invoke("Tick", 0.68f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  // Unlike routines, delayed calls keep running while their object is hidden, so Tick still
  // arrives at frame 34.
  o->SetActive(false);
  w.RunFrames(40);
  EXPECT_EQ(c->frames, (std::vector<long>{34}));
  EXPECT_FALSE(c->IsInvoking("Tick"));

  c->InvokeRepeating("Tick", 0.1f, 0.2f);
  w.RunFrames(25);  // frames 45, 55, 65
  // One call from the single Invoke plus three repeats. The clock stood at frame 40, so the first
  // repeat came 5 frames later and the others 10 frames apart.
  EXPECT_EQ(c->count, 4);
  c->CancelInvoke("Tick");
  w.RunFrames(25);
  EXPECT_EQ(c->count, 4);

  EXPECT_TRUE(o->SendMessage("Add", CallArg{10}));
  EXPECT_EQ(c->count, 14);
  EXPECT_FALSE(o->SendMessage("Missing"));

  c->Invoke("Tick", 0.1f);
  // The call would be due 5 frames later, but the object goes at the end of the next frame. From
  // then on c and o dangle, so nothing below may use them.
  Destroy(o);
  w.RunFrames(20);  // no crash, nothing called on a destroyed object
}

TEST_F(CoreTest, EventsSkipDestroyedOwnersAndHandlersReplace) {
  Event<int> e;
  int sum = 0;
  GameObject* a = w.CreateObject("a");
  GameObject* b = w.CreateObject("b");
  e.Add(a, [&](int v) { sum += v; });
  e.Add(b, [&](int v) { sum += 10 * v; });
  // A handler without an owner is not tied to an object's life; it stays until removed by the id
  // that Add returned.
  auto id = e.Add(nullptr, [&](int v) { sum += 100 * v; });
  e.Invoke(1);
  EXPECT_EQ(sum, 111);
  Destroy(b);
  w.Frame();
  e.Remove(id);
  e.Invoke(1);
  // Only a's handler is left: 111 + 1 = 112. The entry of the destroyed b neither runs nor counts.
  EXPECT_EQ(sum, 112);
  EXPECT_EQ(e.Count(), 1);

  Handler<int> h;
  int last = 0;
  h.Set(a, [&](int v) { last = v; });
  // Handler holds a single function, so the second Set replaces the first; an Event would have
  // kept both.
  h.Set(a, [&](int v) { last = -v; });
  h(5);
  EXPECT_EQ(last, -5);
  Destroy(a);
  w.Frame();
  EXPECT_FALSE(h.IsSet());
  // Calling a handler whose owner is gone does nothing, so callers need not check IsSet first.
  h(7);
  EXPECT_EQ(last, -5);
}

TEST_F(CoreTest, SceneLoadOrderAndKeptObjects) {
  SceneManager::Register("SceneA", [] {
    auto* o = World::Get().CreateObject("inA");
    o->AddComponent<Probe>("A");
  });
  SceneManager::Register("SceneB", [] {
    auto* o = World::Get().CreateObject("inB");
    o->AddComponent<Probe>("B");
  });
  SceneManager::LoadScene("SceneA");
  GameObject* keep = w.CreateObject("keep");
  DontDestroyOnLoad(keep);
  auto sub = SceneManager::SceneLoaded().Add(nullptr, [](const std::string& n) { journal.push_back("loaded " + n); });
  w.Frame();
  journal.clear();
  SceneManager::LoadScene("SceneB");  // outside a frame: at once
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneB");
  // The old scene's objects are fully torn down before the new ones wake, and the loaded event
  // comes last, when listeners can already find the new objects.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable", "loaded SceneB"}));
  EXPECT_EQ(w.Find("keep"), keep);
  EXPECT_EQ(w.Find("inA"), nullptr);
  journal.clear();
  w.Frame();
  EXPECT_EQ(journal.front(), "B.Start");
  // The subscription has no owner whose end would drop it, so it is removed by hand to stop it
  // writing to the journal on later loads.
  SceneManager::SceneLoaded().Remove(sub);
}

TEST_F(CoreTest, AsyncLoadHoldsAtExactlyPointNineUntilAllowed) {
  SceneManager::Register("Next", [] { World::Get().CreateObject("next"); });
  auto op = SceneManager::LoadSceneAsync("Next");
  op->allowSceneActivation = false;
  w.RunFrames(10);
  // Compared exactly, so the held progress must be the constant 0.9f itself, not a sum of steps
  // that comes close to it.
  EXPECT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(w.Find("next"), nullptr);
  op->allowSceneActivation = true;
  w.Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(CoreTest, UnknownSceneIsIgnored) {
  SceneManager::Register("Known", [] {});
  SceneManager::LoadScene("Known");
  SceneManager::LoadScene("NoSuchScene");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Known");
}

TEST_F(CoreTest, FixedStepsFollowGameTime) {
  struct Counter : Component {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* c = w.CreateObject("c")->AddComponent<Counter>();
  w.RunFrames(50);
  EXPECT_EQ(c->n, 50);
  Time::timeScale = 0;
  w.RunFrames(50);
  EXPECT_EQ(c->n, 50);
  Time::timeScale = 2;
  w.RunFrames(10);
  // Ten frames at speed 2 are 0.4 s of game time, or 20 steps of 0.02 s: 50 + 20 = 70. At speed 0
  // no steps ran.
  EXPECT_EQ(c->n, 70);
}

}  // namespace

namespace {

// Creates another object in the middle of its own Awake, while EndBatch is still working through
// the objects waiting to wake.
class Spawner : public Component {
 public:
  void Awake() override {
    journal.push_back("spawner.Awake");
    Prefabs::Instantiate("CoreTestPrefab");
  }
};

TEST_F(CoreTest, PrefabMadeInAwakeWakesBeforeTheRestOfTheBatch) {
  Prefabs::Register("CoreTestPrefab", [](GameObject* parent) {
    auto* o = World::Get().CreateObject("prefab", parent);
    o->AddComponent<Probe>("prefab");
    return o;
  });
  w.BeginBatch();
  w.CreateObject("a")->AddComponent<Spawner>();
  w.CreateObject("b")->AddComponent<Probe>("b");
  w.EndBatch();
  // The prefab wakes inside Instantiate rather than queueing behind b, so code after that call in
  // an Awake can use an object that is already awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawner.Awake", "prefab.Awake", "prefab.OnEnable", "b.Awake",
                                               "b.OnEnable"}));
}

}  // namespace

namespace {

class Capturer : public Component {
 public:
  bool keptAlive = false;
  Routine Run() {
    auto shared = std::make_shared<int>(5);
    std::weak_ptr<int> watch = shared;
    co_await WaitUntil([shared] { return *shared == 5; });
    // After the wait only the local pointer may remain. A leaked copy of the lambda would leave
    // the count above 1, and a copy destroyed twice would free the number early and expire the
    // watch.
    keptAlive = !watch.expired() && shared.use_count() == 1;
  }
};

// A capturing lambda written inside the co_await must be destroyed exactly once (GCC 12 gets this
// wrong, which is why the project builds with clang).
TEST_F(CoreTest, CapturesOfAWaitConditionLiveUntilTheWaitEnds) {
  auto* c = w.CreateObject("c")->AddComponent<Capturer>();
  c->StartCoroutine(c->Run());
  w.RunFrames(2);
  EXPECT_TRUE(c->keptAlive);
}

}  // namespace
