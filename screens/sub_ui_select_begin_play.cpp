/*
 * Runs the pre-battle board from the delayed opening to the change of scene. An opening request
 * pushes the popup entry at once; a coroutine later sets the battle data, enables the parts and
 * fires deleWhenAppear. While that entry is on top, CheckClick turns a press and release into one
 * ChooseThis call on the object hit, which is how Play and the close button get their taps. The
 * open, hidden and locked states are static and outlive the scene's objects, while the popup entry
 * and the slide count belong to the board instance.
 */
#include "screens/sub_ui_select_begin_play.h"

#include <cmath>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "battle/sub_data_map_play.h"
#include "battle/ui/sub_save_scene.h"
#include "data/data_map_exp_star.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/gift_play.h"
#include "screens/board_text.h"
#include "screens/game_rulers.h"
#include "screens/show_info_map.h"
#include "screens/tutorial_choose_map.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Event<> Sub_UISelectBeginPlay::deleWhenAppear;
engine::Event<> BtnPlay::deleWhenPlayGame;

namespace {
// The battle bar's item slots ("idItemBtnOnToPlay" 0 to 5).
constexpr int kItemSlotKeys = 6;

}  // namespace

// ---- Board ----

void Sub_UISelectBeginPlay::Awake() {
  if (!instan) instan = this;
}

void Sub_UISelectBeginPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

// Puts the statics back to the values the header declares them with, so a new run starts with a
// closed, unlocked board and no listeners.
void Sub_UISelectBeginPlay::ResetRunState() {
  instan.Reset();
  deleWhenAppear.Clear();
  indexMapChoose = -1;
  isOffUISelect = true;
  isOffTemporary = false;
  isLockOnOff = false;
  idOff = "1";
}

void Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(int indexMapChoosed, float timeDelayOn) {
  Sub_UISelectBeginPlay* board = instan.Get();
  if (!board) return;
  // One popup entry per board: a repeated request only restarts the wait.
  if (!board->hasPobupEntry) {
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::UISelectBeginFire);
    board->hasPobupEntry = true;
  }
  // Two waits left running would both call ShowContent, and the second would toggle the slides
  // back out of place.
  board->corDelayOn.Stop();
  board->corDelayOn = board->StartCoroutine(board->DelayOn(indexMapChoosed, timeDelayOn));
}

engine::Routine Sub_UISelectBeginPlay::DelayOn(int map, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The battle data must be set before ShowContent, because the parts read the stage rules as they
  // are enabled. The event comes last, so its listeners find the board up and indexMapChoose
  // already pointing at this map.
  Sub_DataMapPlay::SetDataMapPlay(map);
  ShowContent();
  Data_MapExpStar::SetMapCurrent(map);
  indexMapChoose = map;
  isOffUISelect = false;
  ShowInfoMap::ShowInforMapStatic(map);
  if (!deleWhenAppear.Empty()) deleWhenAppear.Invoke();
}

void Sub_UISelectBeginPlay::ShowContent() {
  if (auto* t = texNameBoardItem.Get()) t->SetTex(Tex::NameBoardItem());
  if (auto* t = texNameBoardCannon.Get()) t->SetTex(Tex::NameBoardCannon());
  if (auto* o = objBG.Get()) o->SetActive(true);
  if (auto* o = objUISelect.Get()) {
    // The board's parts read the mode and the stage rules each time they are enabled; a board
    // still up (never closed in this visit, or still sliding out) is enabled afresh so that a
    // stage chosen since then counts.
    if (o->activeSelf()) o->SetActive(false);
    o->SetActive(true);
  }
  // StartMove toggles a slide, so this same call brings it in here and takes it back in
  // HideContent; showing and hiding have to alternate.
  for (auto& ref : lisMoveObjToPosScript)
    if (auto* m = ref.Get()) m->StartMove(false, nullptr);
}

// The root goes off only once every slide has come back.
void Sub_UISelectBeginPlay::HideContent() {
  if (auto* o = objBG.Get()) o->SetActive(false);
  // Reset before any slide starts, since each finished slide adds one. With three slides the first
  // two callbacks return at 1 and 2, and the third switches the root off. Empty references are
  // left out of the total, or the count would never be reached.
  slidesEnded = 0;
  int slides = 0;
  for (auto& ref : lisMoveObjToPosScript)
    if (ref.Get()) ++slides;
  if (slides == 0) {
    if (auto* o = objUISelect.Get()) o->SetActive(false);
    return;
  }
  for (auto& ref : lisMoveObjToPosScript) {
    MoveObjToPos* m = ref.Get();
    if (!m) continue;
    m->StartMove(false, [this, slides](engine::GameObject*) {
      if (++slidesEnded < slides) return;
      if (auto* o = objUISelect.Get()) o->SetActive(false);
    });
  }
}

void Sub_UISelectBeginPlay::OffUISelect() {
  corDelayOn.Stop();
  // During the opening delay isOffUISelect is still true: stopping the wait is then enough, and
  // moving the slides would toggle them the wrong way. The popup entry was pushed at the request,
  // so it is removed in either case.
  if (!isOffUISelect) HideContent();
  isOffUISelect = true;
  // Removes this board's own entry, whatever stands above it.
  if (hasPobupEntry) ControlClickPobup::OffPobupTop(TypePobup::UISelectBeginFire);
  hasPobupEntry = false;
}

void Sub_UISelectBeginPlay::OffUISelectStatic() {
  if (auto* b = instan.Get()) b->OffUISelect();
}

// The first board to hide this one holds the lock, and its id is the only key that releases it. If
// "a" hides the board, a hide by "b" changes nothing and a later return by "b" is ignored until
// "a" has returned. The popup entry and isOffUISelect are left alone, so the board still counts as
// open.
void Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(const std::string& id) {
  if (isLockOnOff) return;
  idOff = id;
  isOffTemporary = true;
  isLockOnOff = true;
  if (auto* b = instan.Get()) b->HideContent();
}

void Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(const std::string& id) {
  if (id != idOff) return;
  isOffTemporary = false;
  isLockOnOff = false;
  if (auto* b = instan.Get()) {
    // Set again for the remembered map before the parts are enabled, the same order as in DelayOn.
    Sub_DataMapPlay::SetDataMapPlay(indexMapChoose);
    b->ShowContent();
  }
}

// ---- Play ----

bool BtnPlay::isPlayGame() { return engine::Storage::GetInt("BtnIsPlayGame", 0) == 1; }
void BtnPlay::SetIsPlayGame(bool value) { engine::Storage::SetInt("BtnIsPlayGame", value ? 1 : 0); }

void BtnPlay::Awake() {
  if (!instan) instan = this;
  boxThis = GetComponent<engine::BoxCollider2D>();
  srThis = GetComponent<engine::SpriteRenderer>();
  SetIsPlayGame(false);
}

void BtnPlay::Start() { NumberCannonChoosed(0); }

void BtnPlay::OnDestroy() {
  deleWhenPlayGame.Clear();
  if (instan.Get() == this) instan.Reset();
}

void BtnPlay::ResetRunState() {
  instan.Reset();
  deleWhenPlayGame.Clear();
}

void BtnPlay::NumberCannonChoosedStatic(int numberCannonChoose) {
  if (auto* b = instan.Get()) b->NumberCannonChoosed(numberCannonChoose);
}

// With a need of 1, a count of 0 disables the box and picks picture 1, and a count of 1 enables it
// and picks picture 0. If arrSprPlay is too short, the old picture stays.
void BtnPlay::NumberCannonChoosed(int numberCannonChoose) {
  enabledLook = numberCannonChoose >= numberCannonNeedToPlayGame;
  if (auto* box = boxThis.Get()) box->SetEnabled(enabledLook);
  const size_t look = enabledLook ? 0 : 1;
  if (auto* sr = srThis.Get(); sr && look < arrSprPlay.size()) sr->sprite = arrSprPlay[look];
}

// Everything the battle takes from this screen is stored before the door closes, as the scene is
// loaded only from the door's callback. The guard on enabledLook also holds for calls that do not
// come through the box.
void BtnPlay::ChooseThis(bool /*isClickInBtnOnToPlay*/) {
  if (!enabledLook) return;
  board_text::PlayClick(false);
  Sub_SaveScene::isPlayFromBtnPlayChooseMap = true;
  deleWhenPlayGame.Invoke();
  if (Data_MapExpStar::isPlayMapGift) GiftPlay::SetTimeTargetNextGift();
  // The item icons cannot reach a slot while items are forbidden; no stored item slot may either.
  if (GameRulers::ItemsForbiddenNow())
    for (int n = 0; n < kItemSlotKeys; ++n) engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n), -1);
  SetIsPlayGame(true);
  // Only the flag changes: the content stays visible behind the closing door, and the next map
  // screen starts with the board counted as closed.
  Sub_UISelectBeginPlay::isOffUISelect = true;
  Sub_DoorLoading::hasTip = true;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::SceneManager::LoadScene("PlayGame"); });
}

// ---- Close ----

BtnOffUISelect::BtnOffUISelect() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(false); });
}

void BtnOffUISelect::Awake() {
  // The answer looks up instan when the back key is pressed instead of capturing this button.
  // Passing this as owner lets OnDestroy withdraw it.
  BackAndroid::RegisterAnswer(TypePobup::UISelectBeginFire, this, [] {
    if (auto* b = instan.Get()) b->ChooseThis(false);
  });
}

void BtnOffUISelect::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void BtnOffUISelect::Start() {
  if (!instan) instan = this;
}

void BtnOffUISelect::ChooseThis(bool /*isClickInBtnOnToPlay*/) {
  board_text::PlayClick(false);
  Sub_UISelectBeginPlay::OffUISelectStatic();
  if (auto* marker = aniEfxTargetMap.Get()) marker->SetActive(true);
}

// ---- Borders ----

void BodeBtnSelectBegin::Awake() {
  if (!instan) instan = this;
}

void BodeBtnSelectBegin::SetPosBorder(engine::GameObject* button, typeBorderSelectBegin type) {
  BodeBtnSelectBegin* b = instan.Get();
  if (!b || !button) return;
  engine::GameObject* border = (type == typeBorderSelectBegin::Cannon ? b->tra_BorderCannon : b->tra_BorderItem).Get();
  if (!border) return;
  // There is one border object per type, so giving it a new parent also takes it off the button
  // chosen before.
  border->transform.SetParent(button, false);
  border->transform.localPosition = {0, 0, -0.05f};
  border->SetActive(true);
}

// ---- Tap dispatch ----

void CheckClick::Update() {
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::UISelectBeginFire) return;
  engine::Camera* cam = cameraCheck ? cameraCheck.Get() : engine::Camera::main();
  if (!cam) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) posMoseDown = cam->ScreenToWorldPoint(pointer);
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // Both points are in world units: a release 0.3 right and 0.3 up of the press is about 0.42 away
  // and counts as a tap, while 0.5 or more is a drag.
  const engine::Vector3 up = cam->ScreenToWorldPoint(pointer);
  // A drag is no tap.
  if (std::hypot(up.x - posMoseDown.x, up.y - posMoseDown.y) >= 0.5f) return;
  engine::Collider2D* hit = engine::Physics2D::PickAtPoint({up.x, up.y});
  if (!hit) return;
  // Only objects that answer taps take one; anything else under the pointer is simply no tap.
  for (const auto& c : hit->gameObject->Components()) {
    if (!c->enabled()) continue;
    if (auto* target = dynamic_cast<InterfaceClickDown*>(c.get())) {
      // The tap acts before the tutorial hears of it, because the tutorial's confirm step checks
      // whether the cannon is owned by then. Returning here gives the tap to one component only.
      target->ChooseThis(false);
      Tutorial_ChooseMap::ClickOkayStatic(hit->gameObject);
      return;
    }
  }
}
