// The pre-battle board's panels as the player sees them: the cannon panel's terrain marks, the
// waiting and paid effects of the action button, the badge 0.5 s and the pips 1.2 s after an
// upgrade, and the flying copy of a bought item.
#include "screens/board_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class BoardPanels : public EndFixture {
 protected:
  void OpenBoard() {
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(2.5f);
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0);
    RunSeconds(1);
  }
  static engine::GameObject* Board(const std::string& path) { return Find("UISelect")->Find(path); }
  void TapBoard(const std::string& path) {
    Tap(Board(path));
    RunFrames(2);
  }
  static std::string Sprite(const std::string& path) {
    return Board(path)->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  static int FullPips() {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += Sprite("PanelCannon/Pip" + std::to_string(i)) == "UI/PipFull";
    return n;
  }
};

TEST_F(BoardPanels, TheTerrainMarksShowWhatTheKindHits) {
  OpenBoard();
  TapBoard("Cannon1");
  // The machine gun always marks the air, and shows its fourth mark.
  EXPECT_EQ(Sprite("PanelCannon/Terrain1"), "UI/TerrainAir");
  EXPECT_TRUE(Board("PanelCannon/Terrain3")->activeSelf());
  EXPECT_EQ(Sprite("PanelCannon/Logo"), "UI/LogoCannon1");
  TapBoard("Cannon2");
  EXPECT_FALSE(Board("PanelCannon/Terrain3")->activeSelf());
  EXPECT_EQ(Sprite("PanelCannon/Logo"), "UI/LogoCannon2");
  // A locked kind's panel has the locked face.
  EXPECT_EQ(Find("UISelect")->Find("PanelCannon")->GetComponent<engine::SpriteRenderer>()->sprite,
            "UI/PanelInfoLocked");
  EXPECT_NE(Board("PanelCannon/HellFire")->GetComponent<TextInObj>()->GetTex().find(Tex::HellFire() + ": x"),
            std::string::npos);
}

// Until the player picks a cannon the panel has no kind to show: no picture, marks, pips or
// action button (a green button without a word on it). The first pick brings them, the button
// labelled with what it does, in every language; a cannon slotted on an earlier visit is shown
// as the board opens.
TEST_F(BoardPanels, ThePanelShowsAKindAndItsActionOnlyOnceACannonIsPicked) {
  const char* const looks[] = {"PanelCannon/Picture", "PanelCannon/Logo", "PanelCannon/Terrain0", "PanelCannon/Pip0",
                               "PanelCannon/BtnUpCannon"};
  const auto labelled = [] {
    const std::string label = Board("PanelCannon/BtnUpCannon/Text")->GetComponent<engine::TextRenderer>()->text;
    const int price = Sub_DataCannon::GetDataCannon(1)->GetIntityCannon(0).moneyUpSave;
    EXPECT_EQ(label, Tex::Up() + " " + std::to_string(price));
    EXPECT_FALSE(Tex::Up().empty());
  };
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    Tex::SetLanguage(language);
    engine::Storage::SetString("TypeStateOnBoardCannon1", "typeToChoose");
    OpenBoard();
    for (const char* path : looks) EXPECT_FALSE(Board(path)->ActiveInHierarchy()) << path;
    TapBoard("Cannon1");
    for (const char* path : looks) EXPECT_TRUE(Board(path)->ActiveInHierarchy()) << path;
    labelled();
  }
  OpenBoard();
  for (const char* path : looks) EXPECT_TRUE(Board(path)->ActiveInHierarchy()) << path;
  labelled();
}

TEST_F(BoardPanels, AnUnlockWaitsThenPaysWithItsEffects) {
  Data_MoneyGame::SetQuarn(100000);
  OpenBoard();
  TapBoard("Cannon2");
  TapBoard("PanelCannon/BtnUpCannon");
  EXPECT_TRUE(Board("PanelCannon/EfxUnlock")->activeSelf());
  EXPECT_FALSE(Board("PanelCannon/EfxUp")->activeSelf());
  TapBoard("PanelCannon/BtnUpCannon");
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(2), 0);
  EXPECT_FALSE(Board("PanelCannon/EfxUnlock")->activeSelf());
  EXPECT_TRUE(Board("PanelCannon/EfxUnlockDone")->activeSelf());
  RunSeconds(1);
  EXPECT_FALSE(Board("PanelCannon/EfxUnlockDone")->activeSelf());
}

TEST_F(BoardPanels, AnUpgradeToTheTopShowsItsBadgeThenItsPips) {
  Data_MoneyGame::SetQuarn(1000000);
  Sub_DataCannon::SetLevelCannon(1, 3);
  OpenBoard();
  TapBoard("Cannon1");
  EXPECT_EQ(FullPips(), 4);
  TapBoard("PanelCannon/BtnUpCannon");
  EXPECT_TRUE(Board("PanelCannon/EfxUp")->activeSelf());
  TapBoard("PanelCannon/BtnUpCannon");
  ASSERT_EQ(Sub_DataCannon::GetLevelCannon(1), 4);
  EXPECT_EQ(FullPips(), 4);  // the panel's pips wait
  EXPECT_FALSE(Board("PanelCannon/Armorial4")->activeSelf());
  RunSeconds(0.6f);
  EXPECT_TRUE(Board("PanelCannon/Armorial4")->activeSelf());
  EXPECT_EQ(FullPips(), 4);
  RunSeconds(0.7f);
  EXPECT_EQ(FullPips(), 5);
  EXPECT_EQ(Board("PanelCannon/BtnUpCannon/Text")->GetComponent<TextInObj>()->GetTex(), Tex::LevelMax());
  EXPECT_FALSE(Board("PanelCannon/BtnUpCannon")->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(BoardPanels, ABoughtItemFliesToItsMarkAndTurnsOff) {
  Data_MoneyGame::SetQuarn(1000000);
  OpenBoard();
  for (int owned : {0, 12}) {
    SCOPED_TRACE(owned);
    Data_Item::SetNumberItem(3, owned);
    TapBoard("Item3");
    TapBoard("PanelItem/BtnBuyItem");
    TapBoard("PanelItem/BtnBuyItem");
    EXPECT_EQ(Data_Item::GetNumberItem(3), owned + 1);
    engine::GameObject* copy = nullptr;
    for (int i = 0; i < 3 && !copy; ++i)
      if (Board("PanelItem/FlyItem" + std::to_string(i))->activeSelf())
        copy = Board("PanelItem/FlyItem" + std::to_string(i));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite, "Item/Item3");
    // Not slotted, or more than ten owned: the mark on the item's own choice button.
    const engine::Vector3 mark = Board("EfxItemButton")->transform.Position();
    const engine::Vector3 button = Board("Item3")->transform.Position();
    EXPECT_NEAR(mark.x, button.x, 0.01f);
    ASSERT_GE(RunUntil([copy] { return !copy->activeSelf(); }, 200), 0);
    EXPECT_NEAR(copy->transform.Position().x, mark.x, 0.06f);
  }
}

}  // namespace
