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

// The battle's boards are reached by their bound opener's name, so a battle scene without the
// board (or with a board that has no opener yet) simply opens nothing.
template <class T>
void OpenByName(const engine::Ref<T>& instan, const std::string& method) {
  T* board = instan.Get();
  if (!board || !board->HasMethod(method)) {
    MyDebug::Log("No battle board answers " + method);
    return;
  }
  board->CallMethod(method);
}

void OpenItemBoard() {
  Data_Item::UnlockBuyIngame = true;
  OpenByName(Sub_BoardBuyitem::instan, "OnBoardBuyItem");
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
        OpenByName(Sub_BoardGetQuarnWhenPlay::instan, "OnBoard");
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
