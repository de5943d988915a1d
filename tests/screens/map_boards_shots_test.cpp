// Pictures of the map screen's boards in each language: the shop's three tabs, the hero board, the
// skill panel, the settings board, the avatar chooser and the tutorial's steps (only with
// BRAKMOOR_SHOTS set).
#include <gtest/gtest.h>

#include "cannons/data_cannon.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "tests/screens/map_boards_fixture.h"
#include "text/tex.h"

namespace {

// Two picture walks drive the map screen by taps, once for each of the languages 0, 1 and 2, and
// end every picture name with the language number, as in "menu_0". Without a shots folder both
// skip before touching any state. Nothing compares the pictures; a walk fails by itself only when
// a tapped object is missing or the screen does not open in time.
class MapBoardsShots : public MapBoardsFixture {};

TEST_F(MapBoardsShots, BoardsInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  for (int language : {0, 1, 2}) {
    // Set before OpenMapScreen, which loads the scene anew on each pass.
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    Data_MoneyGame::SetQuarn(2000);
    OpenMapScreen();
    Shot("menu" + l);
    TapNamed("MenuChooseMap/BtnShop", 40);
    Shot("shop_quarn" + l);
    TapNamed("BoardShop/Tab1");
    Shot("shop_exp" + l);
    TapNamed("BoardShop/Tab2");
    Shot("shop_items" + l);
    TapNamed("BoardShop/BtnCloseShop", 40);
    TapNamed("MenuChooseMap/BtnHero", 40);
    Shot("hero1" + l);
    TapNamed("PanelHeroList/Hero2", 20);
    Shot("hero2" + l);
    // Back to hero 1, so the skill panel is not opened from hero 2.
    TapNamed("PanelHeroList/Hero1", 20);
    TapNamed("PanelHeroInfo/Track2/BtnInfo", 30);
    Shot("skill_panel" + l);
    // The skill panel lies over the hero board, so the first key closes the panel and the second
    // the board.
    BackKey();
    RunFrames(20);
    BackKey();
    RunFrames(40);
    TapNamed("MenuChooseMap/BtnSetting", 40);
    Shot("settings" + l);
    TapNamed("BoardSetting/BtnAvatar", 40);
    Shot("avatar" + l);
  }
}

TEST_F(MapBoardsShots, TutorialSteps) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  for (int language : {0, 1, 2}) {
    Restart();
    // Storage is reset before the map scene loads.
    engine::Storage::DeleteKey("CheckTutorial");
    Sub_DataCannon::SetLevelCannon(2, -1);  // each language walks it as a new player
    Data_MoneyGame::SetQuarn(0);
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    OpenMapScreen();
    RunSeconds(2);
    Shot("tutorial0_map" + l);
    // Choosing the map comes first; its difficulty box then opens the pre-battle board.
    TapNamed("Map1");
    TapNamed("Map1/DisplayStar/BoxLevel1");
    RunSeconds(3);
    Shot("tutorial1_machine_gun" + l);
    TapNamed("UISelect/Cannon1", 30);
    Shot("tutorial2_slow" + l);
    TapNamed("UISelect/Cannon2", 30);
    Shot("tutorial3_unlock" + l);
    // The same button is tapped for two steps running; no picture is taken between them, so the
    // numbers go from 3 to 5.
    TapNamed("UISelect/PanelCannon/BtnUpCannon", 30);
    TapNamed("UISelect/PanelCannon/BtnUpCannon", 30);
    Shot("tutorial5_slot" + l);
    TapNamed("UISelect/Cannon2", 30);
    Shot("tutorial6_item" + l);
    TapNamed("UISelect/Item2", 30);
    Shot("tutorial7_play" + l);
  }
}

}  // namespace
