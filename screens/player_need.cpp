#include "screens/player_need.h"

#include <string>

#include "app/flow/my_debug.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "cannons/data_item.h"
#include "engine/world.h"
#include "screens/sub_shop.h"

namespace {

const char* NeedName(TypePlayerNeed need) {
  switch (need) {
    case TypePlayerNeed::moreExp:
      return "moreExp";
    case TypePlayerNeed::moreQuarn:
      return "moreQuarn";
    case TypePlayerNeed::item:
      return "item";
  }
  return "?";
}

void OpenItemBoard() {
  Data_Item::UnlockBuyIngame = true;
  Sub_BoardBuyitem::OnBoardBuyItem();
}

}  // namespace

void PlayerNeed::PNeed(TypePlayerNeed need) {
  MyDebug::Log(std::string("Player Need More: ") + NeedName(need));
  const bool inBattle = engine::SceneManager::ActiveSceneName() == "PlayGame";
  switch (need) {
    case TypePlayerNeed::moreExp:
      if (!inBattle) Sub_Shop::AppearShopStatic(1);
      break;
    case TypePlayerNeed::moreQuarn:
      if (inBattle)
        Sub_BoardGetQuarnWhenPlay::OnBoardStatic();
      else
        Sub_Shop::AppearShopStatic(0);
      break;
    case TypePlayerNeed::item:
      // With the no-ads flag, or once unlocked in this battle, the board opens at once; without it a
      // rewarded video would unlock it, but no video is ever ready here, so the board opens too.
      if (inBattle) OpenItemBoard();
      break;
  }
}
