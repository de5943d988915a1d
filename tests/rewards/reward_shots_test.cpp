// Pictures of the map screen's reward boards in each language (only with BRAKMOOR_SHOTS set).
#include <gtest/gtest.h>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/reward_fixture.h"
#include "text/tex.h"

namespace {

class RewardShots : public RewardFixture {
 protected:
  void Board(const std::string& button, const std::string& close, const std::string& name, const std::string& l) {
    TapNamed("MenuRewards/" + button, 45);
    Shot(name + l);
    TapNamed(close, 45);
  }
};

TEST_F(RewardShots, BoardsInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  Data_MapExpStar::SetMapMax(3);
  for (int map = 1; map <= 3; ++map) Data_MapExpStar::SetStarMap(map, 5, 1);
  engine::Storage::SetInt("DailyGiftReceive", 4);
  Data_DailyGift::SetNextTimeReceiveGift();
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    Data_MoneyGame::SetQuarn(2000);
    SetClock(2026, 3, 31, 8, 0, 0);
    OpenMapScreen();
    Shot("rewards_menu" + l);
    TapNamed("MenuRewards/BtnDailyGift", 45);
    TapNamed("BoardDailyGift/BtnReceive", 30);
    Shot("daily_gift" + l);
    TapNamed("BoardDailyGift/BtnClose", 45);
    Board("BtnGiftStar", "BoardGiftStar/BtnClose", "star_gift", l);
    Board("BtnCircleWhell", "BoardCircleWhell/BtnClose", "wheel", l);
  }
}

}  // namespace
