// Typewriter text, to the frame: characters every speedRun seconds, a tick each, a tap to finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/services/sound_service.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "tests/support/game_fixture.h"
#include "text/font_service.h"
#include "text/tex.h"
#include "text/typewriter.h"

namespace {

using engine::World;

class Typewriter : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Input::Install();
    engine::Input::Reset();
    scenes::AddSoundService();
    scenes::AddFontService();
    auto* obj = World::Get().CreateObject("Talk");
    text = obj->AddComponent<engine::TextRenderer>();
    run = obj->AddComponent<RunTex>();
    run->tex = text;
    tick = std::make_shared<engine::AudioClip>();
    tick->name = "tick";
    tick->length = 0.01f;  // over before the next character, so each tick takes a fresh source
    run->clipText = tick;
    RunFrames(1);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::timeScale = 1;
    GameFixture::TearDown();
  }

  // Ticks so far: each one hands the clip to another source of the one-shot pool.
  int Ticks() const {
    int n = 0;
    for (auto& s : Sub_Sound::instan->soundControlScript->soundSingleScript->arrAudioSource)
      if (s->clip == tick) ++n;
    return n;
  }
  static void Tap() {
    engine::Input::QueuePointerDown({100, 100});
    engine::Input::QueuePointerUp({100, 100});
  }

  engine::TextRenderer* text = nullptr;
  RunTex* run = nullptr;
  std::shared_ptr<engine::AudioClip> tick;
  int calls = 0;
};

TEST_F(Typewriter, OneCharacterEveryTwoFramesThenThePauseThenTheCallback) {
  run->timeDelayCallBackWhenFinishRun = 0.1f;
  run->RunNewText("ABCDEFGHIJ", false, [this] { ++calls; });
  EXPECT_EQ(text->text, "");
  RunFrames(1);  // one frame's wait before typing
  EXPECT_EQ(text->text, "A");
  for (int k = 2; k <= 10; ++k) {
    RunFrames(2);  // 0.03 s per character is two frames at 50 per second
    EXPECT_EQ(text->text, std::string("ABCDEFGHIJ").substr(0, static_cast<size_t>(k)));
    EXPECT_EQ(Ticks(), k - 1);
  }
  RunFrames(2);
  EXPECT_EQ(Ticks(), 10);
  EXPECT_EQ(calls, 0);
  RunFrames(4);
  EXPECT_EQ(calls, 0);
  RunFrames(1);  // 0.1 s after the last character's wait
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text->text, "ABCDEFGHIJ");
}

TEST_F(Typewriter, TypesWholeCharactersOfEveryLanguageInTheLanguagesFont) {
  Tex::SetLanguage(2);
  FontControl::instan->arrFontTMest[2].font = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
  run->RunNewText("Привет", true, nullptr);
  EXPECT_TRUE(text->bold);
  EXPECT_EQ(text->font, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  RunFrames(3);
  EXPECT_EQ(text->text, "Пр");
  RunFrames(8);
  EXPECT_EQ(text->text, "Привет");
}

TEST_F(Typewriter, EmptyTextShowsNothingAndStillCallsBack) {
  text->text = "old";
  run->RunNewText("", false, [this] { ++calls; });
  EXPECT_EQ(text->text, "");
  RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Ticks(), 0);
}

TEST_F(Typewriter, GameTimeStopsWhilePausedRealTimeDoesNot) {
  for (bool realTime : {false, true}) {
    run->RunNewText("ABCDEF", realTime, nullptr);
    RunFrames(1);
    engine::Time::timeScale = 0;
    RunFrames(20);
    EXPECT_EQ(text->text, realTime ? "ABCDEF" : "A") << (realTime ? "real time" : "game time");
    engine::Time::timeScale = 1;
    RunFrames(20);
    EXPECT_EQ(text->text, "ABCDEF");
  }
}

TEST_F(Typewriter, TapDuringTheSecondCharacterFinishesTheText) {
  for (bool finishByTap : {true, false}) {
    calls = 0;
    run->isClickFnishRun = finishByTap;
    const int ticksBefore = Ticks();
    run->RunNewText("ABCDEFGHIJ", false, [this] { ++calls; });
    RunFrames(3);
    ASSERT_EQ(text->text, "AB");
    Tap();          // pressed in the next frame, released in the one after
    RunFrames(2);  // the second character's wait ends in the frame of the release
    if (finishByTap) {
      EXPECT_EQ(text->text, "ABCDEFGHIJ");
      EXPECT_EQ(Ticks() - ticksBefore, 2) << "one tick for A, one as the rest appears";
      RunFrames(1);
      EXPECT_EQ(calls, 1);
    } else {
      EXPECT_EQ(text->text, "ABC");
      RunFrames(20);
      EXPECT_EQ(text->text, "ABCDEFGHIJ");
      EXPECT_EQ(calls, 1);
    }
  }
}

TEST_F(Typewriter, ANewTextReplacesOneStillTypingAndDropsItsCallback) {
  run->RunNewText("FIRST TEXT", false, [this] { calls += 100; });
  RunFrames(5);
  run->RunNewText("NEW", false, [this] { ++calls; });
  EXPECT_EQ(text->text, "");
  RunFrames(30);
  EXPECT_EQ(text->text, "NEW");
  EXPECT_EQ(calls, 1);
}

TEST_F(Typewriter, EraseThenTypeRemovesTwoCharactersFirst) {
  text->text = "WXYZ";
  run->RunTextNormal("OK", false, [this] { ++calls; });
  EXPECT_EQ(text->text, "WX");  // each erase step shows for half a character's time: one frame
  RunFrames(1);
  EXPECT_EQ(text->text, "W");
  RunFrames(1);
  EXPECT_EQ(text->text, "");
  RunFrames(20);
  EXPECT_EQ(text->text, "OK");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Ticks(), 2);
}

TEST_F(Typewriter, WithoutTargetsOnlyThePauseAndTheCallback) {
  run->tex = nullptr;
  run->timeDelayCallBackWhenFinishRun = 0.04f;
  run->RunNewText("ignored", false, [this] { ++calls; });
  RunFrames(1);
  EXPECT_EQ(calls, 0);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Ticks(), 0);
}

}  // namespace
