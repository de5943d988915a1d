/*
 * Keeps the castle's health and turns its loss into lost hearts and, at the last one, the ruin
 * sequence. Damage enters through a CastlePart, which passes it to the Castle found among its
 * parents; ChangeHp applies it, SetHp updates the CastleBlood bar, and Die runs when nothing is
 * left. Blink end and ruin picture are delayed calls, registered by name in Awake before Invoke
 * needs them.
 */
#include "battle/modes/castle.h"

#include <algorithm>
#include <string>

#include "app/motion/vibrate_camera.h"
#include "battle/sub_game_play.h"
#include "cannons/cannon_parts.h"
#include "engine/log.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

// ---- Castle ----

void Castle::Awake() {
  instance = this;
  RegisterMethod("EndBlink", [this] {
    if (auto* r = castleRenderer.Get()) r->SetFloat("_Progress", 0);
    isBlink = false;
  });
  RegisterMethod("ShowRuin", [this] {
    if (auto* pic = casteRenderer.Get()) pic->SetIndex(1);
  });
}

void Castle::Start() {
  SetHp(maxHp);
  if (auto* pic = casteRenderer.Get()) pic->SetIndex(0);
}

void Castle::SetHp(float value) {
  hp = std::max(value, 0.f);
  // A template whose full health is not above 0 was refused when it was built; its bar stays
  // empty rather than dividing by zero.
  if (auto* bar = CastleBlood::Instance.Get()) bar->Display(maxHp > 0 ? hp / maxHp : 0.f);
}

void Castle::ChangeHp(float change) {
  // After the final heart the health stays at 0, so this stops further hits from running Die again
  // and taking another heart.
  if (hp <= 0) return;
  SetHp(hp + change);
  // Hits during a running blink still cost health but neither restart nor lengthen it.
  if (!isBlink) {
    isBlink = true;
    if (auto* r = castleRenderer.Get()) r->SetFloat("_Progress", 0.15f);
    Invoke("EndBlink", 0.2f);
  }
  // The exact comparison works because SetHp clamps any overshoot to 0.
  if (hp == 0) Die();
}

void Castle::Die() {
  Sub_GamePlay::AddHeartControlStatic(-1);
  // With hearts left, the castle refills and fights on: from 3 hearts, the first two falls refill
  // it and the third ruins it.
  if (Sub_GamePlay::GetHeartStatic() > 0) {
    SetHp(maxHp);
    return;
  }
  const std::vector<Sub_Cannon*> cannons = engine::World::Get().FindObjectsOfType<Sub_Cannon>();
  for (Sub_Cannon* c : cannons) c->gameObject->SetActive(false);
  engine::Log("allCannons: " + std::to_string(cannons.size()));
  VibrateCamera::ActionVibrateStatic(200, 195);
  if (auto* fx = effDie.Get()) fx->SetActive(true);
  Invoke("ShowRuin", 1);
  Sub_Sound::PlaySoundSingleStatic(soundDie, false);
}

// ---- CastlePart ----

void CastlePart::Awake() {
  for (engine::GameObject* p = transform().Parent(); p && !castle; p = p->transform.Parent())
    castle = p->GetComponent<Castle>();
}

void CastlePart::AddHeart(const TypeTerrain& /*mask*/, float value) {
  if (auto* c = castle.Get()) c->ChangeHp(value);
}

float CastlePart::GetHeart() {
  auto* c = castle.Get();
  return c ? c->currentHp() : 0.f;
}

bool CastlePart::IsCanAttacked() { return GetHeart() > 0; }

// ---- CastleBlood ----

void CastleBlood::Start() { gameObject->SetActive(Sub_ChooseMode::modeIndex == 2); }

void CastleBlood::Display(float fraction) {
  if (auto* bar = bloodBar.Get()) bar->SetFloat("_Progress", fraction);
}
