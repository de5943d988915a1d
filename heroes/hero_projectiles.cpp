/*
 * Flies the things heroes throw and keeps the health of a placed robot. The bolt is stepped by its
 * own Update with two flags: isMove while a shot is under way, isOk once the head is on the target
 * and the strike has begun. Rocket and blade leave the flight to their base mover and do their
 * work in MoveFinish, so their callbacks are stored before the movement starts. Damage is left to
 * those callbacks and, for the bolt, to the collider on its head.
 */
#include "heroes/hero_projectiles.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/static_function.h"
#include "app/services/effect_pool.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
float ProjectileDistance(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

// `from` moved toward `to` by `step`, or onto `to` when nearer.
Vector3 Toward(const Vector3& from, const Vector3& to, float step) {
  const float d = ProjectileDistance(from, to);
  // The test for 0 keeps the division below valid even with a negative step. From (0, 0) to (3, 4)
  // with step 1, d is 5, k is 0.2 and the result is (0.6, 0.8).
  if (d <= step || d == 0) return {to.x, to.y, from.z};
  const float k = step / d;
  return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z};
}
}  // namespace

// ---- BulletLaze ----

void BulletLaze::WakeUp() {
  // Runs once, from Awake or from a launch that comes earlier. A second run would take a scale
  // already changed by SetScale as the default.
  if (isAwake) return;
  if (GameObject* head = traPosScale.Get())
    if (auto* c = head->GetComponent<engine::Collider2D>()) colliAttack = c;
  SetCollider(false);
  scaleDefault = transform().localScale;
  transform().SetParent(nullptr);
  isAwake = true;
}

void BulletLaze::SetCollider(bool on) {
  if (engine::Collider2D* c = colliAttack.Get()) c->SetEnabled(on);
}

void BulletLaze::SetScale(float x) { transform().localScale = {x, scaleDefault.y, scaleDefault.z}; }

void BulletLaze::StartMoveBullet(GameObject* start, const Vector3& target, float length, std::function<void()> hit,
                                 std::function<void()> finish) {
  disLaze = length;
  StartMoveBullet(start, target, std::move(hit), std::move(finish));
}

void BulletLaze::StartMoveBullet(GameObject* start, const Vector3& target, std::function<void()> hit,
                                 std::function<void()> finish) {
  SetCollider(false);
  callBackAttack = std::move(hit);
  callBackFinish = std::move(finish);
  WakeUp();
  if (!start) return;
  const Vector3 a = start->transform.Position();
  transform().SetPosition(a);
  SetScale(speedScale / high);
  const float dx = target.x - a.x, dy = target.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // acos gives 0 to 180 degrees; the clamp keeps rounding from pushing its argument past 1, which
  // would give NaN. A target not above the start then gets a negative angle: straight down is
  // acos(0) = 90, so -90.
  float deg = len > 0 ? std::acos(std::clamp(dx / len, -1.f, 1.f)) * 57.29578f : 0;
  if (!(target.y > a.y)) deg = -deg;
  angle = deg;
  transform().SetRotationZ(angle);
  // Comes after the root is placed and turned, because a head that is still its child would be
  // carried along.
  if (GameObject* head = traPosScale.Get()) head->transform.SetPosition(Toward(a, target, speedScale));
  isMove = true;
  posTarget = target;
}

float BulletLaze::HeadDistance() const {
  GameObject* head = traPosScale.Get();
  return head ? ProjectileDistance(head->transform.Position(), transform().Position()) : 0;
}

void BulletLaze::MoveRoot(float distance) {
  // direcMove is in the bolt's own axes, whose x axis points at the target.
  const float r = angle * 0.01745329f;
  const float c = std::cos(r), s = std::sin(r);
  const Vector3 d{direcMove.x * c - direcMove.y * s, direcMove.x * s + direcMove.y * c, 0};
  transform().SetPosition(transform().Position() + d * distance);
}

void BulletLaze::Update() {
  GameObject* head = traPosScale.Get();
  if (!isMove || !head) return;
  head->transform.localScale = {1, 1, 1};
  // Closing: the head stays on the target while the root catches up, and callBackAttack runs on
  // each of these frames. With a direcMove of length 1 toward the head and steps of 0.3, a length
  // of 1 shrinks to 0.7, 0.4, 0.1, and the fourth frame ends the shot.
  if (isOk) {
    SetCollider(true);
    if (callBackAttack) callBackAttack();
    if (HeadDistance() <= speedScale) {
      isOk = false;
      Sub_Efx::CallEfx(gameObject, head->transform.Position());
      SetCollider(false);
      isMove = false;
      gameObject->SetActive(false);
      // The bolt is already stopped and hidden, so the callback can launch it again; the copy
      // keeps the running function alive when that launch replaces callBackFinish.
      if (auto cb = callBackFinish) cb();
      return;
    }
    head->transform.SetParent(nullptr);
    MoveRoot(speedScale);
  } else if (ProjectileDistance(head->transform.Position(), posTarget) <= speedMove) {
    head->transform.SetPosition({posTarget.x, posTarget.y, head->transform.Position().z});
    isOk = true;
    return;
  } else if (HeadDistance() >= disLaze) {
    // Long enough: the head now rides on the root and the length stays. With a disLaze of 1 and
    // steps of 0.3 the head goes from 0.3 to 0.6, 0.9, 1.2, and the next frame travels.
    head->transform.SetParent(gameObject);
    MoveRoot(speedMove);
    return;
  } else {
    head->transform.SetParent(nullptr);
    head->transform.SetPosition(Toward(head->transform.Position(), posTarget, speedScale));
  }
  SetScale(HeadDistance() / high);
}

// ---- RocketMove ----

void RocketMove::Awake() {
  MoveCircleTypeRocket::Awake();
  RegisterMethod("OffEfx", [this] { OffEfx(); });
}

void RocketMove::SetActiveEfxFlowThis(bool on) {
  if (GameObject* t = objEfx.Get()) t->SetActive(on);
}

void RocketMove::SetParentEfxThis() {
  if (GameObject* t = objEfx.Get()) {
    t->transform.SetParent(gameObject, false);
    t->transform.localPosition = {};
  }
}

void RocketMove::OffEfx() { SetActiveEfxFlowThis(false); }

void RocketMove::StartFlight(const Vector3& p) {
  // A trail hiding left over from an earlier flight would cut this one's trail short.
  CancelInvoke("OffEfx");
  SetParentEfxThis();
  SetActiveEfxFlowThis(true);
  isFlying = true;
  MoveToPosTarget(p);
}

void RocketMove::MoveToPosTarget1(const Vector3& p, std::function<void()> action) {
  // MoveFinish runs whichever actions are set, so the other form's action from an earlier flight
  // has to go.
  CallBackWhenFinishMoveV3 = nullptr;
  CallBackWhenFinishMove = std::move(action);
  StartFlight(p);
}

void RocketMove::MoveToPosTarget1(const Vector3& p, std::function<void(Vector3, RocketMove*)> action) {
  CallBackWhenFinishMove = nullptr;
  CallBackWhenFinishMoveV3 = std::move(action);
  StartFlight(p);
}

void RocketMove::FinishNow() {
  if (!isFlying) return;
  ResetLis();
  MoveFinish();
}

void RocketMove::MoveFinish() {
  isFlying = false;
  if (GameObject* t = objEfx.Get()) {
    // The trail is left where the rocket ended, so it can outlast a rocket that its action hides.
    t->transform.SetParent(nullptr);
    Invoke("OffEfx", 1);
  }
  if (auto a = CallBackWhenFinishMove) a();
  if (auto a = CallBackWhenFinishMoveV3) a(transform().Position(), this);
}

// ---- GuillotineMove ----

void GuillotineMove::MoveToPosTarget1(const Vector3& p, std::function<void(GameObject*)> touch) {
  whenTouchTarget = std::move(touch);
  MoveToPosTarget(p);
}

void GuillotineMove::OffThis() {
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, transform().Position(), 1);
  gameObject->SetActive(false);
}

void GuillotineMove::MoveFinish() {
  const auto found = engine::Physics2D::OverlapCircleAll(Vector2(transform().Position()), rangerFindEnemy,
                                                         Static_Function::GetMask(TypeLayer::Enemy));
  if (found.empty()) {
    OffThis();
    return;
  }
  std::vector<engine::Ref<GameObject>> targets;
  for (engine::Collider2D* c : found) targets.emplace_back(c->gameObject);
  StartCoroutine(CutIE(std::move(targets)));
}

engine::Routine GuillotineMove::CutIE(std::vector<engine::Ref<GameObject>> targets) {
  for (const engine::Ref<GameObject>& t : targets) {
    auto alive = [&] {
      GameObject* o = t.Get();
      IHeart* h = o ? o->GetComponent<IHeart>() : nullptr;
      return o && o->ActiveInHierarchy() && h && h->GetHeart() > 0;
    };
    // alive() comes first, as it also proves that t can be dereferenced. The position is read anew
    // at each step, so the blade follows a moving enemy until it is within sMGuillotine.
    while (alive() && ProjectileDistance(t->transform.Position(), transform().Position()) > sMGuillotine) {
      Vector3 p = Toward(transform().Position(), t->transform.Position(), sMGuillotine);
      p.z = 0;
      transform().SetPosition(p);
      co_await engine::WaitForSeconds(0.0001f);
    }
    // The dead or the pooled away are not cut: no damage to the dead, no second kill's pay.
    if (alive() && whenTouchTarget) whenTouchTarget(t.Get());
    co_await engine::WaitForSeconds(0.0001f);
  }
  OffThis();
}

// ---- SkillRobotAttacked ----

void SkillRobotAttacked::Awake() {
  hearDefault = heartThis;
  GameObject* bar = traHearPicture.Get();
  if (!bar) return;
  if (scaleDefault == -1) scaleDefault = bar->transform.localScale.x;
  bar->transform.localScale = {scaleDefault, 1, 0};
}

void SkillRobotAttacked::AddHeart(const TypeTerrain&, float v) {
  // A heal never lifts the robot past its full health.
  heartThis = std::min(heartThis + v, hearDefault);
  GameObject* bar = traHearPicture.Get();
  // Damage arrives as a negative v. Health of 1 or less is set to 0, so tests for health above 0
  // see the robot as dead.
  if (heartThis <= 1) {
    heartThis = 0;
    Sub_Sound::PlaySoundSingleStatic(arrClipDie);
    if (bar) bar->transform.localScale = {0, 0, 0};
    gameObject->SetActive(false);
  } else if (bar) {
    bar->transform.localScale = {heartThis * scaleDefault / hearDefault, bar->transform.localScale.y, 0};
  }
  if (bar) {
    const bool show = std::fabs(heartThis - hearDefault) >= 0.5f;
    bar->SetActive(show);
    // The bar's parent is shown and hidden with it, except when that parent is the robot itself:
    // at full health this would switch off the whole robot.
    if (GameObject* p = bar->transform.Parent(); p && p != gameObject) p->SetActive(show);
  }
}
