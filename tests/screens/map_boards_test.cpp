// The map screen's shop, settings and avatar boards and the shortage router, driven by taps in the
// built scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "app/ui/event_button.h"
#include "app/ui/slider.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "screens/lis_icon_hero.h"
#include "screens/player_need.h"
#include "screens/sub_setting.h"
#include "screens/sub_shop.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/rewards/link_recorder.h"
#include "tests/screens/map_boards_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class MapBoards : public MapBoardsFixture {
 protected:
  static bool Shown(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
  static engine::Color TabColour(int tab) {
    return FindPath("BoardShop/Tab" + std::to_string(tab))->GetComponent<engine::SpriteRenderer>()->color;
  }
};

TEST_F(MapBoards, TheShopOpensOnATabAndItsRowsSellOnlyAboveThePrice) {
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnShop", 40);
  EXPECT_EQ(Top(), TypePobup::Shop);
  EXPECT_TRUE(Shown("BoardShop/TabBoard0"));
  TapNamed("BoardShop/Tab1");
  EXPECT_TRUE(Shown("BoardShop/TabBoard1"));
  EXPECT_FALSE(Shown("BoardShop/TabBoard0"));
  EXPECT_FALSE(Shown("BoardShop/TabBoard2"));
  EXPECT_EQ(FindPath("BoardShop/Tab1")->GetComponent<engine::SpriteRenderer>()->sprite, "UI/TabChoosed");
  EXPECT_EQ(TabColour(1).r, 1.f);
  EXPECT_LT(TabColour(0).r, 1.f);
  EXPECT_LT(TabColour(2).r, 1.f);

  // Exp row 0: 100 exp for 150 Quarn. An equal balance blinks the Quarn tab and spends nothing.
  Data_MoneyGame::SetQuarn(150);
  TapNamed("BoardShop/TabBoard1/Row0/BtnBuy", 2);
  EXPECT_TRUE(Shown("BoardShop/EfxTabQuarn"));
  RunSeconds(1.5f);
  EXPECT_FALSE(Shown("BoardShop/EfxTabQuarn"));  // five blinks, ending hidden
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 150);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 0);
  Data_MoneyGame::SetQuarn(151);
  TapNamed("BoardShop/TabBoard1/Row0/BtnBuy");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 100);

  // Item 2 is priced 500: 500 is not enough, 501 buys one and leaves 1.
  TapNamed("BoardShop/Tab2");
  ASSERT_EQ(ShopNeed::PriceItem(2), 500);
  const int owned = Data_Item::GetNumberItem(2);
  Data_MoneyGame::SetQuarn(500);
  TapNamed("BoardShop/TabBoard2/Row2/BtnBuy");
  EXPECT_EQ(Data_Item::GetNumberItem(2), owned);
  Data_MoneyGame::SetQuarn(501);
  TapNamed("BoardShop/TabBoard2/Row2/BtnBuy");
  EXPECT_EQ(Data_Item::GetNumberItem(2), owned + 1);
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1);

  // A pack grants its Quarn (no store exists: nothing is paid); the last one also switches ads off.
  TapNamed("BoardShop/Tab0");
  TapNamed("BoardShop/TabBoard0/Row2/BtnBuy");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 5001);
  EXPECT_EQ(engine::Storage::GetInt("ShowAdsBrakmoor", 0), 1);
}

TEST_F(MapBoards, TheShopOverThePreBattleBoardBringsItBackAndOverTheMapDoesNot) {
  OpenMapScreen();
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
  RunSeconds(1);
  ASSERT_TRUE(Shown("UISelect"));
  PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);  // as the board's unlock refusal does
  RunSeconds(1);
  EXPECT_EQ(Top(), TypePobup::Shop);
  EXPECT_TRUE(Shown("BoardShop/TabBoard0"));
  EXPECT_FALSE(Shown("UISelect"));
  BackKey(60);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  EXPECT_TRUE(Shown("UISelect"));
  EXPECT_FALSE(Shown("BoardShop"));

  TapNamed("UISelect/BtnOffUISelect", 60);
  ASSERT_EQ(Top(), TypePobup::None);
  PlayerNeed::PNeed(TypePlayerNeed::moreExp);
  RunSeconds(1);
  EXPECT_TRUE(Shown("BoardShop/TabBoard1"));
  TapNamed("BoardShop/BtnCloseShop", 60);
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_FALSE(Shown("UISelect"));
  // An item shortage outside the battle does nothing.
  PlayerNeed::PNeed(TypePlayerNeed::item);
  RunFrames(5);
  EXPECT_EQ(Top(), TypePobup::None);
}

TEST_F(MapBoards, InTheBattleTheShortagesOpenTheBattleBoardsAndExpIsIgnored) {
  StartBattle(1);
  RunSeconds(1);
  ASSERT_EQ(Scene(), "PlayGame");
  const size_t before = ControlClickPobup::lisPobDisplaying.size();
  PlayerNeed::PNeed(TypePlayerNeed::moreExp);
  RunFrames(5);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), before);
  EXPECT_FALSE(Data_Item::UnlockBuyIngame);
  // No advertising service: the shortage opens the item board at once, and the unlock holds.
  PlayerNeed::PNeed(TypePlayerNeed::item);
  RunFrames(5);
  EXPECT_TRUE(Data_Item::UnlockBuyIngame);
  EXPECT_EQ(Top(), TypePobup::BoardBuyItemOnPlay);
  BackKey(60);
  // A Quarn shortage opens the battle's Quarn board, not the shop.
  PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
  RunFrames(5);
  EXPECT_EQ(Top(), TypePobup::GetQuarnWhenPlay);
  EXPECT_EQ(Sub_Shop::instan.Get(), nullptr);
}

// Each board of the map screen closes by its own button and by the back key.
TEST_F(MapBoards, EveryBoardClosesByItsButtonAndByTheBackKey) {
  struct Case {
    std::string open, close, board;
    TypePobup kind;
  };
  const std::vector<Case> cases = {
      {"MenuChooseMap/BtnShop", "BoardShop/BtnCloseShop", "BoardShop", TypePobup::Shop},
      {"MenuChooseMap/BtnHero", "PanelHeroInfo/BtnCloseHero", "BoardHero", TypePobup::Herro},
      {"MenuChooseMap/BtnSetting", "BoardSetting/BtnCloseSetting", "BoardSetting", TypePobup::BoardSetting},
  };
  OpenMapScreen();
  for (const Case& c : cases) {
    for (bool byKey : {false, true}) {
      SCOPED_TRACE(c.board + (byKey ? " by the key" : " by its button"));
      TapNamed(c.open, 40);
      ASSERT_EQ(Top(), c.kind);
      EXPECT_TRUE(Shown(c.board));
      if (byKey)
        BackKey(60);
      else
        TapNamed(c.close, 60);
      EXPECT_EQ(Top(), TypePobup::None);
      EXPECT_FALSE(Shown(c.board));
    }
  }
  // The avatar chooser over the settings board, and the skill panel over the hero board: each
  // closes first, leaving the board under it.
  TapNamed("MenuChooseMap/BtnSetting", 40);
  TapNamed("BoardSetting/BtnAvatar", 40);
  EXPECT_EQ(Top(), TypePobup::BoardIconHero);
  TapNamed("BoardIconHero/BtnCloseIcon", 60);
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_FALSE(Shown("BoardIconHero"));
  TapNamed("BoardSetting/BtnAvatar", 40);
  BackKey(60);
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_FALSE(Shown("BoardIconHero"));
  BackKey(60);
  TapNamed("MenuChooseMap/BtnHero", 40);
  TapNamed("PanelHeroInfo/Track1/BtnInfo", 40);
  EXPECT_EQ(Top(), TypePobup::BoardInfoSkillHero);
  TapNamed("BoardInfoSkill/BtnCloseInfoSkill", 40);
  EXPECT_EQ(Top(), TypePobup::Herro);
  EXPECT_FALSE(Shown("BoardInfoSkill"));
  TapNamed("PanelHeroInfo/Track1/BtnInfo", 40);
  BackKey(40);
  EXPECT_EQ(Top(), TypePobup::Herro);
  EXPECT_FALSE(Shown("BoardInfoSkill"));
  BackKey(60);
  EXPECT_EQ(Top(), TypePobup::None);
}

TEST_F(MapBoards, TheSettingsShowTheStoredVolumesAndASliderStoresAtOnce) {
  SoundInGame::DataSound::SaveVolumeSingle(0.25f);
  SoundInGame::DataSound::SaveVolumeTrack(0.75f);
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnSetting", 40);
  auto* sound = FindPath("BoardSetting/SliderSound")->GetComponent<Slider>();
  auto* music = FindPath("BoardSetting/SliderMusic")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(sound->value(), 0.25f);
  EXPECT_FLOAT_EQ(music->value(), 0.75f);
  sound->SetValue(0.5f);
  // The language entry opens the language board over the settings.
  TapNamed("BoardSetting/BtnLanguage", 30);
  EXPECT_EQ(Top(), TypePobup::Language);
  TapNamed("BoardLanguage/BtnCloseLanguage", 40);
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("SaveVolumSingle", 1), 0.5f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 0.5f);
  // A second close while sliding out is ignored: one entry removed, nothing else.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  Sub_Setting::instan->OffMoveSetting();
  Sub_Setting::instan->OffMoveSetting();
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 2u);
}

// The fan page and mail entries carry their captions and links; like every social button they
// are hidden when the scene loads, and the other entries keep their places.
TEST_F(MapBoards, TheSettingsCarryTheFanPageAndMailEntries) {
  LinkRecorder links;
  engine::Settings::Set("links.page", "https://social.example/brakmoor");
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnSetting", 40);
  for (const char* name : {"BtnBackup", "BtnAvatar", "BtnLanguage", "BtnMoreGame"})
    EXPECT_TRUE(FindPath(std::string("BoardSetting/") + name)->activeSelf()) << name;
  struct Case {
    const char* button;
    std::string label;
    const char* action;
  };
  for (const Case& c : {Case{"BtnFanpage", Tex::Fanpage(), "FeedBackPageBrakmoor"},
                        Case{"BtnMail", Tex::Mail(), "FeedBackMail"}}) {
    engine::GameObject* b = FindPath(std::string("BoardSetting/SocialLinks/") + c.button);
    ASSERT_NE(b, nullptr) << c.button;
    EXPECT_FALSE(b->activeSelf()) << c.button;
    EXPECT_EQ(b->Find("Label")->GetComponent<TextInObj>()->GetTex(), c.label);
    const auto& actions = b->GetComponent<Event_Button>()->myEvent;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].methodName, c.action);
  }
  const auto& page = FindPath("BoardSetting/SocialLinks/BtnFanpage")->GetComponent<Event_Button>()->myEvent[0];
  page.Invoke();
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://social.example/brakmoor"});
}

TEST_F(MapBoards, TheAvatarIsDrawnOnceAndKeptUntilTheNextChoice) {
  OpenMapScreen();
  LisIconHero* chooser = LisIconHero::instan.Get();
  ASSERT_NE(chooser, nullptr);
  ASSERT_EQ(chooser->lisSpr.size(), 6u);
  const int first = chooser->GetIndexIcon();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(chooser->GetIndexIcon(), first);
  EXPECT_EQ(chooser->GetIcon(), chooser->lisSpr[static_cast<size_t>(first)]);
  TapNamed("MenuChooseMap/BtnSetting", 40);
  TapNamed("BoardSetting/BtnAvatar", 40);
  TapNamed("BoardIconHero/Icons/Icon5");
  EXPECT_EQ(chooser->GetIndexIcon(), 4);
  EXPECT_EQ(chooser->GetIcon(), "Hero/Hero5");
  Restart();
  EXPECT_EQ(engine::Storage::GetInt("IndexIcon", -1), 4);
}

}  // namespace
