// The item panel of the pre-battle board and its buy button.
#include <algorithm>

#include "app/flow/my_debug.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "screens/board_panel_helpers.h"
#include "screens/board_panels.h"
#include "screens/board_text.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

// ---- Item panel ----

void DisplayInforItemOnBoard::Start() {
  if (!instan) instan = this;
}

void DisplayInforItemOnBoard::ShowInforItemChooseStatic(int item, const std::string& sprite, engine::Color color) {
  if (auto* p = instan.Get()) p->DisplayInforItem(item, sprite, color);
}

void DisplayInforItemOnBoard::DisplayInforItem(int item, const std::string& sprite, engine::Color color) {
  // A record named "NULL" stands for no item. The panel then falls back to the remembered item, or
  // to item 1 if there is none, and takes the remembered picture too.
  IntityItem data = Data_Item::GetIntityItem(item);
  std::string picture = sprite;
  if (data.nameItem == "NULL") {
    int remembered = ObjButtonBuyItemChoosed::indexItemChoose;
    // The fallback is written back to the buy button's static, so that the item shown is also the
    // one a tap buys.
    if (remembered <= 0) remembered = ObjButtonBuyItemChoosed::indexItemChoose = 1;
    item = remembered;
    data = Data_Item::GetIntityItem(item);
    picture = sprItemChoosed;
  }
  // Must be set before SetTextBuyItem runs below, which looks up the price by this index.
  indexItemShown = item;
  board_text::SetText(texName, data.nameItem);
  board_text::SetText(texDamage, Tex::Damage() + ": " + board_text::Number(data.damage));
  board_text::SetText(texRanger, Tex::Ranger() + ": " + board_text::Number(data.ranger));
  if (texNote.Get()) {
    std::string note = Tex::NoteLimitItems();
    if (auto at = note.find("{0}"); at != std::string::npos)
      note.replace(at, 3, std::to_string(Data_Item::ItemNumberLimited));
    board_text::SetText(texNote, note);
  }
  // Checked after the fallback, so it is false only when the remembered item has no record either.
  const bool real = data.nameItem != "NULL";
  if (auto* sr = srPicture.Get()) {
    sr->sprite = picture;
    sr->color = real ? engine::Color{1, 1, 1, 1} : color;
  }
  if (auto* box = boxBuy.Get()) box->SetEnabled(real);
  if (real) {
    board_text::SetText(texNumberItem, Tex::Own() + ": <color=#24ff00>" +
                                           std::to_string(Data_Item::GetNumberItem(item)) + " " + Tex::ItemNormal() +
                                           "</color>");
    // Passing the button's current tap state keeps the "buy" wording when the panel is redrawn
    // between the two taps.
    SetTextBuyItem(ObjButtonBuyItemChoosed::indexClick);
  } else {
    board_text::SetText(texBuy, Tex::COOMINGSOON());
    board_text::SetText(texNumberItem, "");
  }
}

void DisplayInforItemOnBoard::SetTextBuyItem(int mode) {
  if (mode != 0 && mode != 1) {
    MyDebug::Log("SetTextBuyItem missing index click.");
    return;
  }
  indexClickBuy = mode;
  const int price = Data_Item::GetIntityItem(indexItemShown).moneyBuy;
  // With a price of 50, mode 0 shows "50" and mode 1 shows the buy word followed by ": 50".
  board_text::SetText(texBuy, mode == 0 ? std::to_string(price) : Tex::Buy() + ": " + std::to_string(price));
}

// ---- Buy ----

void ObjButtonBuyItemChoosed::Awake() {
  if (!instan) instan = this;
}

void ObjButtonBuyItemChoosed::ResetRunState() {
  instan.Reset();
  indexItemChoose = 0;
  actionShowInforItem = nullptr;
  indexClick = 0;
  isChooseThisOld = false;
}

void ObjButtonBuyItemChoosed::SetDataItemChoosed(int item, std::function<void()> whenBought) {
  // Returns before anything is changed, so the previous item, its callback and its tap state all
  // stay in force.
  if (Data_Item::GetIntityItem(item).nameItem == "NULL") return;
  indexClick = 0;
  isChooseThisOld = false;
  actionShowInforItem = std::move(whenBought);
  indexItemChoose = item;
  if (auto* b = instan.Get()) b->SetSpriteBtn();
}

// Updates the panel's price text as well as the button's sprite, so call it after each change of
// indexClick.
void ObjButtonBuyItemChoosed::SetSpriteBtn() {
  if (auto* p = DisplayInforItemOnBoard::instan.Get()) p->SetTextBuyItem(indexClick);
  if (auto* sr = GetComponent<engine::SpriteRenderer>();
      sr && indexClick >= 0 && indexClick < static_cast<int>(arrSprBtn.size()))
    sr->sprite = arrSprBtn[static_cast<size_t>(indexClick)];
}

void ObjButtonBuyItemChoosed::ShowAppearOn(int effect, engine::GameObject* where) {
  ObjButtonBuyItemChoosed* b = instan.Get();
  if (!b) return;
  // Every effect number other than 2 selects the third effect.
  board_panel::PlaceOn((effect == 2 ? b->objAppearWhenBuy2 : b->objAppearWhenBuy3).Get(), where);
  b->SetIndexToMove(effect);
}

// The copies fly to the mark of the furthest place the item has reached: its choice button (2)
// or its slot icon (3). (A stage-2 flight to the slot's mark would go wherever that mark was left.)
void ObjButtonBuyItemChoosed::SetIndexToMove(int stage) {
  // The stage only rises: after 3, a later call with 2 keeps 3 and the slot's mark stays the
  // target. ChooseThis sets it back to 0 on each tap.
  indexMoveAppearWhenBuy = std::max(indexMoveAppearWhenBuy, stage);
  if (indexMoveAppearWhenBuy == 3 && objAppearWhenBuy3) traTargetMove = objAppearWhenBuy3;
  if (indexMoveAppearWhenBuy == 2 && objAppearWhenBuy2) traTargetMove = objAppearWhenBuy2;
}

void ObjButtonBuyItemChoosed::WhenBuyFinish(int item) {
  if (!actionShowInforItem) return;
  // Runs before the target is read, so a ShowAppearOn call made by the callback decides where this
  // copy flies.
  actionShowInforItem();
  // Once the owned count is above the limit, the copy goes to the choice button's mark whatever
  // the stage. With a limit of 5, the sixth item does this.
  if (Data_Item::GetNumberItem(item) > Data_Item::ItemNumberLimited && objAppearWhenBuy2)
    traTargetMove = objAppearWhenBuy2;
  if (arrMoveScript.empty()) return;
  // Guards against an index left outside the list; the copies are then taken in a ring, so three
  // of them go 0, 1, 2, 0.
  if (indexObjMove < 0 || indexObjMove >= static_cast<int>(arrMoveScript.size())) indexObjMove = 0;
  MoveObjToPos* copy = arrMoveScript[static_cast<size_t>(indexObjMove)].Get();
  indexObjMove = (indexObjMove + 1) % static_cast<int>(arrMoveScript.size());
  engine::GameObject* target = traTargetMove.Get();
  if (!copy || !target) return;
  if (auto* sr = copy->GetComponent<engine::SpriteRenderer>()) sr->sprite = "Item/Item" + std::to_string(item);
  copy->gameObject->SetActive(true);
  copy->StartMove(true, target->transform.Position(), copy->posThisWhenNotMove, nullptr);
}

void ObjButtonBuyItemChoosed::ChooseThis(bool /*unused*/) {
  indexMoveAppearWhenBuy = 0;
  // The first tap only arms the button. This method never clears the two flags itself, so later
  // taps go straight to paying until SetDataItemChoosed or ResetRunState clears them.
  if (indexClick == 0 && !isChooseThisOld) {
    board_text::PlayClick(true);
    indexClick = 1;
    isChooseThisOld = true;
    SetSpriteBtn();
    return;
  }
  indexClick = 1;
  int item = indexItemChoose <= 0 ? 1 : indexItemChoose;
  const int price = Data_Item::GetIntityItem(item).moneyBuy;
  // The price is passed as a negative amount, and the item is granted only if the charge succeeds.
  // The item number is copied into the callback, so a changed selection cannot alter what was paid
  // for.
  Data_MoneyGame::AddQuarn(-price, [this, item](bool done) {
    if (!done) {
      board_text::PlayClick(false);
      PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
      return;
    }
    Sub_Sound::PlaySoundSingleStatic(clipBuyItemOk, true);
    board_panel::Restart(objAppearWhenBuy1);
    // The count is raised before WhenBuyFinish, which compares it with the limit and refreshes the
    // display.
    Data_Item::AddItem(item, 1);
    WhenBuyFinish(item);
    SetSpriteBtn();
  });
}
