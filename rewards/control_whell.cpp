/*
 * Connects the lucky wheel to tickets, prizes and the board's buttons. Opening the board runs
 * ControlWhell::OkStartWhell, which hooks this controller to the wheel and refreshes the buttons.
 * CircleWhell then calls WhenSpin at the press to take a ticket, and WhenFinishWhell at rest to
 * pay the prize. Tickets are also added by the free, video, Quarn and pack buttons, and the stock
 * lives in Data_CircleWhell. Closing goes through StopWhell, so an unfinished spin is settled
 * before the board goes away.
 */
#include "rewards/control_whell.h"

#include "app/services/sound_service.h"
#include "app/services/time_in_game.h"
#include "app/ui/count_time.h"
#include "app/ui/sprite_buttons.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "rewards/circle_whell.h"
#include "rewards/data_circle_whell.h"
#include "rewards/reward_displays.h"
#include "rewards/sub_ads.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

namespace {
constexpr int kQuarnPerTicket = 500;
constexpr int kTicketPack = 20;
}  // namespace

// ---- ControlWhell ----

ControlWhell::ControlWhell() {
  RegisterMethod("TakeTicketPack", [this] { TakeTicketPack(); });
}

WhellPrize ControlWhell::GetPrize(int slot) {
  switch (slot) {
    case 0:
      return {100, 0, 0};
    case 1:
      return {0, 50, 0};
    case 2:
      return {0, 0, 1};
    case 3:
      return {0, 0, 2};
    case 4:
      return {500, 0, 0};
    case 5:
      return {0, 200, 0};
    default:
      // Slots 6 to 11 put slot - 3 in the last field, so 6 gives 3 and 11 gives 8, following on
      // from the 1 and 2 of slots 2 and 3. Other numbers give an empty prize.
      return slot >= 6 && slot <= 11 ? WhellPrize{0, 0, slot - 3} : WhellPrize{};
  }
}

// Runs twice per opening, at once and again from OpenBoard's callback, so whatever is added here
// must bear repeating.
void ControlWhell::OkStartWhell() {
  if (CircleWhell* w = circleWhellScript.Get()) {
    // Without this link PressSpin skips WhenSpin, and a spin would start without taking a ticket.
    w->controlWhell = this;
    w->acWhenRoateUp = [] {};
    w->acWhenRoateDown = [] {};
    engine::Ref<ControlWhell> self(this);
    w->callBackWhenFinishRotate = [self](int slot) {
      if (self) self->WhenFinishWhell(slot);
    };
    w->SetEnabled(true);
    w->SetUpWhell();
  }
  for (auto& v : arrGiftVideo)
    if (v) v->SetActive(false);
  if (btn_TimeAddTicketFree) btn_TimeAddTicketFree->CountTime();
  if (btn_VideoAddTicket) btn_VideoAddTicket->StartCheck();
  OnOffAllBtnOther(true);
  if (texBtnWhell) texBtnWhell->SetTex(Tex::Spin());
  if (texBtnQuarn) texBtnQuarn->SetTex(Tex::QuarnAddTicket());
  ShowInfoTickit();
}

void ControlWhell::ShowInfoTickit() {
  const int stock = Data_CircleWhell::GetNumberTickit();
  if (texNumberTickit) texNumberTickit->SetTex(Tex::Ticket() + " " + std::to_string(stock));
  const bool spinning = circleWhellScript && circleWhellScript->IsSpinning();
  // A ticket that arrives during a spin updates the number but leaves the spin button off until
  // the wheel rests.
  if (onOffBtnWhell) onOffBtnWhell->OnOffBtn(stock > 0 && !spinning);
}

void ControlWhell::AddTickit(int n) {
  Data_CircleWhell::AddTickit(n);
  ShowInfoTickit();
}

void ControlWhell::OnOffAllBtnOther(bool on) {
  for (auto& b : arrOnOffBtn)
    if (b) b->OnOffBtn(on);
}

bool ControlWhell::WhenSpin() {
  // Refuses before anything is changed; the false makes PressSpin give up without starting the
  // wheel.
  if (Data_CircleWhell::GetNumberTickit() <= 0) return false;
  if (btn_TimeAddTicketFree) btn_TimeAddTicketFree->OnOffThis(false);
  if (btn_VideoAddTicket) btn_VideoAddTicket->OffBtn();
  Data_CircleWhell::AddTickit(-1);
  // The button is switched off directly, not through ShowInfoTickit: PressSpin raises its spinning
  // flag after this method returns, so with tickets left ShowInfoTickit would switch the button
  // on.
  if (onOffBtnWhell) onOffBtnWhell->OnOffBtn(false);
  if (texNumberTickit)
    texNumberTickit->SetTex(Tex::Ticket() + " " + std::to_string(Data_CircleWhell::GetNumberTickit()));
  OnOffAllBtnOther(false);
  return true;
}

void ControlWhell::WhenFinishWhell(int slot) {
  const WhellPrize p = GetPrize(slot);
  if (clipStop) Sub_Sound::PlaySoundSingleStatic(clipStop, true);
  CircleWhell* w = circleWhellScript.Get();
  // The slot's marker is handed to the reward effects as their source; it stays null for a slot
  // outside the marker list.
  engine::GameObject* from = nullptr;
  if (w && slot >= 0 && slot < static_cast<int>(w->lisTraPosTarget.size()))
    from = w->lisTraPosTarget[static_cast<size_t>(slot)].Get();
  {
    // The whole prize is stored in one transaction before the effects start, so what the player
    // receives does not depend on them being shown.
    Storage::Transaction save;
    if (p.exp > 0) Data_MapExpStar::AddExp(p.exp);
    if (p.quarn > 0) Data_MoneyGame::AddQuarn(p.quarn, {});
    if (p.item > 0) Data_Item::AddItem(p.item, 1);
  }
  if (p.exp > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, from);
  if (p.quarn > 0) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, from);
  if (p.item > 0) Sub_ShowRewarItem::ShowItem(p.item, 1, from);
  // The "double it" offer needs a ready video; none ever is, so its button stays hidden.
  OnOffAllBtnOther(true);
  // The wheel has cleared its phase before calling back, so this can switch the spin button on if
  // tickets remain.
  ShowInfoTickit();
  if (btn_VideoAddTicket) btn_VideoAddTicket->StartCheck();
  if (btn_TimeAddTicketFree) btn_TimeAddTicketFree->CountTime();
}

void ControlWhell::StopWhell() {
  for (auto& v : arrGiftVideo)
    if (v) v->SetActive(false);
  CircleWhell* w = circleWhellScript.Get();
  if (!w) return;
  // The ticket was taken at the press: a spin that ends without its prize gives it back.
  if (w->IsSpinning()) Data_CircleWhell::AddTickit(1);
  // Must follow the refund test, because stopping clears the flags IsSpinning reads. A spin that
  // has already paid out has cleared them too, so it is not refunded.
  w->StopWhell();
  ShowInfoTickit();
}

void ControlWhell::TakeTicketPack() { AddTickit(kTicketPack); }

// ---- Sub_CircleWhell ----

Sub_CircleWhell::Sub_CircleWhell() {
  RegisterMethod("OnCircleWhell", [this] { OnCircleWhell(); });
  RegisterMethod("OffCircleWhell", [this] { OffCircleWhell(); });
}

void Sub_CircleWhell::Start() {
  // The first board to start keeps the place; a later one does not replace it while it exists.
  if (!instan) instan = this;
}

void Sub_CircleWhell::OnCircleWhell() {
  if (IsOpen()) return;
  // The callback holds its own handle to the controller and tests it, as the controller may be
  // gone when the board finishes opening.
  engine::Ref<ControlWhell> c = control;
  OpenBoard(TypePobup::BoardCircleWell, [c] {
    if (c) c->OkStartWhell();
  });
  // The board is usable while it slides in: the texts and buttons are filled at once.
  if (control) control->OkStartWhell();
}

void Sub_CircleWhell::OffCircleWhell() {
  if (isOffing || !IsOpen()) return;
  // Stopping the wheel first returns the ticket of an unfinished spin and prevents its prize from
  // being reported after the board closes.
  if (control) control->StopWhell();
  Sub_ShowRewarItem::Hide();
  CloseBoard(TypePobup::BoardCircleWell, true);
}

// ---- Map-screen button ----

BtnOnBoardCircleWhell::BtnOnBoardCircleWhell() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void BtnOnBoardCircleWhell::Start() {
  if (texCircleWhell) texCircleWhell->SetTex(Tex::CIRCLEWHELL());
  // Video readiness is read once here, so a video that becomes ready later does not bring the note
  // up.
  if (objNote) objNote->SetActive(Sub_Ads::IsLoadVideo());
}

void BtnOnBoardCircleWhell::ChooseThis() {
  if (objNote) objNote->SetActive(false);
  if (subWhell) subWhell->OnCircleWhell();
}

// ---- Ticket buttons ----

Btn_TimeAddTicketFree::Btn_TimeAddTicketFree() {
  RegisterMethod("AddTicketFree", [this] { AddTicketFree(); });
}

void Btn_TimeAddTicketFree::OnOffThis(bool on) {
  if (onOffThis) onOffThis->OnOffBtn(on);
  if (objNote) objNote->SetActive(on);
}

void Btn_TimeAddTicketFree::CountTime() {
  // Off until proven ready: the button comes on at once if the stored time has passed, otherwise
  // when the countdown calls the same ready function.
  OnOffThis(false);
  if (!countTime) return;
  engine::Ref<Btn_TimeAddTicketFree> self(this);
  auto ready = [self] {
    if (!self) return;
    if (self->countTime) self->countTime->SetStrTime(Tex::Free());
    self->OnOffThis(true);
  };
  if (TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idCountTimeCircleWhell))) {
    ready();
    return;
  }
  countTime->StartCountTime(idCountTimeCircleWhell, ready);
}

void Btn_TimeAddTicketFree::AddTicketFree() {
  // Only a ready free ticket is taken (the press area is off otherwise; this guards a stray call).
  if (!TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idCountTimeCircleWhell))) return;
  {
    // The ticket and the next waiting time are saved together, so one is not stored without the
    // other. CountTime below then finds time remaining and starts the new countdown.
    Storage::Transaction save;
    TimeInGame::SetTimeTargetPlus(idCountTimeCircleWhell, IntityTime(1, 0, 0));
    Data_CircleWhell::AddTickit(1);
  }
  if (controlWhell) controlWhell->ShowInfoTickit();
  CountTime();
}

Btn_VideoAddTicket::Btn_VideoAddTicket() {
  RegisterMethod("AddTicket", [this] { AddTicket(); });
}

void Btn_VideoAddTicket::OffBtn() {
  if (onOffBtn) onOffBtn->OnOffBtn(false);
  if (objNote) objNote->SetActive(false);
}

void Btn_VideoAddTicket::StartCheck() {
  // Stops the earlier check first, so repeated calls do not leave several loops polling.
  corCheckVideo.Stop();
  OffBtn();
  if (gameObject->ActiveInHierarchy()) corCheckVideo = StartCoroutine(CheckVideo());
}

engine::Routine Btn_VideoAddTicket::CheckVideo() {
  for (;;) {
    // The wait comes first in each pass; without it the loop would never yield while no video is
    // ready. After the first ready video the routine ends, and StartCheck has to be called to poll
    // again.
    co_await engine::WaitForSeconds(1);
    if (Sub_Ads::IsLoadVideo()) {
      if (onOffBtn) onOffBtn->OnOffBtn(true);
      if (objNote) objNote->SetActive(true);
      co_return;
    }
  }
}

void Btn_VideoAddTicket::AddTicket() {
  engine::Ref<Btn_VideoAddTicket> self(this);
  GiftAppterWatchVideo gift;
  gift.ticket = 1;
  // The ticket is added only on a successful result with the button still present. StartCheck then
  // switches the button off until a video is found ready again.
  Sub_Ads::ShowVideoRiwardNow(gift, [self](bool ok) {
    if (!ok || !self) return;
    if (self->controlWhell) self->controlWhell->AddTickit(1);
    self->StartCheck();
  });
}

Btn_QuarnAddTicket::Btn_QuarnAddTicket() {
  RegisterMethod("AddTicket", [this] { AddTicket(); });
}

void Btn_QuarnAddTicket::AddTicket() {
  if (Data_MoneyGame::GetQuarn() > kQuarnPerTicket) {
    {
      // Price and ticket go into one transaction. The stock is changed directly in
      // Data_CircleWhell, and the display is refreshed after the transaction's scope has closed.
      Storage::Transaction save;
      Data_MoneyGame::AddQuarn(-kQuarnPerTicket, {});
      Data_CircleWhell::AddTickit(1);
    }
    if (controlWhell) controlWhell->ShowInfoTickit();
    return;
  }
  // The shortage goes to the Quarn shop (value 1 of the shortage kinds).
  PlayerNeed::PNeed(static_cast<TypePlayerNeed>(1));
}
