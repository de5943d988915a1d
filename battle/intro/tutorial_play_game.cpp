/*
 * Drives the first-battle tutorial as a list of step functions that ClickOkay walks through, one
 * per accepted tap. Start builds the list and shows the hero button; from then on RunStep moves
 * the circle, shows the step's anchor as the tap target and restarts the hand routine. During the
 * placing step Update also moves a drag marker under the pointer. Static members carry the running
 * instance, the step index, the finished flag and the press flag, and ResetRunState puts them back
 * to their starting values.
 */
#include "battle/intro/tutorial_play_game.h"

#include "app/flow/control_click_pobup.h"
#include "battle/sub_data_map_play.h"
#include "cannons/creat_obj.h"
#include "cannons/land_put_cannon.h"
#include "data/data_map_exp_star.h"
#include "data/player_old.h"
#include "engine/input.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "screens/tutorial_choose_map.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kHandStep = 0.2f;  // seconds of game time between the hand's moves

// Moves at most `step` in the plane and keeps the z of `from`. The early return prevents overshoot
// and also covers two equal points, where dividing by len would be a division by zero.
Vector3 PlaneToward(const Vector3& from, const Vector3& to, float step) {
  const Vector2 d = Vector2(to) - Vector2(from);
  const float len = d.Magnitude();
  if (len <= step) return {to.x, to.y, from.z};
  return {from.x + d.x / len * step, from.y + d.y / len * step, from.z};
}
}  // namespace

bool Tutorial_PlayGame::IsTutorialPlayGame() {
  const int mode = Sub_ChooseMode::modeIndex;
  if (mode == 1 || mode == 2) return false;
  if (isTutoFinish) return false;
  if (Data_MapPlay_Parent::GetLevelMapToPlay() != 1) return false;
  return Data_MapExpStar::typeLevelPlay() == 1;
}

Tutorial_PlayGame::Tutorial_PlayGame() {
  RegisterMethod("ClickOkay", [this] { ClickOkay(); });
  RegisterMethod("FinishTutorialPlayGame", [this] { FinishTutorialPlayGame(); });
  RegisterMethod("StepClick", [this] { StepClick(); });
  RegisterMethod("SetActiveCircleParent", [this](const engine::CallArg& a) {
    if (const bool* on = std::get_if<bool>(&a)) SetActiveCircleParent(*on);
  });
}

void Tutorial_PlayGame::Start() {
  // Cleared before the test below, because IsTutorialPlayGame is false while the flag is set.
  isTutoFinish = false;
  if (IsTutorialPlayGame()) {
    if (!instan) instan = this;
    SetUpSteps();
    if (GameObject* hero = posBtnHero.Get()) PlaceCircle(hero->transform.Position());
    SetOnOnlyClick(posBtnHero.Get());
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  }
  gameObject->SetActive(false);
}

void Tutorial_PlayGame::OnDestroy() {
  indexNext = -1;
  if (instan.Get() == this) instan.Reset();
}

void Tutorial_PlayGame::ResetRunState() {
  instan.Reset();
  isTutoFinish = false;
  isTutorialClickOk = false;
  indexNext = -1;
}

void Tutorial_PlayGame::SetUpSteps() {
  // Six steps, indexes 0 to 5. The hero button shown by Start comes before them, at index -1, so
  // the first ClickOkay runs step 0 and the seventh finishes the tutorial.
  lisActionTutorial = {
      [this] { RunStep(posTargetHeroMove.Get(), true, false); },
      [this] { RunStep(posBtnCannonMachineGun.Get(), true, false); },
      [this] {
        isPuttingCannon = true;
        RunStep(posPutCannon1.Get(), false, true);
      },
      [this] {
        // Ends dragging even when the pointer never came within 0.5 of the slot, where
        // UpdateDragMarker would have ended it.
        SetOnCheckPutCannon(false);
        RunStep(posClickCannon1.Get(), false, false);
      },
      [this] { RunStep(posAutoHellfire.Get(), true, false); },
      [this] {
        isTutorialClickOk = false;
        RunStep(posPutUplevelCannon.Get(), true, false);
      },
  };
}

void Tutorial_PlayGame::ClickOkay() {
  // The list is empty unless Start found a tutorial battle, so stray calls leave indexNext alone.
  if (lisActionTutorial.empty()) return;
  ++indexNext;
  if (indexNext < static_cast<int>(lisActionTutorial.size())) {
    lisActionTutorial[static_cast<size_t>(indexNext)]();
    return;
  }
  FinishTutorialPlayGame();
}

void Tutorial_PlayGame::FinishTutorialPlayGame() {
  isTutoFinish = true;
  ControlClickPobup::OffPobup(TypePobup::Tutorial);
  isTutorialClickOk = false;
  instan.Reset();
  if (PlayerOld* old = PlayerOld::instan.Get()) old->OffThis();
  StopCoroutine(moveHandIE);
  gameObject->SetActive(false);
}

void Tutorial_PlayGame::OnOffThis(bool isOn) { gameObject->SetActive(isOn); }

void Tutorial_PlayGame::SetOnCheckPutCannon(bool isOn) {
  isPuttingCannon = isOn;
  if (!isOn)
    if (GameObject* marker = objCheckPutCannon.Get()) marker->SetActive(false);
}

Vector3 Tutorial_PlayGame::PosCovertToCamUI(const Vector3& pos) const {
  const engine::Camera* move = camMove.Get();
  const engine::Camera* ui = camUI.Get();
  if (!move || !ui) return pos;
  // Goes through screen pixels, the one space both cameras have in common. The z is then flattened
  // to 0, so callers put back their own depth.
  const Vector3 screen = move->WorldToScreenPoint(pos);
  Vector3 p = ui->ScreenToWorldPoint({screen.x, screen.y, 0});
  p.z = 0;
  return p;
}

void Tutorial_PlayGame::SetActiveCircleParent(bool isActive) {
  GameObject* circle = traCircle.Get();
  if (GameObject* parent = circle ? circle->transform.Parent() : nullptr) parent->SetActive(isActive);
}

void Tutorial_PlayGame::RunStep(GameObject* anchor, bool inUiLayer, bool slide) {
  if (anchor) PlaceCircle(inUiLayer ? anchor->transform.Position() : PosCovertToCamUI(anchor->transform.Position()));
  SetOnOnlyClick(anchor);
  // The old routine is stopped even without a new anchor: the slide loop runs on while the hand
  // exists, and two routines would fight over its position.
  StopCoroutine(moveHandIE);
  if (anchor) moveHandIE = StartCoroutine(MoveHandToPos(anchor, inUiLayer, slide));
}

void Tutorial_PlayGame::SetOnOnlyClick(GameObject* anchor) {
  // posClickCannon1 is left out: once shown it stays for the last steps.
  for (const auto* r : {&posBtnCannonMachineGun, &posBtnHero, &posPutCannon1, &posPutUplevelCannon, &posTargetHeroMove,
                        &posAutoHellfire})
    if (GameObject* o = r->Get()) o->SetActive(false);
  if (anchor) anchor->SetActive(true);
}

void Tutorial_PlayGame::PlaceCircle(const Vector3& at) {
  if (GameObject* c = traCircle.Get()) c->transform.SetPosition({at.x, at.y, c->transform.Position().z});
}

void Tutorial_PlayGame::ShowHand(bool on) {
  if (GameObject* h = traHand.Get(); h && h->activeSelf() != on) h->SetActive(on);
}

engine::Routine Tutorial_PlayGame::MoveHandToPos(engine::Ref<GameObject> anchor, bool inUiLayer, bool slide) {
  ShowHand(true);
  // After each wait the hand is fetched again, since it may have been destroyed meanwhile. The
  // target is worked out once, so the hand does not follow an anchor that moves later.
  co_await engine::WaitForSeconds(kHandStep);
  GameObject* a = anchor.Get();
  GameObject* hand = traHand.Get();
  if (!a || !hand) co_return;
  Vector3 target = inUiLayer ? a->transform.Position() : PosCovertToCamUI(a->transform.Position());
  target.z = hand->transform.Position().z;
  if (!slide) {
    ShowHand(false);
    co_await engine::WaitForSeconds(kHandStep);
    if (!(hand = traHand.Get())) co_return;
    hand->transform.SetPosition(target);
    ShowHand(true);
    if (TutorialHand* look = aniHand.Get()) look->isClick = true;
    co_return;
  }
  if (TutorialHand* look = aniHand.Get()) look->isClick = false;
  ShowHand(false);
  co_await engine::WaitForSeconds(3 * kHandStep);
  if (!(hand = traHand.Get())) co_return;
  const Vector3 from = hand->transform.Position();
  // The slide starts midway: with the hand at (0, 0) and the target at (4, 0), half is 2 and home
  // is (2, 0). At 0.1 a frame it then takes about 20 frames to come within 0.1 of the target.
  const float half = Vector2::Distance(Vector2(from), Vector2(target)) / 2;
  const Vector3 home = PlaneToward(from, target, half);
  Vector3 at = home;
  hand->transform.SetPosition(at);
  ShowHand(!Input::GetMouseButton(0));
  while (true) {
    if (!(hand = traHand.Get())) co_return;
    // A held button skips the slide: after 0.6 s the hand goes back to home and is hidden until a
    // later pass finds the button up. Both paths wait, so the loop cannot stall the frame.
    if (!Input::GetMouseButton(0) && Vector2::Distance(Vector2(at), Vector2(target)) > 0.1f) {
      at = PlaneToward(at, target, 0.1f);
      hand->transform.SetPosition(at);
      co_await engine::NextFrame();
      continue;
    }
    co_await engine::WaitForSeconds(0.6f);
    if (!(hand = traHand.Get())) co_return;
    at = home;
    hand->transform.SetPosition(at);
    ShowHand(!Input::GetMouseButton(0));
  }
}

void Tutorial_PlayGame::Update() {
  if (isPuttingCannon && Input::GetMouseButton(0)) UpdateDragMarker();
  // A release hides the marker wherever it was dropped; isPuttingCannon is left as it is, so if
  // still set the next press drags again.
  if (Input::GetMouseButtonUp(0))
    if (GameObject* marker = objCheckPutCannon.Get(); marker && marker->activeSelf()) marker->SetActive(false);
}

void Tutorial_PlayGame::UpdateDragMarker() {
  GameObject* marker = objCheckPutCannon.Get();
  const engine::Camera* cam = camMove.Get();
  if (!marker || !cam) return;
  const Vector3 screen = Input::mousePosition();
  Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  p.z = marker->transform.Position().z;
  marker->transform.SetPosition(p);
  ObjCanPut place;
  const bool free = Sub_CreatNewObj::GetObjCanPutCannonStatic(marker, place);
  const size_t colour = free ? 0 : 1;
  if (engine::SpriteRenderer* sr = srRangerCannon.Get(); sr && colour < arrColorRangerCannon.size())
    sr->color = arrColorRangerCannon[colour];
  if (free) {
    const GameObject* slot = posPutCannon1.Get();
    if (slot && Vector2::Distance(Vector2(p), Vector2(slot->transform.Position())) < 0.5f) {
      marker->SetActive(false);
      SetOnCheckPutCannon(false);
      // Returning here matters, as the last line would show the marker again.
      return;
    }
  }
  marker->SetActive(true);
}
