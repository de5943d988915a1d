/*
 * Opens and closes a board that pauses the battle and offers Quarn for watching a video. The
 * static calls of Sub_BoardGetQuarnWhenPlay reach its first started instance, which passes them to
 * BoardShopGetQuarn. There isOpen pairs each opening with one closing: the pause and popup entry
 * added by OnBoard are removed by OffBoard under the same id and type.
 */
#include "battle/ui/sub_board_get_quarn_when_play.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/boards/notice_when_play.h"
#include "battle/sub_game_play.h"
#include "data/data_money_game.h"
#include "engine/run_reset.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {
void ResetQuarnBoardStatics() {
  ShopWhenPlay::BoardShopGetQuarn::ResetRunState();
  Sub_BoardGetQuarnWhenPlay::ResetRunState();
}
const engine::RunReset kQuarnBoardRunReset("battle_boards_quarn", &ResetQuarnBoardStatics);
}  // namespace

namespace ShopWhenPlay {

BoardShopGetQuarn::BoardShopGetQuarn() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("WatchVideoQuarn", [this] { WatchVideoQuarn(); });
}

void BoardShopGetQuarn::Awake() {
  if (!instan) instan = this;
  if (auto* t = texNameBoard.Get()) t->SetTex(Tex::GetQuarn());
  if (auto* t = texContent.Get()) t->SetTex(Tex::ApterWatchVideoYouReceive());
}

void BoardShopGetQuarn::OnBoard() {
  // A repeated call must stop here, or the pause and popup entry would be added again for a single
  // OffBoard.
  if (isOpen) return;
  isOpen = true;
  Sub_GamePlay::Pause(idPauseWhenAppearBoardShop);
  if (auto* n = noticeShopScript.Get()) n->AppearBoardShop();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::GetQuarnWhenPlay);
  if (auto* slide = moveObjToPosScript.Get()) slide->StartMove(false, nullptr, true);
}

void BoardShopGetQuarn::OffBoard() {
  // The back key and the board's own registered method can both end up here; only the first call
  // while open has an effect.
  if (!isOpen) return;
  isOpen = false;
  Sub_GamePlay::UnPause(idPauseWhenAppearBoardShop);
  if (auto* n = noticeShopScript.Get()) n->OffBoardShop();
  ControlClickPobup::OffPobupTop(TypePobup::GetQuarnWhenPlay);
  if (auto* slide = moveObjToPosScript.Get())
    slide->StartMove(false, [](engine::GameObject* board) {
      if (board) board->SetActive(false);
    });
}

void BoardShopGetQuarn::WatchVideoQuarn() {
  GiftAppterWatchVideo gift;
  gift.quarn = quarnVideo;
  // The amount is copied so that the callback does not touch the board, which may be gone when the
  // video ends.
  const int amount = quarnVideo;
  Sub_Ads::ShowVideoRiward(gift, [amount](bool watched) {
    // Quarn is added only for a watched video and a positive amount; a video broken off changes
    // nothing here.
    if (watched && amount > 0) Data_MoneyGame::AddQuarn(amount, nullptr);
  });
}

}  // namespace ShopWhenPlay

Sub_BoardGetQuarnWhenPlay::Sub_BoardGetQuarnWhenPlay() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardGetQuarnWhenPlay::Awake() {
  // Registered in Awake although instan is set only in Start; until then the answer finds no
  // instance and does nothing.
  BackAndroid::RegisterAnswer(TypePobup::GetQuarnWhenPlay, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void Sub_BoardGetQuarnWhenPlay::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardGetQuarnWhenPlay::Start() {
  if (!instan) instan = this;
}

void Sub_BoardGetQuarnWhenPlay::OnBoard() {
  // Without a board assigned, the call has no effect, so callers need not check for one.
  if (auto* b = boardShopScript.Get()) b->OnBoard();
}

void Sub_BoardGetQuarnWhenPlay::OffBoard() {
  if (auto* b = boardShopScript.Get()) b->OffBoard();
}

void Sub_BoardGetQuarnWhenPlay::OnBoardStatic() {
  // Callers may use this in a scene without the component: with instan empty nothing happens.
  if (auto* s = instan.Get()) s->OnBoard();
}

void Sub_BoardGetQuarnWhenPlay::OffBoardStatic() {
  if (auto* s = instan.Get()) s->OffBoard();
}
