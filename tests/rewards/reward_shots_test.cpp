// Pictures of the map screen's reward boards in each language (only with BRAKMOOR_SHOTS set).
#include <gtest/gtest.h>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "rewards/daily_play_data.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/reward_fixture.h"
#include "text/tex.h"

namespace {

// One test walks through the reward boards once per language. Progress is stored once before the
// loop, while what a round uses up is set again, so the pictures differ by language and not by
// state.
class RewardShots : public RewardFixture {
 protected:
  // The button is looked up under MenuRewards, but close is a full path from the root. The wait
  // after closing lets the board go before the next menu tap.
  void Board(const std::string& button, const std::string& close, const std::string& name, const std::string& l) {
    TapNamed("MenuRewards/" + button, 45);
    Shot(name + l);
    TapNamed(close, 45);
  }
};

TEST_F(RewardShots, BoardsInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  Data_MapExpStar::SetMapMax(2);
  for (int map = 1; map <= 2; ++map) Data_MapExpStar::SetStarMap(map, 5, 1);
  // The stars add up to 5 + 5 + 3 = 13, short of the 30 that the first star gift needs.
  Data_MapExpStar::SetStarMap(1, 3, 2);
  engine::Storage::SetInt("DailyGiftReceive", 4);
  Data_DailyGift::SetNextTimeReceiveGift();
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    // Gifts taken in one round change the balance, so each language starts again from 2000.
    Data_MoneyGame::SetQuarn(2000);
    SetClock(2026, 3, 31, 8, 0, 0);
    // Wins stay counted between rounds; adding them every time would give 3, 6 and 9.
    if (language == 0)
      for (int i = 0; i < 3; ++i) DailyPlay_Data::AddNumberWin();
    OpenMapScreen();
    Shot("rewards_menu" + l);
    // Board is not used here because the gift is received before the picture.
    TapNamed("MenuRewards/BtnDailyGift", 45);
    TapNamed("BoardDailyGift/BtnReceive", 30);
    Shot("daily_gift" + l);
    TapNamed("BoardDailyGift/BtnClose", 45);
    Board("BtnGiftStar", "BoardGiftStar/BtnClose", "star_gift", l);
    Board("BtnCircleWhell", "BoardCircleWhell/BtnClose", "wheel", l);
    Board("BtnDailyPlay", "BoardDailyPlay/BtnClose", "win_gift", l);
    Board("BtnQuest", "BoardQuest/BtnClose", "quest", l);
    Board("BtnStarter", "BoardGiftFirstInapp/BtnClose", "starter", l);
    TapNamed("MenuRewards/BtnVip", 45);
    Shot("vip" + l);
    TapNamed("BoardVip/Tier2/BtnGet", 60);
    Shot("vip_taken" + l);
    TapNamed("BoardVip/BtnClose", 45);
    // Takes back the tier gained above, so the next language again pictures the board before and
    // after.
    Data_MoneyGame::SetVip(0);
    TapNamed("MenuRewards/BtnGiftPlay", 150);
    Shot("gift_map" + l);
    TapNamed("BoardGiftPlay/BtnNo", 45);
  }
}

}  // namespace
