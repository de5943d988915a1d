// The player's loop through the map screen, driven by taps: map 1, a difficulty, the pre-battle
// board with two cannons and an item, Play, a won battle, and back to the map screen with map 2
// unlocked. With BRAKMOOR_SHOTS=<folder> it also writes a picture of each step.
#include <gtest/gtest.h>

#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/time_scale_in_game.h"
#include "cannons/data_cannon.h"
#include "data/data_map_exp_star.h"
#include "engine/storage.h"
#include "screens/choice_buttons.h"
#include "screens/game_rulers.h"
#include "screens/map_to_select.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/screens/map_boards_fixture.h"
#include "text/tex.h"

namespace {

class MapScreenLoop : public MapBoardsFixture {
 protected:
  /// The map screen loaded straight, without the title before it (in place of the fixture's).
  void OpenMapScreen() {
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(3);
  }
};

TEST_F(MapScreenLoop, AMapIsPlayedFromTheMapScreenAndTheNextOneOpens) {
  Sub_DataCannon::SetLevelCannon(4, 0);
  OpenMapScreen();
  Shot("loop1_map_screen");
  // Map 2 is locked; map 1 is the target, its normal box opens the board.
  EXPECT_TRUE(Find("Map2")->Find("Lock")->activeSelf());
  TapNamed("Map1");
  Tap(Find("Map1")->Find("DisplayStar/BoxLevel1"));
  RunSeconds(1);
  ASSERT_FALSE(Sub_UISelectBeginPlay::isOffUISelect);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::UISelectBeginFire);
  EXPECT_FALSE(BtnPlay::instan->IsEnabled());
  TapNamed("UISelect/Cannon1");
  TapNamed("UISelect/Cannon4");
  TapNamed("UISelect/Item2");
  RunSeconds(1);
  Shot("loop2_board");
  EXPECT_EQ(Int("idCannonBtnOnToPlay0", -1), 1);
  EXPECT_EQ(Int("idCannonBtnOnToPlay1", -1), 4);
  // The remembered item (item 1 on a first visit) flies in when the board appears.
  EXPECT_EQ(Int("idItemBtnOnToPlay0", -1), 1);
  EXPECT_EQ(Int("idItemBtnOnToPlay1", -1), 2);
  EXPECT_TRUE(BtnPlay::instan->IsEnabled());
  TapNamed("UISelect/BtnPlay");
  ASSERT_TRUE(RunUntil([] { return Scene() == "PlayGame"; }, 400) >= 0);
  RunSeconds(3);
  EXPECT_EQ(Int("BtnIsPlayGame"), 1);
  EXPECT_EQ(Data_MapExpStar::mapCurrent, 1);
  Shot("loop3_battle");
  ASSERT_GE(WinWith(20, 600), 0);
  RunSeconds(5);
  Shot("loop4_victory");
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 2);
  OpenMapScreen();
  RunSeconds(4);
  Shot("loop5_map_two_open");
  EXPECT_FALSE(Find("Map2")->Find("Lock")->activeSelf());
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 5);
  EXPECT_EQ(Int("BtnIsPlayGame"), 0);
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  EXPECT_EQ(TimeScaleInGame::timeScaleDefault(), 1.f);
}

// A second opening within the delay keeps one popup entry, and closing removes it; the board root
// goes off only after its slide has come back.
TEST_F(MapScreenLoop, RepeatedOpeningKeepsOneEntryAndCloseRemovesIt) {
  OpenMapScreen();
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0.15f);
  RunFrames(2);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0.15f);
  RunSeconds(1);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
  TapNamed("UISelect/BtnOffUISelect");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  RunSeconds(1);
  EXPECT_FALSE(Find("UISelect")->activeSelf());
}

// A protect-ship stage whose rules forbid the machine gun: its button is locked and a cannon 1
// slotted on an earlier visit does not reach the battle bar's keys.
TEST_F(MapScreenLoop, AStageRuleKeepsAForbiddenCannonOffTheBar) {
  engine::Storage::SetString(StateKey("Cannon1"), "typeChoosed");
  engine::Storage::SetInt("idCannonBtnOnToPlay0", 1);
  Sub_ChooseMode::modeIndex = 1;
  Board_SpecialMode::map = 2;
  ASSERT_TRUE(GameRulers::Load(2).has_value());
  EXPECT_TRUE(GameRulers::Load(2)->cannotUseMachineGun);
  EXPECT_TRUE(GameRulers::Load(2)->cannotUseHero);
  OpenMapScreen();
  Sub_ChooseMode::modeIndex = 1;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(2, 0);
  RunSeconds(1);
  auto* cannon1 = FindPath("UISelect/Cannon1")->GetComponent<ObjButtonOnBoardCannon>();
  EXPECT_EQ(cannon1->typeSave, TypeStateOnBoard::typeLock);
  EXPECT_TRUE(FindPath("UISelect/Cannon1/Ban")->activeSelf());
  EXPECT_EQ(Int("idCannonBtnOnToPlay0", -1), -1);
  EXPECT_EQ(GameRulers::Load(2)->GetDescribe().size(), 2u);
}

}  // namespace

namespace {

// The map screen, its information board and the pre-battle board in each language (pictures only).
TEST_F(MapScreenLoop, ScreensInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    OpenMapScreen();
    Tap(Find("Map2"));
    RunFrames(2);
    Shot("map_info" + l);
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    RunSeconds(1);
    TapNamed("UISelect/Cannon2");
    TapNamed("UISelect/PanelCannon/BtnUpCannon");
    Shot("board" + l);
  }
}

}  // namespace

namespace {

// The mode button, the protect-ship card and stage 1 (open and chosen on a new install) lead to the
// pre-battle board in protect-ship mode at difficulty 2.
TEST_F(MapScreenLoop, TheProtectShipStageOpensThePreBattleBoard) {
  OpenMapScreen();
  TapNamed("BtnChooseMode");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardChooseMode);
  RunSeconds(1);
  TapNamed("ModeBoards/BoardChooseMode/CardProtectShip/BtnProtectShip");
  RunSeconds(1.5f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardProtectShip);
  EXPECT_EQ(Board_SpecialMode::map, 1);
  EXPECT_TRUE(FindPath("ModeBoards/BoardProtectShip/Stage1/Lock") == nullptr ||
              !FindPath("ModeBoards/BoardProtectShip/Stage1/Lock")->activeSelf());
  TapNamed("ModeBoards/BoardProtectShip/BtnFight");
  RunSeconds(1);
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 1);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 2);
  EXPECT_FALSE(Sub_UISelectBeginPlay::isOffUISelect);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::UISelectBeginFire);
}

}  // namespace
