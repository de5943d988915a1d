// The win gifts and the quests through the map screen.
#include <gtest/gtest.h>

#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "rewards/daily_play_data.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_quest.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/rewards/reward_fixture.h"

namespace {

class PlayAndQuest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    Data_DailyGift::SetNextTimeReceiveGift();  // today's gift is taken: its board stays shut
  }
  static bool Badge(const std::string& path) { return FindPath(path + "/Badge")->activeSelf(); }
};

TEST_F(PlayAndQuest, WinGiftsPayEachPressOnceAndTheDayEndsBeforeALateWinCounts) {
  SetClock(2026, 3, 30, 20, 0, 0);
  OpenMapScreen();  // sets both periods without resetting
  for (int i = 0; i < 4; ++i) DailyPlay_Data::AddNumberWin();
  RunSeconds(1);
  EXPECT_TRUE(Badge("MenuRewards/BtnDailyPlay"));
  TapNamed("MenuRewards/BtnDailyPlay", 40);
  ASSERT_EQ(Top(), TypePobup::DailyPlay);
  TapNamed("BoardDailyPlay/Gift2");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 500);
  // A restart between the two presses: the second press is the last.
  Restart();
  OpenMapScreen();
  TapNamed("MenuRewards/BtnDailyPlay", 40);
  TapNamed("BoardDailyPlay/Gift2");
  TapNamed("BoardDailyPlay/Gift2");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1000);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 700);
  EXPECT_TRUE(DailyPlay_Data::GetIsReceivedGift(2));
  // Gift 12 is a week gift: taken, it stays taken through the next day's reset.
  for (int i = 0; i < 8; ++i) DailyPlay_Data::AddNumberWin();
  DailyPlay_Data::SetIsReceivedGift(12, -1);  // an older save's mark
  EXPECT_TRUE(DailyPlay_Data::GetIsReceivedGift(12));
  // A win after midnight, before the next visit, counts for the new day.
  SetClock(2026, 3, 31, 0, 30, 0);
  DailyPlay_Data::AddNumberWin();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 1);
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 13);
  EXPECT_FALSE(DailyPlay_Data::GetIsReceivedGift(2));
  EXPECT_TRUE(DailyPlay_Data::GetIsReceivedGift(12));
  EXPECT_FALSE(DailyPlay_Data::IsClaimable(12));
  // The week ends seven days after its start: gift 12 is open again once reached.
  SetClock(2026, 4, 6, 0, 0, 1);
  for (int i = 0; i < 12; ++i) DailyPlay_Data::AddNumberWin();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 12);
  EXPECT_TRUE(DailyPlay_Data::IsClaimable(12));
}

TEST_F(PlayAndQuest, AQuestIsPlayedFromGoAndItsRewardTakenOnce) {
  Data_MapExpStar::SetMapMax(2);
  Data_MapExpStar::SetStarMap(1, 5, 1);
  OpenMapScreen();
  EXPECT_EQ(Int("CheckStartQuest"), 1);
  EXPECT_EQ(Data_Quest::MapOf(1), 2);
  EXPECT_EQ(Data_Quest::MapOf(2), 1);
  TapNamed("MenuRewards/BtnQuest", 40);
  ASSERT_EQ(Top(), TypePobup::Quest);
  EXPECT_FALSE(FindPath("BoardQuest/Quest3")->activeSelf());  // its map has no star at hard yet
  // Go: the pre-battle board on map 2 at the quest's difficulty.
  TapNamed("BoardQuest/Quest1/BtnQuest", 30);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  EXPECT_EQ(Sub_UISelectBeginPlay::indexMapChoose, 2);
  EXPECT_TRUE(CheckOpenFromQuest::isOpenFromQuest);
  // The battle is won with 5 stars; back on the map screen the board opens by itself.
  Data_MapExpStar::SetStarMap(2, 5, 1);
  OpenMapScreen();
  EXPECT_EQ(Top(), TypePobup::Quest);
  const int exp = Data_MapExpStar::GetExp();
  const int reward = Data_Quest::GetIntityGiftQuest(1).numberExpGift;
  EXPECT_EQ(reward, 250);
  TapNamed("BoardQuest/Quest1/BtnQuest");
  TapNamed("BoardQuest/Quest1/BtnQuest");
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 250);
  EXPECT_TRUE(Data_Quest::IsQuestReceived(1));
  Find("BoardQuest")->GetComponent<Sub_Quest>()->OffMoveQuest();
  RunFrames(40);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1);
  Restart();
  OpenMapScreen();
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 250);
  EXPECT_TRUE(Data_Quest::IsQuestReceived(1));
}

TEST_F(PlayAndQuest, NoCycleBeyondTheLastMapAndNoQuestOnMapZero) {
  // The rewards of m = 12, and the item of quest 2 always below quest 3's.
  Data_MapExpStar::SetMapMax(3);
  for (int k = 0; k < 30; ++k) {
    Data_Quest::isRandomGift = true;
    const int item2 = Data_Quest::GetIntityGiftQuest(3).idItemGift,
              item1 = Data_Quest::GetIntityGiftQuest(2).idItemGift;
    EXPECT_GE(item1, 1);
    EXPECT_LT(item1, item2);
  }
  // The last map template can be a quest; no unlocked map gives no cycle and no row.
  for (int m = 1; m <= 3; ++m)
    for (int d = 1; d <= 3; ++d) Data_MapExpStar::SetStarMap(m, 5, d);
  EXPECT_TRUE(Data_Quest::SetNewQuest());
  EXPECT_EQ(Data_Quest::MapOf(1), 3);
  // A save that marks a cycle without its maps (an older refused cycle): no row, no battle on "map 0".
  engine::Storage::DeleteAll();
  engine::Storage::SetInt("CheckStartQuest", 1);
  Data_DailyGift::SetNextTimeReceiveGift();
  OpenMapScreen();
  FindPath("BoardQuest/Board")->GetComponent<Quest_Manager>()->RedrawRows();
  EXPECT_FALSE(FindPath("BoardQuest/Quest1")->activeSelf());
  FindPath("BoardQuest/Board")->GetComponent<Quest_Manager>()->ChooseBtnQuest(1);
  EXPECT_NE(Top(), TypePobup::UISelectBeginFire);
}

}  // namespace
