// A routine's tail handed to a FrameStep runs where the routine would have resumed, with its
// timing, and ends as the routine would: compared frame by frame with the same routine written
// as a plain loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Counts to `steps` in steps of `seconds`: either as a plain routine or as a routine that hands
// its loop to a step after the first step, each step noted in the journal with its frame.
class Counter : public Component {
 public:
  explicit Counter(std::string n) : name(std::move(n)) {}
  std::string name;
  int steps = 0;
  int done = 0;
  float seconds = 0.001f;
  bool ended = false;
  std::function<void()> atEnd;

  void Note() { journal.push_back(name + ":" + std::to_string(done) + "@" + std::to_string(Time::frameCount)); }

  Routine Plain() {
    co_await NextFrame();  // a wait before the loop, as the walk's start hold
    while (done < steps) {
      Note();
      co_await WaitForSeconds(seconds);
      ++done;
    }
    End();
  }
  Routine Stepped() {
    co_await NextFrame();
    if (done < steps) {
      Note();
      co_await ContinueAsStep(step, seconds);
    }
    End();
  }
  // First a hold of `holds` frames, one check each, then the count: as one routine with two
  // loops, or as two steps, the hold handing its place to the count.
  int holds = 0, held = 0;
  void NoteHold() { journal.push_back(name + ":hold" + std::to_string(held) + "@" + std::to_string(Time::frameCount)); }
  Routine PlainHeld() {
    co_await NextFrame();
    while (held < holds) {
      NoteHold();
      ++held;
      co_await NextFrame();
    }
    while (done < steps) {
      Note();
      co_await WaitForSeconds(seconds);
      ++done;
    }
    End();
  }
  Routine SteppedHeld() {
    co_await NextFrame();
    if (held < holds) {
      NoteHold();
      ++held;
      co_await ContinueAsStep(hold, 0);
    }
    if (done < steps) {
      Note();
      co_await ContinueAsStep(step, seconds);
    }
    End();
  }
  class Hold : public FrameStep {
   public:
    explicit Hold(Counter& c) : c(c) {}
    void Step() override {
      if (c.held < c.holds) {
        c.NoteHold();
        ++c.held;
        return;
      }
      if (c.done < c.steps) {
        c.Note();
        ContinueAs(c.step, c.seconds);
        return;
      }
      Stop();
      c.End();
    }
    Counter& c;
  };
  void End() {
    ended = true;
    journal.push_back(name + ":end@" + std::to_string(Time::frameCount));
    if (atEnd) atEnd();
  }

  class Tail : public FrameStep {
   public:
    explicit Tail(Counter& c) : c(c) {}
    void Step() override {
      ++c.done;
      if (c.done < c.steps) {
        c.Note();
        return;
      }
      Stop();
      c.End();
    }
    Counter& c;
  };
  Tail step{*this};
  Hold hold{*this};
};

class Ticker : public Component {
 public:
  explicit Ticker(std::string n) : name(std::move(n)) {}
  std::string name;
  Routine Loop() {
    while (true) {
      journal.push_back(name + "@" + std::to_string(Time::frameCount));
      co_await NextFrame();
    }
  }
};

class FrameStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    journal.clear();
  }
  void TearDown() override { World::Get().Reset(); }

  // Ticker, counter, ticker, started in that order (and a second counter started later), run for
  // `frames` frames at `speed`; the journal of what ran.
  std::vector<std::string> Run(bool stepped, float speed, float seconds, int frames, int holds = -1) {
    World::Get().Reset();
    journal.clear();
    Time::timeScale = speed;
    auto* t1 = w.CreateObject("t1")->AddComponent<Ticker>("t1");
    auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
    auto* t2 = w.CreateObject("t2")->AddComponent<Ticker>("t2");
    c->steps = 6;
    c->seconds = seconds;
    c->holds = holds;
    t1->StartCoroutine(t1->Loop());
    if (holds >= 0)
      c->StartCoroutine(stepped ? c->SteppedHeld() : c->PlainHeld());
    else
      c->StartCoroutine(stepped ? c->Stepped() : c->Plain());
    t2->StartCoroutine(t2->Loop());
    w.RunFrames(2);
    auto* d = w.CreateObject("d")->AddComponent<Counter>("d");
    d->steps = 3;
    d->seconds = seconds;
    d->StartCoroutine(stepped ? d->Stepped() : d->Plain());
    w.RunFrames(frames);
    return journal;
  }
  World& w = World::Get();
};

TEST_F(FrameStepTest, StepsRunInTheRoutinesPlaceWithItsTiming) {
  struct Case {
    float speed, seconds;
  };
  for (const Case& c : {Case{1, 0.001f}, Case{0.5f, 0.001f}, Case{1, 0.05f}, Case{2, 0.05f}, Case{1, 0}, Case{0, 0.001f}}) {
    const auto plain = Run(false, c.speed, c.seconds, 30);
    const auto stepped = Run(true, c.speed, c.seconds, 30);
    EXPECT_EQ(plain, stepped) << "speed " << c.speed << " seconds " << c.seconds;
  }
  // The tail started in place: the counter's steps come between the two tickers.
  const auto j = Run(true, 1, 0.001f, 2);
  std::vector<std::string> frame4;
  for (const auto& e : j)
    if (e.ends_with("@4")) frame4.push_back(e);
  EXPECT_EQ(frame4, (std::vector<std::string>{"t1@4", "c:3@4", "t2@4", "d:1@4"}));
}

TEST_F(FrameStepTest, AStepHandsItsPlaceToTheNextWithItsTiming) {
  struct Case {
    float speed, seconds;
    int holds;
  };
  for (const Case& c : {Case{1, 0.001f, 3}, Case{0.5f, 0.05f, 4}, Case{2, 0.05f, 1}, Case{1, 0, 2}, Case{0, 0.001f, 3},
                        Case{1, 0.001f, 0}, Case{1, 0.001f, 40}}) {
    const auto plain = Run(false, c.speed, c.seconds, 30, c.holds);
    const auto stepped = Run(true, c.speed, c.seconds, 30, c.holds);
    EXPECT_EQ(plain, stepped) << "speed " << c.speed << " seconds " << c.seconds << " holds " << c.holds;
  }
}

TEST_F(FrameStepTest, AHandOverFromAStoppedStepStartsNothing) {
  auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
  c->steps = 100;
  c->holds = 100;
  c->StartCoroutine(c->SteppedHeld());
  w.RunFrames(3);
  EXPECT_TRUE(c->hold.IsRunning());
  c->hold.Stop();
  c->hold.ContinueAs(c->step, 0.001f);
  EXPECT_FALSE(c->step.IsRunning());
  w.RunFrames(3);
  EXPECT_EQ(c->done, 0);
  EXPECT_EQ(w.RoutineCount(), 0u);

  // Handed over, the next step is its component's running step: hiding stops it.
  c->held = 0;
  c->holds = 1;
  c->StartCoroutine(c->SteppedHeld());
  w.RunFrames(4);
  EXPECT_FALSE(c->hold.IsRunning());
  EXPECT_TRUE(c->step.IsRunning());
  c->gameObject->SetActive(false);
  EXPECT_FALSE(c->step.IsRunning());
}

TEST_F(FrameStepTest, HandingOverEndsTheRoutine) {
  auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
  c->steps = 100;
  RoutineHandle h = c->StartCoroutine(c->Stepped());
  EXPECT_TRUE(h.IsRunning());
  w.RunFrames(1);
  EXPECT_FALSE(h.IsRunning());  // the routine ended; its step goes on
  EXPECT_TRUE(c->step.IsRunning());
  h.Stop();  // stops nothing any more
  w.RunFrames(3);
  EXPECT_EQ(c->done, 3);
}

TEST_F(FrameStepTest, StepEndsWhenHiddenDestroyedOrStopped) {
  auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
  c->steps = 100;
  c->StartCoroutine(c->Stepped());
  w.RunFrames(3);
  EXPECT_EQ(c->done, 2);
  c->gameObject->SetActive(false);
  EXPECT_FALSE(c->step.IsRunning());
  c->gameObject->SetActive(true);
  w.RunFrames(5);
  EXPECT_EQ(c->done, 2);  // never resumes

  c->StartCoroutine(c->Stepped());
  w.RunFrames(3);
  EXPECT_EQ(c->done, 4);
  c->StopAllCoroutines();
  w.RunFrames(3);
  EXPECT_EQ(c->done, 4);

  c->StartCoroutine(c->Stepped());
  w.RunFrames(3);
  c->step.Stop();
  w.RunFrames(3);
  EXPECT_EQ(c->done, 6);

  c->StartCoroutine(c->Stepped());
  w.RunFrames(3);
  Destroy(c);
  w.RunFrames(3);  // the step of a destroyed part is never called
  EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST_F(FrameStepTest, ARoutineStoppedBeforeHandingOverNeverSteps) {
  auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
  c->steps = 100;
  // Hidden while it runs its first step: the routine was stopped, so no step carries it on.
  c->StartCoroutine([](Counter* self) -> Routine {
    self->Note();
    self->gameObject->SetActive(false);
    co_await ContinueAsStep(self->step, 0.001f);
  }(c));
  EXPECT_FALSE(c->step.IsRunning());
  c->gameObject->SetActive(true);
  w.RunFrames(5);
  EXPECT_EQ(c->done, 0);
}

TEST_F(FrameStepTest, AStepMayStartItsNextRunFromItsEnd) {
  auto* c = w.CreateObject("c")->AddComponent<Counter>("c");
  c->steps = 2;
  int runs = 0;
  c->atEnd = [&] {
    if (++runs > 2) return;
    c->done = 0;
    c->StartCoroutine(c->Stepped());
  };
  c->StartCoroutine(c->Stepped());
  w.RunFrames(20);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(c->step.IsRunning());
  // Each run: a frame's wait, a first step, one more step, the end in that step.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:0@1", "c:1@2", "c:end@3", "c:0@4", "c:1@5", "c:end@6", "c:0@7",
                                               "c:1@8", "c:end@9"}));
}

}  // namespace
