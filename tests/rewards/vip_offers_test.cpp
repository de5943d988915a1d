// The gift map, the VIP tiers and the bonus and starter offers through the map screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/assets.h"
#include "rewards/btn_buy_vip.h"
#include "rewards/gift_play.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_gift_first_inapp.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/rewards/reward_fixture.h"
#include "text/tex.h"

namespace {

class VipAndOffers : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    Data_DailyGift::SetNextTimeReceiveGift();  // today's gift is taken: its board stays shut
  }
  static std::string Text(const std::string& path) {
    return FindPath(path)->GetComponent<engine::TextRenderer>()->text;
  }
};

TEST_F(VipAndOffers, TheGiftMapIsOfferedBeyondTheHighestMapAndWaitsNineHoursPerDifficulty) {
  Data_MapExpStar::SetTypeLevelPlay(1);
  OpenMapScreen();
  ASSERT_TRUE(FindPath("MenuRewards/BtnGiftPlay")->activeSelf());
  EXPECT_TRUE(FindPath("MenuRewards/BtnGiftPlay/Badge")->activeSelf());
  TapNamed("MenuRewards/BtnGiftPlay", 40);
  ASSERT_EQ(Top(), TypePobup::BoardGiftPlay8h);
  EXPECT_TRUE(Data_MapExpStar::isPlayMapGift);
  // No: the flag is cleared and the button stays ready.
  TapNamed("BoardGiftPlay/BtnNo", 40);
  EXPECT_FALSE(Data_MapExpStar::isPlayMapGift);
  EXPECT_TRUE(GiftPlay::IsReady());
  // Yes: the pre-battle board on a map beyond the highest unlocked one (1), within the templates.
  TapNamed("MenuRewards/BtnGiftPlay", 40);
  TapNamed("BoardGiftPlay/BtnYes", 30);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  EXPECT_GE(Sub_UISelectBeginPlay::indexMapChoose, 2);
  EXPECT_LE(Sub_UISelectBeginPlay::indexMapChoose, 1 + Sub_BoardGiftPlay::rangerMapGift);
  // The battle starts with the flag set (Play, or a replay): the wait of difficulty 1 begins.
  engine::SceneManager::LoadScene("PlayGame");
  RunFrames(5);
  EXPECT_FALSE(GiftPlay::IsReady());
  EXPECT_EQ(Int("houridGiftTime8h1"), 21);
  Data_MapExpStar::isPlayMapGift = false;
  Data_MapExpStar::SetTypeLevelPlay(2);
  EXPECT_TRUE(GiftPlay::IsReady());
  Data_MapExpStar::SetTypeLevelPlay(1);
  OpenMapScreen();
  EXPECT_FALSE(FindPath("MenuRewards/BtnGiftPlay/Badge")->activeSelf());
  SetClock(2026, 3, 30, 21, 0, 2);
  RunSeconds(2);
  EXPECT_TRUE(FindPath("MenuRewards/BtnGiftPlay/Badge")->activeSelf());
}

TEST_F(VipAndOffers, AVipTierRunsItsDaysAndEndsAtTheMapScreen) {
  OpenMapScreen();
  TapNamed("MenuRewards/BtnVip", 40);
  ASSERT_EQ(Top(), TypePobup::BoardVIP);
  TapNamed("BoardVip/Tier2/BtnGet", 20);  // the 7-day card
  EXPECT_EQ(Data_MoneyGame::GetVip(), 2);
  EXPECT_EQ(Data_MoneyGame::GetXQuarnVip(), 5);
  RunSeconds(1.5f);
  EXPECT_EQ(Text("BoardVip/Congratulation/Time").substr(0, Tex::Day().size() + 2),
            Tex::Day() + " 8");           // one day past the label
  TapNamed("BoardVip/Tier1/BtnGet", 20);  // hidden while a tier is active: nothing changes
  EXPECT_EQ(Data_MoneyGame::GetVip(), 2);
  // The 30-day tier ends 31 days later; a month of 31 days is counted as it is.
  Data_MoneyGame::SetVip(1);
  BtnBuyVip::AddTime(1);
  OpenMapScreen();
  EXPECT_NE(Text("MenuRewards/BtnVip/Time").find(Tex::Day() + " 31"), std::string::npos);
  // Its end passes while the game is closed: the tier ends when the map screen shows its button.
  Restart();
  SetClock(2026, 5, 1, 12, 0, 0);
  EXPECT_EQ(Data_MoneyGame::GetXQuarnVip(), 5);
  OpenMapScreen();
  EXPECT_EQ(Data_MoneyGame::GetVip(), 0);
}

TEST_F(VipAndOffers, BonusOfferLevelsAdvanceWhenTakenOrExpiredWhileClosed) {
  // A campaign of 16 maps (copies of map 1), map 15 open.
  const std::string root = dataDir + "/assets";
  std::filesystem::copy(GAME_SOURCE_ASSETS, root, std::filesystem::copy_options::recursive);
  for (int n = 4; n <= 16; ++n)
    std::filesystem::copy_file(root + "/Map/MapNormal/Map1.json",
                               root + "/Map/MapNormal/Map" + std::to_string(n) + ".json",
                               std::filesystem::copy_options::overwrite_existing);
  for (int n = 17; std::filesystem::remove(root + "/Map/MapNormal/Map" + std::to_string(n) + ".json"); ++n) {
  }
  engine::Assets::SetRoot(root);
  Data_MapExpStar::SetMapMax(15);
  OpenMapScreen();
  ASSERT_TRUE(FindPath("MenuRewards/BtnBonus")->activeSelf());
  EXPECT_EQ(Int("hourIdTimeBoardBonus"), 8);  // 68 hours from 12:00
  RunSeconds(1);
  EXPECT_EQ(Top(), TypePobup::BoardInAppBonus);  // it opened by itself, once for this level
  EXPECT_EQ(Int("CheckAutoOnBuyInApp"), 2);
  TapNamed("BoardBonus/BtnTake", 60);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 45000);
  EXPECT_EQ(BtnBonusInApp::GetLevelBonus(), 1);
  EXPECT_FALSE(FindPath("MenuRewards/BtnBonus")->activeSelf());
  // Level 1 waits for map 22; with map 22 open it shows and may open by itself again.
  Data_MapExpStar::SetMapMax(16);
  OpenMapScreen();
  EXPECT_FALSE(FindPath("MenuRewards/BtnBonus")->activeSelf());
  EXPECT_EQ(Int("CheckAutoOnBuyInApp"), 1);
  // An offer whose 68 hours pass while the game is closed ends at the next start, level + 1.
  engine::Storage::SetInt("Bounus", 0);
  OpenMapScreen();
  ASSERT_TRUE(FindPath("MenuRewards/BtnBonus")->activeSelf());
  Restart();
  engine::Assets::SetRoot(root);
  Data_DailyGift::SetNextTimeReceiveGift();
  SetClock(2026, 4, 5, 0, 0, 0);
  OpenMapScreen();
  EXPECT_FALSE(FindPath("MenuRewards/BtnBonus")->activeSelf());
  EXPECT_EQ(BtnBonusInApp::GetLevelBonus(), 1);
  EXPECT_EQ(Int("yearIdTimeBoardBonus"), 0);
  // The last pack on a nearly full balance saturates instead of wrapping.
  Data_MoneyGame::SetQuarn(2147000000);
  Data_MoneyGame::AddQuarn(BtnBonusInApp::GetPack(5).quarn, {});
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 2147483647);
}

TEST_F(VipAndOffers, TheStarterOfferGrantsOnePackOnceAndEndsAfterSevenDays) {
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  ASSERT_TRUE(FindPath("MenuRewards/BtnStarter")->activeSelf());
  EXPECT_EQ(Int("OkFirstInappBeginPack"), 1);
  TapNamed("MenuRewards/BtnStarter", 40);
  ASSERT_EQ(Top(), TypePobup::BoardGiftFirstInapp);
  const int item8 = Data_Item::GetNumberItem(8);
  TapNamed("BoardGiftFirstInapp/Pack2/BtnTake", 60);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 50000);
  EXPECT_EQ(Data_Item::GetNumberItem(8), item8 + 5);
  EXPECT_EQ(Int("isFirstInappOK"), 1);
  EXPECT_FALSE(FindPath("MenuRewards/BtnStarter")->activeSelf());
  OpenMapScreen();
  EXPECT_FALSE(FindPath("MenuRewards/BtnStarter")->activeSelf());
  // Another player: the 7 days pass while the game is closed; the offer is gone at the next start.
  engine::Storage::DeleteAll();
  Data_DailyGift::SetNextTimeReceiveGift();
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  SetClock(2026, 4, 6, 12, 0, 1);
  OpenMapScreen();
  EXPECT_FALSE(FindPath("MenuRewards/BtnStarter")->activeSelf());
  EXPECT_EQ(Int("isFirstInappOK"), 1);
}

}  // namespace
