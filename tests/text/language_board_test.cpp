// The language board on the title, driven by taps: choosing and confirming a language stores it,
// fires the change event and reloads the title behind the black fade in the new language; the
// first-run language; the highlight.
#include "text/language_board.h"

#include <gtest/gtest.h>

#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Input;

namespace {

class LanguageBoardTest : public GameFixture {
 protected:
  void StartAtOpenTitle() {
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartApp();
    ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish() && Scene() == "StartGame"; }, 300), 0);
  }
  void Tap(const std::string& name) {
    GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(o->transform.Position());
    Input::QueuePointerDown({s.x, s.y});
    RunFrames(1);
    Input::QueuePointerUp({s.x, s.y});
    RunFrames(1);
  }
  /// Settings board, then its language button; waits for the board to slide in.
  void OpenLanguageBoard() {
    Tap("BtnPlaceholderBoard");
    Tap("BtnLanguage");
    ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Language);
    RunFrames(40);
  }
  static std::string TitleText() { return Find("TexStartGame")->GetComponent<TextInObj>()->GetTex(); }
  static GameObject* HighlightParent() { return Find("BgChooseLanguage")->transform.Parent(); }
};

TEST_F(LanguageBoardTest, ConfirmingANewLanguageStoresItTellsTheListenersAndReloadsTheTitle) {
  StartAtOpenTitle();
  ASSERT_EQ(TitleText(), "START GAME");
  engine::Ref<GameObject> oldTitle(Find("TexStartGame"));
  OpenLanguageBoard();
  EXPECT_EQ(Find("BoardLanguage")->Find("TexNameBoard")->GetComponent<TextInObj>()->GetTex(), "LANGUAGE");
  EXPECT_EQ(HighlightParent()->name, "BtnEnglish");

  Tap("BtnRussian");
  EXPECT_EQ(HighlightParent()->name, "BtnRussian");
  EXPECT_EQ(Tex::GetIndexLanguageStatic(), 0);  // nothing stored yet

  int events = 0;
  int languageSeen = -1;
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&] {
    ++events;
    languageSeen = Tex::GetIndexLanguageStatic();
  });
  Tap("BtnOkLanguage");
  EXPECT_EQ(Int("TypeLanguageGame"), 2);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(languageSeen, 2);  // stored before the listeners ran
  EXPECT_TRUE(DarkNight::isDarkNighting);
  EXPECT_TRUE(oldTitle);  // the fade comes first

  ASSERT_GE(RunUntil([&] { return !oldTitle; }, 200), 0);
  EXPECT_EQ(Scene(), "StartGame");
  RunFrames(2);
  EXPECT_EQ(TitleText(), "НАЧАТЬ ИГРУ");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_FALSE(Find("BoardLanguage")->activeSelf());
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());  // a black reload does not use the door
}

TEST_F(LanguageBoardTest, ConfirmingTheStoredLanguageOnlyClosesTheBoard) {
  StartAtOpenTitle();
  OpenLanguageBoard();
  int events = 0;
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&] { ++events; });
  Tap("BtnEnglish");
  Tap("BtnOkLanguage");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);  // the settings board under it
  EXPECT_EQ(Int("TypeLanguageGame"), 0);
  RunFrames(40);
  EXPECT_FALSE(Find("BoardLanguage")->activeSelf());
  EXPECT_FALSE(DarkNight::isDarkNighting);
  EXPECT_EQ(events, 0);
}

TEST_F(LanguageBoardTest, TheLastChoiceSurvivesClosingAndIsWhatConfirmApplies) {
  StartAtOpenTitle();
  OpenLanguageBoard();
  Tap("BtnVietnamese");
  Tap("BtnCloseLanguage");
  RunFrames(40);
  EXPECT_FALSE(Find("BoardLanguage")->activeSelf());
  Tap("BtnLanguage");
  RunFrames(40);
  EXPECT_EQ(HighlightParent()->name, "BtnEnglish");  // reopening marks the stored language
  Tap("BtnOkLanguage");
  EXPECT_EQ(Int("TypeLanguageGame"), 1);
}

TEST_F(LanguageBoardTest, AStoredLanguageWithoutAButtonLeavesTheHighlightAlone) {
  StartAtOpenTitle();
  engine::Storage::SetInt("TypeLanguageGame", 7);
  OpenLanguageBoard();
  EXPECT_EQ(HighlightParent()->name, "ParentBtnLanguage");
  auto* board = Find("LanguageControl")->GetComponent<LanguageControl>();
  board->SetLanguageWhenStart();
  EXPECT_EQ(board->indexLanguage, 7);
  EXPECT_EQ(HighlightParent()->name, "ParentBtnLanguage");
}

TEST_F(LanguageBoardTest, AFirstRunStartsInEnglishOnce) {
  engine::Storage::SetInt("TypeLanguageGame", 2);  // whatever was there before the first wake
  StartApp();
  RunFrames(1);
  EXPECT_EQ(Int("TypeLanguageGame", -1), 0);
  EXPECT_EQ(Int("LanguageFirstInstallBrakmoor"), 1);

  Tex::SetLanguage(2);  // the player's choice
  Restart();
  StartApp();
  RunFrames(1);
  EXPECT_EQ(Int("TypeLanguageGame"), 2);
}

}  // namespace
