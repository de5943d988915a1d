// What the frame keeps between frames so that it visits only what is active: the stored
// active-in-hierarchy flag, the sweep lists of started components, the start queue, the flush, the
// routines and delayed calls found by owner, the list of enabled cameras. Each test changes something mid-frame or
// between frames and checks that the kept state followed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/world.h"

using namespace engine;

namespace {

std::vector<std::string> frameJournal;

class Counter : public Component {
 public:
  explicit Counter(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> onUpdate;  // runs after the journal entry
  bool begun = false;               // Start has run
  void Start() override {
    begun = true;
    frameJournal.push_back(name + ".Start");
  }
  void FixedUpdate() override { frameJournal.push_back(name + ".Fixed"); }
  void Update() override {
    frameJournal.push_back(name + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { frameJournal.push_back(name + ".Late"); }
};

// Overrides come through an intermediate class, and one is private: both still count as work.
class UpdatingBase : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
class InheritsUpdate : public UpdatingBase {};
class PrivateLate : public Component {
 public:
  int lates = 0;

 private:
  void LateUpdate() override { ++lates; }
};

class FrameListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    frameJournal.clear();
  }
  void TearDown() override { World::Get().Reset(); }
  World& w = World::Get();
  Counter* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return w.CreateObject(name, parent, active)->AddComponent<Counter>(name);
  }
  std::vector<std::string> Frame() {
    frameJournal.clear();
    w.Frame();
    return frameJournal;
  }
};

using Names = std::vector<std::string>;

TEST_F(FrameListsTest, InheritedAndPrivateOverridesAreVisited) {
  auto* a = w.CreateObject("a")->AddComponent<InheritsUpdate>();
  auto* b = w.CreateObject("b")->AddComponent<PrivateLate>();
  w.RunFrames(3);
  EXPECT_EQ(a->updates, 3);
  EXPECT_EQ(b->lates, 3);
}

TEST_F(FrameListsTest, ObjectShownLongAfterCreationStartsOnItsFirstActiveFrame) {
  Counter* hidden = Make("hidden", nullptr, false);
  Make("shown");
  EXPECT_EQ(Frame(), (Names{"shown.Start", "shown.Fixed", "shown.Update", "shown.Late"}));
  w.RunFrames(20);
  hidden->gameObject->SetActive(true);
  EXPECT_EQ(Frame(), (Names{"hidden.Start", "hidden.Fixed", "shown.Fixed", "hidden.Update", "shown.Update",
                            "hidden.Late", "shown.Late"}));
  // Hidden again before its next frame and shown later: never started twice.
  hidden->gameObject->SetActive(false);
  w.RunFrames(2);
  hidden->gameObject->SetActive(true);
  EXPECT_EQ(Frame()[0], "hidden.Fixed");
}

TEST_F(FrameListsTest, ComponentWokenDisabledStartsWhenFirstEnabled) {
  GameObject* o = w.CreateObject("o");
  w.BeginBatch();
  auto* c = o->AddComponent<Counter>("c");
  c->SetEnabled(false);
  w.EndBatch();
  w.RunFrames(3);
  EXPECT_EQ(Frame(), Names{});
  c->SetEnabled(true);
  EXPECT_EQ(Frame(), (Names{"c.Start", "c.Fixed", "c.Update", "c.Late"}));
}

// Changes made by an update take effect at once for objects later in creation order and from
// the next frame for earlier ones, as a sweep over all objects in order would see them.
TEST_F(FrameListsTest, ChangesDuringTheUpdateSweep) {
  struct Row {
    const char* what;
    std::function<void(Counter* first, Counter* mid, Counter* last)> change;  // made in mid's Update
    Names updates;                                                            // this frame
    Names next;                                                               // next frame
  } rows[] = {
      {"later object hidden",
       [](Counter*, Counter*, Counter* l) { l->gameObject->SetActive(false); },
       {"first", "mid"},
       {"first", "mid"}},
      {"earlier object hidden",
       [](Counter* f, Counter*, Counter*) { f->gameObject->SetActive(false); },
       {"first", "mid", "last"},
       {"mid", "last"}},
      {"itself disabled",
       [](Counter*, Counter* m, Counter*) { m->SetEnabled(false); },
       {"first", "mid", "last"},
       {"first", "last"}},
      {"later object destroyed (updates until the flush)",
       [](Counter*, Counter*, Counter* l) { Destroy(l->gameObject); },
       {"first", "mid", "last"},
       {"first", "mid"}},
      {"later object moved under a hidden parent",
       [](Counter*, Counter*, Counter* l) {
         GameObject* box = World::Get().CreateObject("box", nullptr, false);
         l->transform().SetParent(box);
       },
       {"first", "mid"},
       {"first", "mid"}},
  };
  for (const Row& r : rows) {
    w.Reset();
    Counter* first = Make("first");
    Counter* mid = Make("mid");
    Counter* last = Make("last");
    w.Frame();
    bool once = true;
    mid->onUpdate = [&] {
      if (once) r.change(first, mid, last);
      once = false;
    };
    auto updatesOnly = [](const Names& all) {
      Names out;
      for (const std::string& s : all)
        if (s.ends_with(".Update")) out.push_back(s.substr(0, s.size() - 7));
      return out;
    };
    EXPECT_EQ(updatesOnly(Frame()), r.updates) << r.what;
    EXPECT_EQ(updatesOnly(Frame()), r.next) << r.what;
  }
}

TEST_F(FrameListsTest, StartedObjectsShownDuringTheSweep) {
  Counter* first = Make("first");
  Counter* mid = Make("mid");
  Counter* last = Make("last");
  w.Frame();
  first->gameObject->SetActive(false);
  last->gameObject->SetActive(false);
  bool shown = false;
  mid->onUpdate = [&] {
    if (shown) return;
    shown = true;
    first->gameObject->SetActive(true);
    last->gameObject->SetActive(true);
  };
  EXPECT_EQ(Frame(), (Names{"mid.Fixed", "mid.Update", "last.Update", "first.Late", "mid.Late", "last.Late"}));
}

TEST_F(FrameListsTest, ActiveInHierarchyFollowsShowHideAndReparenting) {
  GameObject* root = w.CreateObject("root");
  GameObject* child = w.CreateObject("child", root);
  GameObject* leaf = w.CreateObject("leaf", child);
  GameObject* hiddenRoot = w.CreateObject("hiddenRoot", nullptr, false);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool child, leaf;
  } steps[] = {
      {"start", [] {}, true, true},
      {"root hidden", [&] { root->SetActive(false); }, false, false},
      {"leaf hidden under a hidden root", [&] { leaf->SetActive(false); }, false, false},
      {"root shown, leaf still hidden itself", [&] { root->SetActive(true); }, true, false},
      {"leaf shown", [&] { leaf->SetActive(true); }, true, true},
      {"child moved under a hidden root", [&] { child->transform.SetParent(hiddenRoot); }, false, false},
      {"that root shown", [&] { hiddenRoot->SetActive(true); }, true, true},
      {"child moved to the top", [&] { child->transform.SetParent(nullptr); }, true, true},
      {"the hidden root hidden again, child unaffected", [&] { hiddenRoot->SetActive(false); }, true, true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(child->ActiveInHierarchy(), s.child) << s.what;
    EXPECT_EQ(leaf->ActiveInHierarchy(), s.leaf) << s.what;
  }
}

TEST_F(FrameListsTest, ComponentsAndObjectsDestroyedInOneFrameLeaveTheSweeps) {
  Counter* a = Make("a");
  GameObject* b = w.CreateObject("b");
  auto* b1 = b->AddComponent<Counter>("b1");
  b->AddComponent<Counter>("b2");
  Counter* c = Make("c");
  w.Frame();
  Destroy(b1);
  Destroy(a->gameObject);
  w.Frame();
  EXPECT_EQ(Frame(), (Names{"b2.Fixed", "c.Fixed", "b2.Update", "c.Update", "b2.Late", "c.Late"}));
  // Nothing destroyed: the flush leaves every object where it is.
  const size_t objects = w.Objects().size();
  w.RunFrames(3);
  EXPECT_EQ(w.Objects().size(), objects);
  c->gameObject->SetActive(false);
  Destroy(c->gameObject);  // hidden, then destroyed
  EXPECT_EQ(Frame(), (Names{"b2.Fixed", "b2.Update", "b2.Late"}));
  EXPECT_EQ(w.Objects().size(), objects - 1);
}

class Looper : public Component {
 public:
  int steps = 0;
  Routine Loop() {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }
};

TEST_F(FrameListsTest, StoppingRoutinesTouchesOnlyTheOwnersOwn) {
  auto* a = w.CreateObject("a")->AddComponent<Looper>();
  auto* b = w.CreateObject("b")->AddComponent<Looper>();
  auto* a2 = a->gameObject->AddComponent<Looper>();
  for (int i = 0; i < 20; ++i) a->StartCoroutine(a->Loop());  // enough to prune the owner's list
  b->StartCoroutine(b->Loop());
  a2->StartCoroutine(a2->Loop());
  w.RunFrames(2);
  a->StopAllCoroutines();
  w.RunFrames(2);
  EXPECT_EQ(a->steps, 20 * 3);
  EXPECT_EQ(b->steps, 3 + 2);
  EXPECT_EQ(a2->steps, 3 + 2);
  // Routines started after a stop belong to the owner again; hiding ends every one of the object's.
  a->StartCoroutine(a->Loop());
  w.Frame();
  a->gameObject->SetActive(false);
  a->gameObject->SetActive(true);
  w.RunFrames(2);
  EXPECT_EQ(a->steps, 20 * 3 + 2);
  EXPECT_EQ(a2->steps, 3 + 2 + 1);
  EXPECT_EQ(b->steps, 3 + 2 + 3);
}

class TickCaller : public Component {
 public:
  int calls = 0;
  TickCaller() {
    RegisterMethod("Tick", [this] { ++calls; });
  }
};

TEST_F(FrameListsTest, PendingCallsCountedPerOwner) {
  auto* a = w.CreateObject("a")->AddComponent<TickCaller>();
  auto* b = w.CreateObject("b")->AddComponent<TickCaller>();
  a->Invoke("Tick", 0);
  EXPECT_TRUE(a->IsInvoking("Tick"));
  EXPECT_FALSE(b->IsInvoking("Tick"));
  w.Frame();
  EXPECT_EQ(a->calls, 1);
  EXPECT_FALSE(a->IsInvoking("Tick"));
  a->InvokeRepeating("Tick", 0, 0.02f);
  a->CancelInvoke("Tick");
  a->CancelInvoke("Tick");  // twice: still counted once
  w.Frame();
  EXPECT_FALSE(a->IsInvoking("Tick"));
  a->Invoke("Tick", 0.1f);
  EXPECT_TRUE(a->IsInvoking("Tick"));
  w.RunFrames(5);
  EXPECT_EQ(a->calls, 2);
  EXPECT_FALSE(a->IsInvoking("Tick"));
}

// The drawing order reads a kept list of enabled cameras: it must follow hiding, disabling,
// destroying and re-enabling, and keep creation order among equal depths.
TEST_F(FrameListsTest, CameraListFollowsEnableHideAndDestroy) {
  auto names = [] {
    std::string out;
    for (Camera* c : Camera::InDrawOrder()) out += c->gameObject->name;
    return out;
  };
  auto* a = w.CreateObject("a")->AddComponent<Camera>();
  auto* b = w.CreateObject("b")->AddComponent<Camera>();
  auto* c = w.CreateObject("c")->AddComponent<Camera>();
  c->depth = -1;
  EXPECT_EQ(names(), "cab");
  a->SetEnabled(false);
  EXPECT_EQ(names(), "cb");
  a->SetEnabled(true);  // back in creation order, not at the end
  EXPECT_EQ(names(), "cab");
  b->gameObject->SetActive(false);
  EXPECT_EQ(names(), "ca");
  b->gameObject->SetActive(true);
  Destroy(a->gameObject);
  EXPECT_EQ(names(), "cb");  // marked: left out at once
  w.Frame();
  EXPECT_EQ(names(), "cb");
  EXPECT_EQ(Camera::main(), b);  // none tagged "MainCamera": the first made of the enabled ones
  c->gameObject->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), c);
  // Built inside a batch: found before it wakes.
  w.BeginBatch();
  auto* d = w.CreateObject("d")->AddComponent<Camera>();
  d->depth = 5;
  EXPECT_EQ(names(), "cbd");
  w.EndBatch();
  EXPECT_EQ(names(), "cbd");
}

// A pool's objects shown and hidden over many frames, some disabled, others destroyed and made
// anew: every frame updates exactly the shown, enabled ones (the destroyed ones until the frame's
// end), in creation order, however their sweep entries were kept or squeezed meanwhile.
TEST_F(FrameListsTest, PoolChurnKeepsTheSweepInCreationOrder) {
  std::vector<Counter*> pool;
  for (int i = 0; i < 300; ++i) pool.push_back(Make("p" + std::to_string(i)));
  w.Frame();
  unsigned seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % 1000;
  };
  int made = 300;
  for (int frame = 0; frame < 80; ++frame) {
    // The first frames switch many (the holes outnumber the rest and are squeezed), later few.
    const int switches = frame < 20 ? 120 : 15;
    std::vector<Counter*> dying;  // destroyed this frame: they update until its end
    for (int k = 0; k < switches; ++k) {
      Counter*& c = pool[next() % pool.size()];
      const unsigned what = next() % 10;
      if (what < 6) {
        c->gameObject->SetActive(!c->gameObject->activeSelf());
      } else if (what < 8) {
        c->SetEnabled(!c->enabled());
      } else if (what == 8) {
        // One destroyed before its first frame never starts, so never updates.
        if (c->begun) dying.push_back(c);
        Destroy(c->gameObject);
        c = Make("p" + std::to_string(made++));
      }
    }
    std::vector<Counter*> shown;
    for (const auto* list : {&pool, &dying})
      for (Counter* c : *list)
        if (c->gameObject->activeSelf() && c->enabled()) shown.push_back(c);
    std::sort(shown.begin(), shown.end(), [](const Counter* a, const Counter* b) {
      return a->gameObject->CreationOrder() < b->gameObject->CreationOrder();
    });
    Names expected;
    for (Counter* c : shown) expected.push_back(c->name);
    Names updates;
    for (const std::string& s : Frame())
      if (s.ends_with(".Update")) updates.push_back(s.substr(0, s.size() - 7));
    ASSERT_EQ(updates, expected) << "frame " << frame;
  }
}

}  // namespace
