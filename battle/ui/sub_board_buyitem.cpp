/*
 * Keeps the list of items brought into a battle and runs the board that sells more uses of them.
 * Item buttons register through Sub_BoardBuyitem, which also opens and closes UIBoardBuyItem; on
 * opening, the board hands each list entry to a card. A card's button calls back into
 * DisplayInForItem::BuyThis, which takes the payment, adds the use and refreshes both the card and
 * the bar button. The four static lists share one index, so they must grow and be cleared
 * together.
 */
#include "battle/ui/sub_board_buyitem.h"

#include <sstream>
#include <utility>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/load_scene_start.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "battle/sub_game_play.h"
#include "battle/ui/battle_bar.h"
#include "battle/ui/board_parts.h"
#include "engine/render.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

bool InBattleScene() { return engine::SceneManager::ActiveSceneName() == "PlayGame"; }

// The classic locale keeps the decimal point whatever the global locale is; whole values print
// without decimals, so 2.5 gives "2.5" and 3 gives "3".
std::string ItemNumber(float v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}

// Statics outlive the objects they refer to, so a new run has to start with the references and
// item lists emptied.
void ResetBuyItemStatics() {
  Sub_BoardBuyitem::ResetRunState();
  UIBoardBuyItem::instan.Reset();
}
const engine::RunReset kBuyItemRunReset("battle_boards_item", &ResetBuyItemStatics);

}  // namespace

// ---- the lists ----

std::vector<IntityItem> DataItemChoosedPlayInObj::GetLisIntityItemPlay() {
  std::vector<IntityItem> out;
  out.reserve(lisIndexItemPlay.size());
  for (int index : lisIndexItemPlay) out.push_back(GetIntityItem(index));
  return out;
}

void DataItemChoosedPlayInObj::Clear() {
  lisIndexItemPlay.clear();
  lisSprItemPlay.clear();
  lisTranItem.clear();
  lisActionDisplayNumberItem.clear();
}

// ---- facade ----

Sub_BoardBuyitem::Sub_BoardBuyitem() {
  RegisterMethod("OnBoardBuyItem", [] { OnBoardBuyItem(); });
  RegisterMethod("OffBoard", [] { OffBoard(); });
}

void Sub_BoardBuyitem::Awake() {
  // The answer looks the facade up through instan when it is called; `this` only serves as the
  // owner key that OnDestroy uses to remove it.
  BackAndroid::RegisterAnswer(TypePobup::BoardBuyItemOnPlay, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  if (!instan) instan = this;
  // Items registered before this point are dropped, so registration must come after this Awake.
  DataItemChoosedPlayInObj::Clear();
}

void Sub_BoardBuyitem::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardBuyitem::ResetRunState() {
  instan.Reset();
  DataItemChoosedPlayInObj::Clear();
}

// Pushes to all four lists before the event fires, so a listener already sees the new item in
// GetNumberTypeItem.
void Sub_BoardBuyitem::AddInfoItemChoosed(int index, const std::string& sprItem, engine::GameObject* traItem,
                                          std::function<void()> displayNumberItem) {
  DataItemChoosedPlayInObj::lisIndexItemPlay.push_back(index);
  DataItemChoosedPlayInObj::lisSprItemPlay.push_back(sprItem);
  DataItemChoosedPlayInObj::lisTranItem.emplace_back(traItem);
  DataItemChoosedPlayInObj::lisActionDisplayNumberItem.push_back(std::move(displayNumberItem));
  whenItemRegistered.Invoke();
}

int Sub_BoardBuyitem::GetNumberTypeItem() {
  return static_cast<int>(DataItemChoosedPlayInObj::lisIndexItemPlay.size());
}

void Sub_BoardBuyitem::OnBoardBuyItem() {
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  // The open check keeps the popup entry and the pause from being added twice.
  if (!board || board->IsOpen()) return;
  // Listeners run before the board changes state: IsOpen() is still false here, and still true
  // when OffBoard raises the event.
  boardActiveEvent.Invoke(true);
  board->OnBoardItem();
}

void Sub_BoardBuyitem::OffBoard() {
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  if (!board || !board->IsOpen()) return;
  boardActiveEvent.Invoke(false);
  board->OffBoardItem();
}

// ---- the board ----

void UIBoardBuyItem::Awake() {
  if (!instan) instan = this;
  SetLabelText(texNameBoardBuyItem, Tex::BuyItem());
}

void UIBoardBuyItem::OnBoardItem() {
  isOpen = true;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBuyItemOnPlay);
  MoveObjToPos* slide = moveBoardBuyItemScript.Get();
  if (slide) slide->gameObject->SetActive(true);
  // Items beyond the number of cards are not shown.
  const size_t n = std::min(DataItemChoosedPlayInObj::lisIndexItemPlay.size(), lisDisplayInfoItemScript.size());
  for (size_t i = 0; i < n; ++i) {
    DisplayInForItem* card = lisDisplayInfoItemScript[i].Get();
    if (!card) continue;
    card->SetUp(DataItemChoosedPlayInObj::lisIndexItemPlay[i], DataItemChoosedPlayInObj::lisSprItemPlay[i],
                DataItemChoosedPlayInObj::lisTranItem[i].Get(),
                DataItemChoosedPlayInObj::lisActionDisplayNumberItem[i]);
    auto& at = card->gameObject->transform.localPosition;
    // Centres the row: three cards at spacing 2.5 stand at −2.5, 0 and 2.5, two at −1.25 and 1.25.
    // With n = 0 the loop never runs, so the unsigned n − 1 cannot wrap.
    at.x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * disCard;
    card->gameObject->SetActive(true);
  }
  if (slide) slide->StartMove(false, nullptr, true);
  // The same key must be passed to UnPause in OffBoardItem for the battle to resume.
  Sub_GamePlay::Pause(strBoarItem);
  if (auto* list = ControlMoveBuyLisItem::instan.Get()) list->MoveBtnBuyItem();
}

void UIBoardBuyItem::OffBoardItem() {
  isOpen = false;
  if (auto* slide = moveBoardBuyItemScript.Get())
    slide->StartMove(false, [](engine::GameObject* board) {
      // The board object is switched off by the slide's callback, whereas the cards below are
      // hidden at once; OnBoardItem switches both on again.
      if (board) board->SetActive(false);
    });
  Sub_GamePlay::UnPause(strBoarItem);
  for (const auto& card : lisDisplayInfoItemScript)
    if (auto* c = card.Get()) c->gameObject->SetActive(false);
  ControlClickPobup::OffPobupTop(TypePobup::BoardBuyItemOnPlay);
}

// ---- a card ----

void DisplayInForItem::SetUp(int _indexItem, const std::string& sprItemChoosed, engine::GameObject* _traTarget,
                             std::function<void()> actionDisplayNumberItem) {
  // The fields come first because IsFull and the DisplayInforItem override below read indexItem.
  indexItem = _indexItem;
  sprItemThis = sprItemChoosed;
  traTarget = _traTarget;
  ActionDisplayNumberItem = std::move(actionDisplayNumberItem);
  // When IsFirstInstallApp() is true the card's own picture is left as it is; the flying pictures
  // are still set.
  if (!LoadSceneStart::IsFirstInstallApp())
    if (auto* sr = srThis.Get()) sr->sprite = sprItemThis;
  for (const auto& move : lisTraMove)
    if (auto* m = move.Get()) {
      if (!sprItemThis.empty())
        if (auto* sr = m->GetComponent<engine::SpriteRenderer>()) sr->sprite = sprItemThis;
      m->gameObject->SetActive(false);
    }
  ShowFull(IsFull());
  DisplayInforItem(indexItem, sprItemThis, {1, 1, 1, 1});
  // The callback holds a plain pointer to this card, so the button must not call it after the card
  // is destroyed.
  if (auto* b = btnBuyItemScript.Get()) b->SetUpBtnBuyItem([this] { BuyThis(); });
  SetTextBuyItem(0);
}

void DisplayInForItem::DisplayInforItem(int item, const std::string& sprite, engine::Color color) {
  DisplayInforItemOnBoard::DisplayInforItem(item, sprite, color);
  const IntityItem data = Data_Item::GetIntityItem(indexItemShown);
  SetLabelText(texInforItem, data.inforItem);
  SetTextBuyItem(0);
  // Damage, range and the battle count are filled in only in the battle scene; elsewhere the card
  // stops at description and price.
  if (!InBattleScene()) return;
  SetLabelText(texDamage, "<color=#7FFFFE>" + Tex::Damage() + ":</color> " + ItemNumber(data.damage));
  SetLabelText(texRanger, "<color=#7FFFFE>" + Tex::Ranger() + ":</color> " + ItemNumber(data.ranger));
  SetLabelText(texNumberItem, std::to_string(Data_Item::GetIngameNumberItems(indexItemShown)) + " / " +
                                  std::to_string(Data_Item::ItemNumberLimited));
  ShowFull(IsFull());
}

// Outside the battle scene this is false whatever the count, so no limit applies there.
bool DisplayInForItem::IsFull() const {
  return InBattleScene() && Data_Item::GetIngameNumberItems(indexItem) >= Data_Item::ItemNumberLimited;
}

void DisplayInForItem::ShowFull(bool on) {
  TextInObj* full = textMaxItem.Get();
  if (!full) return;
  full->SetTex(Tex::Full());
  if (engine::GameObject* sign = full->transform().Parent()) sign->SetActive(on);
}

void DisplayInForItem::BuyThis() {
  const bool full = IsFull();
  // Shared by all outcomes: full, unpaid and paid each end by redrawing the card and the bar
  // button's count.
  auto finish = [this, full] {
    DisplayInforItem(indexItem, sprItemThis, {1, 1, 1, 1});
    ShowFull(full);
    if (ActionDisplayNumberItem) ActionDisplayNumberItem();
  };
  if (full) {
    finish();
    return;
  }
  const int price = Data_Item::GetIntityItem(indexItem).moneyBuy;
  engine::Ref<DisplayInForItem> self(this);
  // A negative amount spends Quarn, and the use is added only once the callback reports it paid.
  // `finish` holds a plain `this`, so it may run only after the Ref has shown that the card still
  // exists.
  Sub_GamePlay::AddQuarnControlStatic(-price, [self, finish](bool paid) {
    DisplayInForItem* card = self.Get();
    if (!card) return;
    if (!paid) {
      // The shortage router answers in the battle with the Quarn board, over this one.
      PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
    } else {
      engine::Storage::Transaction bought;
      Data_Item::AddItem(card->indexItem, 1);
      if (InBattleScene()) Data_Item::AddIngameItemNumber(card->indexItem, 1);
      card->FlyPicture();
    }
    finish();
  });
}

void DisplayInForItem::FlyPicture() {
  if (lisTraMove.empty()) return;
  if (indexInLis < 0 || indexInLis >= static_cast<int>(lisTraMove.size())) indexInLis = 0;
  MoveObjToPos* move = lisTraMove[static_cast<size_t>(indexInLis)].Get();
  // Moves on before the null checks, so an empty slot does not block the pool: with three pictures
  // the order is 0, 1, 2, 0.
  indexInLis = (indexInLis + 1) % static_cast<int>(lisTraMove.size());
  engine::GameObject* from = posStartMoveSpr.Get();
  engine::GameObject* to = traTarget.Get();
  if (!move || !from || !to) return;
  move->gameObject->SetActive(true);
  // The target comes first and the start second; the callback hides the picture so that it can be
  // used again.
  move->StartMove(true, to->transform.Position(), from->transform.Position(), [](engine::GameObject* o) {
    if (o) o->SetActive(false);
  });
}

// ---- buy button ----

BtnBuyItem::BtnBuyItem() {
  RegisterMethod("BuyThis", [this] { BuyThis(); });
}

void BtnBuyItem::SetUpBtnBuyItem(std::function<void()> whenBuyItem) {
  indexClick = 0;
  SetLook(0);
  WhenClickBuyItem = std::move(whenBuyItem);
}

void BtnBuyItem::BuyThis() {
  if (indexClick == 0) {
    indexClick = 1;
    SetLook(1);
    if (auto* clips = GetAudioClip::instan.Get()) Sub_Sound::PlaySoundSingleStatic(clips->clickNotOk, true);
    // Returning here keeps the arming tap from also buying.
    return;
  }
  if (WhenClickBuyItem) WhenClickBuyItem();
}

// The pictures belong to the board, so without an awake board, or with a look outside its list,
// the button keeps its current sprite.
void BtnBuyItem::SetLook(int look) {
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  engine::SpriteRenderer* sr = srBtn.Get();
  if (!board || !sr || look < 0 || look >= static_cast<int>(board->arrSprBtn.size())) return;
  sr->sprite = board->arrSprBtn[static_cast<size_t>(look)];
}
