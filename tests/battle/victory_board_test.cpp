// The victory board in frames: the stars one by one, each star's gift, the counters, the end of
// the star show and the hero panel; the achievement of a five-star win; and the tap blocker that
// is shown again over the battle but never over the board's buttons.
#include <gtest/gtest.h>

#include <map>

#include "battle/end/display_exp_hero_end_game.h"
#include "battle/end/victory_gift.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "heroes/data_hero.h"
#include "rewards/run_number.h"
#include "rewards/ui_show_item_card.h"
#include "tests/battle/end_fixture.h"
#include "text/text_in_obj.h"

namespace {

using EndGameVictory::UIVictory;
using engine::GameObject;

class VictoryBoardTest : public EndFixture {
 protected:
  // Frame numbers (relative to the victory's frame) of what the board shows.
  struct Show {
    std::map<int, long> starShown;  // star level -> frame shown
    std::map<int, long> giftShown;  // star level -> frame its gift was added
    long finished = -1;
  };
  Show Watch(int stars, int frames) {
    Show s;
    const long start = engine::Time::frameCount;
    int giftsSeen = 0, lastExp = 0, lastQuarn = 0;
    for (int i = 0; i < frames && s.finished < 0; ++i) {
      RunFrames(1);
      const long f = engine::Time::frameCount - start;
      for (int k = 1; k <= stars; ++k)
        if (!s.starShown.count(k) && Board()->arrObjStar[static_cast<size_t>(k - 1)]->activeSelf()) s.starShown[k] = f;
      if (Board()->expPlus != lastExp || Board()->quarnPlus != lastQuarn) {
        s.giftShown[++giftsSeen] = f;
        lastExp = Board()->expPlus;
        lastQuarn = Board()->quarnPlus;
      }
      if (Board()->isFinishRunStar) s.finished = f;
    }
    return s;
  }
  static std::string Text(GameObject* root, const std::string& path) {
    return root->Find(path)->GetComponent<TextInObj>()->GetTex();
  }
};

TEST_F(VictoryBoardTest, FiveStarsOneByOneThenTheCountersThenTheHeroBar) {
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  ASSERT_NE(Board(), nullptr);
  GameObject* board = Board()->objBoardVictory.Get();
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(Text(board, "TexNameVictory"), "VICTORY");
  EXPECT_FALSE(Board()->maskHero->activeSelf());  // the battle hero fought

  const Show s = Watch(5, 400);
  // The board's opening animation (0.5 s of real time) starts the stars; then one star every
  // 0.3 s of real time; each star's gift comes at the end of its 0.4 s animation. An animation
  // takes its first step in the frame its object is shown, so 0.5 s ends 24 frames later; the
  // first star is shown by the board's animation event, after that frame's animation step.
  EXPECT_EQ(s.starShown.at(1), 24);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(s.starShown.at(k) - s.starShown.at(k - 1), 15) << k;
  EXPECT_EQ(s.giftShown.at(1) - s.starShown.at(1), 20);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(s.giftShown.at(k) - s.starShown.at(k), 19) << k;
  // The counters start with the last star's gift, one step per frame: exp 278 in steps of 13
  // (22 steps), Quarn 600 in steps of 30 (20 steps); the show ends with the longer one.
  EXPECT_EQ(s.finished - s.giftShown.at(5), 22);
  EXPECT_EQ(Board()->expPlus, 13 + 26 + 66 + 80 + 93);
  EXPECT_EQ(Board()->quarnPlus, 40 + 80 + 160 + 320);
  EXPECT_EQ(Board()->runNumberExp->numberCurrent, 278);
  EXPECT_EQ(Board()->runNumberQuarn->numberCurrent, 600);
  EXPECT_EQ(Text(board, "RunNumberQuarn/TexQuarn"), "600");

  // Only now does the hero panel run its bar: 0 to 200 of 300 in steps of 10, one step every
  // 0.1 s of game time (4 frames at the base speed 1.35) once the end of the show has been seen.
  GameObject* panel = board->Find("HeroPanel");
  EXPECT_EQ(Text(panel, "TexExp"), "0/300");
  EXPECT_EQ(RunUntil([&] { return Text(panel, "TexExp") == "10/300"; }, 10), 1 + 4);
  EXPECT_GT(RunUntil([&] { return Text(panel, "TexExp") == "200/300"; }, 100), 70);
  EXPECT_NEAR(panel->Find("BarExp/Bar")->transform.localScale.x, 200.f / 300.f, 1e-6);
}

TEST_F(VictoryBoardTest, OneStarShowsOneStarNoItemAndOnlyTheExpCounter) {
  StartBattle(2);
  ASSERT_GE(WinWith(2), 0);  // 2 of 20 hearts
  const Show s = Watch(5, 300);
  EXPECT_EQ(s.starShown.size(), 1u);
  EXPECT_TRUE(Board()->uiShowItemCardScript->lisItemDisplay.empty());
  EXPECT_EQ(Board()->quarnPlus, 0);
  EXPECT_EQ(Board()->runNumberQuarn->numberCurrent, 0);
  EXPECT_EQ(Board()->runNumberExp->numberCurrent, 13);
  EXPECT_EQ(s.finished - s.giftShown.at(1), 0);  // 13 exp, fewer than the 20 steps: shown at once
}

TEST_F(VictoryBoardTest, ItemsOfTheStarsShownGoToTheRow) {
  engine::Random::Seed(3);
  StartBattle(2, 0, 3);  // very hard: the 4-star and the 5-star gift each hold an item or not
  ASSERT_GE(WinWith(20), 0);
  Watch(5, 400);
  const IntityGiftVictory& g = *End()->giftVictory;
  std::vector<IntityObjItem> expected;
  for (const IntityObjItem& item : {g.giftStar4.item1, g.giftStar5.item1})
    if (item.number != 0) expected.push_back(item);
  const auto& shown = Board()->uiShowItemCardScript->lisItemDisplay;
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].index, expected[i].index);
  // Each icon and its count are drawn over the board's backing, by the camera that draws the board.
  engine::GameObject* row = Board()->uiShowItemCardScript->gameObject;
  const auto* backing = row->transform.Parent()->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(backing, nullptr);
  for (engine::GameObject* icon : row->transform.Children()) {
    const auto* sr = icon->GetComponent<engine::SpriteRenderer>();
    if (!sr || !icon->activeSelf()) continue;
    EXPECT_GT(sr->sortingOrder, backing->sortingOrder) << icon->name;
    EXPECT_EQ(icon->layer, row->layer) << icon->name;
  }
}

TEST_F(VictoryBoardTest, HeroPanelAtLevel30HidesTheBarAndAGainOf600StepsBy30) {
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  Watch(5, 400);
  RunFrames(150);  // the victory's own bar has run
  DisplayExpHeroEndGame* panel = End()->displayHeroScript.Get();
  const std::vector<int> table = Data_Hero_Parent(1).GetLisExpToUp();
  panel->DisplayTex(50, 30, table);
  EXPECT_FALSE(panel->traScale->transform.Parent()->activeSelf());
  EXPECT_EQ(panel->texExp->GetTex(), "");

  panel->traScale->transform.Parent()->SetActive(true);
  HeroExpCredit credit;
  credit.expBefore = 0;
  credit.levelBefore = 1;
  credit.lisExpToUp = table;
  credit.gain = 600;
  credit.isCredited = true;
  panel->DisplayCreditedExp(credit);
  EXPECT_EQ(panel->texExp->GetTex(), "30/300");  // the first step runs at once
  // Through level 1 (300) and on to 300 of level 2's 500.
  RunFrames(400);
  EXPECT_EQ(panel->texLevel->GetTex(), "2");
  EXPECT_EQ(panel->texExp->GetTex(), "300/500");
}

TEST_F(VictoryBoardTest, AchievementOfAFiveStarWinByMapAndDifficulty) {
  struct Case {
    int map, difficulty, index;
  };
  for (const Case c : {Case{7, 3, 73}, Case{20, 3, 2}, Case{20, 1, 2}, Case{1, 2, 12}, Case{5, 1, 8}, Case{3, 3, 33},
                       Case{15, 1, 151}, Case{16, 2, 2}}) {
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    EXPECT_EQ(UIVictory::IndexUnlockOfMap(c.map), c.index) << c.map << " at " << c.difficulty;
  }
}

TEST_F(VictoryBoardTest, TheTapBlockerShownAgainDoesNotCoverTheBoardsButtons) {
  StartBattle(2);
  ASSERT_GE(WinWith(20), 0);
  RunFrames(60);  // the board has opened; the registry keeps reporting no enemy
  GameObject* blocker = Control()->objCheckNotClickButtonToEndGame.Get();
  ASSERT_TRUE(blocker->activeSelf());
  // The blocker takes a tap where there is no board button...
  EXPECT_EQ(engine::Physics2D::PickAtPoint(InterfacePoint({40, 40}))->gameObject, blocker);
  // ...but the board's Continue button lies in front of it.
  Tap(Board()->objBoardVictory->Find("BtnContinue"));
  EXPECT_EQ(Scene(), "ChooseMap");
}

}  // namespace
