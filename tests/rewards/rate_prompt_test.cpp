// The rate prompt of the map screen: when it shows, what a rating stores, that only a real close
// moves the prompt on, and that it never takes the taps of a board that opened by itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "engine/text_keyboard.h"
#include "rewards/rate_auto_popup.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/link_recorder.h"
#include "tests/rewards/reward_fixture.h"
#include "text/tex.h"

namespace {

// The tests store the highest open map, load the map screen, tap objects by path, then read which
// board is on top and from which map the prompt is next due. Nothing is drawn unless pictures are
// asked for.
class RatePrompt : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // Must come after the base SetUp, which stores -1 to keep the prompt away from other boards'
    // tests; in the other order no prompt would show.
    engine::Storage::DeleteKey("MapPopRate");  // a fresh install: the prompt is due from map 3
  }
  // A missing object gives false just as a hidden one does, so a check for false says more when
  // the same path is also seen true.
  static bool Shown(const std::string& name) {
    engine::GameObject* o = FindPath(name);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(RatePrompt, ItShowsFromMapThreeAndARatingDecidesWhenItComesBack) {
  Data_DailyGift::SetNextTimeReceiveGift();  // today's gift is taken: its board stays shut
  struct Case {
    int mapMax;
    bool shows;
  };
  // Map 2 lies below the stored 3 and map 3 just meets it, so the limit itself counts as due.
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.mapMax);
    Data_MapExpStar::SetMapMax(c.mapMax);
    OpenMapScreen();
    EXPECT_EQ(Shown("RatePrompt/BoardRate"), c.shows);
    EXPECT_EQ(Top(), c.shows ? TypePobup::BoardRate : TypePobup::None);
    EXPECT_EQ(RateAutoPopup::GetMapPop(), 3) << "showing or leaving the scene moves nothing";
  }
  // Three stars and the rate button with map 10 open: closed, back three maps later.
  Data_MapExpStar::SetMapMax(10);
  OpenMapScreen();
  EXPECT_FALSE(Shown("RatePrompt/BoardRate/BtnRate")) << "no rate button before a star is chosen";
  TapNamed("RatePrompt/BoardRate/Star3");
  EXPECT_TRUE(Shown("RatePrompt/BoardRate/Lit3"));
  EXPECT_FALSE(Shown("RatePrompt/BoardRate/Lit4"));
  ASSERT_TRUE(Shown("RatePrompt/BoardRate/BtnRate"));
  TapNamed("RatePrompt/BoardRate/BtnRate");
  // Three stars close the prompt without the confirm board and store the open map plus three: 10 +
  // 3 = 13.
  EXPECT_FALSE(Shown("RatePrompt/BoardRate"));
  EXPECT_FALSE(Shown("RatePrompt/BoardConfirmRate"));
  EXPECT_EQ(RateAutoPopup::GetMapPop(), 13);
  EXPECT_EQ(Top(), TypePobup::None);
  OpenMapScreen();
  EXPECT_FALSE(Shown("RatePrompt/BoardRate")) << "due again only at map 13";
  // At map 13 it is back; five stars end it for good and open the confirm board.
  Data_MapExpStar::SetMapMax(13);
  OpenMapScreen();
  ASSERT_TRUE(Shown("RatePrompt/BoardRate"));
  TapNamed("RatePrompt/BoardRate/Star5");
  TapNamed("RatePrompt/BoardRate/BtnRate");
  EXPECT_EQ(RateAutoPopup::GetMapPop(), -1);
  ASSERT_TRUE(Shown("RatePrompt/BoardConfirmRate"));
  EXPECT_EQ(Top(), TypePobup::BoardRate) << "the confirm board keeps the taps";
  // The link and the recorder have to be in place before the tap that opens the store.
  engine::Settings::Set("links.store", "https://store.example/brakmoor");
  LinkRecorder links;
  TapNamed("RatePrompt/BoardConfirmRate/BtnRateOk");
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/brakmoor"});
  EXPECT_FALSE(Shown("RatePrompt/BoardConfirmRate"));
  EXPECT_EQ(Top(), TypePobup::None);
  // A bare comparison would bring the prompt back, since 30 is above -1, so this checks that -1 is
  // treated as never due.
  Data_MapExpStar::SetMapMax(30);
  OpenMapScreen();
  EXPECT_FALSE(Shown("RatePrompt/BoardRate"));
}

TEST_F(RatePrompt, TheCloseButtonAndTheBackKeyCloseItAndMoveItOn) {
  // OpenMapScreen runs 2.5 s, long enough for a due gift board to open at 1.68 s and take the top
  // place, so the gift is marked as taken first.
  Data_DailyGift::SetNextTimeReceiveGift();
  Data_MapExpStar::SetMapMax(5);
  OpenMapScreen();
  ASSERT_TRUE(Shown("RatePrompt/BoardRate"));
  // The 40 frames give a settings board time to appear if the tap got through to the button.
  TapNamed("MenuChooseMap/BtnSetting", 40);
  EXPECT_EQ(Top(), TypePobup::BoardRate) << "the map screen's buttons wait while the prompt is up";
  // The back key's action on the board on top.
  engine::World::Get().CreateObject("Back")->AddComponent<BackAndroid>()->Dispatch(Top());
  RunFrames(2);
  EXPECT_FALSE(Shown("RatePrompt/BoardRate"));
  // The back key counts as a real close: 5 + 3 = 8. The close button below does the same from map
  // 8 and gives 11.
  EXPECT_EQ(RateAutoPopup::GetMapPop(), 8);
  EXPECT_EQ(Top(), TypePobup::None);
  Data_MapExpStar::SetMapMax(8);
  OpenMapScreen();
  TapNamed("RatePrompt/BoardRate/BtnCloseRate");
  EXPECT_FALSE(Shown("RatePrompt/BoardRate"));
  EXPECT_EQ(RateAutoPopup::GetMapPop(), 11);
}

TEST_F(RatePrompt, ABoardThatOpensByItselfKeepsItsTaps) {
  // The daily gift opens by itself 1.68 s after the map screen starts, over the shown prompt.
  Data_MapExpStar::SetMapMax(4);
  // Both boards are due here: the gift has not been marked as taken, and map 4 is past the stored
  // 3.
  OpenMapScreen();
  ASSERT_EQ(Top(), TypePobup::BoardDailyGift);
  EXPECT_FALSE(Shown("RatePrompt/BoardRate")) << "the prompt waits while another board is open";
  const long long before = Data_MoneyGame::GetQuarn();
  TapNamed("BoardDailyGift/BtnReceive", 60);
  EXPECT_GT(Data_MoneyGame::GetQuarn(), before) << "the gift board's button took the tap";
  TapNamed("BoardDailyGift/BtnClose", 60);
  ASSERT_EQ(Top(), TypePobup::BoardRate) << "then the prompt comes";
  EXPECT_TRUE(Shown("RatePrompt/BoardRate"));
  // Giving way to the gift board is not a close, which would have stored 4 + 3 = 7.
  EXPECT_EQ(RateAutoPopup::GetMapPop(), 3);
}

}  // namespace

TEST_F(RatePrompt, TheFeedbackMailCarriesTheTypedTextEncoded) {
  Data_DailyGift::SetNextTimeReceiveGift();
  engine::Settings::Set("links.support_mail", "support@maker.example");
  Data_MapExpStar::SetMapMax(3);
  OpenMapScreen();
  TapNamed("RatePrompt/BoardRate/Star5");
  TapNamed("RatePrompt/BoardRate/BtnRate");
  LinkRecorder links;
  TapNamed("RatePrompt/BoardConfirmRate/BtnRateFeedback", 2);
  ASSERT_TRUE(engine::TextKeyboard::IsOpen());
  EXPECT_EQ(Top(), TypePobup::None) << "the confirm board has closed";
  // The text holds characters with a meaning of their own in a mailto link. A bare & would end the
  // body field, so it must arrive as %26, and the line break as %0D%0A.
  engine::Input::QueueText(" fix map 3 & 4?\nthanks=1");
  RunFrames(2);
  // Return ends the typing and sends the mail; the line break inside the queued text does not.
  engine::Input::QueueKeyPress(SDLK_RETURN);
  RunFrames(3);
  EXPECT_EQ(links.opened, std::vector<std::string>{"mailto:support@maker.example?subject=FeedBack&body=BRAKMOOR%20fix"
                                                   "%20map%203%20%26%204%3F%0D%0Athanks%3D1"});
}

TEST_F(RatePrompt, PicturesInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  Data_DailyGift::SetNextTimeReceiveGift();
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    // The five-star rating at the end of each round stores -1, so without this reset the second
    // language would have no prompt to picture.
    RateAutoPopup::SetMapPop(3);
    Data_MapExpStar::SetMapMax(4);
    OpenMapScreen();
    TapNamed("RatePrompt/BoardRate/Star4");
    Shot("rate" + l);
    // The choice moves from four stars to five because five lead on to the confirm board.
    TapNamed("RatePrompt/BoardRate/Star5");
    TapNamed("RatePrompt/BoardRate/BtnRate");
    Shot("rate_confirm" + l);
  }
}
