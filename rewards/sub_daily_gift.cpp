/*
 * Runs a 30-day gift cycle in which each day's gift can be taken twice: the first press marks the
 * base as taken, and the second pays the same gift again, moves the day on and closes the claim
 * until midnight. The day index, base mark and target time live in storage, and the board, badges
 * and cells read them afresh through Data_DailyGift. Sub_DailyGift opens and closes the board and
 * informs the badges, while ReceiveGift pays and refreshes its button, markers and countdown. A
 * delayed check after start can open the board through its menu button.
 */
#include "rewards/sub_daily_gift.h"

#include "app/flow/back_key.h"
#include "app/ui/event_button.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/reward_displays.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

namespace {

constexpr const char* kIndexKey = "DailyGiftReceive";
constexpr const char* kBaseKey = "DailyGiftReceiveBase";

// Quarn, exp, item of days 1 to 30.
const IntityDailyGift kGifts[Data_DailyGift::kDays] = {
    {500, 0, 0},  {0, 0, 5},    {600, 0, 0},  {0, 0, 6},    {0, 500, 0},  {700, 0, 0},  {800, 0, 0},  {0, 0, 8},
    {0, 500, 0},  {900, 0, 0},  {0, 0, 2},    {1000, 0, 0}, {0, 0, 4},    {0, 800, 0},  {0, 0, 2},    {0, 0, 1},
    {1100, 0, 0}, {0, 1500, 0}, {1200, 0, 0}, {0, 0, 2},    {1300, 0, 0}, {0, 1500, 0}, {1400, 0, 0}, {0, 0, 6},
    {0, 500, 0},  {0, 0, 3},    {0, 800, 0},  {0, 0, 7},    {0, 2000, 0}, {9000, 0, 0}};

}  // namespace

// ---- Data_DailyGift ----

void Data_DailyGift::SetNextTimeReceiveGift() {
  const IntityTime now = TimeInGame::GetTimeNow();
  // The new target and the cleared base mark are stored together, so the next day begins with its
  // first press unspent.
  Storage::Transaction save;
  // One day ahead minus the time already passed today gives the next midnight: at 15:20:30 the
  // offset is +1 day, -15 h, -20 min, -30 s, which lands on 00:00:00 tomorrow.
  TimeInGame::SetTimeTargetPlus(idTimeTarget, IntityTime(0, 0, 1, -now.hour, -now.minute, -now.second));
  Storage::SetInt(kBaseKey, 0);
}

bool Data_DailyGift::IsCanReceiveGift() {
  return TimeInGame::Compare(TimeInGame::GetTimeNow(), TimeInGame::GetIntityTimeStatic(idTimeTarget)) >= 0;
}

IntityTime Data_DailyGift::GetTimeRemain() { return TimeInGame::GetIntityTimeRemainFromNowStatic(idTimeTarget); }

int Data_DailyGift::GetIndexGift() {
  const int i = Storage::GetInt(kIndexKey, 0);
  // A stored day outside the cycle (a hand-edited or damaged save) starts the cycle again.
  return i >= 0 && i < kDays ? i : 0;
}

// Index 29 (day 30) gives 30 % 30 = 0, so day 1 follows. A stored index outside the cycle is read
// as 0 first and therefore becomes 1.
void Data_DailyGift::AddIndexGift() { Storage::SetInt(kIndexKey, (GetIndexGift() + 1) % kDays); }

IntityDailyGift Data_DailyGift::GetIntityDailyGift() { return GetIntityDailyGift(GetIndexGift()); }

IntityDailyGift Data_DailyGift::GetIntityDailyGift(int index) {
  return index >= 0 && index < kDays ? kGifts[index] : IntityDailyGift();
}

bool Data_DailyGift::IsReceivedBase() { return Storage::GetInt(kBaseKey, 0) == 1; }

// ---- Notice_DailyGift ----

void Notice_DailyGift::Start() { CheckNotice(); }

void Notice_DailyGift::Update() {
  // Midnight may pass while the screen is up: the badge follows, at most twice a second.
  if (engine::Time::time < timeOptimal) return;
  timeOptimal = engine::Time::time + 0.5f;
  CheckNotice();
}

void Notice_DailyGift::CheckNotice() {
  // A ready gift lights the tab badge while the board is closed and the receive badge while it is
  // open, so this method never leaves both lit.
  const bool can = Data_DailyGift::IsCanReceiveGift();
  if (objNoticeBtnTab) objNoticeBtnTab->SetActive(can && !isBoardAppeared);
  if (objNoticeBtnReceive) objNoticeBtnReceive->SetActive(can && isBoardAppeared);
}

void Notice_DailyGift::AppearBoardThis() {
  isBoardAppeared = true;
  if (objNoticeBtnTab) objNoticeBtnTab->SetActive(false);
  CheckNotice();
}

void Notice_DailyGift::OffBoardThis() {
  isBoardAppeared = false;
  CheckNotice();
}

void Notice_DailyGift::OffAllNotice() {
  if (objNoticeBtnTab) objNoticeBtnTab->SetActive(false);
  if (objNoticeBtnReceive) objNoticeBtnReceive->SetActive(false);
}

// ---- Cells ----

void UI_DailyGift::ShowInfor() {
  const IntityDailyGift g = Data_DailyGift::GetIntityDailyGift(dayIndex);
  if (texNameDay) texNameDay->SetTex(Tex::Day() + " " + std::to_string(dayIndex + 1));
  // An item goes before exp, and exp before Quarn: {0, 0, 5} shows "+1", {0, 800, 0} shows 800 and
  // {600, 0, 0} shows 600.
  if (texGift) texGift->SetTex(g.indexItem > 0 ? "+1" : std::to_string(g.exp != 0 ? g.exp : g.quarn));
  UI_DailyGiftControl* grid = UI_DailyGiftControl::instan.Get();
  if (srGift && grid) {
    const auto pick = [](const std::vector<std::string>& list, int i) {
      return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
    };
    // Item 5 reads slot 4 of arrSprItem. For the other gifts, slot 1 of arrSprGift is exp and slot
    // 0 is Quarn.
    srGift->sprite =
        g.indexItem > 0 ? pick(grid->arrSprItem, g.indexItem - 1) : pick(grid->arrSprGift, g.exp != 0 ? 1 : 0);
  }
  // The days before the current index count as received: at index 3, days 1 to 3 carry the mark.
  // Once the cycle wraps to 0, no cell does.
  if (objReceived) objReceived->SetActive(dayIndex < Data_DailyGift::GetIndexGift());
}

void UI_DailyGiftControl::Awake() {
  if (!instan) instan = this;
}

void UI_DailyGiftControl::ShowInforBoardGift() {
  gameObject->SetActive(true);
  // The child order decides the day, so the cells must stand in calendar order. A child without a
  // UI_DailyGift still uses up a day number.
  for (int i = 0; i < gameObject->transform.ChildCount(); ++i)
    if (auto* cell = gameObject->transform.GetChild(i)->GetComponent<UI_DailyGift>()) {
      cell->dayIndex = i;
      cell->ShowInfor();
    }
}

// ---- ReceiveGift ----

ReceiveGift::ReceiveGift() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void ReceiveGift::Awake() {
  if (!instan) instan = this;
}

engine::GameObject* ReceiveGift::Cell(int index) const {
  // Without a grid, or without a child at this index, the result is null: the markers are then not
  // placed, and GiveReward still pays but has no starting point for its icons.
  if (!traParentDaily || index < 0 || index >= traParentDaily->transform.ChildCount()) return nullptr;
  return traParentDaily->transform.GetChild(index);
}

void ReceiveGift::Appear() {
  if (giftVideo) giftVideo->SetActive(false);
  if (texNameBoard) texNameBoard->SetTex(Tex::DailyGift());
  if (texContent) texContent->SetTex(Tex::ContentDailyGift());
  if (texTimeRemain) texTimeRemain->CheckFont();
  if (!Data_DailyGift::IsCanReceiveGift()) {
    NotReceiveGift();
    ShowTexTime();
    return;
  }
  if (srThis && !arrSpr.empty()) srThis->sprite = arrSpr[0];
  if (traNextDayReceive) traNextDayReceive->SetActive(false);
  if (engine::GameObject* cell = Cell(Data_DailyGift::GetIndexGift()); cell && traReceiveGift) {
    traReceiveGift->SetActive(true);
    const engine::Vector3 p = cell->transform.Position();
    traReceiveGift->transform.SetPosition({p.x, p.y, p.z - 0.2f});
  }
  if (texTimeRemain) texTimeRemain->SetTex(Data_DailyGift::IsReceivedBase() ? Tex::ReceiveBonus() : Tex::Receive());
}

void ReceiveGift::NotReceiveGift() {
  if (srThis && arrSpr.size() > 1) srThis->sprite = arrSpr[1];
  if (traReceiveGift) traReceiveGift->SetActive(false);
  engine::GameObject* cell = Cell(Data_DailyGift::GetIndexGift());
  if (traNextDayReceive && cell) {
    // As a child of the next day's cell, the marker moves with it; the small negative z puts it
    // just in front.
    traNextDayReceive->transform.SetParent(cell, false);
    traNextDayReceive->transform.localPosition = {0, 0, -0.1f};
    traNextDayReceive->SetActive(true);
  }
}

void ReceiveGift::ShowTexTime() {
  // The earlier loop is stopped first, so only one countdown writes the text.
  corShowTexTime.Stop();
  if (gameObject->ActiveInHierarchy()) corShowTexTime = StartCoroutine(CountDown());
}

engine::Routine ReceiveGift::CountDown() {
  for (;;) {
    if (texTimeRemain) texTimeRemain->SetTex(TimeInGame::GetStrIntityTime(Data_DailyGift::GetTimeRemain()));
    if (Data_DailyGift::IsCanReceiveGift()) {
      // Midnight came while the board was open: the next day's gift is ready.
      Appear();
      // Appear has just put the claim label in the field the countdown uses, and another turn of
      // the loop would write over it.
      co_return;
    }
    co_await engine::WaitForSeconds(1);
  }
}

void ReceiveGift::GiveReward(const IntityDailyGift& gift, engine::GameObject* cell) {
  if (gift.exp > 0) {
    // The amount is added before the effect starts. The effect is display only, so a missing cell
    // or counter does not cost the player the gift.
    Data_MapExpStar::AddExp(gift.exp);
    Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, cell);
  }
  if (gift.quarn > 0) {
    Data_MoneyGame::AddQuarn(gift.quarn, {});
    Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, cell);
  }
  if (gift.indexItem > 0) {
    Data_Item::AddItem(gift.indexItem, 1);
    Sub_ShowRewarItem::ShowItem(gift.indexItem, 1, cell);
  }
}

void ReceiveGift::ChooseThis() {
  if (!Data_DailyGift::IsCanReceiveGift()) {
    // With nothing to claim, the same button closes the board.
    if (Sub_DailyGift::instan) Sub_DailyGift::instan->OffMoveBoard();
    return;
  }
  // Index, gift and mark are read before anything is stored, because the calls below change what
  // these getters return. On day 3's second press `index` stays 2 while the stored one becomes 3,
  // so the gift paid and the cell redrawn are still day 3's.
  const int index = Data_DailyGift::GetIndexGift();
  const IntityDailyGift gift = Data_DailyGift::GetIntityDailyGift(index);
  const bool bonus = Data_DailyGift::IsReceivedBase();
  {
    // The press's mark and its gift are stored together: a crash keeps both or neither.
    Storage::Transaction save;
    // Day 1 is worth 500 Quarn: the first press stores the mark and pays 500, and the second pays
    // 500 more, moves the index to 1 and sets the target to midnight.
    if (!bonus) {
      Storage::SetInt(kBaseKey, 1);
    } else {
      Data_DailyGift::AddIndexGift();
      Data_DailyGift::SetNextTimeReceiveGift();
    }
    GiveReward(gift, Cell(index));
  }
  if (!bonus) {
    if (texTimeRemain) texTimeRemain->SetTex(Tex::ReceiveBonus());
  } else {
    AppterReceive(index);
  }
  // After a first press the second is still open, so the next CheckNotice lights the receive badge
  // again; after the second press the badges stay dark until the target time.
  if (noticeScript) noticeScript->OffAllNotice();
}

void ReceiveGift::AppterReceive(int claimed) {
  ShowTexTime();
  if (giftVideo) giftVideo->SetActive(false);
  if (traReceiveGift) traReceiveGift->SetActive(false);
  // The stored index has passed this cell, so redrawing it shows the received mark. After day 30
  // the index is back at 0 and the mark stays off.
  if (engine::GameObject* cell = Cell(claimed))
    if (auto* ui = cell->GetComponent<UI_DailyGift>()) ui->ShowInfor();
  // Must run after the index has advanced: the next-day marker then lands on the cell after
  // `claimed`, or on the first cell after day 30.
  NotReceiveGift();
}

// ---- Sub_DailyGift ----

Sub_DailyGift::Sub_DailyGift() {
  RegisterMethod("Appear", [this] { Appear(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("OffMoveBoard", [this] { OffMoveBoard(); });
}

void Sub_DailyGift::Awake() {
  RewardBoard::Awake();
  BackAndroid::RegisterAnswer(TypePobup::BoardDailyGift, this, [] {
    if (auto* b = instan.Get()) b->OffMoveBoard();
  });
  if (!instan) instan = this;
}

void Sub_DailyGift::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_DailyGift::SetNextTimeReceiveGift() { Data_DailyGift::SetNextTimeReceiveGift(); }
bool Sub_DailyGift::IsCanReceiveGiftToDay() { return Data_DailyGift::IsCanReceiveGift(); }

void Sub_DailyGift::Appear() {
  if (IsOpen()) return;
  // The board opens before ReceiveGift appears, because ShowTexTime starts the countdown only if
  // its object is active in the hierarchy.
  OpenBoard(TypePobup::BoardDailyGift);
  if (noticeDailyGiftScript) noticeDailyGiftScript->AppearBoardThis();
  if (UI_DailyGiftControl::instan) UI_DailyGiftControl::instan->ShowInforBoardGift();
  if (ReceiveGift::instan) ReceiveGift::instan->Appear();
}

void Sub_DailyGift::OffBoard() {
  if (isOffing || !IsOpen()) return;
  if (noticeDailyGiftScript) noticeDailyGiftScript->OffBoardThis();
  // The item popup runs on its own timer and could outlast the board, so closing takes it down.
  Sub_ShowRewarItem::Hide();
  CloseBoard(TypePobup::BoardDailyGift, false);
}

void Sub_DailyGift::OffMoveBoard() {
  if (isOffing) return;
  // The button's effect is switched off even when the board is already closed, which is why the
  // IsOpen test comes after this line.
  if (evenButton) evenButton->OffEfxThis();
  if (!IsOpen()) return;
  if (noticeDailyGiftScript) noticeDailyGiftScript->OffBoardThis();
  Sub_ShowRewarItem::Hide();
  CloseBoard(TypePobup::BoardDailyGift, true);
}

// ---- OpenDailyGiftWhenStart ----

OpenDailyGiftWhenStart::OpenDailyGiftWhenStart() {
  RegisterMethod("CheckOpen", [this] {
    // The gift is tested when the delay ends, not when it is scheduled, and the board opens
    // through the button's own click handling.
    if (Data_DailyGift::IsCanReceiveGift() && evenButtonScript) evenButtonScript->OnClick(TypeClick::ClickUp);
  });
}

void OpenDailyGiftWhenStart::Start() {
  // The highest map must be 3 or more. isStart is set below even when this test fails, so a later
  // Start that finds it set schedules nothing.
  if (!isStart && Data_MapExpStar::GetMapMax() > 2) Invoke("CheckOpen", 1.68f);
  isStart = true;
}
