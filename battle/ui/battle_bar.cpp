/*
 * Runs three independent parts of the battle bar: a tap slides the item list, money changes switch
 * the cannon buttons, and a delayed one-time sort places those buttons by price. The sort reads
 * its prices from the money-check components, so they must hold their prices before DelayStart
 * runs.
 */
#include "battle/ui/battle_bar.h"

#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"

// ---- ControlMoveBuyLisItem ----

engine::Ref<ControlMoveBuyLisItem> ControlMoveBuyLisItem::instan;

void ControlMoveBuyLisItem::Awake() {
  if (!instan) instan = this;
}

void ControlMoveBuyLisItem::MoveBtnBuyItem() {
  MoveObjToPos* list = moveLisBtnBuyItem.Get();
  if (!list) return;
  const TypePobup top = ControlClickPobup::GetPobupDisplaying();
  if (top != TypePobup::None && top != TypePobup::BoardBuyItemOnPlay) return;
  // With no board open the move is unconditional and acts as a toggle. With the item board open it
  // runs only from the target place, so the list is never sent out again under the board.
  if (top != TypePobup::BoardBuyItemOnPlay || list->IsNearestPosTarget()) {
    list->StartMove(false, nullptr, false);
    return;
  }
  // Already resting at its home place, so there is nothing to send back.
  if (list->IsNearestPosThisWhenNotMove()) return;
  // Still sliding out while the item board opens: send it back once it has arrived.
  corCheckLisItem.Stop();
  // The earlier check was stopped just above, so repeated taps leave a single one pending.
  corCheckLisItem = StartCoroutine(CheckLisItemIE());
}

engine::Routine ControlMoveBuyLisItem::CheckLisItemIE() {
  // Real time keeps this running when the game's time scale is 0. The list is looked up again
  // afterwards because it may be gone by then.
  co_await engine::WaitForSecondsRealtime(0.5f);
  if (auto* list = moveLisBtnBuyItem.Get())
    if (list->IsNearestPosTarget()) list->StartMove(false, nullptr, false);
}

// ---- CheckMoneyToOnOffBtn ----

void CheckMoneyToOnOffBtn::Awake() {
  RegisterMethod("WhenMoneyChange", [this] { WhenMoneyChange(); });
  // The name must match the registered one. The delay gives the cannon button time to set its
  // price, which is 0 until then and would count as affordable.
  Invoke("WhenMoneyChange", 1);
  // Owned by this button: the event is never cleared, and a button that is gone is never called.
  Data_MoneyGame::deleWhenChangeMoney.Add(this, [this] { WhenMoneyChange(); });
}

void CheckMoneyToOnOffBtn::WhenMoneyChange() {
  // Exactly the price is enough: at a price of 350, 349 disables the button and 350 enables it.
  const bool isShort = Data_MoneyGame::GetMoney() < moneyToCheck;
  if (auto* c = colliThis.Get()) c->SetEnabled(!isShort);
  if (auto* s = objSpr.Get()) s->SetActive(isShort);
}

// ---- SortBtnOnToPlay ----

void SortBtnOnToPlay::Awake() {
  RegisterMethod("DelayStart", [this] { DelayStart(); });
  // Places are read only after the anchor has fitted the bar; earlier ones would be those of the
  // unfitted layout.
  if (auto* a = anchor.Get())
    a->Anchor([this] { TakePositions(); });
  else
    TakePositions();
}

void SortBtnOnToPlay::TakePositions() {
  for (int i = 0; i < 7 && i < transform().ChildCount(); ++i)
    lisPos.push_back(transform().GetChild(i)->transform.localPosition);
}

void SortBtnOnToPlay::Start() { Invoke("DelayStart", Data_MapExpStar::mapCurrent == 1 ? 6.8f : 2.f); }

// Meant to run once, as the lists are only appended to. Seven places are needed because five
// active buttons put the last object at index n + 1 = 6.
void SortBtnOnToPlay::DelayStart() {
  engine::Transform& bar = transform();
  if (bar.ChildCount() < 7 || lisPos.size() < 7) return;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* child = bar.GetChild(i);
    if (!child->ActiveInHierarchy()) continue;
    auto* price = child->GetComponent<CheckMoneyToOnOffBtn>();
    // A button without a price component counts as 0 and sorts to the front.
    lisObjBtn.emplace_back(price ? price->moneyToCheck : 0, child);
  }
  lisTraItem.emplace_back(bar.GetChild(5));
  lisTraItem.emplace_back(bar.GetChild(6));
  // Ascending exchange sort. Equal prices may change order: 400a, 400b, 300 ends as 300, 400b,
  // 400a.
  const size_t n = lisObjBtn.size();
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (lisObjBtn[j].moneyBuyBtn < lisObjBtn[i].moneyBuyBtn) std::swap(lisObjBtn[i], lisObjBtn[j]);
  for (size_t i = 0; i < n; ++i)
    if (auto* b = lisObjBtn[i].traBtn.Get()) {
      b->transform.SetSiblingIndex(static_cast<int>(i));
      b->transform.localPosition = lisPos[i];
    }
  engine::GameObject* last = lisTraItem[1].Get();
  engine::GameObject* split = lisTraItem[0].Get();
  if (last) last->transform.localPosition = lisPos[n + 1];
  // With no cannon button there is no place n − 1: the first object takes the first place.
  const engine::Vector3 from = n > 0 ? lisPos[n - 1] : lisPos[0];
  // With three buttons in places 0 to 2, the last object takes place 4 and the split object the
  // midpoint of places 2 and 4.
  const engine::Vector3 to = n > 0 ? lisPos[n + 1] : lisPos[0];
  if (split) split->transform.localPosition = (from + to) * 0.5f;
}
