// The in-battle hero board and the move button through the headless loop: a tap on the hero opens
// the board, a touch outside or the cannon panel closes it; the repair line, the damage lines, the
// terrain filters and the priorities; the move button's drag walks the hero.
#include "heroes/hero_board.h"

#include <gtest/gtest.h>

#include "cannons/info_cannon_choosed.h"
#include "heroes/hero_move.h"
#include "data/data_money_game.h"
#include "tests/heroes/skill_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class HeroBoardTest : public SkillFixture {
 protected:
  static GameObject* Board() { return Find("BoardHeroChoosed"); }
  static DisplayInfoBoardHeroChoosed* Display() {
    return Find("HeroBoardUI")->GetComponent<DisplayInfoBoardHeroChoosed>();
  }
  static bool Open() { return Board()->activeSelf(); }
  void OpenBoard() {
    TapAt(ScreenOfWorld(HeroPos()));
    RunFrames(30);
  }
  static std::string Text(const engine::Ref<TextInObj>& t) { return t->GetTex(); }
};

TEST_F(HeroBoardTest, ATapOnTheHeroOpensItATouchOutsideOrTheCannonPanelClosesIt) {
  StartWithHero(1);
  ASSERT_FALSE(Open());
  OpenBoard();
  ASSERT_TRUE(Open());
  EXPECT_LT(Vector2::Distance(Vector2(Board()->transform.Position()),
                              Vector2(Find("PosTargetBoardHero")->transform.Position())),
            0.05f);
  // A tap on the board keeps it open.
  Tap(Find("TexLevelHeroBoard"));
  RunFrames(20);
  EXPECT_TRUE(Open());
  // A tap on empty map far from the hero closes it (it slides out, then hides).
  TapMap(HeroPos() + Vector3(5, 3, 0));
  RunFrames(60);
  EXPECT_FALSE(Open());
  // The cannon panel opening closes it too.
  OpenBoard();
  ASSERT_TRUE(Open());
  Cannon_UI_Control_Common::OnOffObjUICommondStatic(true);
  RunFrames(60);
  EXPECT_FALSE(Open());
}

// The hero's bar button stands for the hero: a tap released on it opens the hero board, and the
// hero stays where it is.
TEST_F(HeroBoardTest, ATapOnTheHerosBarButtonOpensTheBoard) {
  StartWithHero(1);
  const Vector3 start = HeroPos();
  GameObject* button = Find("IconHero");
  ASSERT_NE(ChooseHero::instan.Get(), nullptr);
  EXPECT_EQ(ChooseHero::instan->gameObject, button);
  Tap(button);
  RunFrames(30);
  EXPECT_TRUE(Open());
  EXPECT_LT(Vector2::Distance(Vector2(HeroPos()), Vector2(start)), 0.01f);
  // A tap on the empty map closes it again.
  TapMap(start + Vector3(5, 3, 0));
  RunFrames(60);
  EXPECT_FALSE(Open());
  // A drag of the button onto the map walks the hero instead.
  DragButtonTo(button, start + Vector3(2, 1, 0));
  RunFrames(20);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(Data()->isMoving);
}

TEST_F(HeroBoardTest, RepairLineDamagesAndTheArmourColour) {
  StartWithHero(1);
  OpenBoard();
  DisplayInfoBoardHeroChoosed* d = Display();
  EXPECT_EQ(Text(d->texNameHero), "SCARLETT IT");
  EXPECT_EQ(Text(d->texSkill2), "x10 dmg");
  EXPECT_EQ(Text(d->texSkill1), "12000");
  EXPECT_EQ(Text(d->texDamage), "104");
  EXPECT_EQ(Text(d->texHeartHero), "Full Blood ");
  Data()->heart = Data()->GetHeartDefault() - 2000;
  Data_MoneyGame::SetMoney(120);
  RunFrames(1);
  EXPECT_EQ(Text(d->texHeartHero), "Full Blood120$");
  Data_MoneyGame::SetMoney(500);
  RunFrames(1);
  EXPECT_EQ(Text(d->texHeartHero), "Full Blood250$");
  EXPECT_NEAR(d->traRestoreHP->transform.localScale.x, d->scaleRestoreHP * 500 / 2500, 1e-4);
  // The repair from the board: paid, healed, the line back to a space.
  Tap(d->texHeartHero->gameObject);
  RunFrames(1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 250);
  EXPECT_EQ(Text(d->texHeartHero), "Full Blood ");
  // The armour multiplies the damage: shown in the other colour while it lasts.
  Hero()->AttackSkill2(HeroPos());
  RunFrames(1);
  EXPECT_EQ(Text(d->texDamage), "1040");
  EXPECT_EQ(d->texDamage->GetComponent<engine::TextRenderer>()->color.r, d->colorDamageX.r);
}

TEST_F(HeroBoardTest, FiltersAndPrioritiesChangeTheHeroAndClearItsTarget) {
  StartWithHero(1);
  OpenBoard();
  DisplayInfoBoardHeroChoosed* d = Display();
  SkillDummy* dummy = DummyAt(HeroPos() + Vector3(1, 0, 0));
  RunUntil([] { return static_cast<bool>(Data()->objTargetToAttack); }, 100);
  ASSERT_EQ(Data()->objTargetToAttack.Get(), dummy->gameObject);
  // The land filter's "on" picture turns it off.
  ASSERT_TRUE(d->objBtnLand[1]->activeSelf());
  Tap(d->objBtnLand[1].Get());
  EXPECT_FALSE(Data()->typeTerrain.isLand);
  EXPECT_TRUE(Data()->typeTerrain.isSea);
  RunFrames(1);
  EXPECT_TRUE(d->objBtnLand[0]->activeSelf());
  EXPECT_FALSE(d->objBtnLand[1]->activeSelf());
  Tap(d->objBtnLand[0].Get());
  EXPECT_TRUE(Data()->typeTerrain.isLand);
  // Priorities: the chosen one is highlighted.
  Tap(d->arrTexTypeTarget[4]->gameObject);  // weakest
  EXPECT_EQ(Data()->typeFindTarget, TypeTargetFind::targetWeakest);
  RunFrames(1);
  auto red = [&](int i) {
    return d->arrTexTypeTarget[static_cast<size_t>(i)]->GetComponent<engine::TextRenderer>()->color.r;
  };
  EXPECT_EQ(red(4), d->colorTexBtnChoosed.r);
  EXPECT_EQ(red(2), d->colorTexNormal.r);
  Tap(d->arrTexTypeTarget[0]->gameObject);
  EXPECT_EQ(Data()->typeFindTarget, TypeTargetFind::targetEnemyNeartExitMost);
}

TEST_F(HeroBoardTest, TheMoveButtonSendsTheHeroWhereItIsReleased) {
  StartWithHero(2);
  GameObject* move = Find("IconHero");
  const Vector3 start = HeroPos();
  // Released within 0.5 of the hero: the drag never went live; the hero stays.
  DragButtonTo(move, start + Vector3(0.3f, 0, 0));
  RunFrames(20);
  EXPECT_LT(Vector2::Distance(Vector2(HeroPos()), Vector2(start)), 0.01f);
  const Vector3 goal = start + Vector3(2, 1, 0);
  engine::Input::QueuePointerDown(ScreenOf(move));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(goal));
  RunFrames(3);
  GameObject* marker = Find("HeroCheckPosMouse");
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_NEAR(marker->Find("Line")->transform.localScale.y, Vector2::Distance(Vector2(goal), Vector2(start)), 0.05f);
  engine::Input::QueuePointerUp(ScreenOfWorld(goal));
  RunFrames(2);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(Data()->isMoving);
  RunUntil([] { return !Data()->isMoving; }, 400);
  EXPECT_LT(Vector2::Distance(Vector2(HeroPos()), Vector2(goal)), 0.05f);
}

}  // namespace
