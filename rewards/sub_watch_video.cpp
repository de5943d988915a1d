/*
 * Runs one video offer from its opening to its answer. OnBoard stores the callback, pauses the
 * battle and fills the board with either the gift lines or a red message; ClickOk takes the
 * callback out, closes the board and passes it to the advertising wrapper. `isOpen` pairs each
 * pause with one resume, and `lisTraTexOn` carries the shown lines from ShowLine to PlaceLines.
 * The second component moves the board's places to those of a battle.
 */
#include "rewards/sub_watch_video.h"

#include <string>
#include <utility>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/sub_game_play.h"
#include "battle/ui/board_parts.h"
#include "engine/device.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

void SetColour(const engine::Ref<TextInObj>& t, float r, float g, float b) {
  if (auto* w = t.Get()) w->SetColorText(r, g, b, 1);
}

}  // namespace

Sub_WatchVideo::Sub_WatchVideo() {
  RegisterMethod("ClickOk", [this] { ClickOk(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_WatchVideo::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::WatchVideo, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  if (!instan) instan = this;
  SetLabelText(texHeader, Tex::WATCHVIDEO());
  SetLabelText(texContent, Tex::ApterWatchVideoYouReceive());
}

void Sub_WatchVideo::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_WatchVideo::OnBoard(Sub_Ads::CallBack c, const GiftAppterWatchVideo& gift) {
  // The old callback is taken out and the member emptied before the call, so that code run by the
  // answer cannot find the same callback here and answer it twice.
  if (Sub_Ads::CallBack replaced = std::move(callBack)) {
    callBack = nullptr;
    replaced(false);
  }
  callBack = std::move(c);
  SetLabelText(texYes, Tex::Yes());
  SetLabelText(texNo, Tex::No());
  // A second offer while the board is open only changes what it shows: pausing again under the
  // same lock would resume the battle, and the popup entry is already there.
  if (!isOpen) {
    isOpen = true;
    if (auto* slide = moveBoard.Get())
      slide->StartMove(
          false, [](engine::GameObject*) { ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::WatchVideo); },
          true);
    Sub_GamePlay::Pause(strPauseWatchVideo);
  }
  // Lines, message and its colour go back to a neutral state first, because each kind of offer
  // fills only some of them and the texts are shared.
  HideLines();
  SetLabelText(texMessage, "");
  SetColour(texMessage, 1, 1, 1);
  SetLabelText(texHeader, Tex::WATCHVIDEO());
  if (!Sub_Ads::IsLoadVideoNow() || !engine::Device::IsNetworkReachable()) {
    SetLabelText(texContent, "");
    SetColour(texMessage, 1, 0.25f, 0.25f);
    SetLabelText(texMessage,
                 engine::Device::IsNetworkReachable() ? Tex::VideoNotReadyn() : Tex::YouNeedConectInternetn());
    return;
  }
  ShowGiftLines(gift);
}

void Sub_WatchVideo::ShowGiftLines(const GiftAppterWatchVideo& gift) {
  HideLines();
  // The order of these calls is the order of the lines from left to right, since PlaceLines goes
  // by their index in the list.
  ShowLine(texExp, gift.exp);
  ShowLine(texQuarn, gift.quarn);
  ShowLine(texMoneyPlaying, gift.money);
  ShowLine(texAddHeart, gift.heart);
  ShowLine(texItemBombFree, gift.bomb);
  ShowLine(texItemFlyFree, gift.airStrike);
  ShowLine(texAddTicket, gift.ticket);
  // The first flag that is set decides the text, so play-again wins over the other two when
  // several are set.
  if (gift.isPlayAgain) {
    SetLabelText(texContent, Tex::YouNeedWatchVideoToPlayAgain());
  } else if (gift.isUnlockBuyItem) {
    SetLabelText(texContent, Tex::YouNeedWatchVideoToBuyMoreItems());
  } else if (gift.isLoadWave) {
    SetLabelText(texContent, "");
    SetLabelText(texMessage, Tex::WatchVideoToLoadWave());
    isShowVideoGoogle = true;
  } else {
    SetLabelText(texContent, Tex::ApterWatchVideoYouReceive());
  }
  PlaceLines();
}

void Sub_WatchVideo::HideLines() {
  lisTraTexOn.clear();
  for (auto* t : {&texQuarn, &texExp, &texMoneyPlaying, &texAddHeart, &texAddTicket, &texItemBombFree, &texItemFlyFree})
    if (auto* w = t->Get()) w->gameObject->SetActive(false);
}

void Sub_WatchVideo::ShowLine(const engine::Ref<TextInObj>& text, int amount) {
  TextInObj* w = text.Get();
  // An amount of zero or less leaves the line hidden and out of the list, so it takes no place in
  // the row.
  if (!w || amount <= 0) return;
  w->gameObject->SetActive(true);
  w->SetTex(std::to_string(amount));
  lisTraTexOn.emplace_back(w->gameObject);
}

// Up to four lines are spread evenly around the centre; more keep the places the scene gave them.
void Sub_WatchVideo::PlaceLines() {
  engine::GameObject* centre = traPosCenter.Get();
  const size_t n = lisTraTexOn.size();
  if (!centre || n == 0 || n > 4) return;
  const engine::Vector3 c = centre->transform.Position();
  // Half the row's width to the left of the centre. With three lines and a spacing of 2.5 this is
  // -2.5, giving offsets -2.5, 0 and 2.5; with four it is -3.75, giving -3.75, -1.25, 1.25 and
  // 3.75. Only x is changed below.
  const float first = -0.5f * static_cast<float>(n - 1) * disTex;
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* line = lisTraTexOn[i].Get();
    if (!line) continue;
    engine::Vector3 p = line->transform.Position();
    p.x = c.x + first + static_cast<float>(i) * disTex;
    line->transform.SetPosition(p);
  }
}

void Sub_WatchVideo::ClickOk() {
  // The flag and the callback are taken before OffBoard, which clears the flag. The board is also
  // closed before the answer can come, so the callback may open a new offer.
  const bool google = isShowVideoGoogle;
  Sub_Ads::CallBack answer = std::move(callBack);
  callBack = nullptr;
  OffBoard();
  // Without the advertising facade the offer is still answered, with false, so its caller is not
  // left waiting.
  if (!Sub_Ads::Instance) {
    if (answer) answer(false);
    return;
  }
  if (google)
    Sub_Ads::OkShowVideoGoogle(answer);
  else
    Sub_Ads::OkShowVideo(std::move(answer));
}

void Sub_WatchVideo::OffBoard() {
  isShowVideoGoogle = false;
  // A close while already closed stops here; otherwise the battle would be resumed without a pause
  // of its own.
  if (!isOpen) return;
  isOpen = false;
  Sub_GamePlay::UnPause(strPauseWatchVideo);
  auto close = [](engine::GameObject* board) {
    ControlClickPobup::OffPobupTop(TypePobup::WatchVideo);
    if (board) board->SetActive(false);
  };
  if (auto* slide = moveBoard.Get())
    slide->StartMove(false, close);
  else
    close(nullptr);
}

void Sub_WatchVideo::SetPosTargetInThis() {
  if (auto* slide = moveBoard.Get()) slide->SetPosTargetInThis();
}

// ---- PosOnBoardWatchVideo ----

PosOnBoardWatchVideo::PosOnBoardWatchVideo() {
  RegisterMethod("SetPos", [this] { SetPos(); });
}

void PosOnBoardWatchVideo::Start() { Invoke("SetPos", 0.1f); }

void PosOnBoardWatchVideo::SetPos() {
  Sub_WatchVideo* board = Sub_WatchVideo::instan.Get();
  if (!board) return;
  if (auto* on = board->traPosOn.Get(); on && posOnWhenPlay2)
    on->transform.SetPosition(posOnWhenPlay2->transform.Position());
  if (auto* parent = board->traParent.Get(); parent && posOnWhenPlay1)
    parent->transform.SetPosition(posOnWhenPlay1->transform.Position());
  // Comes last: the slide reads its target from the place that was moved just above.
  board->SetPosTargetInThis();
}
