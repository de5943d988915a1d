// The 30-day gift through the map screen: three days collected across restarts and midnight, each
// press granting once; the lock until midnight; the board opening by itself; a cloud restore.
#include <gtest/gtest.h>

#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/reward_fixture.h"

namespace {

class DailyGift : public RewardFixture {
 protected:
  void OpenBoard() {
    TapNamed("MenuRewards/BtnDailyGift", 40);
    ASSERT_EQ(Top(), TypePobup::BoardDailyGift);
  }
  void Claim() { TapNamed("BoardDailyGift/BtnReceive", 5); }
  static std::string Label() {
    return FindPath("BoardDailyGift/BtnReceive/Label")->GetComponent<engine::TextRenderer>()->text;
  }
};

TEST_F(DailyGift, ThreeDaysAcrossRestartsAndMidnightGrantEachPressOnce) {
  SetClock(2026, 3, 30, 23, 59, 50);
  OpenMapScreen();
  EXPECT_TRUE(FindPath("MenuRewards/BtnDailyGift/Badge")->activeSelf());
  OpenBoard();
  EXPECT_EQ(Label(), "Receive");
  Claim();  // day 1, first press
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 500);
  EXPECT_EQ(Label(), "Receive Bonus");

  // The player quits between the two presses: the first press is not granted again.
  Restart();
  OpenMapScreen();
  OpenBoard();
  EXPECT_EQ(Label(), "Receive Bonus");
  Claim();  // day 1, bonus
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1000);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 1);
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  // Nothing to claim: the press closes the board and grants nothing.
  Claim();
  RunFrames(40);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1000);
  EXPECT_EQ(Top(), TypePobup::None);

  // Midnight passes with the map screen up: the badge lights and day 2 (item 5) is collected.
  SetClock(2026, 3, 31, 0, 0, 1);
  RunSeconds(1);
  EXPECT_TRUE(FindPath("MenuRewards/BtnDailyGift/Badge")->activeSelf());
  const int items = Data_Item::GetNumberItem(5);
  OpenBoard();
  Claim();
  Claim();
  EXPECT_EQ(Data_Item::GetNumberItem(5), items + 2);
  EXPECT_FALSE(FindPath("MenuRewards/BtnDailyGift/Badge")->activeSelf());

  // Day 3 on the first of the next month, after a restart: 600 Quarn twice.
  Restart();
  SetClock(2026, 4, 1, 9, 30, 0);
  OpenMapScreen();
  OpenBoard();
  Claim();
  Claim();
  Claim();
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 2200);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 3);
  EXPECT_EQ(Int("dateIdTimeTargetDailyGift"), 2);
  EXPECT_EQ(Int("hourIdTimeTargetDailyGift"), 0);
}

TEST_F(DailyGift, DayThirtyWrapsAndTheLockRollsIntoTheNextYear) {
  SetClock(2026, 12, 31, 23, 59, 59);
  engine::Storage::SetInt("DailyGiftReceive", 29);
  OpenMapScreen();
  OpenBoard();
  Claim();
  Claim();
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 18000);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 0);
  EXPECT_EQ(Int("yearIdTimeTargetDailyGift"), 2027);
  EXPECT_EQ(Int("monthIdTimeTargetDailyGift"), 1);
  EXPECT_EQ(Int("dateIdTimeTargetDailyGift"), 1);
  SetClock(2027, 1, 1, 0, 0, 0);
  EXPECT_TRUE(Data_DailyGift::IsCanReceiveGift());
}

TEST_F(DailyGift, OpensByItselfOncePerRunFromMapThreeAndNotAfterARestore) {
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  RunSeconds(2);
  EXPECT_EQ(Top(), TypePobup::None);
  Restart();
  Data_MapExpStar::SetMapMax(3);
  OpenMapScreen();
  RunSeconds(1);
  EXPECT_EQ(Top(), TypePobup::BoardDailyGift);
  Find("BoardDailyGift")->GetComponent<Sub_DailyGift>()->OffMoveBoard();
  RunFrames(40);
  OpenMapScreen();
  RunSeconds(2);
  EXPECT_EQ(Top(), TypePobup::None);  // not a second time in the same run
  // A first press, then a cloud restore: nothing is claimable until midnight, and the next day
  // starts again at its first press.
  OpenBoard();
  Claim();
  Sub_DailyGift::SetNextTimeReceiveGift();
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  EXPECT_FALSE(Data_DailyGift::IsReceivedBase());
}

}  // namespace
