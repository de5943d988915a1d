// The counting number of the reward boards, frame by frame: a gain of at least stepRun climbs in
// steps, a smaller gain shows the total at once, and no gain does nothing.
#include "rewards/run_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

namespace {

class RunNumberTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject* o = engine::World::Get().CreateObject("Count");
    o->AddComponent<engine::TextRenderer>();
    text = o->AddComponent<TextInObj>();
    count = o->AddComponent<RunNumber>();
    count->texNumber = text;
    RunFrames(1);
  }
  RunNumber* count = nullptr;
  TextInObj* text = nullptr;
};

TEST_F(RunNumberTest, AGainSmallerThanTheStepCountShowsTheTotalAndCallsBackAtOnce) {
  int calls = 0;
  count->Run(100, 110, [&calls] { ++calls; });
  EXPECT_EQ(text->GetTex(), "110");
  EXPECT_EQ(calls, 1);
  RunFrames(5);
  EXPECT_EQ(text->GetTex(), "110");
  EXPECT_EQ(calls, 1);
}

TEST_F(RunNumberTest, AGainClimbsOneStepAFrameThenShowsTheTotalAndCallsBack) {
  int calls = 0;
  count->Run(0, 200, [&calls] { ++calls; });
  std::vector<std::string> shown{text->GetTex()};
  for (int i = 0; i < 25 && calls == 0; ++i) {
    RunFrames(1);
    shown.push_back(text->GetTex());
  }
  ASSERT_EQ(shown.size(), 21u);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(10 * i));
  EXPECT_EQ(calls, 1);
}

TEST_F(RunNumberTest, NoGainDoesNothing) {
  text->SetTex("7");
  int calls = 0;
  count->Run(50, 50, [&calls] { ++calls; });
  RunFrames(3);
  EXPECT_EQ(text->GetTex(), "7");
  EXPECT_EQ(calls, 0);
}

}  // namespace
