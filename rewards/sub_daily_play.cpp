/*
 * Runs the win-gift board, from drawing it to paying out its gifts. Opening the board redraws the
 * progress texts and every gift from DailyPlay_Data, which holds the win counts and claim marks;
 * no gift keeps its own claimed state. A press on a gift checks the stored state again, saves mark
 * and reward together, then plays the effects and refreshes the badges. Closing goes through one
 * of two paths, an instant hide or a slide, and both hand the badges back first.
 */
#include "rewards/sub_daily_play.h"

#include <algorithm>
#include <string>

#include "app/flow/back_key.h"
#include "app/services/time_in_game.h"
#include "app/ui/event_button.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/reward_displays.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

void DailyPlay_UIBoard::DisplayBoard() {
  const int day = DailyPlay_Data::GetNumberWinDaily();
  // Four wins fill the bar, the highest daily threshold: 1 win gives 0.25, 3 give 0.75, and 6 are
  // cut to 4 and give 1.
  if (tra_Scale) tra_Scale->transform.localScale = {static_cast<float>(std::min(day, 4)) * 0.25f, 1, 1};
  if (texNameBoard) texNameBoard->SetTex(Tex::NameBoardDailyPlay());
  if (texNameDaily) texNameDaily->SetTex(Tex::NameDailyPlay());
  if (texContent) texContent->SetTex(Tex::ContentBoardDailyPlay());
  if (texNameWeek) texNameWeek->SetTex(Tex::NameWeekPlay());
  if (texContentWeek)
    texContentWeek->SetTex(Tex::ProcessWeek() + " " + std::to_string(DailyPlay_Data::GetNumberWinWeek()));
  if (texTimeWeek) {
    const IntityTime left = TimeInGame::GetIntityTimeRemainFromNowStatic(DailyPlay_Data::strIDWeekPlay);
    texTimeWeek->SetTex(std::to_string(left.date) + " " + Tex::Day() + " " + TimeInGame::TwoDigits(left.hour) + ":" +
                        TimeInGame::TwoDigits(left.minute));
  }
}

DailyPlay_UIGift::DailyPlay_UIGift() {
  RegisterMethod("ReceiveGift", [this] { ReceiveGift(); });
}

// A gift that is out of reach and one already taken are both dark and unpressable; only objV, read
// from the stored mark, tells them apart.
void DailyPlay_UIGift::Appear(bool canPress) {
  if (giftVideo) giftVideo->SetActive(false);
  if (boxThis) boxThis->SetEnabled(canPress);
  if (objDark) objDark->SetActive(!canPress);
  gift = DailyPlay_Data::GetGiftWinIndex(indexThis);
  if (texQuarn) texQuarn->SetTex("x" + std::to_string(gift.quarn));
  if (texExp) texExp->SetTex("x" + std::to_string(gift.exp));
  if (objV) objV->SetActive(DailyPlay_Data::GetIsReceivedGift(indexThis));
}

void DailyPlay_UIGift::ReceiveGift() {
  // A stray press on a gift that is not (or no longer) reached grants nothing.
  if (!DailyPlay_Data::IsClaimable(indexThis)) return;
  const DailyPlay_Gift g = DailyPlay_Data::GetGiftWinIndex(indexThis);
  // Read before the transaction, because the block below changes this very mark.
  const bool second = DailyPlay_Data::GetIsReceivedBase(indexThis);
  {
    Storage::Transaction save;
    if (!second) {
      DailyPlay_Data::SetIsReceivedBase(indexThis, true);
    } else {
      // The second press swaps the base mark for the final one, so the two are not left set
      // together.
      DailyPlay_Data::SetIsReceivedBase(indexThis, false);
      DailyPlay_Data::SetIsReceivedGift(indexThis, 1);
    }
    if (g.exp > 0) Data_MapExpStar::AddExp(g.exp);
    if (g.quarn > 0) Data_MoneyGame::AddQuarn(g.quarn, {});
  }
  if (g.exp > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, gameObject);
  if (g.quarn > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, gameObject);
  // After the first press the gift stays pressable for the second one; only the second darkens it
  // and shows its mark.
  if (second) Appear(false);
  if (Sub_DailyPlay::instan && Sub_DailyPlay::instan->noticeScript) Sub_DailyPlay::instan->noticeScript->CheckNotice();
}

bool Notice_DailyPlay::IsRowReady(int row) const {
  // Rows count from 1 and the threshold table from 0, so row 3 reads entry 2.
  return DailyPlay_Data::IsClaimable(DailyPlay_Data::kThresholds[static_cast<size_t>(row - 1)]);
}

void DailyPlay_Control::Appear() {
  if (dailyPlayUIBoardScript) dailyPlayUIBoardScript->DisplayBoard();
  for (auto& g : arrDailyPlay_UIGift)
    if (g) g->Appear(DailyPlay_Data::IsClaimable(g->indexThis));
}

Sub_DailyPlay::Sub_DailyPlay() {
  RegisterMethod("OpenDailyPlay", [this] { OpenDailyPlay(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("OffMoveBoard", [this] { OffMoveBoard(); });
}

void Sub_DailyPlay::Awake() {
  RewardBoard::Awake();
  BackAndroid::RegisterAnswer(TypePobup::DailyPlay, this, [] {
    if (auto* b = instan.Get()) b->OffMoveBoard();
  });
  if (!instan) instan = this;
  DailyPlay_Data::RunDueResets();
}

void Sub_DailyPlay::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_DailyPlay::OpenDailyPlay() {
  if (IsOpen()) return;
  if (noticeScript) noticeScript->AppearBoardThis();
  OpenBoard(TypePobup::DailyPlay);
  if (dailyPlayControlScript) dailyPlayControlScript->Appear();
}

void Sub_DailyPlay::OffBoard() {
  if (isOffing || !IsOpen()) return;
  if (noticeScript) noticeScript->OffBoardThis();
  CloseBoard(TypePobup::DailyPlay, false);
}

void Sub_DailyPlay::OffMoveBoard() {
  if (isOffing) return;
  // Runs even when the board is not open, unlike the badge and popup steps after the check.
  if (evenButton) evenButton->OffEfxThis();
  if (!IsOpen()) return;
  if (noticeScript) noticeScript->OffBoardThis();
  CloseBoard(TypePobup::DailyPlay, true);
}
