/*
 * Runs the shop from opening through purchase to closing. Sub_Shop shows the board and passes the
 * tab to UI_BoardControl, which refreshes the rows and shows one tab's board. A tapped row goes
 * through ShopNeed to change Quarn, exp or items, then returns to UI_BoardControl's static methods
 * for the sound or the blinking tab. Closing ends in a callback that hides the board and clears
 * the state flags. Notice_Shop polls for a loaded video and picks its badge by isBoardAppeared,
 * which Sub_Shop sets.
 */
#include "screens/sub_shop.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "cannons/data_item.h"
#include "cannons/sub_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/reward_displays.h"
#include "rewards/sub_ads.h"
#include "screens/board_text.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"

// ---- ShopNeed ----

void ShopNeed::AddExp(int exp) { Data_MapExpStar::AddExp(exp); }
// With a price of 100, a balance of 100 fails and 101 passes, so a purchase that passes leaves at
// least 1 Quarn.
bool ShopNeed::IsCheckEnoughQuarn(int price) { return Data_MoneyGame::GetQuarn() > price; }
bool ShopNeed::AddQuarn(int quarn) {
  // The callback writes this local by reference, so it must run before AddQuarn returns; if it is
  // not called, the result stays false.
  bool ok = false;
  Data_MoneyGame::AddQuarn(quarn, [&ok](bool done) { ok = done; });
  return ok;
}
void ShopNeed::AddItem(int item) { Sub_Item::AddItem(item, 1); }
int ShopNeed::GetNumberItem(int item) { return Data_Item::GetNumberItem(item); }
int ShopNeed::PriceItem(int item) { return Data_Item::GetIntityItem(item).moneyBuy; }
float ShopNeed::DamageItem(int item) { return Data_Item::GetIntityItem(item).damage; }
float ShopNeed::RangerItem(int item) { return Data_Item::GetIntityItem(item).ranger; }
std::string ShopNeed::InfoItem(int item) { return Data_Item::GetIntityItem(item).inforItem; }

namespace Shop {

// ---- Rows ----

UI_ObjQuarnToBuy::UI_ObjQuarnToBuy() {
  RegisterMethod("WhenClickBuyThis", [this] { WhenClickBuyThis(); });
}

// UI_BoardControl::AppearShop calls this as it does for the other rows, but a Quarn row has no
// text to refresh.
void UI_ObjQuarnToBuy::Appear() {}

void UI_ObjQuarnToBuy::WhenClickBuyThis() {
  if (isVideo) {
    GiftAppterWatchVideo gift;
    gift.quarn = quarnReceive;
    // The amount and a handle to the row are captured instead of this, so the callback does not
    // read the row's fields when the video ends.
    const int quarn = quarnReceive;
    engine::Ref<engine::GameObject> row(gameObject);
    Sub_Ads::ShowVideoRiwardNow(gift, [quarn, row](bool ok) {
      // The Quarn is added inside this condition: a failed video stops before AddQuarn, and a
      // refused addition shows no effect.
      if (!ok || !ShopNeed::AddQuarn(quarn)) return;
      Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, row.Get());
    });
    return;
  }
  bool granted = false;
  {
    // The pack's Quarn and its end of the ads are one purchase.
    engine::Storage::Transaction purchase;
    if (isAddRemoveAds) Sub_Ads::SetNeverShowAds();
    // With quarnReceive at 0 the pack adds no Quarn and granted stays false, so the Quarn effect
    // is skipped while the buy sound still plays.
    granted = quarnReceive > 0 && ShopNeed::AddQuarn(quarnReceive);
  }
  if (granted) Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, gameObject);
  UI_BoardControl::PlayBuyOk();
}

UI_ObjExpToBuy::UI_ObjExpToBuy() {
  RegisterMethod("WhenClickBuyThis", [this] { WhenClickBuyThis(); });
}

void UI_ObjExpToBuy::Appear() {
  board_text::SetText(texPrice, std::to_string(quarnNeedToBuyThis));
  board_text::SetText(texExpReceive, std::to_string(expReceive));
}

void UI_ObjExpToBuy::WhenClickBuyThis() {
  if (!ShopNeed::IsCheckEnoughQuarn(quarnNeedToBuyThis)) {
    board_text::PlayClick(true);
    UI_BoardControl::DisplayEfxTabQuarnStatic();
    return;
  }
  {
    // The price and the exp it buys are stored together.
    engine::Storage::Transaction purchase;
    // Payment comes first, and a refusal returns before any exp is added. For a row of 200 exp at
    // 50 Quarn, AddQuarn(-50) must succeed before AddExp(200) runs.
    if (!ShopNeed::AddQuarn(-quarnNeedToBuyThis)) return;
    ShopNeed::AddExp(expReceive);
  }
  Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, gameObject);
  UI_BoardControl::PlayBuyOk();
}

UI_ObjItemToBuy::UI_ObjItemToBuy() {
  RegisterMethod("WhenClickBuyThis", [this] { WhenClickBuyThis(); });
}

void UI_ObjItemToBuy::Appear() {
  // A tap charges this stored price and does not read the table again, so Appear has to run before
  // the row can sell.
  quarnNeedToBuyThis = ShopNeed::PriceItem(idItemReceive);
  board_text::SetText(texName, Tex::GetNameItem(idItemReceive));
  board_text::SetText(texPrice, std::to_string(quarnNeedToBuyThis));
  board_text::SetText(texNumberItem, Tex::Own() + ": " + std::to_string(ShopNeed::GetNumberItem(idItemReceive)));
  board_text::SetText(texDamage, Tex::Damage() + ": " + board_text::Number(ShopNeed::DamageItem(idItemReceive)));
  board_text::SetText(texRanger, Tex::Ranger() + ": " + board_text::Number(ShopNeed::RangerItem(idItemReceive)));
}

void UI_ObjItemToBuy::WhenClickBuyThis() {
  if (!ShopNeed::IsCheckEnoughQuarn(quarnNeedToBuyThis)) {
    board_text::PlayClick(true);
    UI_BoardControl::DisplayEfxTabQuarnStatic();
    return;
  }
  {
    // The price and the item it buys are stored together.
    engine::Storage::Transaction purchase;
    if (!ShopNeed::AddQuarn(-quarnNeedToBuyThis)) return;
    ShopNeed::AddItem(idItemReceive);
  }
  UI_BoardControl::PlayBuyOk();
  // The owned count is the one caption a purchase changes, so it is rewritten without a full
  // Appear.
  board_text::SetText(texNumberItem, Tex::Own() + ": " + std::to_string(ShopNeed::GetNumberItem(idItemReceive)));
}

// ---- Tabs ----

UI_BoardControl::UI_BoardControl() {
  RegisterMethod("OnBoard", [this](const engine::CallArg& a) {
    // A call whose argument is not an int is ignored and leaves the current tab as it is.
    if (const int* tab = std::get_if<int>(&a)) OnBoard(*tab);
  });
}

void UI_BoardControl::Awake() {
  if (!instan) instan = this;
}

void UI_BoardControl::OnBoard(int tab) {
  // Everything is cleared before the range test, so a tab of -1, or 3 with three boards, leaves no
  // board shown and the buttons grey.
  for (auto& b : arrObjBoard) board_text::Show(b, false);
  for (auto& sr : arrSrBtnBoard)
    if (auto* r = sr.Get()) {
      if (!arrSprChoose.empty()) r->sprite = arrSprChoose[0];
      r->color = {0.6f, 0.6f, 0.6f, 1};
    }
  if (tab < 0 || tab >= static_cast<int>(arrObjBoard.size())) return;
  board_text::Show(arrObjBoard[static_cast<size_t>(tab)], true);
  if (tab < static_cast<int>(arrSrBtnBoard.size()))
    if (auto* r = arrSrBtnBoard[static_cast<size_t>(tab)].Get()) {
      if (arrSprChoose.size() > 1) r->sprite = arrSprChoose[1];
      r->color = {1, 1, 1, 1};
    }
}

void UI_BoardControl::AppearShop(int tab) {
  board_text::SetText(texNameTabQuarn, Tex::QUARNS());
  board_text::SetText(texNameTabExp, Tex::EXP());
  board_text::SetText(texNameTabItem, Tex::ITEMS());
  // The rows of all three lists are refreshed, not just those of the opened tab, so OnBoard can
  // later switch tabs without filling anything.
  for (auto& r : lisUIQuarnScript)
    if (auto* row = r.Get()) row->Appear();
  for (auto& r : lisUIExpScript)
    if (auto* row = r.Get()) row->Appear();
  for (auto& r : lisUIItemScript)
    if (auto* row = r.Get()) row->Appear();
  OnBoard(tab);
}

void UI_BoardControl::PlayBuyOk() {
  // Without a controller, or without a clip on it, the sale falls back to the plain click.
  const UI_BoardControl* c = instan.Get();
  if (c && c->clipBuyOk)
    board_text::PlayClip(c->clipBuyOk);
  else
    board_text::PlayClick(false);
}

void UI_BoardControl::DisplayEfxTabQuarnStatic() {
  if (auto* c = instan.Get()) c->DisplayEfxTabQuarn();
}

void UI_BoardControl::DisplayEfxTabQuarn() {
  // The earlier blink is stopped first, so two routines do not switch the same highlight on and
  // off against each other.
  CorEfxTabQuarn.Stop();
  if (!gameObject->ActiveInHierarchy()) return;
  CorEfxTabQuarn = StartCoroutine(Blink());
}

engine::Routine UI_BoardControl::Blink() {
  // One round lasts 0.2 s, so the whole blink takes about 1 s.
  for (int i = 0; i < 5; ++i) {
    board_text::Show(efxTabQuarn, true);
    co_await engine::WaitForSeconds(0.15f);
    board_text::Show(efxTabQuarn, false);
    co_await engine::WaitForSeconds(0.05f);
  }
}

// ---- Badges ----

void Notice_Shop::Update() {
  if (engine::Time::time < timeOptimal) return;
  // The check runs about twice a second: one made at 10.0 s puts the next at 10.5 s.
  timeOptimal = static_cast<float>(engine::Time::time) + 0.5f;
  const bool video = Sub_Ads::IsLoadVideo();
  if (isBoardAppeared) {
    if (!arrObjNotice.empty()) board_text::Show(arrObjNotice[0], false);
    // Inside the shop, objVideoRewar and the second badge are opposites: the first shows while no
    // video is loaded, the second once one is.
    board_text::Show(objVideoRewar, !video);
    if (arrObjNotice.size() > 1) board_text::Show(arrObjNotice[1], video);
  } else if (!arrObjNotice.empty()) {
    board_text::Show(arrObjNotice[0], video);
  }
}

}  // namespace Shop

// ---- The shop ----

Sub_Shop::Sub_Shop() {
  RegisterMethod("AppearShop", [this](const engine::CallArg& a) {
    const int* tab = std::get_if<int>(&a);
    // A button bound without a tab number opens tab 0.
    AppearShop(tab ? *tab : 0);
  });
  RegisterMethod("OffShop", [this] { OffShop(); });
  RegisterMethod("OffShopToSetUp", [this] { board_text::Show(objBoard, false); });
}

void Sub_Shop::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::Shop, this, [] {
    if (auto* b = instan.Get()) b->OffShop();
  });
  if (!instan) instan = this;
  // The rows wake once with the board shown, then the board hides again.
  board_text::Show(objBoard, true);
}

void Sub_Shop::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

// The short delay leaves the board on long enough for its rows to wake before it hides.
void Sub_Shop::Start() { Invoke("OffShopToSetUp", 0.01f); }

void Sub_Shop::ResetRunState() { instan.Reset(); }

bool Sub_Shop::IsShown() const { return objBoard && objBoard->activeSelf(); }

void Sub_Shop::AppearShopStatic(int tab) {
  if (auto* shop = instan.Get()) shop->AppearShop(tab);
}

void Sub_Shop::AppearShop(int tab) {
  // Without this, a shop opened before the delayed call from Start has run would be hidden again
  // by it.
  CancelInvoke("OffShopToSetUp");
  // isAutoOffBoardSelect records that the shop itself hid the pre-battle board, so OffShop reopens
  // it only in that case and a second opening does not hide it twice.
  if (!Sub_UISelectBeginPlay::isOffUISelect && !isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = true;
  }
  if (auto* n = noticeShopScript.Get()) n->isBoardAppeared = true;
  // A second opening while the shop shows only changes the tab; one that catches the shop
  // sliding out turns it back, and its entry (still on the stack) serves again.
  const bool wasShown = IsShown() && !isOffing;
  if (!hasPobupEntry) ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  hasPobupEntry = true;
  // wasShown has to be read before this line, because IsShown is true from here on.
  board_text::Show(objBoard, true);
  if (auto* c = uiShopControlScript.Get()) c->AppearShop(tab);
  if (wasShown) return;
  isOffing = false;
  if (auto* slide = moveShopScript.Get()) slide->StartMoveFromPosOrigin(false, nullptr);
}

void Sub_Shop::OffShop() {
  if (isOffing) return;
  if (auto* b = evenButton.Get()) b->OffEfxThis();
  if (!IsShown()) return;
  if (auto* n = noticeShopScript.Get()) n->isBoardAppeared = false;
  isOffing = true;
  engine::Ref<Sub_Shop> self(this);
  // Both ways of closing share this ending: the slide calls it when done, and without a slide it
  // runs at once. The handle is checked because the shop may be gone by then.
  auto finish = [self](engine::GameObject*) {
    Sub_Shop* shop = self.Get();
    if (!shop) return;
    board_text::Show(shop->objBoard, false);
    shop->isOffing = false;
    shop->hasPobupEntry = false;
    ControlClickPobup::OffPobupTop(TypePobup::Shop);
  };
  if (auto* slide = moveShopScript.Get())
    slide->StartMoveWithTargetIsPosOrigin(false, finish);
  else
    finish(nullptr);
  // When there is a slide, the pre-battle board is asked back as the slide starts and does not
  // wait for its end.
  if (isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = false;
  }
}
