// The bonus and starter offers.
#include "app/flow/back_key.h"
#include "app/flow/developer_switch.h"
#include "app/services/time_in_game.h"
#include "app/ui/count_time.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "rewards/reward_displays.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_gift_first_inapp.h"
#include "screens/sub_shop.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

namespace {

bool TimePassed(const char* id) { return TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(id)); }

// `count` applies to each item: starter pack 1 adds 3 each of items 1, 2, 4 and 5. Callers open
// the storage transaction, so the grant shares it with the change that ends the offer.
void Grant(const OfferPack& p, engine::GameObject* from) {
  Data_MoneyGame::AddQuarn(p.quarn, {});
  for (int item : p.items) Data_Item::AddItem(item, p.count);
  Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, from);
}

}  // namespace

// ---- Bonus offer ----

void CheckAutoOnBuyInApp::SetIndexAutoOnBuy(int n) { Storage::SetInt("CheckAutoOnBuyInApp", n); }
// A missing entry counts as 1, so the board may open by itself until CheckOnBoard stores 2.
bool CheckAutoOnBuyInApp::GetIsOKAutoOnBuy() { return Storage::GetInt("CheckAutoOnBuyInApp", 1) == 1; }

// Counts the bonus levels already ended, whether taken or run out, so 0 means the first offer is
// still ahead.
int BtnBonusInApp::GetLevelBonus() { return Storage::GetInt("Bounus", 0); }
void BtnBonusInApp::AddLevelBonus() { Storage::SetInt("Bounus", GetLevelBonus() + 1); }

// Levels start at 1 here: level 1 gives 45000. Anything lower gives the first entry too, and
// anything above kLevels repeats the last one.
OfferPack BtnBonusInApp::GetPack(int level) {
  static const int kQuarn[kLevels] = {45000, 38000, 90000, 199999, 999999};
  const int i = level < 1 ? 0 : level > kLevels ? kLevels - 1 : level - 1;
  return {kQuarn[i], {}, 0};
}

BtnBonusInApp::BtnBonusInApp() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
  RegisterMethod("TakePack", [this] { TakePack(); });
  RegisterMethod("CheckOnBoard", [this] { CheckOnBoard(); });
}

void BtnBonusInApp::Awake() {
  if (!instan) instan = this;
}

// The stored level is the index of the next offer's map: with one level ended, the button needs
// map 22. Once all levels are ended, it stays visible only on a random draw above 87.
void BtnBonusInApp::Start() {
  const int level = GetLevelBonus(), m = Data_MapExpStar::GetMapMax();
  if (m < 15) {
    gameObject->SetActive(false);
    return;
  }
  static const int kMapOfLevel[kLevels] = {15, 22, 28, 34, 40};
  if (level < kLevels && m >= kMapOfLevel[level]) {
    OnThis();
    return;
  }
  if (level >= kLevels && engine::Random::Range(0, 100) > 87) {
    withCountdown = false;  // shown, but neither timed nor opening by itself
    return;
  }
  gameObject->SetActive(false);
}

void BtnBonusInApp::OnThis() {
  // Runs by its registered name after the delay. If the offer ends in the meantime, the button is
  // inactive and CheckOnBoard returns at once.
  Invoke("CheckOnBoard", 2);
  ShowTimeToOffBtn();
}

void BtnBonusInApp::ShowTimeToOffBtn() {
  // The deadline is set only while the stored year is 0, so a later start continues a running
  // countdown instead of restarting it.
  if (TimeInGame::GetIntityTimeStatic(idTimeBoardBonus).year == 0)
    TimeInGame::SetTimeTargetPlus(idTimeBoardBonus, IntityTime(68, 0, 0));
  // An offer whose time ran out while the game was closed ends as if its countdown had run.
  if (TimePassed(idTimeBoardBonus)) {
    CountTimeFinish();
    return;
  }
  // The countdown may finish after this button is destroyed, so the callback holds a reference it
  // can test.
  engine::Ref<BtnBonusInApp> self(this);
  if (countTimeInBtnThis)
    countTimeInBtnThis->StartCountTime(idTimeBoardBonus, [self] {
      if (self) self->CountTimeFinish();
    });
}

void BtnBonusInApp::CheckOnBoard() {
  // Each of these refusals leaves the stored flag at 1, so a later start can try again. The flag
  // becomes 2 only after the board was asked to open, which limits this to one automatic opening
  // per level.
  if (!gameObject->ActiveInHierarchy() || !withCountdown || !CheckAutoOnBuyInApp::GetIsOKAutoOnBuy()) return;
  if (Sub_DailyGift::IsCanReceiveGiftToDay() || ControlClickPobup::GetPobupDisplaying() != TypePobup::None) return;
  ChooseThis();
  CheckAutoOnBuyInApp::SetIndexAutoOnBuy(2);
}

void BtnBonusInApp::ChooseThis() {
  if (Sub_BoardBounus::instan) Sub_BoardBounus::instan->OnBoard();
  // This second countdown gets an empty callback because the button's own one already ends the
  // offer; finishing in both would raise the level twice.
  if (countTimeScript && withCountdown) {
    countTimeScript->gameObject->SetActive(true);
    countTimeScript->StartCountTime(idTimeBoardBonus, {});
  }
}

// Shared end of an offer, reached when the time runs out and when the pack is taken: it clears the
// deadline and moves on one level.
void BtnBonusInApp::CountTimeFinish() {
  Storage::Transaction save;
  TimeInGame::SetTimeTarget(idTimeBoardBonus, IntityTime());
  AddLevelBonus();
  // The next level's offer may open by itself once again.
  CheckAutoOnBuyInApp::SetIndexAutoOnBuy(1);
  gameObject->SetActive(false);
}

void BtnBonusInApp::TakePack() {
  if (!gameObject->activeSelf()) return;  // the offer is over: nothing to take
  // GetLevelBonus counts ended levels while GetPack starts at 1, hence the + 1. The pack must be
  // read before CountTimeFinish raises the level, or the next level's amount would be granted.
  const OfferPack p = GetPack(GetLevelBonus() + 1);
  {
    Storage::Transaction save;
    Grant(p, Sub_BoardBounus::instan ? Sub_BoardBounus::instan->objBoard.Get() : gameObject);
    CountTimeFinish();
  }
  if (Sub_BoardBounus::instan) Sub_BoardBounus::instan->OffBoard();
}

void BoardBonus::Appear() {
  const int level = BtnBonusInApp::GetLevelBonus();
  // Levels past the list keep showing its last entry: with 3 objects, level 4 shows index 2. An
  // empty list gives -1 and the loop does not run.
  const int shown = std::min(level, static_cast<int>(lisObjBonus.size()) - 1);
  for (size_t i = 0; i < lisObjBonus.size(); ++i)
    if (lisObjBonus[i]) lisObjBonus[i]->SetActive(static_cast<int>(i) == shown);
}

Sub_BoardBounus::Sub_BoardBounus() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardBounus::Awake() {
  RewardBoard::Awake();
  // Registered under `this` so that OnDestroy can remove it; the answer itself looks up `instan`
  // when the key is pressed.
  BackAndroid::RegisterAnswer(TypePobup::BoardInAppBonus, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void Sub_BoardBounus::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardBounus::Start() { instan = this; }

void Sub_BoardBounus::OnBoard() {
  if (IsOpen()) return;
  OpenBoard(TypePobup::BoardInAppBonus);
  if (boardBonusScript) boardBonusScript->Appear();
}

void Sub_BoardBounus::OffBoard() { CloseBoard(TypePobup::BoardInAppBonus, true); }

// ---- Starter offer ----

int Sub_GiftFirstInapp::indexBuyInappOk() { return Storage::GetInt("isFirstInappOK", 0); }
// 0 means the offer is still open. Both a taken pack and an expired deadline store 1, so the value
// does not tell them apart.
void Sub_GiftFirstInapp::SetIndexBuyInappOk(int v) { Storage::SetInt("isFirstInappOK", v); }

OfferPack Sub_GiftFirstInapp::GetPack(int pack) {
  if (pack == 1) return {25000, {1, 2, 4, 5}, 3};
  if (pack == 2) return {50000, {4, 5, 6, 8}, 5};
  return {};
}

// An offer whose 7 days have not begun counts as on; once begun, it lasts until the deadline
// passes.
bool Sub_GiftFirstInapp::IsOfferOn() {
  if (indexBuyInappOk() != 0) return false;
  return Storage::GetInt("OkFirstInappBeginPack", 0) == 0 || !TimePassed(idBeginPack);
}

Sub_GiftFirstInapp::Sub_GiftFirstInapp() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("TakePack", [this](const engine::CallArg& a) {
    if (const int* p = std::get_if<int>(&a)) TakePack(*p);
  });
  RegisterMethod("Hide", [this] { Hide(); });
}

void Sub_GiftFirstInapp::Awake() {
  RewardBoard::Awake();
  BackAndroid::RegisterAnswer(TypePobup::BoardGiftFirstInapp, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  if (!instan) instan = this;
  // The 7 days are checked at every start, not only by the board's countdown.
  if (indexBuyInappOk() == 0 && Storage::GetInt("OkFirstInappBeginPack", 0) == 1 && TimePassed(idBeginPack))
    SetIndexBuyInappOk(1);
  // A developer build may show the offer whatever the progress, to try it.
  const bool dev = DeveloperSwitch::IsDeveloperCompany();
  // Comes after the expiry check, so an offer that ran out since the last start is hidden at this
  // one.
  if (!dev && (indexBuyInappOk() != 0 || Data_MapExpStar::GetMapMax() < 2)) {
    Hide();
    return;
  }
  // The flag keeps later starts from renewing the 7 days. It shares a transaction with the
  // deadline because IsOfferOn reads the deadline as soon as the flag is set.
  if (Storage::GetInt("OkFirstInappBeginPack", 0) == 0) {
    Storage::Transaction save;
    TimeInGame::SetTimeTargetPlus(idBeginPack, IntityTime(7, 0, 0, 0));
    Storage::SetInt("OkFirstInappBeginPack", 1);
  }
  isShown = true;
}

void Sub_GiftFirstInapp::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_GiftFirstInapp::Hide() {
  isShown = false;
  if (objButton) objButton->SetActive(false);
}

void Sub_GiftFirstInapp::OnBoard() {
  if (IsOpen() || !isShown) return;
  if (texContent) texContent->SetTex(Tex::ContentGiftFirstInapp());
  if (texEndin) texEndin->SetTex(Tex::EndIn());
  if (texNameBoard) texNameBoard->SetTex(Tex::BEGINERPACK());
  // The callback captures this reference instead of `this`, so it does not depend on the board
  // still existing.
  engine::Ref<CountTime> count = countTime;
  OpenBoard(TypePobup::BoardGiftFirstInapp, [count] {
    if (count) count->StartCountTimeDay(idBeginPack, [] { SetIndexBuyInappOk(1); });
  });
}

void Sub_GiftFirstInapp::OffBoard() { CloseBoard(TypePobup::BoardGiftFirstInapp, true); }

void Sub_GiftFirstInapp::TakePack(int pack) {
  // Tested again here because the deadline can pass while the board is open. A refused call grants
  // nothing and just closes the board.
  if (!isShown || !IsOfferOn() || (pack != 1 && pack != 2)) {
    OffBoard();
    return;
  }
  {
    Storage::Transaction save;
    // Closes the offer at once, so a second call before the delayed Hide is refused by IsOfferOn.
    SetIndexBuyInappOk(1);
    Grant(GetPack(pack), objBoard ? objBoard.Get() : gameObject);
  }
  OffBoard();
  Invoke("Hide", 0.5f);
}

BtnGiftFirstInapp::BtnGiftFirstInapp() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
}

void BtnGiftFirstInapp::Start() {
  if (texNameBtn) texNameBtn->SetTex(Tex::BEGINERPACK());
}

void BtnGiftFirstInapp::OnBoard() {
  // When the starter offer can't be shown, the same button leads to the shop instead.
  if (sub_GiftFirstInapp && sub_GiftFirstInapp->IsShown() && Sub_GiftFirstInapp::IsOfferOn()) {
    sub_GiftFirstInapp->OnBoard();
    return;
  }
  Sub_Shop::AppearShopStatic(0);
}
