/*
 * Carries the ship from its entrance to its sinking. Ship_Movement waits, adds the ship to the
 * controller's count and glides it in, while Sub_Ship passes each hit or heal on to Data_Ship.
 * That class owns the health, and its first fall to 0 takes the ship off the same count. Both
 * count changes go through ChangeShipCount.
 */
#include "battle/modes/ship.h"

#include <algorithm>

#include "app/services/effect_pool.h"
#include "battle/control_game_play.h"
#include "engine/world.h"

namespace {

// With no controller alive the change is dropped, not kept for later.
void ChangeShipCount(int delta) {
  if (auto* c = ControlGamePlay::instan.Get()) c->SetCountShip(c->GetCountShip() + delta);
}

}  // namespace

// ---- Data_Ship ----

void Data_Ship::OnEnable() {
  hp = hpMax;
  isDead = false;
  DrawBar();
}

void Data_Ship::DrawBar() {
  auto* bar = hpBar.Get();
  if (!bar) return;
  // A template without a positive full health draws an empty bar instead of dividing by zero.
  const float fraction = hpMax > 0 ? hp / hpMax : 0.f;
  // With sizeMax.x 1 and a quarter of the health, width is 0.25 and x is -0.5 + 0.125 = -0.375, so
  // the left end stays at -0.5.
  const float width = sizeMax.x * fraction;
  bar->size = {width, sizeMax.y};
  // The picture's pivot is its centre: the bar is kept anchored at its left end.
  bar->transform().localPosition.x = -sizeMax.x * 0.5f + width * 0.5f;
}

void Data_Ship::AddHeart(float delta) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  hp = std::clamp(hp + delta, 0.f, std::max(hpMax, 0.f));
  DrawBar();
  if (hp <= 0 && !isDead) {
    // Set before the count changes, so later hits at 0 health cannot lower it again until OnEnable
    // clears the flag.
    isDead = true;
    if (auto* fx = fxDead.Get()) fx->SetActive(true);
    if (auto* image = shipImage.Get()) image->SetActive(false);
    if (auto* bar = hpBar.Get()) bar->gameObject->SetActive(false);
    ChangeShipCount(-1);
  }
  if (WhenHearChange) WhenHearChange();
}

void Data_Ship::SetHeart(float value) {
  hp = value;
  DrawBar();
  if (WhenHearChange) WhenHearChange();
}

void Data_Ship::SetHeartStart(std::function<void()> action) {
  WhenHearChange = std::move(action);
  hp = hpMax;
  DrawBar();
}

// ---- Ship_Movement ----

void Ship_Movement::Start() {
  transform().SetPosition(startPos);
  StartCoroutine(MoveIE());
}

engine::Routine Ship_Movement::MoveIE() {
  co_await engine::WaitForSeconds(4);
  ChangeShipCount(1);
  float s = speedIn;
  for (;;) {
    engine::Vector3 pos = transform().Position();
    const engine::Vector3 to = endPos - pos;
    if (to.x * to.x + to.y * to.y + to.z * to.z < 1e-10f) break;
    const float step = s * engine::Time::deltaTime;
    const float left = to.Magnitude();
    // The last step lands exactly on endPos, so the glide cannot overshoot and the distance test
    // above ends the loop.
    transform().SetPosition(step >= left ? endPos : pos + to * (step / left));
    const engine::Vector3 now = transform().Position();
    const engine::Vector2 flat{endPos.x - now.x, endPos.y - now.y};
    // Within 3 units in the plane each frame takes 0.01 off the speed: from 1.5 it reaches the
    // floor of 0.2 after 130 frames.
    if (flat.Magnitude() < 3) s = std::max(s - 0.01f, 0.2f);
    co_await engine::NextFrame();
  }
}

// ---- Sub_Ship ----

void Sub_Ship::Awake() {
  if (!dataShip) dataShip = GetComponent<Data_Ship>();
}

void Sub_Ship::AddHeart(const TypeTerrain& /*mask*/, float value) {
  if (value > 0) Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, transform().Position(), 0.5f);
  if (auto* d = dataShip.Get()) d->AddHeart(value);
}

float Sub_Ship::GetHeart() {
  auto* d = dataShip.Get();
  return d ? d->GetHeart() : 0.f;
}

engine::Vector3 Sub_Ship::NearestPoint(const engine::Vector3& from) const {
  auto flat = [&from](const engine::Vector3& p) {
    const float dx = p.x - from.x, dy = p.y - from.y;
    return dx * dx + dy * dy;
  };
  engine::Vector3 best = transform().Position();
  float d = flat(best);
  for (const auto& point : allPoints)
    if (auto* o = point.Get()) {
      const engine::Vector3 p = o->transform.Position();
      // Squared distances are enough for comparing; on a tie the later point wins.
      if (d >= flat(p)) {
        d = flat(p);
        best = p;
      }
    }
  return best;
}
