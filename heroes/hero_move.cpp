/*
 * Walks the hero and turns presses on the map into selections and walk orders. HeroCheckChoosed
 * reads the pointer each frame, selects the hero and hands a target to HeroMove, which leaves the
 * path itself to its base MoveCircleTypeRocket. Around each walk HeroMove keeps the attack, the
 * turning to targets, the idle pose and the idle sign in step, and reports through
 * DataHeroInObj::isMoving. ChooseObjOnToPlayPutMap::isPuttingObj is shared with the placement
 * controller and marks who owns the pointer.
 */
#include "heroes/hero_move.h"

#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_target.h"
#include "heroes/skills/hero_skill_parent.h"
#include "heroes/sub_hero.h"

using engine::Vector2;
using engine::Vector3;

// ---- ChooseHero ----

void ChooseHero::Awake() {
  if (!instan) instan = this;
}

void ChooseHero::ChooseHeroMove(engine::GameObject* obj) {
  // Null stands for this button's own object; HeroCheckChoosed::ObjBtnChoosed relies on that, so
  // choosing the hero on the map counts as choosing its button.
  if (ChooseObjOnToPlayPutMap* c = ChooseObjOnToPlayPutMap::instan.Get()) c->ObjBtnChoosed(obj ? obj : gameObject);
}

// ---- HeroMove ----

void HeroMove::Start() {
  auto* shadow = gameObject->AddComponent<Shadow>();
  shadow->SetUp(eShadow);
  shadowScript = shadow;
  // The body's scale at the start is the reference for the shadow; Update leaves the shadow alone
  // while it is 0.
  if (engine::GameObject* body = traObjHeroAnimation.Get()) scaleMax = body->transform.localScale.x;
  isStopMoveWhenDie = false;
}

void HeroMove::StartWalk(const Vector3& target) {
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) d->isMoving = true;
  TakeIdleSignAway();
  // Set before the mover starts, because MoveFinish ignores a finish that comes while isWalking is
  // false.
  isWalking = true;
  MoveCircleTypeRocket::MoveToPosTarget(target);
}

void HeroMove::MoveToPosTarget(const Vector3& target) {
  // A new order without a callback drops the one left by an interrupted walk, so it can't run at
  // the wrong destination.
  callBackWhenMoveFinish = nullptr;
  StartWalk(target);
}

// Goes through the same steps as StartWalk, but leaves the choice of target to the base mover.
void HeroMove::MoveToPosTarget() {
  callBackWhenMoveFinish = nullptr;
  isWalking = true;
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) d->isMoving = true;
  TakeIdleSignAway();
  MoveCircleTypeRocket::MoveToPosTarget();
}

void HeroMove::MoveToPosTarget(const Vector3& target, std::function<void()> callBack) {
  StartWalk(target);
  callBackWhenMoveFinish = std::move(callBack);
}

int HeroMove::GetSpeedMove() {
  DataHeroInObj* d = DataHeroInObj::instan.Get();
  return d && d->isX2Speed ? speedMove * 2 : speedMove;
}

void HeroMove::Update() {
  if (isStopMoveWhenDie) return;
  DataHeroInObj* d = DataHeroInObj::instan.Get();
  // The mover runs only while the hero is in action, or when there is no data object to ask.
  if (!d || d->isAction) {
    MoveCircleTypeRocket::Update();
  } else if (!lisPosToMove.empty()) {
    // A hero taken out of play ends its walk where it stands, once: the path goes with it.
    MoveFinish();
    // Must follow MoveFinish, which still compares the path's length with the index reached. The
    // empty path keeps this branch from running again next frame.
    ResetLis();
  }
  // The shadow follows the body's drawn size (it shrinks as the body grows on appearing).
  Shadow* shadow = shadowScript.Get();
  engine::GameObject* body = traObjHeroAnimation.Get();
  if (shadow && body && scaleMax != 0) shadow->SetScaleShadow(body->transform.localScale.x, scaleMax);
}

void HeroMove::WhenMoving() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get())
    if (HeroAttackParent* a = hero->heroAttackParentScript.Get()) a->StopAttack();
  // Switched off so that facing an enemy doesn't compete with the walking direction; MoveFinish
  // switches it on again.
  if (HeroRotateToTarget* r = heroRotateScript.Get()) r->SetEnabled(false);
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) d->isMoving = true;
  SetIdlePose(false);
}

void HeroMove::MoveFinish() {
  // Lets the finish run once for each started walk, however often it is reported.
  if (!isWalking) return;
  isWalking = false;
  // A walked path ends on its last point (the mover's last step may stop just short of it).
  if (!lisPosToMove.empty() && indexInLisMove >= static_cast<int>(lisPosToMove.size()))
    transform().SetPosition(lisPosToMove.back());
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) {
    d->isMoving = false;
    // The old target was chosen from another place, so a new one has to be found from here.
    d->objTargetToAttack.Reset();
  }
  if (HeroRotateToTarget* r = heroRotateScript.Get()) r->SetEnabled(true);
  SetIdlePose(true);
  // Taken out of the member before the call, so that a callback which orders another walk can
  // store its own callback without losing it.
  if (auto cb = std::move(callBackWhenMoveFinish)) {
    callBackWhenMoveFinish = nullptr;
    cb();
  }
  // Clears isIdleStarted and any running countdown; without this StartIdleSign could return at
  // once.
  TakeIdleSignAway();
  StartIdleSign();
}

void HeroMove::SetIdlePose(bool on) {
  if (engine::GameObject* idle = aniIdle.Get())
    if (auto* a = idle->GetComponent<engine::Animation>()) a->SetEnabled(on);
}

void HeroMove::StartIdleSign() {
  // One countdown at a time, and none on a hidden hero, where a routine can't run.
  if (isIdleStarted || !objAppearWhenHeroIdle || !gameObject->ActiveInHierarchy()) return;
  isIdleStarted = true;
  corDelay = StartCoroutine(DelayIdleIE());
}

void HeroMove::TakeIdleSignAway() {
  // The earlier shrink is stopped first, so that two of them never work on the sign together. The
  // delay routine is stopped as well, since it may still be growing the sign.
  StopCoroutine(corOffObjIdle);
  if (gameObject->ActiveInHierarchy() && objAppearWhenHeroIdle && objAppearWhenHeroIdle->activeSelf())
    corOffObjIdle = StartCoroutine(ShrinkIdleIE());
  StopCoroutine(corDelay);
  isIdleStarted = false;
}

engine::Routine HeroMove::DelayIdleIE() {
  // After 3 s of game time the sign grows by 0.06 a frame, reaching full size on the 17th step
  // (1.02, cut to 1).
  co_await engine::WaitForSeconds(3);
  engine::GameObject* sign = objAppearWhenHeroIdle.Get();
  if (!sign) co_return;
  zScale = 0;
  sign->transform.localScale = {0, 0, 1};
  sign->SetActive(true);
  while (zScale < 1) {
    zScale += 0.06f;
    if (zScale >= 1) zScale = 1;
    sign->transform.localScale = {zScale, zScale, 1};
    co_await engine::WaitForSeconds(0);
  }
}

engine::Routine HeroMove::ShrinkIdleIE() {
  engine::GameObject* sign = objAppearWhenHeroIdle.Get();
  if (!sign) co_return;
  // Starts from the current size, so a sign caught while growing shrinks without a jump; from full
  // size it takes 17 steps.
  float s = sign->transform.localScale.x;
  while (s > 0) {
    s -= 0.06f;
    sign->transform.localScale = {s, s, 1};
    co_await engine::WaitForSeconds(0);
  }
  sign->SetActive(false);
}

// ---- HeroCheckChoosed ----

void HeroCheckChoosed::Start() {
  dataHero = DataHeroInObj::instan.Get();
  if (!heroMoveScript) heroMoveScript = GetComponent<HeroMove>();
  if (engine::GameObject* ring = objRanger.Get()) {
    const float r = dataHero ? dataHero->GetRanger() : 1;
    // rateScale converts the range into the ring's scale: a range of 6 with a rateScale of 3 gives
    // 2. Without hero data the range counts as 1.
    ring->transform.localScale = {r / rateScale, r / rateScale, 0};
  }
}

void HeroCheckChoosed::OnOffRanger(bool on) {
  engine::GameObject* ring = objRanger.Get();
  if (!ring) return;
  if (on) {
    // Placed afresh at each showing, as the hero may have walked or turned since the last one.
    ring->transform.SetPosition(transform().Position());
    ring->transform.SetRotationZ(0);
  }
  ring->SetActive(on);
}

void HeroCheckChoosed::ChooseThis() {
  // Says only that the hero is selected; isChoosedOnHero, set in Update, tells that the selection
  // came from a press on the hero itself.
  isChoosed = true;
  OnOffRanger(true);
}

void HeroCheckChoosed::ResetChoose() {
  isChoosedOnHero = false;
  Sub_BoardHerroChoosed::CheckOffBoard();
  isChoosed = false;
  OnOffRanger(false);
}

void HeroCheckChoosed::ChoosePosInMap(const Vector3& pos) {
  // An order needs a selection and uses it up: ResetChoose below hides the ring and closes the
  // board.
  if (!isChoosed) return;
  if (HeroMove* m = heroMoveScript.Get()) m->MoveToPosTarget(pos);
  ResetChoose();
}

bool HeroCheckChoosed::IsPosCanMove(const Vector3& pos) const {
  return Vector2::Distance(Vector2(pos), Vector2(transform().Position())) > 0.5f;
}

void HeroCheckChoosed::AttackSkill1(const Vector3& pos) {
  if (HeroSkillParent* s = heroSkill1.Get()) s->AttackSkill(pos, TypeSkillHero::skill1);
}

void HeroCheckChoosed::AttackSkill2(const Vector3& pos) {
  if (HeroSkillParent* s = heroSkill2.Get()) s->AttackSkill(pos, TypeSkillHero::skill2);
}

void HeroCheckChoosed::ObjBtnChoosed(engine::GameObject* /*obj*/) {
  if (ChooseHero* c = ChooseHero::instan.Get()) c->ChooseHeroMove(nullptr);
}

bool HeroCheckChoosed::IsReleaseOnHero(const Vector3& world) const {
  // Tested in map space first. The bar button is seen by the UI camera, so the pointer has to be
  // converted again with that camera before the two can be compared.
  if (Vector2::Distance(Vector2(world), Vector2(transform().Position())) < 1) return true;
  ChooseHero* button = ChooseHero::instan.Get();
  engine::Camera* ui = CameraUI::CamUI();
  if (!button || !ui) return false;
  const Vector3 bar = ui->ScreenToWorldPoint(engine::Input::mousePosition());
  return Vector2::Distance(Vector2(bar), Vector2(button->transform().Position())) < 1;
}

void HeroCheckChoosed::Update() {
  using engine::Input;
  engine::Camera* cam = engine::Camera::main();
  if (!cam || ChooseObjOnToPlayPutMap::isStopUpdate()) return;
  const Vector3 world = cam->ScreenToWorldPoint(Input::mousePosition());
  // A press is ignored while another drag holds the pointer.
  if (Input::GetMouseButtonDown(0) && !ChooseObjOnToPlayPutMap::isPuttingObj) {
    const float d = Vector2::Distance(Vector2(world), Vector2(transform().Position()));
    if (d < 0.5f) {
      // A press on the hero: a drag walks it there, a release on it opens the hero board. The
      // placement controller's flag keeps the camera and the tap dispatcher off the pointer.
      isPressOnHero = isChoosedOnHero = true;
      ChooseObjOnToPlayPutMap::isPuttingObj = true;
      ChooseThis();
    } else if (isChoosed && isChoosedOnHero) {
      // A press elsewhere ends a selection made on the hero (the board stays when touched).
      ResetChoose();
    }
  }
  // A release while selected, on the hero or on its bar button, opens the hero board; the
  // placement controller has already sent the hero off when the release ended a drag.
  if (!isPressOnHero && isChoosed && Input::GetMouseButtonUp(0) && IsReleaseOnHero(world)) {
    Sub_BoardHerroChoosed::OnBoard();
    return;
  }
  if (isPressOnHero && Input::GetMouseButtonUp(0)) {
    isPressOnHero = false;
    // Hands the pointer back on both outcomes; left set, it would block every later press here.
    ChooseObjOnToPlayPutMap::isPuttingObj = false;
    // Keeps the hero's own z, so the walk changes only x and y.
    const Vector3 target{world.x, world.y, transform().Position().z};
    const float d = Vector2::Distance(Vector2(target), Vector2(transform().Position()));
    // The release radius of 1 is wider than the press radius of 0.5, so a finger that slips a
    // little still taps: 0.7 away opens the board, 1.5 away sends the hero there.
    if (d < 1)
      Sub_BoardHerroChoosed::OnBoard();
    else
      ChoosePosInMap(target);
  }
}
