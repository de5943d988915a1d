// The hero board and its skill panel on the map screen, by taps: buying, putting in use, levelling,
// upgrade tracks and their caps, the values shown against the battle's, and the panel's entry.
#include <gtest/gtest.h>

#include <string>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "devtools/dev_switches.h"
#include "engine/storage.h"
#include "heroes/data_hero.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_show_info_detail_skill.h"
#include "tests/screens/map_boards_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class HeroBoard : public MapBoardsFixture {
 protected:
  void OpenBoard() {
    OpenMapScreen();
    TapNamed("MenuChooseMap/BtnHero", 40);
    ASSERT_EQ(Top(), TypePobup::Herro);
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o ? o->GetComponent<TextInObj>()->GetTex() : "?";
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
  static std::string Whole(float v) { return std::to_string(static_cast<long long>(v)); }
};

TEST_F(HeroBoard, HeroTwoIsBoughtWithExactlyItsPriceAndPutInUseByASecondTap) {
  const int price = Data_Hero2().GetMoneyToBuy();
  Data_MoneyGame::SetQuarn(price);
  OpenBoard();
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 1);  // the board opens on the hero in use
  EXPECT_TRUE(Shown("PanelHeroList/Hero2/StateBuy"));
  int refreshes = 0;
  Sub_BoardHero::SetActionWhenChooseNewHeroUse([&refreshes] { ++refreshes; });
  TapNamed("PanelHeroList/Hero2");
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 2);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::buy);
  EXPECT_TRUE(Shown("PanelHeroInfo/Lock/BtnBuyHero"));
  EXPECT_EQ(Text("PanelHeroInfo/Lock/BtnBuyHero/Price"), std::to_string(price));
  // The first tap asks for confirmation, the second buys.
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero");
  EXPECT_TRUE(Shown("PanelHeroInfo/Lock/BtnBuyHero/Confirm"));
  EXPECT_FALSE(Data_Hero2().GetIsBuyThisHero());
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero");
  EXPECT_TRUE(Data_Hero2().GetIsBuyThisHero());
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 0);
  EXPECT_FALSE(Shown("PanelHeroList/Hero2/StateBuy"));
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::selectToUse);
  EXPECT_TRUE(Shown("PanelHeroInfo/Unlock/BtnSelect"));
  // A second tap on the owned hero puts it in use; the in-use frame moves and the list runs.
  const int before = refreshes;
  TapNamed("PanelHeroList/Hero2");
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 2);
  EXPECT_GT(refreshes, before);
  EXPECT_EQ(FindPath("FrameUsing")->transform.Parent(), FindPath("PanelHeroList/Hero2"));
  EXPECT_TRUE(Shown("PanelHeroInfo/Unlock/Selected"));

  // Hero 3 cannot be bought with nothing: the refusal opens the shop's Quarn tab over the board.
  TapNamed("PanelHeroList/Hero3");
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero");
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero", 40);
  EXPECT_FALSE(Data_Hero3().GetIsBuyThisHero());
  EXPECT_EQ(Top(), TypePobup::Shop);
  EXPECT_TRUE(Shown("BoardShop/TabBoard0"));
}

TEST_F(HeroBoard, LevellingTakesExactlyTheExpNeededAndOneLessOpensTheExpTab) {
  const int need = Data_Hero1().GetIntityHero(-1).expToUp;
  Data_MapExpStar::SetExp(need - 1);
  OpenBoard();
  EXPECT_EQ(Text("PanelHeroInfo/Unlock/Bar/Exp"), "0/" + std::to_string(need));
  TapNamed("PanelHeroInfo/Unlock/BtnUpLevel", 40);
  EXPECT_EQ(Data_Hero1().GetLevelHero(), 1);
  EXPECT_EQ(Data_MapExpStar::GetExp(), need - 1);
  EXPECT_EQ(Top(), TypePobup::Shop);
  EXPECT_TRUE(Shown("BoardShop/TabBoard1"));
  BackKey(60);
  ASSERT_EQ(Top(), TypePobup::Herro);
  Data_MapExpStar::SetExp(need);
  TapNamed("PanelHeroInfo/Unlock/BtnUpLevel", 60);
  EXPECT_EQ(Data_Hero1().GetLevelHero(), 2);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(Data_Hero1().GetNumberToUpDate(), 2);
  EXPECT_EQ(Text("PanelHeroInfo/Unlock/Level"), "2");
  EXPECT_EQ(Text("PanelHeroInfo/Points"), "2");
}

TEST_F(HeroBoard, AtLevelThirtyTheBarShowsMaxAndTheButtonOnlyRefuses) {
  Data_Hero1().SetLevelHero(30);
  Data_MapExpStar::SetExp(999999);
  OpenBoard();
  EXPECT_EQ(Text("PanelHeroInfo/Unlock/Level"), Tex::LevelMax());
  EXPECT_EQ(Text("PanelHeroInfo/Unlock/Bar/Exp"), "");
  TapNamed("PanelHeroInfo/Unlock/BtnUpLevel", 30);
  EXPECT_EQ(Data_Hero1().GetLevelHero(), 30);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 999999);
  EXPECT_EQ(Top(), TypePobup::Herro);
}

TEST_F(HeroBoard, TracksSpendPointsUpToTheirCapAndTheResetIsFree) {
  Data_Hero1().SetLevelHero(12);
  Data_Hero1().ResetNumberToUpDate();  // 12 points
  OpenBoard();
  // Hero 1's second skill is the armour's factor, shown as the battle uses it (7 x 1.5 -> 10).
  EXPECT_EQ(Text("PanelHeroInfo/Track2/Value"), Tex::Damage() + ": x10 dmg");
  for (int i = 0; i < 11; ++i) TapNamed("PanelHeroInfo/Track0/BtnUp", 2);
  EXPECT_EQ(Data_Hero1().GetLevelDamageHero(), 10);
  EXPECT_EQ(Data_Hero1().GetNumberToUpDate(), 2);
  EXPECT_EQ(Text("PanelHeroInfo/Track0/Value"),
            Tex::Damage() + ": " + Whole(HeroBattleValue(Data_Hero1().GetDamageHero(), 0.8f)));
  EXPECT_EQ(FindPath("PanelHeroInfo/Track0/Steps/Step9")->GetComponent<engine::SpriteRenderer>()->sprite, "UI/StepOn");
  TapNamed("PanelHeroInfo/Track2/BtnUp", 2);
  TapNamed("PanelHeroInfo/Track2/BtnUp", 2);
  TapNamed("PanelHeroInfo/Track1/BtnUp", 2);  // no point left
  EXPECT_EQ(Data_Hero1().GetLevelDamageSkill2(), 2);
  EXPECT_EQ(Data_Hero1().GetLevelDamageSkill1(), 0);
  EXPECT_EQ(Text("PanelHeroInfo/Track2/Value"),
            Tex::Damage() + ": x" + Whole(HeroBattleValue(Data_Hero1().GetDamageSkill2(), 1.5f)) + " dmg");
  TapNamed("PanelHeroInfo/BtnReset");
  EXPECT_EQ(Data_Hero1().GetNumberToUpDate(), 12);
  EXPECT_EQ(Data_Hero1().GetLevelDamageHero(), 0);
  EXPECT_EQ(Text("PanelHeroInfo/Points"), "12");
}

// What the board changed is what the next battle fights with.
TEST_F(HeroBoard, TheBattleUsesTheBoughtHeroAndTheNewValues) {
  Data_MoneyGame::SetQuarn(Data_Hero2().GetMoneyToBuy());
  Data_MapExpStar::SetExp(Data_Hero2().GetIntityHero(-1).expToUp);
  OpenBoard();
  TapNamed("PanelHeroList/Hero2");
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero");
  TapNamed("PanelHeroInfo/Lock/BtnBuyHero");
  TapNamed("PanelHeroInfo/Unlock/BtnSelect");
  TapNamed("PanelHeroInfo/Unlock/BtnUpLevel", 60);
  TapNamed("PanelHeroInfo/Track0/BtnUp");
  TapNamed("PanelHeroInfo/Track1/BtnUp");
  ASSERT_EQ(Data_Hero2().GetLevelHero(), 2);
  const std::string shownNormal = Text("PanelHeroInfo/Track0/Value");
  const std::string shownSkill1 = Text("PanelHeroInfo/Track1/Value");
  BackKey(60);
  StartBattle(1);
  RunSeconds(1);
  Sub_Hero* hero = Sub_Hero::instan.Get();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->dataHero.Get(), nullptr);
  EXPECT_EQ(hero->dataHero->indexHerro, 2);
  EXPECT_EQ(Tex::Damage() + ": " + Whole(hero->GetDamage(TypeGetDamage::damageHero)), shownNormal);
  EXPECT_EQ(Tex::Damage() + ": " + Whole(hero->GetDamage(TypeGetDamage::damageSkill1)), shownSkill1);
  EXPECT_EQ(hero->dataHero->GetDamage(), HeroBattleValue(Data_Hero2().GetIntityHero(-1).damageNormal, 0.8f));
}

TEST_F(HeroBoard, TheSkillPanelShowsTheBattleValuesAndKeepsOneEntry) {
  OpenBoard();
  TapNamed("PanelHeroInfo/Track1/BtnInfo", 30);
  EXPECT_EQ(Top(), TypePobup::BoardInfoSkillHero);
  const IntityHero h1 = Data_Hero1().GetIntityHero(-1);
  EXPECT_EQ(Text("BoardInfoSkill/Damage"),
            Tex::Damage() + ": " + Whole(HeroBattleValue(h1.skill1.damageSkill, Test_Brakmoor::rateDamageSkill)));
  EXPECT_EQ(Text("BoardInfoSkill/Name"), Tex::lisInforSkillHero()[0][1][0]);
  EXPECT_EQ(Text("BoardInfoSkill/TimeLoad"), Tex::TimeLoad() + ": " + Whole(h1.skill1.timeLoadSkill) + "s");
  // Another entry while the panel shows: it closes and reopens, one entry on the stack.
  TapNamed("PanelHeroInfo/Track0/BtnInfo", 60);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 2u);
  EXPECT_EQ(Top(), TypePobup::BoardInfoSkillHero);
  EXPECT_EQ(Text("BoardInfoSkill/TimeLoad"), "");
  EXPECT_EQ(Text("BoardInfoSkill/Damage"), Tex::Damage() + ": " + Whole(HeroBattleValue(h1.damageNormal, 0.8f)));
  EXPECT_EQ(Sub_ShowInfoDetailSkill::DamageShown(0), 104);  // 130 x 0.8
}

// The panel rounds the way the battle does: halves go to the even number (hero 1's armour factor
// 7 x 1.5 = 10.5 shows 10, not the 10 a cut toward zero would also give; 11 x 1.5 = 16.5 -> 16).
TEST_F(HeroBoard, ThePanelsDamageIsTheBattlesRoundedValue) {
  for (int level : {0, 1, 2, 3}) {
    SCOPED_TRACE(level);
    Data_Hero1().ResetLevelDamageSkill2();
    for (int i = 0; i < level; ++i) Data_Hero1().UplevelDamageSkill2();
    EXPECT_EQ(static_cast<float>(Sub_ShowInfoDetailSkill::DamageShown(2)),
              HeroBattleValue(Data_Hero1().GetDamageSkill2(), Test_Brakmoor::rateDamageSkill));
  }
}

}  // namespace
