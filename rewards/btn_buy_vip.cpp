/*
 * Runs a timed VIP tier: the button showing it, the board offering it and the pop-up around that
 * board. Two stored values are shared, the tier in Data_MoneyGame and its end under idTimeBuyVip.
 * BoardVip::TakeTier writes both, then CountTime reads them back to fill the button and start the
 * countdowns. An expired tier is cleared when CountTime runs or a countdown calls its end
 * callback, so BoardVip::Appear runs CountTime before it reads the tier.
 */
#include "rewards/btn_buy_vip.h"

#include "app/flow/back_key.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/time_in_game.h"
#include "app/ui/count_time.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

void BtnBuyVip::AddTime(int tier) {
  const int days = tier == 1 ? 31 : tier == 2 ? 8 : 100;
  TimeInGame::SetTimeTargetPlus(idTimeBuyVip, IntityTime(days, 0, 0, 0));
}

void BtnBuyVip::Start() { CountTime(); }

void BtnBuyVip::CountTime() {
  if (texNameBtn) texNameBtn->SetTex(Tex::PREMIUM());
  // The end is checked now too: a tier that ran out while the game was closed ends at once.
  if (Data_MoneyGame::GetVip() != 0 &&
      TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idTimeBuyVip)))
    Data_MoneyGame::SetVip(0);
  // Read after the expiry check, so a tier cleared just above takes the empty branch in this same
  // call.
  const int tier = Data_MoneyGame::GetVip();
  if (srVip) srVip->gameObject->SetActive(tier != 0);
  if (tier == 0) {
    if (texContent) texContent->SetTex(Tex::ContentBtnVip());
    for (auto* c : {countTimeScript.Get(), countTimeInBoardScript.Get()})
      if (c) c->SetStrTime("");
    return;
  }
  if (texContent) texContent->SetTex("");
  // Tier 1 uses entry 0, tier 3 entry 2. A negative tier would wrap to a huge index and fail the
  // bound check.
  const size_t i = static_cast<size_t>(tier - 1);
  if (i < arrSprVip.size())
    for (auto* sr : {srVip.Get(), srVipInBoard.Get(), srVipMove.Get()})
      if (sr) sr->sprite = arrSprVip[i];
  engine::Ref<BtnBuyVip> self(this);
  // The tier is cleared even when the button is gone; otherwise the repeated CountTime finds tier
  // 0 and blanks the texts.
  auto ended = [self] {
    Data_MoneyGame::SetVip(0);
    if (self) self->CountTime();
  };
  for (auto* c : {countTimeScript.Get(), countTimeInBoardScript.Get()})
    if (c) c->StartCountTimeDay(idTimeBuyVip, ended);
}

void BtnBuyVip::BoardVipOff() {
  if (Data_MoneyGame::GetVip() == 0 || !srVipMove || !srVipInBoard || !srVip) return;
  engine::GameObject* copy = srVipMove->gameObject;
  copy->transform.SetPosition(srVipInBoard->gameObject->transform.Position());
  copy->SetActive(true);
  auto* slide = logoMoveScript ? logoMoveScript.Get() : copy->GetComponent<MoveObjToPos>();
  if (!slide) return;
  engine::Ref<engine::GameObject> home = srVipInBoard->gameObject;
  // The copy's own position is passed here, so it must already sit on the board icon. The callback
  // hides it and puts it back there for the next closing.
  slide->StartMove(false, srVip->gameObject->transform.Position(), copy->transform.Position(),
                   [home](engine::GameObject* o) {
                     if (!o) return;
                     o->SetActive(false);
                     if (home) o->transform.SetPosition(home->transform.Position());
                   });
}

BoardVip::BoardVip() {
  RegisterMethod("TakeTier", [this](const engine::CallArg& a) {
    if (const int* t = std::get_if<int>(&a)) TakeTier(*t);
  });
}

void BoardVip::Appear() {
  if (texNamePremium) texNamePremium->SetTex(Tex::NameBoardPremium());
  if (texContentPremium) texContentPremium->SetTex(Tex::ContentPremium());
  if (texX5Gift) texX5Gift->SetTex("x5 (" + Tex::GiftWin() + ")");
  if (texDay10) texDay10->SetTex("7 " + Tex::days());
  if (texDay30) texDay30->SetTex("30 " + Tex::days());
  if (texDayMax) texDayMax->SetTex("99 " + Tex::days());
  if (texCongratulations) texCongratulations->SetTex(Tex::CongratulationsPremium());
  if (btnBuyVip) btnBuyVip->CountTime();  // ends a tier that ran out
  const bool active = Data_MoneyGame::GetVip() != 0;
  if (objBtnBuy) objBtnBuy->SetActive(!active);
  if (objCongratulation) objCongratulation->SetActive(active);
}

void BoardVip::TakeTier(int tier) {
  if (tier < 1 || tier > 3 || Data_MoneyGame::GetVip() != 0) return;
  if (objBtnBuy) objBtnBuy->SetActive(false);
  if (objCongratulation) objCongratulation->SetActive(true);
  {
    // Tier and end are saved together before CountTime runs, because CountTime drops a tier whose
    // end it finds reached.
    Storage::Transaction save;
    if (tier == 3) Sub_Ads::SetNeverShowAds();
    Data_MoneyGame::SetVip(tier);
    BtnBuyVip::AddTime(tier);
  }
  if (btnBuyVip) btnBuyVip->CountTime();
}

SubBoardVip::SubBoardVip() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void SubBoardVip::Awake() {
  RewardBoard::Awake();
  // instan is set later, in Start, so the answer tests it before use.
  BackAndroid::RegisterAnswer(TypePobup::BoardVIP, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void SubBoardVip::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void SubBoardVip::Start() { instan = this; }

void SubBoardVip::OnBoard() {
  if (IsOpen()) return;
  OpenBoard(TypePobup::BoardVIP);
  if (boardVipScript) boardVipScript->Appear();
}

void SubBoardVip::OffBoard() {
  // A second call while the board is closing stops here, so the icon flight is not started twice.
  if (isOffing || !IsOpen()) return;
  if (btnBuyVipScript) btnBuyVipScript->BoardVipOff();
  CloseBoard(TypePobup::BoardVIP, true);
}
