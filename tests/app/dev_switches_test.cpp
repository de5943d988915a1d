// The developer switches: the unlock acts only under the company name "Test", the launcher's
// fields and Play, the share test, the victory sample.
#include "devtools/dev_switches.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/end/victory_gift.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/load_map_from_resource.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::World;

namespace {

// Runs each developer component alone on a bare object in an otherwise hand-built world, without
// starting the app, and reads the outcome back from the saved progress, the money and exp
// counters, the active scene or the text on screen. The unlock tests set the company name first,
// because the component acts during the frame that Unlock runs. The launcher and share tests
// instead go through simulated clicks and keys, so they depend on the pixel positions of the drawn
// panels.
class DevSwitchTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMapFromResource::numberMapNormal = 60;
    auto* cam = World::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
  }
  // The fields are filled in after the component is added, so they take effect only because the
  // unlock does its work in the frame run at the end.
  void Unlock(int mapMax, int quarn, int exp) {
    auto* t = World::Get().CreateObject("Test_Brakmoor")->AddComponent<Test_Brakmoor>();
    t->mapMax = mapMax;
    t->quarnTest = quarn;
    t->expTest = exp;
    RunFrames(1);
  }
  /// A click at a panel point (pixels from the top-left corner).
  void Click(float x, float yFromTop) {
    // Pointer positions count upward from the bottom edge, so the height is flipped: on a screen
    // 720 high, 25 from the top becomes 695.
    const engine::Vector2 p{x, static_cast<float>(engine::Screen::height) - yFromTop};
    Input::QueuePointerDown(p);
    // Press and release get a frame each, so the panel sees them as two separate steps.
    RunFrames(1);
    Input::QueuePointerUp(p);
    RunFrames(1);
  }
  static bool Shows(const std::string& text) {
    for (auto* t : World::Get().FindObjectsOfType<engine::TextRenderer>())
      if (t->text == text) return true;
    return false;
  }
};

TEST_F(DevSwitchTest, TheUnlockUnderTheDeveloperCompanyName) {
  engine::Settings::Set("company", "Test");
  // Exp held beforehand shows that the unlock adds to it: 7 + 200 gives the 207 expected below.
  Data_MapExpStar::AddExp(7);
  Unlock(30, 5000, 200);
  // Samples the start, middle and end of the unlocked range. Map 30 itself becomes the highest map
  // reached but keeps 0 stars.
  for (int map : {1, 15, 29})
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(Data_MapExpStar::GetStarMap(map, d), 5) << map << "/" << d;
  EXPECT_EQ(Data_MapExpStar::GetStarMap(30, 1), 0);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 30);
  EXPECT_EQ(Int("MapBrakmoorMaxProtect"), 10);
  EXPECT_EQ(Int("CheckTutorial"), 1);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 5000);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 207);
  EXPECT_EQ(Int("CanUseHero6"), 1);
}

TEST_F(DevSwitchTest, WithoutMapsTheUnlockStillGrantsQuarnExpAndTheHero) {
  engine::Settings::Set("company", "Test");
  // With the key gone, the 0 read below shows that an unlock without maps leaves the tutorial
  // unfinished.
  engine::Storage::DeleteKey("CheckTutorial");  // a new install
  Unlock(0, 5000, 200);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 0);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 1);
  EXPECT_EQ(Int("CheckTutorial"), 0);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 5000);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 200);
  EXPECT_EQ(Int("CanUseHero6"), 1);
}

TEST_F(DevSwitchTest, AnyOtherCompanyNameChangesNothing) {
  // "test" differs from the accepted name only in case, so the match must be exact. The empty
  // entry leaves the setting as the fixture has it.
  for (const char* company : {"", "test", "Brakmoor Studio"}) {
    SCOPED_TRACE(company);
    if (*company) engine::Settings::Set("company", company);
    Unlock(30, 5000, 200);
    EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 0);
    EXPECT_FALSE(engine::Storage::HasKey("MapBrakmoorMax1"));
    EXPECT_FALSE(engine::Storage::HasKey("CanUseHero6"));
    EXPECT_EQ(Data_MapExpStar::GetExp(), 0);
  }
}

TEST_F(DevSwitchTest, TheLauncherStartsTheBattleItsFieldsName) {
  auto* menu = World::Get().CreateObject("MenuSelect")->AddComponent<caimpainMode::MenuSelect>();
  RunFrames(1);
  Click(120, 25);  // the mode field: "2"
  // Key code 8 is backspace.
  Input::QueueKeyDown(8);
  RunFrames(1);
  EXPECT_EQ(menu->mode, 2);  // an empty field is not a number: not taken
  Input::QueueText("1");
  RunFrames(1);
  EXPECT_EQ(menu->mode, 1);
  Click(120, 65);  // the map field
  // The field now holds "1x", which is not a number, so the map stays 1. Backspace restores "1"
  // and typing "3" then makes 13.
  Input::QueueText("x");
  RunFrames(1);
  EXPECT_EQ(menu->map, 1);
  Input::QueueKeyDown(8);
  RunFrames(1);
  Input::QueueText("3");
  RunFrames(1);
  EXPECT_EQ(menu->map, 13);
  Click(90, 110);  // Play
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 1);
  EXPECT_EQ(Int("LevelMapToPlay"), 13);
  EXPECT_EQ(Scene(), "PlayGame");
}

TEST_F(DevSwitchTest, TheLauncherAsBuiltStartsCastleDefenseOnMapOne) {
  World::Get().CreateObject("MenuSelect")->AddComponent<caimpainMode::MenuSelect>();
  RunFrames(1);
  // No field was touched, so Play uses the initial values, mode 2 and map 1.
  Click(90, 110);
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 2);
  EXPECT_EQ(Int("LevelMapToPlay"), 1);
  EXPECT_EQ(Scene(), "PlayGame");
}

TEST_F(DevSwitchTest, TheShareTestNeverCompletes) {
  auto* ui = World::Get().CreateObject("UIFacebook")->AddComponent<UIFacebook>();
  RunFrames(1);
  // The failure text is already there before the click, and the click changes neither it nor the
  // flag.
  EXPECT_TRUE(Shows("Share fail!"));
  Click(80, 60);
  EXPECT_FALSE(ui->done);
  EXPECT_TRUE(Shows("Share fail!"));
}

TEST_F(DevSwitchTest, TheVictorySampleFillsTheGift) {
  World::Get().CreateObject("TestVictory")->AddComponent<TestVictory>();
  RunFrames(1);
  EXPECT_EQ(EndGameVictory::DataGiftVictory::expHerro, 99);
  EXPECT_EQ(EndGameVictory::DataGiftVictory::quarnBetting, 68);
  EXPECT_EQ(Sub_Victory::GetStar(), 5);  // 20 hearts of 20
}

}  // namespace
