#include "app/flow/back_key.h"

#include "app/flow/loading_door.h"
#include "app/flow/title_scene.h"
#include "battle/end/end_boards.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_save_scene.h"
#include "data/sub_board_backup.h"
#include "engine/input.h"
#include "engine/world.h"
#include "rewards/rate_auto_popup.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_board_gift_play.h"
#include "rewards/sub_board_gift_star.h"
#include "rewards/sub_board_vip.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_daily_play.h"
#include "rewards/sub_gift_first_inapp.h"
#include "rewards/sub_quest.h"
#include "rewards/sub_rank.h"
#include "rewards/sub_watch_video.h"
#include "screens/lis_icon_hero.h"
#include "screens/sub_board_exit_game.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_setting.h"
#include "screens/sub_shop.h"
#include "screens/sub_show_info_detail_skill.h"
#include "screens/sub_ui_select_begin_play.h"
#include "screens/tutorial_choose_map.h"

engine::Ref<BackAndroid> BackAndroid::instan;

namespace {

constexpr int kStepsBetweenPresses = 10;

// Calls `op` on the registered board of class T, when there is one.
template <class T, class Op>
void OnBoard(const engine::Ref<T>& instan, Op op) {
  if (T* board = instan.Get()) op(*board);
}

}  // namespace

void BackAndroid::Start() {
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
}

void BackAndroid::ResetRunState() { instan.Reset(); }

bool BackAndroid::IsBlocked() {
  if (!DoorLoading::isOpenFinish) return true;
  // Each tutorial blocks the key on its own screen only: their flags stay set on the other
  // screens (the map tutorial until it is finished, the battle's until a battle finishes it),
  // which would leave the title without a back key.
  const std::string& scene = engine::SceneManager::ActiveSceneName();
  if (scene == "ChooseMap" && Tutorial_ChooseMap::IsTutorialChooseMap()) return true;
  if (scene == "PlayGame" && Tutorial_PlayGame::IsTutorialPlayGame()) return true;
  return false;
}

void BackAndroid::Update() {
  if (IsBlocked()) return;
  countTime += engine::Time::fixedDeltaTime;
  if (!engine::Input::BackKeyUp()) return;
  if (!(countTime > kStepsBetweenPresses * engine::Time::fixedDeltaTime)) return;
  const TypePobup top = ControlClickPobup::GetPobupDisplaying();
  countTime = 0;
  Dispatch(top);
}

void BackAndroid::NoBoardOpen() {
  nameSceneCurrent = engine::SceneManager::ActiveSceneName();
  if (nameSceneCurrent == "ChooseMap")
    OnBoard(BtnBack::instan, [](BtnBack& b) { b.ChooseThis(); });
  else if (nameSceneCurrent == "PlayGame")
    OnBoard(Sub_BoardSetting::instan, [](Sub_BoardSetting& b) { b.AppearBoard(); });
  else
    OnBoard(Sub_BoardExitGame::instan, [](Sub_BoardExitGame& b) { b.OnBoard(); });
}

void BackAndroid::Dispatch(TypePobup top) {
  using T = TypePobup;
  switch (top) {
    case T::None:
      NoBoardOpen();
      break;
    case T::UISelectBeginFire:
      OnBoard(BtnOffUISelect::instan, [](auto& b) { b.ChooseThis(false); });
      break;
    case T::Quest:
      OnBoard(Sub_Quest::instan, [](auto& b) { b.OffMoveQuest(); });
      break;
    case T::BoardRank:
      OnBoard(Sub_Rank::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::Shop:
      OnBoard(Sub_Shop::instan, [](auto& b) { b.OffShop(); });
      break;
    case T::Herro:
      OnBoard(Sub_BoardHero::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::Endgame:
      BtnContinue::LeaveBattle();  // as the board's own button
      break;
    case T::BoardBuyItemOnPlay:
      OnBoard(Sub_BoardBuyitem::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardDailyGift:
      OnBoard(Sub_DailyGift::instan, [](auto& b) { b.OffMoveBoard(); });
      break;
    case T::BoardSetting:
      if (Sub_BoardSetting::instan)
        OnBoard(Sub_BoardSetting::instan, [](auto& b) { b.OffBoard(); });
      else
        OnBoard(Sub_Setting::instan, [](auto& b) { b.OffMoveSetting(); });
      break;
    case T::GetQuarnWhenPlay:
      OnBoard(Sub_BoardGetQuarnWhenPlay::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::DailyPlay:
      OnBoard(Sub_DailyPlay::instan, [](auto& b) { b.OffMoveBoard(); });
      break;
    case T::InfoDetailEnemyWhenPlay:
      OnBoard(Sub_InfoDetailEnemy::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::ExitGame:
      OnBoard(Sub_BoardExitGame::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardGiftPlay8h:
      OnBoard(Sub_BoardGiftPlay::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardIconHero:
      OnBoard(LisIconHero::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardInAppBonus:
      OnBoard(Sub_BoardBounus::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardVIP:
      OnBoard(SubBoardVip::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardBackUp:
      OnBoard(Sub_BoardBackUp::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardSaveScene:
      OnBoard(Sub_SaveScene::instan, [](auto& b) { b.OffBoardSaveScene(); });
      break;
    case T::WatchVideo:
      OnBoard(Sub_WatchVideo::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardInfoSkillHero:
      OnBoard(Sub_ShowInfoDetailSkill::instan, [](auto& b) { b.OffBoardInfoSkill(); });
      break;
    case T::BoardGiftStar:
      OnBoard(Sub_BoardGiftStar::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardGiftFirstInapp:
      OnBoard(Sub_GiftFirstInapp::instan, [](auto& b) { b.OffBoard(); });
      break;
    case T::BoardRate:
      BoardRate::CloseTop();
      break;
    default:
      break;  // the language, update, tutorial, wheel, confirm and later boards: nothing
  }
}
