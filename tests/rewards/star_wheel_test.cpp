// The star-total gifts and the lucky wheel through the map screen.
#include <gtest/gtest.h>

#include <cmath>

#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/input.h"
#include "rewards/circle_whell.h"
#include "rewards/control_whell.h"
#include "rewards/data_circle_whell.h"
#include "rewards/gift_star_controller.h"
#include "rewards/sub_board_gift_star.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/reward_fixture.h"

namespace {

class RewardBoards : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    Data_DailyGift::SetNextTimeReceiveGift();  // today's gift is taken: its board stays shut
  }
  static void GiveStars(int perMap) {
    Data_MapExpStar::SetMapMax(3);
    for (int map = 1; map <= 3; ++map)
      for (int d = 1; d <= 3; ++d) Data_MapExpStar::SetStarMap(map, perMap, d);
  }
  static std::string Text(const std::string& path) {
    return FindPath(path)->GetComponent<engine::TextRenderer>()->text;
  }
  CircleWhell* Wheel() { return FindPath("BoardCircleWhell/Whell")->GetComponent<CircleWhell>(); }
  /// Holds the spin button for `frames`, lets go, and runs until the wheel has stopped.
  void Spin(int frames) {
    const engine::Vector2 at = ScreenOf(FindPath("BoardCircleWhell/BtnSpin"));
    engine::Input::QueuePointerDown(at);
    RunFrames(frames);
    engine::Input::QueuePointerUp(at);
    RunFrames(1);
  }
};

TEST_F(RewardBoards, AStarGiftIsPaidOnceAndTheBadgeFollowsWhatIsLeft) {
  GiveStars(4);  // 36 stars: gift 0 (30) is ready
  OpenMapScreen();
  EXPECT_TRUE(FindPath("MenuRewards/BtnGiftStar/Badge")->activeSelf());
  TapNamed("MenuRewards/BtnGiftStar", 40);
  ASSERT_EQ(Top(), TypePobup::BoardGiftStar);
  EXPECT_EQ(Text("BoardGiftStar/Gift1/Progress"), "36/60");
  TapNamed("BoardGiftStar/Gift0/BtnReceive");
  TapNamed("BoardGiftStar/Gift0/BtnReceive");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 300);
  EXPECT_EQ(Text("BoardGiftStar/Gift0/BtnReceive/Label"), "Received");
  EXPECT_FALSE(FindPath("MenuRewards/BtnGiftStar/Badge")->activeSelf());
  // A close while closing is ignored; the board hides once.
  Find("BoardGiftStar")->GetComponent<Sub_BoardGiftStar>()->OffBoard();
  Find("BoardGiftStar")->GetComponent<Sub_BoardGiftStar>()->OffBoard();
  RunFrames(60);
  EXPECT_FALSE(FindPath("BoardGiftStar/Board")->activeSelf());
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying.empty());
  Restart();
  OpenMapScreen();
  EXPECT_EQ(GiftStar_Controller::CheckCanReciveGiftStar(0), 0);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 300);
}

TEST_F(RewardBoards, ARestoreMarksReachedGiftsWithoutPaying) {
  GiveStars(5);  // 45 stars
  GiftStar_Controller::CheckStarSetGiftOK();
  EXPECT_EQ(GiftStar_Controller::CheckCanReciveGiftStar(0), 0);
  EXPECT_EQ(GiftStar_Controller::CheckCanReciveGiftStar(1), -1);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 0);
}

TEST_F(RewardBoards, TheWheelStopsOnTheDrawnSlotAndPaysItOnce) {
  OpenMapScreen();
  TapNamed("MenuRewards/BtnCircleWhell", 40);
  ASSERT_EQ(Top(), TypePobup::BoardCircleWell);
  EXPECT_EQ(Text("BoardCircleWhell/Tickets"), "Ticket 3");
  for (int slot : {4, 7, 1}) {
    SCOPED_TRACE(slot);
    Wheel()->draw = [slot](int, int) { return slot; };
    const int exp = Data_MapExpStar::GetExp(), quarn = Data_MoneyGame::GetQuarn();
    const int item = Data_Item::GetNumberItem(4);
    Spin(slot == 7 ? 200 : 3);
    ASSERT_GE(RunUntil([this] { return !Wheel()->IsSpinning(); }, 2000), 0);
    const WhellPrize p = ControlWhell::GetPrize(slot);
    EXPECT_EQ(Data_MapExpStar::GetExp(), exp + p.exp);
    EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn + p.quarn);
    EXPECT_EQ(Data_Item::GetNumberItem(4), item + (p.item == 4 ? 1 : 0));
    // The drawn slot's prize picture rests under the pointer, above the wheel's centre.
    const engine::Vector3 c = FindPath("BoardCircleWhell/Whell")->transform.Position();
    const engine::Vector3 prize = FindPath("BoardCircleWhell/Prize" + std::to_string(slot))->transform.Position();
    EXPECT_NEAR(prize.x, c.x, 0.15f);
    EXPECT_GT(prize.y, c.y + 1.5f);
    RunFrames(10);
  }
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 0);
  // No ticket left: the spin button takes no press.
  Spin(3);
  RunFrames(5);
  EXPECT_FALSE(Wheel()->IsSpinning());
}

TEST_F(RewardBoards, ClosingDuringASpinGivesTheTicketBackAndTicketsCostAboveFiveHundred) {
  OpenMapScreen();
  TapNamed("MenuRewards/BtnCircleWhell", 40);
  Spin(3);
  EXPECT_TRUE(Wheel()->IsSpinning());
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 2);
  const int exp = Data_MapExpStar::GetExp(), quarn = Data_MoneyGame::GetQuarn();
  TapNamed("BoardCircleWhell/BtnClose", 60);
  RunSeconds(20);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 3);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn);
  // 501 Quarn buys a ticket and leaves 1.
  Data_MoneyGame::SetQuarn(501);
  TapNamed("MenuRewards/BtnCircleWhell", 40);
  TapNamed("BoardCircleWhell/BtnQuarn");
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 4);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1);
  // The free ticket: ready for a new player, then an hour later.
  TapNamed("BoardCircleWhell/BtnFree");
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 5);
  TapNamed("BoardCircleWhell/BtnFree");
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 5);
  SetClock(2026, 3, 30, 13, 0, 1);
  RunSeconds(2);
  TapNamed("BoardCircleWhell/BtnFree");
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 6);
  // 500 Quarn exactly is not enough: no ticket, and the player is sent to the Quarn shop.
  Data_MoneyGame::SetQuarn(500);
  TapNamed("BoardCircleWhell/BtnQuarn", 30);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 6);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 500);
  EXPECT_EQ(Top(), TypePobup::Shop);
}

}  // namespace
