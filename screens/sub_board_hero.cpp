// The hero board's flow: opening and closing, choosing, buying, putting in use, levelling and the
// upgrade tracks.
#include "screens/sub_board_hero.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "data/data_map_exp_star.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "heroes/sub_data_hero.h"
#include "screens/board_text.h"
#include "screens/player_need.h"
#include "screens/sub_ui_select_begin_play.h"

using engine::GameObject;

namespace BoardHero {

ControlBoardHero::ControlBoardHero() {
  RegisterMethod("SelectHero", [this] { SelectHero(); });
  RegisterMethod("UpLevelHero", [this] { UpLevelHero(); });
  RegisterMethod("UpLevelDamageHero", [this] { UpLevelDamageHero(); });
  RegisterMethod("UpLevelSkill1", [this] { UpLevelSkill1(); });
  RegisterMethod("UpLevelSkill2", [this] { UpLevelSkill2(); });
  RegisterMethod("ResetNumberLevel", [this] { ResetNumberLevel(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

// The shared picture list is cleared first, so waking again does not append a second set. A button
// without a renderer adds an empty name, which keeps the following heroes in their positions.
void ControlBoardHero::Awake() {
  if (!instan) instan = this;
  Sub_DataHero::lisSprHero.clear();
  for (auto& b : arrTraBtnHero)
    if (GameObject* o = b.Get()) {
      const auto* sr = o->GetComponent<engine::SpriteRenderer>();
      Sub_DataHero::lisSprHero.push_back(sr ? sr->sprite : "");
    }
}

void ControlBoardHero::InvokeActions() {
  // A copy: an action may register another.
  const auto actions = WhenSetHeroNewChoosedOnBoardHero;
  for (const auto& a : actions)
    if (a) a();
}

// Moves one shared frame onto a hero's button. Heroes count from 1, so hero 3 is element 2. A
// number outside the list or a missing button leaves the frame where it was.
void ControlBoardHero::PutFrame(const engine::Ref<engine::GameObject>& frame, int hero, float z) {
  GameObject* f = frame.Get();
  if (!f || hero < 1 || hero > static_cast<int>(arrTraBtnHero.size())) return;
  GameObject* button = arrTraBtnHero[static_cast<size_t>(hero - 1)].Get();
  if (!button) return;
  f->transform.SetParent(button, false);
  f->transform.localPosition = {0, 0, z};
  f->SetActive(true);
}

void ControlBoardHero::Appear() {
  board_text::Show(objBGDark, true);
  if (auto* n = noticeBoardHeroScript.Get()) board_text::Show(n->objNotice, false);
  // The flag records that this board hid the pre-battle board, so OffBoard brings it back only
  // then and not when it was already off.
  if (!Sub_UISelectBeginPlay::isOffUISelect && !isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = true;
  }
  board_text::Show(objContent, true);
  isBoardOn = true;
  const int inUse = Sub_DataHero::GetIndexHeroUse();
  // The stored value is missing only until the first opening. That opening clears the chosen hero
  // and selects a neighbour (2 when hero 1 is in use, otherwise one lower, so 4 gives 3). The
  // later choice of the hero in use then switches away from a different hero.
  if (engine::Storage::GetInt("BoardHeroOnFirst", -1) == -1) {
    engine::Storage::SetInt("BoardHeroOnFirst", 1);
    if (const auto* c = UICommondBoardHero::instan.Get()) PutFrame(c->traStateUsing, inUse, -0.01f);
    Sub_DataHero::SetIndexHeroChoosed(-1);
    ChooseBtnHero(inUse == 1 ? 2 : inUse - 1, false, nullptr);
  }
  slidesEnded = 0;
  if (auto* s = moveBoardSelectScript.Get()) s->StartMoveFromPosOrigin(false, nullptr);
  if (auto* s = moveBoardInfoScript.Get()) s->StartMoveFromPosOrigin(false, nullptr);
  if (const auto* c = UICommondBoardHero::instan.Get()) PutFrame(c->traStateUsing, inUse, -0.01f);
  ChooseBtnHero(inUse, false, nullptr);
  // ChooseBtnHero refreshes these three only for a newly chosen hero. When the hero in use was
  // already the chosen one, they are brought up to date here.
  if (auto* l = uiLevelHeroScript.Get()) l->ShowUILevel(false, nullptr);
  if (auto* n = uiNumberToUpScript.Get()) n->ShowAll();
  if (auto* n = uiNameHeroScript.Get()) n->NameHero(Sub_DataHero::GetIndexHeroChoosed());
}

// Handles a tap on a hero. The first tap on hero 3 makes it the chosen one, the second puts it in
// use if it is owned, and further taps change nothing. An unowned hero stays chosen only. The
// purchase callback replaces the former one on each call, so it belongs to the hero tapped last.
void ControlBoardHero::ChooseBtnHero(int hero, bool isAppeartBoard, std::function<void()> callBackWhenBuyOk) {
  WhenBuyItemOk = std::move(callBackWhenBuyOk);
  if (auto* s = uiSprHeroScript.Get()) s->ShowSpriteHero(hero);
  if (const auto* c = UICommondBoardHero::instan.Get()) PutFrame(c->traStateChoosed, hero, -0.02f);
  if (Sub_DataHero::IsHeroChoosedNew(hero)) {
    // The chosen index is set first because the level, name and upgrade displays below read the
    // chosen hero.
    Sub_DataHero::SetIndexHeroChoosed(hero);
    if (auto* l = uiLevelHeroScript.Get()) l->ShowUILevel(false, nullptr);
    if (auto* n = uiNameHeroScript.Get()) n->NameHero(hero);
    if (auto* n = uiNumberToUpScript.Get()) n->ShowAll();
    SetOnOffBoxUpDate(hero);
  } else if (!isAppeartBoard && Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::selectToUse) {
    SetIndexHeroUsing(hero);
  }
  // This comes after both branches because it reads the state they may have changed. A tap that
  // puts a hero in use runs the actions twice, once in SetIndexHeroUsing and once here, so they
  // must bear repetition.
  UISetup();
  InvokeActions();
}

// Levelling and the three upgrade buttons take taps only for an owned hero. BuySuccess calls this
// again, so they open right after a purchase.
void ControlBoardHero::SetOnOffBoxUpDate(int hero) {
  const bool owned = Sub_DataHero::GetTypeStateHero(hero) != TypeStateBtnHero::buy;
  board_text::PlayClip(owned ? clipChooseHero : clipHeroToBuy);
  for (auto* box : {&boxBtnUp, &boxBtnUpDamage, &boxBtnUpSkill1, &boxBtnUpSkill2})
    if (auto* b = box->Get()) b->SetEnabled(owned);
}

void ControlBoardHero::SetIndexHeroUsing(int hero) {
  board_text::PlayClip(clipSelectHeroToUse);
  Sub_DataHero::SetIndexHeroUsing(hero);
  if (const auto* c = UICommondBoardHero::instan.Get()) PutFrame(c->traStateUsing, hero, -0.01f);
  InvokeActions();
}

void ControlBoardHero::SelectHero() {
  if (Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::buy) return;
  SetIndexHeroUsing(Sub_DataHero::GetIndexHeroChoosed());
  // SetIndexHeroUsing does not touch the select button or the "selected" mark, so they are
  // refreshed here.
  UISetup();
}

// Matches the lock, select and in-use objects to the chosen hero's state. The select button and
// the selected mark each show in one state only, so they never show together.
void ControlBoardHero::UISetup() {
  const TypeStateBtnHero s = Sub_DataHero::GetTypeStateHero();
  board_text::Show(lockObj, s == TypeStateBtnHero::buy);
  board_text::Show(heroLockedObj, s == TypeStateBtnHero::buy);
  board_text::Show(unlockObj, s != TypeStateBtnHero::buy);
  board_text::Show(buttonSelect, s == TypeStateBtnHero::selectToUse);
  board_text::Show(selectedObj, s == TypeStateBtnHero::thisUsing);
  // A pending confirmation is withdrawn here, so a first buy tap on one hero does not count toward
  // another hero chosen afterwards.
  for (auto& b : buttonBuyHeroes)
    if (auto* button = b.Get()) button->SetIndexClick(0);
  board_text::SetText(priceQuarnText, std::to_string(Sub_DataHero::GetMoneyToBuyHero()));
}

void ControlBoardHero::BuyHeroByQuarn(std::function<void()> success) {
  if (Sub_DataHero::GetTypeStateHero() != TypeStateBtnHero::buy) return;
  bool bought = false;
  {
    // The inner block ends the transaction before the result is handled, so sounds, callbacks and
    // the shortage notice run outside it.
    engine::Storage::Transaction save;
    bought = Sub_DataHero::BuyHero();
  }
  if (bought)
    BuySuccess(success);
  else
    BuyFail();
}

// The stored callback, which hides the badge on the hero's button, runs before the caller's own.
// Buttons are refreshed last, when the hero already counts as owned.
void ControlBoardHero::BuySuccess(const std::function<void()>& callBack) {
  board_text::PlayClip(clipBuyHeroOk);
  if (WhenBuyItemOk) WhenBuyItemOk();
  if (callBack) callBack();
  SetOnOffBoxUpDate(Sub_DataHero::GetIndexHeroChoosed());
  UISetup();
}

void ControlBoardHero::BuyFail() {
  board_text::PlayClick(true);
  PlayerNeed::PNeed(TypePlayerNeed::moreQuarn);
}

// Refusals are tested in order: a hero not owned is ignored silently, one at the level cap gets
// only the refusal click, and a failed raise also opens the exp notice.
void ControlBoardHero::UpLevelHero() {
  if (Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::buy) return;
  if (!CheckLevelHeroMax::IsCanUpLevel(Sub_DataHero::GetLevelHero())) {
    board_text::PlayClick(true);
    return;
  }
  bool raised = false;
  {
    engine::Storage::Transaction save;
    raised = Sub_DataHero::UpLevelWithExp();
  }
  if (!raised) {
    board_text::PlayClick(true);
    PlayerNeed::PNeed(TypePlayerNeed::moreExp);
    return;
  }
  if (auto* l = uiLevelHeroScript.Get()) l->ShowUILevel(true, nullptr);
  if (auto* n = uiNumberToUpScript.Get()) n->DisplayNumberToUp(Sub_DataHero::GetNumberToUpDate());
  board_text::PlayClip(clipUpLevelAllOk);
}

// Tracks are 0 for the normal attack, 1 for skill 1 and 2 for skill 2. A refused upgrade only
// clicks. A successful one redraws points and tracks together, as both belong to the same
// spending.
void ControlBoardHero::UpTrack(int track) {
  if (Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::buy) return;
  if (!Sub_DataHero::UpDamage(track)) {
    board_text::PlayClick(true);
    return;
  }
  board_text::PlayClip(clipUpNumberOk);
  if (auto* n = uiNumberToUpScript.Get()) n->ShowAll();
}

void ControlBoardHero::ResetNumberLevel() {
  if (Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::buy) return;
  // This is read before the reset, which would otherwise hide whether there was anything to give
  // back. It only picks the sound; the reset runs either way.
  const bool any = Sub_DataHero::GetLevelDamageHero() > 0 || Sub_DataHero::GetLevelDamageSkill1() > 0 ||
                   Sub_DataHero::GetLevelDamageSkill2() > 0;
  if (any)
    board_text::PlayClip(clipResetOk);
  else
    board_text::PlayClick(true);
  {
    engine::Storage::Transaction save;
    Sub_DataHero::ResetNumberToUpDate();
  }
  if (auto* n = uiNumberToUpScript.Get()) n->ShowAll();
}

// Starts both panels sliding out and does the rest of the closing at once: backdrop, popup entry,
// pre-battle board and actions. Only the content waits, as the panels must stay visible until they
// have moved out.
void ControlBoardHero::OffBoard() {
  if (!isBoardOn) return;
  board_text::PlayClip(clipOffBoardHero);
  board_text::Show(objBGDark, false);
  // The callbacks hold a handle instead of this, because a slide may end after the board is gone.
  engine::Ref<ControlBoardHero> self(this);
  // The second of the two slides to end hides the content.
  auto ended = [self](engine::GameObject*) {
    ControlBoardHero* c = self.Get();
    // If the board was opened again during the slide, a late end must not hide its content.
    if (!c || c->isBoardOn) return;
    if (++c->slidesEnded >= 2) board_text::Show(c->objContent, false);
  };
  slidesEnded = 0;
  int slides = 0;
  for (auto* s : {moveBoardSelectScript.Get(), moveBoardInfoScript.Get()})
    if (s) {
      ++slides;
      s->StartMoveWithTargetIsPosOrigin(false, ended);
    }
  // A missing panel counts as already ended. With one panel the count starts at 1, so its single
  // end reaches 2. With none, no callback comes and the next line hides the content directly.
  if (slides < 2) slidesEnded = 2 - slides;
  if (slides == 0) board_text::Show(objContent, false);
  isBoardOn = false;
  ControlClickPobup::OffPobupTop(TypePobup::Herro);
  if (isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = false;
  }
  InvokeActions();
}

}  // namespace BoardHero

// ---- Buttons ----

BtnChooseHero::BtnChooseHero() {
  RegisterMethod("ChooseHero", [this] { ChooseHero(); });
}

void BtnChooseHero::Awake() {
  // References set beforehand are kept; only empty ones are filled from the button's own object.
  if (!sprBtnHero) sprBtnHero = gameObject->GetComponent<engine::SpriteRenderer>();
  if (!boxThis) boxThis = gameObject->GetComponent<engine::BoxCollider2D>();
}

// A slot above the last hero, such as 7 with a maximum of 6, stops taking taps and leaves its
// badge untouched.
void BtnChooseHero::Start() {
  if (indexHero > indexHeroMax) {
    if (auto* b = boxThis.Get()) b->SetEnabled(false);
    return;
  }
  board_text::Show(objStateBuy, Sub_DataHero::GetTypeStateHero(indexHero) == TypeStateBtnHero::buy);
}

void BtnChooseHero::ChooseHero() {
  auto* control = BoardHero::ControlBoardHero::instan.Get();
  if (!control) return;
  // The callback keeps its own handle to the badge, since the board stores it and runs it later,
  // when the purchase succeeds.
  engine::Ref<engine::GameObject> badge = objStateBuy;
  control->ChooseBtnHero(indexHero, false, [badge] { board_text::Show(badge, false); });
}

ButtonBuyHero::ButtonBuyHero() {
  RegisterMethod("OnBuy", [this] { OnBuy(); });
}

void ButtonBuyHero::SetIndexClick(int value) {
  indexClickValue = value;
  board_text::Show(confirmObj, value == 1);
}

// The first tap raises the count from 0 to 1 and shows the confirmation; the second makes it 2,
// hides it and buys. The other button is set back first, so only one of the pair asks at a time.
void ButtonBuyHero::OnBuy() {
  if (auto* o = other.Get()) o->SetIndexClick(0);
  SetIndexClick(indexClickValue + 1);
  if (indexClickValue < 2) {
    board_text::PlayClick(false);
    return;
  }
  if (auto* c = controBoardHeroScript.Get()) c->BuyHeroByQuarn(nullptr);
}

// ---- Facade ----

Sub_BoardHero::Sub_BoardHero() {
  RegisterMethod("AppearBoardHero", [this] { AppearBoardHero(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardHero::Awake() {
  // The board is looked up when the key is pressed, so this is harmless while no board is
  // registered.
  BackAndroid::RegisterAnswer(TypePobup::Herro, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  if (!instan) instan = this;
}

void Sub_BoardHero::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardHero::ResetRunState() { instan.Reset(); }

// The control is checked before the popup is pushed, so no entry is left without an open board.
// The control's OffBoard removes that entry.
void Sub_BoardHero::AppearBoardHero() {
  auto* c = controlBoardHeroScript.Get();
  if (!c || c->isBoardOn) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Herro);
  c->Appear();
}

void Sub_BoardHero::OffBoard() {
  if (auto* c = controlBoardHeroScript.Get()) c->OffBoard();
}

// Call this after the control has woken; before that the action is dropped. Actions stay in the
// list, so whatever they capture must remain valid as long as the control does.
void Sub_BoardHero::SetActionWhenChooseNewHeroUse(std::function<void()> action) {
  if (auto* c = BoardHero::ControlBoardHero::instan.Get())
    c->WhenSetHeroNewChoosedOnBoardHero.push_back(std::move(action));
}
