// The map screen's modes: the mode panel's slide-in, the mode-choice board's fade and slides, the
// castle-defense return, the stage information panel, the items cover of stages that forbid items
// and the gift map's wait started by Play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/services/time_in_game.h"
#include "battle/end/data_win5star.h"
#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "rewards/gift_play.h"
#include "cannons/data_item.h"
#include "screens/choice_buttons.h"
#include "screens/on_to_play_buttons.h"
#include "screens/item_for_play_hacked.h"
#include "screens/mode_cards.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class MapScreenModes : public EndFixture {
 protected:
  void OpenMapScreen(float seconds = 3) {
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(seconds);
  }
  static engine::GameObject* Path(const std::string& root, const std::string& rest) {
    engine::GameObject* r = Find(root);
    return r ? r->Find(rest) : nullptr;
  }
  static std::string Text(engine::GameObject* o) { return o->GetComponent<TextInObj>()->GetTex(); }
  static int ItemKeys() {
    int used = 0;
    for (int n = 0; n < 6; ++n) used += Int("idItemBtnOnToPlay" + std::to_string(n), -1) != -1;
    return used;
  }
};

TEST_F(MapScreenModes, TheModePanelSlidesInAfterTwoSeconds) {
  OpenMapScreen(1.9f);
  engine::GameObject* button = Find("BtnChooseMode");
  EXPECT_FALSE(button->activeSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(button->activeSelf());
  RunSeconds(1);
  EXPECT_NEAR(button->transform.Position().x, -6.2f, 0.02f);
}

TEST_F(MapScreenModes, TheModeBoardFadesInAndLeavesTheStackOnlyWhenEverythingHasEnded) {
  OpenMapScreen();
  auto* board = Find("ModeBoards")->GetComponent<Board_ChooseMode>();
  auto* cover = Path("ModeBoards", "BoardChooseMode/Cover")->GetComponent<engine::SpriteRenderer>();
  board->OnBoard();
  board->OnBoard();  // already open: ignored
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
  // 5 alpha units per second: a step of 0.1 at opening and at each frame of 0.02 s.
  RunFrames(7);
  EXPECT_LT(cover->color.a, Board_ChooseMode::kCoverAlpha);
  RunFrames(1);
  EXPECT_FLOAT_EQ(cover->color.a, Board_ChooseMode::kCoverAlpha);
  RunSeconds(1);
  engine::GameObject* card = Path("ModeBoards", "BoardChooseMode/CardCastleDefense");
  engine::GameObject* marker = Path("ModeBoards", "BoardChooseMode/PosCardCastleDefense");
  EXPECT_NEAR(card->transform.Position().y, marker->transform.Position().y, 0.02f);
  EXPECT_EQ(Text(card->Find("Header")), Tex::HeaderModeCastleDefese());
  board->OffBoard();
  RunFrames(3);
  // The cover has faded out, the cards are still on their way back.
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardChooseMode);
  RunSeconds(1.5f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_FALSE(Path("ModeBoards", "BoardChooseMode")->activeSelf());
  // It opens again with its cards.
  board->OnBoard();
  RunSeconds(1);
  EXPECT_TRUE(card->activeSelf());
  EXPECT_NEAR(card->transform.Position().y, marker->transform.Position().y, 0.02f);
}

TEST_F(MapScreenModes, BackFromCastleDefenseTheScreenIsCampaignAgain) {
  Sub_ChooseMode::modeIndex = 2;
  OpenMapScreen(0.5f);
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 0);
}

TEST_F(MapScreenModes, TheChosenStageShowsItsMissionsAndGiftTotals) {
  OpenMapScreen();
  Find("ModeBoards")->GetComponent<Board_SpecialMode>()->OnBoard();
  RunFrames(2);
  engine::GameObject* panel = Path("ModeBoards", "BoardProtectShip/StageInformations");
  auto* info = panel->GetComponent<DisplayStageInformations>();
  EXPECT_EQ(Text(panel->Find("StageName")), Tex::Stage() + " 1");
  EXPECT_EQ(Text(panel->Find("MissionName")), Tex::MissionName() + ":");
  Sub_ChooseMode::modeIndex = 1;
  Data_Win5Star::SetUpWinIf5Star(1, 1);
  int exp = 0, quarn = 0;
  for (int k = 1; k <= 5; ++k) {
    exp += Data_Win5Star::intityGiftWin5Star->gift.GiftOfStar(k).expHerro;
    quarn += Data_Win5Star::intityGiftWin5Star->gift.GiftOfStar(k).quarn;
  }
  Sub_ChooseMode::modeIndex = 0;
  info->SetInfo(0);
  EXPECT_GT(exp + quarn, 0);
  EXPECT_EQ(info->totalExp, exp);
  EXPECT_EQ(info->totalQuarn, quarn);
  EXPECT_EQ(Text(panel->Find("GiftExp")), std::to_string(exp));
}

// A stage that forbids items, and castle defense: the items half is covered, the remembered item
// does not fly in and no item key is written; the next campaign board takes items again.
TEST_F(MapScreenModes, ItemsStayOffTheBarWhereTheyAreForbidden) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    engine::Storage::SetString(StateKey("Item2"), "typeChoosed");
    OpenMapScreen();
    Sub_ChooseMode::modeIndex = mode;
    Board_SpecialMode::map = 3;
    ASSERT_TRUE(GameRulers::ItemsForbiddenNow());
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(3, 0);
    RunSeconds(1);
    auto* cover = Find("UISelect")->GetComponent<ItemForPlayHacked>();
    EXPECT_TRUE(cover->IsCovered());
    EXPECT_TRUE(Path("UISelect", "ItemsHacked")->activeSelf());
    EXPECT_FALSE(Path("UISelect", "PanelItem")->activeSelf());
    Tap(Path("UISelect", "Item3"));
    RunSeconds(1);
    EXPECT_EQ(ItemKeys(), 0);
    EXPECT_FALSE(Path("UISelect", "ListItem/Slots/Slot0")->GetComponent<engine::BoxCollider2D>()->enabled());
    Sub_UISelectBeginPlay::OffUISelectStatic();
    RunSeconds(1);
    Sub_ChooseMode::modeIndex = 0;
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    RunSeconds(1);
    EXPECT_FALSE(cover->IsCovered());
    Tap(Path("UISelect", "Item3"));
    RunSeconds(1);
    EXPECT_GE(ItemKeys(), 1);
  }
}

// An item put on a play slot shows its count there in the campaign; in protect-ship and
// castle-defense mode the slot's number stays empty.
TEST_F(MapScreenModes, TheItemSlotShowsNoCountInTheModes) {
  Data_Item::SetNumberItem(3, 7);
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    OpenMapScreen();
    Sub_ChooseMode::modeIndex = mode;
    Board_SpecialMode::map = 1;  // stage 1 lets items on the bar
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    RunSeconds(1);
    auto slotOf3 = []() -> ObjButtonOnToPlayItem* {
      for (int n = 0; n < 6; ++n)
        if (engine::GameObject* o = Path("UISelect", "ListItem/Slots/Slot" + std::to_string(n)))
          if (auto* b = o->GetComponent<ObjButtonOnToPlayItem>(); b && b->indexItem() == 3) return b;
      return nullptr;
    };
    ObjButtonOnToPlayItem* slot = nullptr;
    if (mode != 2) {  // castle defense keeps items off the bar
      Tap(Path("UISelect", "Item3"));
      RunSeconds(1);
      slot = slotOf3();
      ASSERT_NE(slot, nullptr);
    } else {
      slot = Path("UISelect", "ListItem/Slots/Slot0")->GetComponent<ObjButtonOnToPlayItem>();
      slot->SetIndexItem(3);
    }
    slot->DisplayNumberItem();
    EXPECT_EQ(slot->texNumberItem->GetTex(), mode == 0 ? "7" : "");
    Sub_UISelectBeginPlay::OffUISelectStatic();
    RunSeconds(1);
    Sub_ChooseMode::modeIndex = 0;
  }
}

TEST_F(MapScreenModes, TheBattleItemButtonHidesWhereItemsAreForbidden) {
  OpenMapScreen(0.1f);
  for (int mode : {0, 1, 2}) {
    Sub_ChooseMode::modeIndex = mode;
    Board_SpecialMode::map = 3;
    engine::GameObject* o = engine::World::Get().CreateObject("Items");
    o->AddComponent<CheckOffItems>();
    EXPECT_EQ(o->activeSelf(), mode == 0) << mode;
  }
}

// Play on a gift map starts that difficulty's 9-hour wait; the other difficulties stay ready.
TEST_F(MapScreenModes, PlayOnAGiftMapStartsItsWait) {
  OpenMapScreen();
  Data_MapExpStar::SetTypeLevelPlay(1);
  Data_MapExpStar::isPlayMapGift = true;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(2, 0);
  RunSeconds(1);
  Tap(Path("UISelect", "Cannon1"));
  RunSeconds(1);
  ASSERT_TRUE(BtnPlay::instan->IsEnabled());
  Tap(Path("UISelect", "BtnPlay"));
  RunFrames(2);
  const IntityTime left = TimeInGame::GetIntityTimeRemainFromNowStatic(GiftPlay::TimeId(1));
  EXPECT_NEAR(left.date * 86400 + left.hour * 3600 + left.minute * 60 + left.second, 9 * 3600, 5);
  EXPECT_FALSE(GiftPlay::IsReady());
  Data_MapExpStar::SetTypeLevelPlay(2);
  EXPECT_TRUE(GiftPlay::IsReady());
}

}  // namespace

namespace {

// The mode board, the stage board and the covered items in each language (pictures only, written
// with BRAKMOOR_SHOTS=<folder>).
TEST_F(MapScreenModes, ModeScreensInEveryLanguage) {
  const char* dir = std::getenv("BRAKMOOR_SHOTS");
  if (!dir) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  auto shot = [dir](const std::string& name) {
    engine::World::Get().RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(std::string(dir) + "/" + name + ".png"));
  };
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    Sub_ChooseMode::modeIndex = 0;
    OpenMapScreen();
    shot("map_screen" + l);
    auto* choose = Find("ModeBoards")->GetComponent<Board_ChooseMode>();
    choose->OnBoard();
    RunSeconds(1);
    shot("mode_board" + l);
    choose->OffBoard();
    RunSeconds(1.5f);
    Find("ModeBoards")->GetComponent<Board_SpecialMode>()->OnBoard();
    RunFrames(3);
    shot("stage_board" + l);
    Find("ModeBoards")->GetComponent<Board_SpecialMode>()->OffBoard();
    Sub_ChooseMode::modeIndex = 1;
    Board_SpecialMode::map = 3;
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(3, 0);
    RunSeconds(1.5f);
    shot("items_covered" + l);
  }
  engine::Renderer2D::Shutdown();
}

}  // namespace
