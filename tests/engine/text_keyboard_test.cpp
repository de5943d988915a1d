// The text keyboard session: an initial text, typing and Backspace, and the answer (Enter done,
// Escape cancelled), with the keys it takes hidden from the game.
#include "engine/text_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/world.h"

using namespace engine;

namespace {

class TextKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Input::Install();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    World::Get().Reset();
  }
  static void Frame() { World::Get().Frame(); }
};

TEST_F(TextKeyboardTest, EnterAnswersDoneWithTheEditedText) {
  TextKeyboardSession session = TextKeyboard::Open("BRAKMOOR");
  EXPECT_TRUE(TextKeyboard::IsOpen());
  EXPECT_EQ(session.status(), KeyboardStatus::Visible);
  EXPECT_EQ(session.text(), "BRAKMOOR");
  Input::QueueText(" chào");
  Input::QueueKeyPress(SDLK_BACKSPACE);  // one whole character, two bytes
  Input::QueueText("o!");
  Frame();
  Frame();
  EXPECT_EQ(session.text(), "BRAKMOOR chào!");
  EXPECT_FALSE(Input::GetKeyDown(SDLK_BACKSPACE)) << "the keyboard took it";
  Input::QueueKeyPress(SDLK_RETURN);
  Frame();
  EXPECT_EQ(session.status(), KeyboardStatus::Done);
  EXPECT_TRUE(session.IsFinished());
  EXPECT_FALSE(TextKeyboard::IsOpen());
  EXPECT_FALSE(Input::GetKeyDown(SDLK_RETURN));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(SDLK_RETURN)) << "the release of a taken key is taken too";
  Input::QueueText("late");
  Frame();
  EXPECT_EQ(session.text(), "BRAKMOOR chào!");
}

TEST_F(TextKeyboardTest, EscapeCancelsWithoutReachingTheBackKey) {
  TextKeyboardSession session = TextKeyboard::Open("");
  Input::QueueBackKey();
  Frame();
  EXPECT_EQ(session.status(), KeyboardStatus::Canceled);
  EXPECT_FALSE(Input::BackKeyDown());
  Frame();
  EXPECT_FALSE(Input::BackKeyUp());
  // Closed, the key is the back key again.
  Input::QueueBackKey();
  Frame();
  Frame();
  EXPECT_TRUE(Input::BackKeyUp());
}

TEST_F(TextKeyboardTest, ANewSessionOrAResetCancelsTheOpenOne) {
  TextKeyboardSession first = TextKeyboard::Open("a");
  TextKeyboardSession second = TextKeyboard::Open("b");
  EXPECT_EQ(first.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(second.status(), KeyboardStatus::Visible);
  Input::QueueText("c");
  Frame();
  EXPECT_EQ(first.text(), "a");
  EXPECT_EQ(second.text(), "bc");
  Input::Reset();
  EXPECT_EQ(second.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(TextKeyboardSession().status(), KeyboardStatus::Canceled);
  // Typed text with no session goes to the game's own text fields only while they listen.
  Input::QueueText("x");
  EXPECT_EQ(Input::TakeTextInput(), "");
}

}  // namespace
