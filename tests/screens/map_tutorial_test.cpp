// The map screen's tutorial for a new player: the hand and masks over the pre-battle board, eight
// accepted taps (the board's appearing starts the first step), the unlock paid from what the first
// victory pays or given by the tutorial, and the flag stored for good.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/end/end_boards.h"
#include "cannons/data_cannon.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "screens/sub_ui_select_begin_play.h"
#include "screens/tutorial_choose_map.h"
#include "tests/screens/map_boards_fixture.h"

namespace {

class MapTutorial : public MapBoardsFixture {
 protected:
  void SetUp() override {
    MapBoardsFixture::SetUp();
    engine::Storage::DeleteKey("CheckTutorial");  // a new install
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
  /// The hand is at rest (tapping) over `path`.
  static bool HandOn(const std::string& path) {
    engine::GameObject* hand = Find("HandTutorial");
    engine::GameObject* target = FindPath(path);
    if (!hand || !target || !hand->ActiveInHierarchy()) return false;
    const engine::Vector3 a = hand->transform.Position(), b = target->transform.Position();
    return std::hypot(a.x - b.x, a.y - b.y) <= 0.1f;
  }
  /// The map, the normal box, and the board open with the first step's hand on the machine gun.
  void OpenBoardFromTheMap() {
    ASSERT_EQ(Top(), TypePobup::Tutorial);
    const std::string map = "Map" + std::to_string(Data_MapExpStar::GetMapMax());
    // The hand waits on the map to play next.
    EXPECT_NEAR(Find("HandTutorial")->transform.Position().x, Find(map)->transform.Position().x, 0.01f);
    TapNamed(map);
    TapNamed(map + "/DisplayStar/BoxLevel1");
    RunSeconds(3.5f);
    ASSERT_EQ(Top(), TypePobup::UISelectBeginFire);
    ASSERT_EQ(Tutorial_ChooseMap::instan->indexNext, 0);
  }
  /// The seven taps of the steps; each ends its step and the hand walks to the next element.
  void WalkTheSteps() {
    EXPECT_TRUE(HandOn("UISelect/Cannon1"));
    EXPECT_TRUE(Shown("UISelect/OnlyClickMachineGun"));
    TapNamed("UISelect/Cannon1", 120);
    EXPECT_TRUE(HandOn("UISelect/Cannon2"));
    TapNamed("UISelect/Cannon2", 120);
    EXPECT_TRUE(HandOn("UISelect/PanelCannon/BtnUpCannon"));
    TapNamed("UISelect/PanelCannon/BtnUpCannon", 60);
    TapNamed("UISelect/PanelCannon/BtnUpCannon", 120);
    EXPECT_GE(Sub_DataCannon::GetLevelCannon(2), 0);
    EXPECT_TRUE(HandOn("UISelect/Cannon2"));
    TapNamed("UISelect/Cannon2", 120);
    EXPECT_TRUE(HandOn("UISelect/Item2"));
    TapNamed("UISelect/Item2", 120);
    EXPECT_TRUE(HandOn("UISelect/BtnPlay"));
    EXPECT_TRUE(Shown("UISelect/OnlyClickPlay"));
    EXPECT_TRUE(Tutorial_ChooseMap::IsTutorialChooseMap());
    TapNamed("UISelect/BtnPlay", 2);
  }
};

TEST_F(MapTutorial, ANewPlayerFinishesItWithWhatTheFirstVictoryPays) {
  StartBattle(1);
  WithoutHero();
  ASSERT_GE(WinWith(20, 600), 0);
  RunSeconds(6);
  const int paid = Data_MoneyGame::GetQuarn();
  ASSERT_GE(paid, 200) << "the first victory pays the slow cannon's unlock";
  // The victory board's own way out (after the very first victory it passes by the title), then
  // the map screen.
  BtnContinue::LeaveBattle();
  ASSERT_GE(RunUntil([] { return Scene() != "PlayGame"; }, 600), 0);
  engine::SceneManager::LoadScene("ChooseMap");
  RunSeconds(8);  // map 2 opens, star by star
  OpenBoardFromTheMap();
  WalkTheSteps();
  EXPECT_FALSE(Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_EQ(engine::Storage::GetInt("CheckTutorial"), 1);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), paid - 200);  // nothing given: the victory paid it
  EXPECT_EQ(Tutorial_ChooseMap::instan.Get(), nullptr);
  EXPECT_FALSE(Shown("Tutorial_ChooseMap"));
  ASSERT_TRUE(RunUntil([] { return Scene() == "PlayGame"; }, 400) >= 0);
  EXPECT_EQ(Int("idCannonBtnOnToPlay0", -1), 1);
  EXPECT_EQ(Int("idCannonBtnOnToPlay1", -1), 2);
  EXPECT_EQ(Data_MapExpStar::mapCurrent, 2);
}

TEST_F(MapTutorial, WithoutQuarnTheTutorialGivesTheUnlockPrice) {
  ASSERT_EQ(Data_MoneyGame::GetQuarn(), 0);
  OpenMapScreen();
  OpenBoardFromTheMap();
  WalkTheSteps();
  EXPECT_FALSE(Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_GE(Sub_DataCannon::GetLevelCannon(2), 0);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 0);
}

// A visit that paid the unlock but did not finish: the next one skips the unlock and the slot steps
// (the slow cannon's button would now sell an upgrade).
TEST_F(MapTutorial, ASlowCannonOwnedAlreadySkipsTheUnlockSteps) {
  Sub_DataCannon::SetLevelCannon(2, 0);
  Data_MoneyGame::SetQuarn(5000);
  OpenMapScreen();
  OpenBoardFromTheMap();
  TapNamed("UISelect/Cannon1", 120);
  TapNamed("UISelect/Cannon2", 120);
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 5);
  EXPECT_TRUE(HandOn("UISelect/Item2"));
  TapNamed("UISelect/Item2", 120);
  TapNamed("UISelect/BtnPlay", 2);
  EXPECT_FALSE(Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(2), 0);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 5000);
  EXPECT_EQ(Int("idCannonBtnOnToPlay1", -1), 2);
}

TEST_F(MapTutorial, OnlyTheStepsElementAdvancesItAndTheBackKeyDoesNothing) {
  OpenMapScreen();
  BackKey(30);
  EXPECT_EQ(Scene(), "ChooseMap");
  OpenBoardFromTheMap();
  // The mask leaves only the machine gun: a tap on the slow cannon or the close button is no tap.
  TapNamed("UISelect/Cannon2", 30);
  TapNamed("UISelect/BtnOffUISelect", 30);
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 0);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  BackKey(30);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  // An element tapped out of turn (as the board's dispatcher reports it) does not advance either.
  Tutorial_ChooseMap::ClickOkayStatic(FindPath("UISelect/Item2"));
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 0);
  TapNamed("UISelect/Cannon1", 30);
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 1);
}

TEST_F(MapTutorial, WithMapThreeOpenItNeverShowsAndCountsAsDone) {
  Data_MapExpStar::SetMapMax(3);
  OpenMapScreen();
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_FALSE(Shown("HandTutorial"));
  EXPECT_EQ(engine::Storage::GetInt("CheckTutorial"), 1);
}

}  // namespace
