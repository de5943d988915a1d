// The end of a battle: a victory through the hub's kill path with its gifts, stored progress and
// hero exp; the rules of the progress per mode; the defeat board's timing in real time; ending
// once; and where the end boards lead.
#include <gtest/gtest.h>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "battle/end/data_win5star.h"
#include "battle/end/end_boards.h"
#include "battle/end/victory_gift.h"
#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "data/protect_ship_data.h"
#include "engine/storage.h"
#include "heroes/data_hero.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::GameObject;
using engine::Storage;

class EndOfBattleTest : public EndFixture {
 protected:
  static int SumExp(const IntityGiftVictory& g) {
    return g.giftStar1.expHerro + g.giftStar2.expHerro + g.giftStar3.expHerro + g.giftStar4.expHerro +
           g.giftStar5.expHerro;
  }
  static int SumQuarn(const IntityGiftVictory& g) {
    return g.giftStar1.quarn + g.giftStar2.quarn + g.giftStar3.quarn + g.giftStar4.quarn + g.giftStar5.quarn;
  }
};

TEST_F(EndOfBattleTest, VictoryThroughTheKillPathGrantsEveryStarGiftAndStoresTheProgress) {
  // One wave of two enemies on map 2; map 2 is the highest map unlocked.
  UseAssets({{"DataO_CallEnemy/MapNormal/Map2",
              R"({"lisWave": [{"lisParaEnemyInWave": [{"timeAppearTop": 0, "enemyID": 111, "numberEnemy": 2,
                  "timeAppearEnemy": 0.2}]}]})"}});
  Data_MapExpStar::SetMapMax(2);
  Storage::SetInt("FirstInstallApp", 1);
  Data_MoneyGame::SetQuarn(100);
  StartBattle(2);
  ASSERT_GT(RunUntilSpawned(1), 0);
  Sub_GamePlay::NextWaveFromCannon();  // the battle's first cannon releases the holding wave
  ASSERT_GT(RunUntilSpawned(2), 0);
  RunFrames(2);
  KillAll();
  ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 400), 0);

  ASSERT_TRUE(End()->giftVictory.has_value());
  const IntityGiftVictory& g = *End()->giftVictory;
  EXPECT_EQ(g.numberStarWin, 5);  // no heart lost
  EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 5);
  EXPECT_EQ(Int("MapBrakmoorMax1"), 3);  // the map after it opened
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 100 + SumQuarn(g));
  EXPECT_EQ(Data_MapExpStar::GetExp(), SumExp(g));
  EXPECT_EQ(SumQuarn(g), 40 + 80 + 160 + 320);
  // The hero in use earns map × stars × difficulty × 8 + 120 at once.
  EXPECT_EQ(Data_Hero_Parent(1).GetExpCurrent(), 2 * 5 * 1 * 8 + 120);
  EXPECT_EQ(Int("MapExpHeroOked"), 2);
  EXPECT_EQ(Int("NumberWinThisDay"), 1);
  EXPECT_EQ(Int("NumberWinThisWeek"), 1);
  EXPECT_EQ(engine::Time::timeScale, 1.35f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Endgame);
  EXPECT_TRUE(Find("Victory")->activeSelf());
  EXPECT_TRUE(Find("BoardVictory")->activeSelf());
}

TEST_F(EndOfBattleTest, ItemsOfTheStarGiftsAddToTheStock) {
  StartBattle(2);
  const int before4 = Data_Item::GetNumberItem(1), before5 = Data_Item::GetNumberItem(2);
  ASSERT_GE(WinWith(20), 0);
  const IntityGiftVictory& g = *End()->giftVictory;
  // At difficulty 1 only the 5-star gift can hold an item, and it comes from items 1 and 2.
  EXPECT_EQ(g.giftStar4.item1.number, 0);
  const int item = g.giftStar5.item1.index;
  const int expected = (item == 1 ? before4 : before5) + g.giftStar5.item1.number;
  EXPECT_EQ(Data_Item::GetNumberItem(item), expected);
}

TEST_F(EndOfBattleTest, FewerStarsThanStoredKeepTheStoredStarsButGrantTheStarsWon) {
  Data_MapExpStar::SetStarMap(2, 5);
  StartBattle(2);
  ASSERT_GE(WinWith(12), 0);  // 12 of 20: 3 stars
  const IntityGiftVictory& g = *End()->giftVictory;
  EXPECT_EQ(g.numberStarWin, 3);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 5);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 4 + 8 + 20);  // replay factor 0.4: exp of star levels 1 to 3
  EXPECT_EQ(SumQuarn(g), 12 + 24);
}

TEST_F(EndOfBattleTest, BranchAndGiftMapsStoreNoProgressButGrantAndCredit) {
  for (bool branch : {true, false}) {
    Data_MapExpStar::isMapBranch = branch;
    Data_MapExpStar::isPlayMapGift = !branch;
    Data_MapExpStar::SetMapMax(2);
    Data_MapExpStar::SetStarMap(2, 0);
    Data_Hero_Parent(1).SetExpCurrent(0);
    Data_MapExpStar::SetExp(0);
    StartBattle(2);
    ASSERT_GE(WinWith(branch ? 1 : 20), 0);
    EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 0) << branch;
    EXPECT_EQ(Int("MapBrakmoorMax1"), 2) << branch;
    EXPECT_GT(Data_MapExpStar::GetExp(), 0) << branch;
    EXPECT_EQ(Data_Hero_Parent(1).GetExpCurrent(), 2 * 5 * 1 * 8 + 120) << branch;
  }
  EXPECT_EQ(Int("NumberWinThisDay"), 2);
}

TEST_F(EndOfBattleTest, ProtectShipWinOpensTheNextStageUnlessALaterOneIsOpen) {
  StartBattle(1, 1);
  ASSERT_GE(WinWith(5), 0);
  EXPECT_EQ(ProtectShipData::GetMapCurrent(), 2);
  ProtectShipData::SetMapCurrent(6);
  StartBattle(1, 1);
  ASSERT_GE(WinWith(5), 0);
  EXPECT_EQ(ProtectShipData::GetMapCurrent(), 6);
}

TEST_F(EndOfBattleTest, TheHeroInUseIsCreditedWithItsLevelUpsAndNoneAboveLevel30) {
  Storage::SetInt("HeroUsing", 3);
  Data_Hero_Parent hero(3);
  hero.SetExpCurrent(450);  // level 1 of hero 3 needs 500, level 2 needs 900
  Data_MapExpStar::SetTypeLevelPlay(2);
  StartBattle(3, 0, 2);
  ASSERT_GE(WinWith(20), 0);
  // 3 × 5 × 2 × 8 + 120 = 360: 810 in all, past level 1 (500) with 310 left at level 2.
  EXPECT_EQ(hero.GetLevelHero(), 2);
  EXPECT_EQ(hero.GetExpCurrent(), 310);
  EXPECT_EQ(hero.GetNumberToUpDate(), 2);
  EXPECT_EQ(Data_Hero_Parent(1).GetExpCurrent(), 0);  // not the first hero

  hero.SetLevelHero(31);
  hero.SetExpCurrent(5);
  StartBattle(3, 0, 2);
  ASSERT_GE(WinWith(20), 0);
  EXPECT_EQ(hero.GetExpCurrent(), 5);
  EXPECT_EQ(hero.GetLevelHero(), 31);
}

TEST_F(EndOfBattleTest, LeavingBeforeTheStarShowKeepsTheExp) {
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  EXPECT_FALSE(Sub_Victory::GetIsFinishRunStar());
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(2);
  EXPECT_EQ(Data_Hero_Parent(1).GetExpCurrent(), 200);
}

TEST_F(EndOfBattleTest, AStoredFiveStarGiftIsTakenOnlyForAPerfectWinOnItsBattleAfterTheFirstInstall) {
  Storage::SetInt("FirstInstallApp", 1);
  Sub_DataMapPlay::SetDataMapPlay(2);
  Data_Win5Star::SetUpWinIf5Star(2, 0);
  Data_Win5Star::intityGiftWin5Star->gift.giftStar5.quarn = 7777;  // marks the stored gift
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  EXPECT_EQ(End()->giftVictory->giftStar5.quarn, 7777);

  Data_Win5Star::SetUpWinIf5Star(3, 0);  // made for another map
  Data_Win5Star::intityGiftWin5Star->gift.giftStar5.quarn = 7777;
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  EXPECT_EQ(End()->giftVictory->giftStar5.quarn, 96);  // worked out: a replay of 5 stars

  Storage::SetInt("FirstInstallApp", 0);  // a brand-new install works its gift out
  Data_Win5Star::SetUpWinIf5Star(2, 0);
  Data_Win5Star::intityGiftWin5Star->gift.giftStar5.quarn = 7777;
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  EXPECT_NE(End()->giftVictory->giftStar5.quarn, 7777);
}

TEST_F(EndOfBattleTest, DefeatBoardAppearsAfterTwoSecondsOfRealTimeAlsoAtDoubleSpeed) {
  struct Case {
    int mode;
    int frames;  // 50 per second of real time
  };
  for (const Case c : {Case{0, 100}, Case{2, 250}}) {
    StartBattle(1, c.mode);
    engine::Time::timeScale = 2.5f;
    Sub_GamePlay::AddHeartControlStatic(-100);
    ASSERT_TRUE(End()->isRunGameOfer);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Endgame);
    GameObject* board = Find("Defeat");
    RunFrames(c.frames - 1);
    EXPECT_FALSE(EndGame::isEndGame) << c.mode;
    EXPECT_FALSE(board->activeSelf()) << c.mode;
    RunFrames(1);
    EXPECT_TRUE(EndGame::isEndGame) << c.mode;
    EXPECT_TRUE(board->activeSelf()) << c.mode;
  }
}

TEST_F(EndOfBattleTest, TheFirstEndWins) {
  // A defeat under way: the victory that follows is ignored.
  StartBattle(2);
  Sub_GamePlay::AddHeartControlStatic(-19);
  End()->GameOver();
  End()->SetUpShowGiftVictoryStatic(*Control()->dataMapPLay, 1);
  EXPECT_FALSE(End()->isRunVictory);
  EXPECT_FALSE(End()->giftVictory.has_value());
  RunFrames(100);
  EXPECT_TRUE(Find("Defeat")->activeSelf());
  EXPECT_FALSE(Find("Victory")->activeSelf());

  // A victory begun: hearts lost afterwards change nothing, a second victory report neither.
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  const int quarn = Data_MoneyGame::GetQuarn();
  Sub_GamePlay::AddHeartControlStatic(-100);
  End()->SetUpShowGiftVictoryStatic(*Control()->dataMapPLay, 20);
  RunFrames(150);
  EXPECT_FALSE(End()->isRunGameOfer);
  EXPECT_FALSE(Find("Defeat")->activeSelf());
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn);
  EXPECT_EQ(End()->giftVictory->numberStarWin, 5);
}

TEST_F(EndOfBattleTest, ContinueLeadsToTheTitleOnceAfterMap1ThenToTheMapScreen) {
  for (const char* expected : {"StartGame", "ChooseMap"}) {
    StartBattle(1);
    ASSERT_GE(WinWith(20, 600), 0);
    GameObject* button = Under(Find("Victory"), "BoardVictory/BtnContinue");
    button->GetComponent<BtnContinue>()->Continue();
    RunFrames(1);
    EXPECT_EQ(Scene(), expected);
  }
  EXPECT_EQ(Int("ContinueFirstD", -1), 9);
  // Raised by the end board once, while it was 0, and by the map screen when it opened.
  EXPECT_EQ(Int("FirstInstallApp"), 2);
}

TEST_F(EndOfBattleTest, TheBackKeyOnAnEndBoardDoesWhatItsButtonDoes) {
  // A fresh install opens the first battle; lost, the back key leaves to the title and counts the
  // battle as played, so the next launch opens the title instead of that battle again.
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "PlayGame" && Sub_DoorLoading::IsOpenFinish(); }, 600), 0);
  SkipIntro();  // while the first battle's tutorial runs the back key does nothing
  Sub_GamePlay::AddHeartControlStatic(-100);
  ASSERT_GE(RunUntil([] { return Find("Defeat") && Find("Defeat")->activeSelf(); }, 300), 0);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Endgame);
  RunFrames(11);  // the key listens again after ten fixed steps
  engine::Input::QueueBackKey();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame"; }, 300), 0);
  EXPECT_EQ(Int("FirstInstallApp"), 1);
  EXPECT_EQ(Int("ContinueFirstD", -1), 9);

  Restart();
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame"; }, 300), 0);
}

TEST_F(EndOfBattleTest, RetryReloadsTheBattleAlsoOnAGiftMap) {
  Data_MapExpStar::isPlayMapGift = true;
  StartBattle(2);
  Sub_GamePlay::AddHeartControlStatic(-100);
  RunFrames(102);
  GameObject* retry = Under(Find("Defeat"), "BtnPlayAgain");
  EXPECT_TRUE(retry->Find("SprVideo")->activeSelf());
  retry->GetComponent<BtnPlayAgain>()->PlayAgain();
  RunFrames(1);
  EXPECT_EQ(Scene(), "PlayGame");
  EXPECT_FALSE(EndGame::isEndGame);
  EXPECT_FALSE(End()->isRunGameOfer);
}

}  // namespace
