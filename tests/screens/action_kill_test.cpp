// Every purchase, unlock and upgrade of the map screen's boards reaches the save whole: a process
// killed at any moment of a tap that spends keeps the Quarn or exp and what it bought together.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "heroes/data_hero.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/screens/map_boards_fixture.h"
#include "tests/support/kill_check.h"

namespace {

constexpr int kKills = 120;

// Runs single spending taps under repeated kills. Each test first brings the board to the point
// where the action itself is the purchase, so navigation stays outside the measured part.
class ActionKill : public MapBoardsFixture {
 protected:
  // An empty failure text means no kill left a half-saved purchase. The kill count is checked too,
  // so a run that was cut short cannot pass. Each caller gives its own seed.
  void ExpectWhole(const std::string& what, const std::function<void()>& action, unsigned seed) {
    SCOPED_TRACE(what);
    RunSeconds(2);  // what earlier taps started (flights, slides) has ended
    const KillReport r = KillDuringAction(StoragePath(), action, kKills, seed);
    EXPECT_EQ(KillFailures(r), "");
    EXPECT_EQ(r.kills, kKills);
    std::printf("%s: %d writes, %d kills: %d before, %d after\n", what.c_str(), r.writes, r.kills, r.before, r.after);
  }
  void OpenPreBattleBoard() {
    OpenMapScreen();
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    RunSeconds(1);
  }
  // The path is relative to the UISelect board, unlike TapNamed's paths.
  void TapBoard(const std::string& path) {
    Tap(Find("UISelect")->Find(path));
    RunFrames(2);
  }
};

TEST_F(ActionKill, ShopPurchases) {
  Data_MoneyGame::SetQuarn(100000);
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnShop", 40);
  TapNamed("BoardShop/Tab1");
  ExpectWhole("exp for Quarn", [this] { TapNamed("BoardShop/TabBoard1/Row0/BtnBuy", 2); }, 1);
  TapNamed("BoardShop/Tab2");
  ExpectWhole("an item for Quarn", [this] { TapNamed("BoardShop/TabBoard2/Row2/BtnBuy", 2); }, 2);
  TapNamed("BoardShop/Tab0");
  // One tap has two results here, the pack's contents and the end of the ads, and they must be
  // saved together.
  ExpectWhole("the pack that also ends the ads", [this] { TapNamed("BoardShop/TabBoard0/Row2/BtnBuy", 2); }, 3);
}

TEST_F(ActionKill, PreBattleBoardPurchases) {
  Data_MoneyGame::SetQuarn(1000000);
  OpenPreBattleBoard();
  TapBoard("Item3");
  TapBoard("PanelItem/BtnBuyItem");  // the first tap only arms the button; each later one pays
  ExpectWhole("an item", [this] { TapBoard("PanelItem/BtnBuyItem"); }, 4);
  TapBoard("Cannon2");
  // A negative level means the cannon is still locked; without this check the next action could be
  // an upgrade instead of an unlock.
  ASSERT_LT(Sub_DataCannon::GetLevelCannon(2), 0);
  // Both taps belong to the action: the first only arms the button and the second pays, so kills
  // can also fall between them.
  ExpectWhole("a cannon unlock", [this] {
    TapBoard("PanelCannon/BtnUpCannon");
    TapBoard("PanelCannon/BtnUpCannon");
  }, 5);
  TapBoard("Cannon1");
  ExpectWhole("a cannon upgrade", [this] {
    TapBoard("PanelCannon/BtnUpCannon");
    TapBoard("PanelCannon/BtnUpCannon");
  }, 6);
}

TEST_F(ActionKill, HeroBoardPurchasesAndUpgrades) {
  Data_MoneyGame::SetQuarn(1000000);
  Data_MapExpStar::SetExp(1000000);
  // Upgrade tracks spend points that come with the hero's level, so a higher level leaves enough
  // for both tracks.
  Data_Hero1().SetLevelHero(12);
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnHero", 40);
  ExpectWhole("a level", [this] { TapNamed("PanelHeroInfo/Unlock/BtnUpLevel", 2); }, 7);
  ExpectWhole("an upgrade track", [this] { TapNamed("PanelHeroInfo/Track0/BtnUp", 2); }, 8);
  // Done outside a measured action, so the reset has a spent point to give back.
  TapNamed("PanelHeroInfo/Track1/BtnUp", 2);
  ExpectWhole("the reset of the tracks", [this] { TapNamed("PanelHeroInfo/BtnReset", 2); }, 9);
  // The info panel follows the hero picked in the list, so Hero2 must be picked before its buy
  // button is tapped.
  TapNamed("PanelHeroList/Hero2", 2);
  // The first tap asks for confirmation, the second buys.
  ExpectWhole("a hero bought", [this] {
    TapNamed("PanelHeroInfo/Lock/BtnBuyHero", 2);
    TapNamed("PanelHeroInfo/Lock/BtnBuyHero", 2);
  }, 10);
}

}  // namespace
