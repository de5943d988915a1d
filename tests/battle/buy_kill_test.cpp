// An item bought on the battle's item board reaches the save whole: a process killed at any moment
// of the paying tap keeps the Quarn and the item together.
#include <gtest/gtest.h>

#include <string>

#include "app/flow/loading_door.h"
#include "battle/ui/sub_board_buyitem.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/kill_check.h"

namespace {

class BuyKill : public EndFixture {};

TEST_F(BuyKill, AnItemBoughtInTheBattle) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  engine::Storage::SetInt("BtnIsPlayGame", 1);
  engine::Storage::SetInt("idItemBtnOnToPlay0", 1);
  for (int n = 1; n < 6; ++n) engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n), -1);
  Data_MapExpStar::SetMapMax(2);
  Data_Item::SetNumberItem(1, 2);
  StartBattle(2);
  DoorLoading::isOpenFinish = true;
  RunFrames(2);
  Data_MoneyGame::SetQuarn(1000000);
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(30);
  DisplayInForItem* card = UIBoardBuyItem::instan->lisDisplayInfoItemScript[0].Get();
  ASSERT_TRUE(card->gameObject->ActiveInHierarchy());
  engine::GameObject* buy = card->btnBuyItemScript->gameObject;
  Tap(buy);  // the first tap only arms the button; each later one pays

  const KillReport r = KillDuringAction(
      StoragePath(),
      [this, buy] {
        // The battle's own count (not saved) stays below the board's limit, so every tap pays.
        Data_Item::AddIngameItemNumber(1, -Data_Item::ItemNumberLimited);
        Tap(buy);
      },
      150, 51);
  EXPECT_EQ(KillFailures(r), "");
  EXPECT_EQ(r.kills, 150);
}

}  // namespace
