/*
 * Carries the hero from its entrance through damage, death and rebirth. HeroAppear sets it at the
 * map's marker and orders the first walk. HeroAttacked reads the health each frame and calls
 * HeroDie::Die when it is down to 0; Die starts the rebirth countdown and a short timer that swaps
 * the hero for the egg. HeroAppear::Appear then passes a callback through HeroDie::WhenAppear to
 * the egg's HeroReborn, and the hero is restored when that callback runs.
 */
#include "heroes/hero_life.h"

#include "app/services/effect_pool.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/tutorial_play_game.h"
#include "engine/world.h"
#include "heroes/hero_move.h"
#include "heroes/sub_hero.h"

engine::Event<> HeroDie::deleWhenDie;

// ---- PosFirstAppearHero ----

void PosFirstAppearHero::Awake() {
  if (!instan) instan = this;
  traPosAppear = transform().GetChild(0);
  traPosTarget = transform().GetChild(1);
}

void PosFirstAppearHero::OnDestroy() {
  // Only the registered marker clears the slot, so the end of a second marker leaves the first one
  // reachable.
  if (instan.Get() == this) instan.Reset();
}

engine::Vector3 PosFirstAppearHero::GetTraPosAppear() const {
  if (engine::GameObject* o = traPosAppear.Get()) return o->transform.Position();
  return transform().Position();
}

void PosFirstAppearHero::SetPosMoveToTarget(const engine::Vector3& pos) {
  const engine::GameObject* target = traPosTarget.Get();
  posMoveToTarget = {pos.x, pos.y, target ? target->transform.Position().z : pos.z};
  isSetPos = true;
}

// A target set from outside wins over the map's own; without either, the walk ends at the entry
// point.
engine::Vector3 PosFirstAppearHero::GetPosMoveToTarget() const {
  if (isSetPos) return posMoveToTarget;
  if (engine::GameObject* o = traPosTarget.Get()) return o->transform.Position();
  return GetTraPosAppear();
}

// ---- HeroReborn ----

void HeroReborn::Awake() {
  if (!aniEgg) aniEgg = GetComponent<engine::Animation>();
  // The clip's events reach these methods by name, so the strings must match the events.
  RegisterMethod("ShowEfxReborn", [this] { ShowEfxReborn(); });
  RegisterMethod("AnimationRebornFinish", [this] { AnimationRebornFinish(); });
}

void HeroReborn::RunAnimationReborn(std::function<void(engine::Vector3)> callBack) {
  // Stored before the clip starts, because the path without a clip finishes inside this same call.
  actionRebornFinish = std::move(callBack);
  if (engine::Animation* a = aniEgg.Get(); a && a->Play("isReborn")) return;
  // An egg without its clip hatches at once.
  ShowEfxReborn();
  AnimationRebornFinish();
}

void HeroReborn::ShowEfxReborn() {
  Sub_Sound::PlaySoundSingleStatic(clipReborn, true);
  engine::GameObject* efx = objEfxReborn.Get();
  if (!efx) return;
  // Detached, so that the effect stays visible when the egg is switched off at the end of the
  // rebirth.
  efx->transform.SetParent(nullptr);
  const engine::Vector3 p = transform().Position();
  efx->transform.SetPosition({p.x, p.y, p.z - 1});
  // Off and on again, so that an effect still active from an earlier rebirth is enabled anew.
  efx->SetActive(false);
  efx->SetActive(true);
}

void HeroReborn::AnimationRebornFinish() {
  if (auto cb = actionRebornFinish) cb(transform().Position());
}

// ---- HeroDie ----

void HeroDie::Die() {
  // HeroAttacked::Refresh calls this every frame while the health is at 0, until the hero is
  // hidden.
  if (isDie) return;
  isDie = true;
  if (HeroMove* m = heroMoveScript.Get()) m->isStopMoveWhenDie = true;
  engine::GameObject* root = Sub_Hero::instan ? Sub_Hero::instan->gameObject : transform().Parent();
  const engine::Vector3 p = root ? root->transform.Position() : transform().Position();
  Sub_Efx::CallEfx(gameObject, {p.x, p.y, p.z - 1});
  Sub_Sound::PlaySoundSingleStatic(clipExploseDie, true);
  deleWhenDie.Invoke();
  // Named calls: they outlive the hiding of the hero (routines would end with it).
  BtnHeroControl::LoadWhenDie(*this, "RebornTimeOver");
  // The hero stays in view for 1.1 s before the egg replaces it. The rebirth wait must be longer
  // than this, or HideHero would switch off a hero that is already back.
  Invoke("HideHero", 1.1f);
}

void HeroDie::Awake() {
  // Die refers to both methods by these strings, one of them through LoadWhenDie; a renamed method
  // needs both places changed.
  RegisterMethod("HideHero", [this] { HideHero(); });
  RegisterMethod("RebornTimeOver", [this] { RebornTimeOver(); });
}

void HeroDie::RebornTimeOver() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->Appear(transform().Position());
}

void HeroDie::HideHero() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  engine::GameObject* egg = objEgg.Get();
  if (!hero) return;
  if (egg) {
    // The egg leaves its parent before the hero is switched off; as a child of the hero it would
    // vanish too.
    egg->transform.SetParent(nullptr);
    egg->transform.SetPosition(hero->transform().Position());
    egg->SetActive(true);
  }
  hero->gameObject->SetActive(false);
}

void HeroDie::WhenAppear(std::function<void(engine::Vector3)> callBack) {
  HeroReborn* reborn = heroRebornScript.Get();
  // Runs when the egg's clip ends, or at once without a HeroReborn. Death and the walking stop are
  // lifted before the callback, so the callback deals with a hero that can move and die again.
  auto finish = [this, callBack = std::move(callBack)](engine::Vector3 eggPos) {
    isDie = false;
    if (HeroMove* m = heroMoveScript.Get()) m->isStopMoveWhenDie = false;
    if (engine::GameObject* egg = objEgg.Get()) egg->SetActive(false);
    if (callBack) callBack(eggPos);
  };
  if (reborn)
    reborn->RunAnimationReborn(finish);
  else
    finish(transform().Position());
}

// ---- HeroAttacked ----

engine::GameObject* HeroAttacked::Bar() const {
  engine::SpriteRenderer* fill = image.Get();
  return fill ? fill->transform().Parent() : nullptr;
}

void HeroAttacked::SetFill(float scale) {
  if (engine::SpriteRenderer* fill = image.Get()) fill->transform().localScale.x = scale;
}

void HeroAttacked::Start() {
  if (engine::GameObject* bar = Bar()) bar->SetActive(false);
  dataHero = DataHeroInObj::instan.Get();
  if (DataHeroInObj* d = dataHero.Get()) {
    // Each hit restarts the wait for regeneration through WhenAttacked.
    d->deleHeartWhenAttacked.Add(this, [this] { WhenAttacked(); });
    // The health at this moment counts as full for the bar, the blink and the regeneration.
    hearDefault = d->GetHeart();
  }
  SetFill(scaleMax);
  scaleDefault = scaleMax;
}

void HeroAttacked::Update() {
  // Undoes any turn taken over from the hero, so the bar stays level.
  if (engine::GameObject* bar = Bar()) bar->transform.SetRotationZ(0);
  Refresh();
  DataHeroInObj* d = dataHero.Get();
  if (!d) return;
  if (d->GetHeart() < hearDefault) {
    // Counts game time since the last hit while health is missing; being at full health also sets
    // it back to 0.
    t += engine::Time::deltaTime;
    if (t >= timeDelayAutoAddHeart) {
      d->AddHeartAuto(speedHeartAuto);
      if (d->GetHeart() > hearDefault - 2)
        if (engine::GameObject* bar = Bar()) bar->SetActive(false);
    }
  } else {
    t = 0;
  }
}

void HeroAttacked::Refresh() {
  DataHeroInObj* d = dataHero.Get();
  if (!d) return;
  const float h = d->GetHeart();
  if (h <= 0) {
    SetFill(0);
    if (HeroDie* die = heroDieScript.Get()) die->Die();
  }
  engine::GameObject* bar = Bar();
  // The small tolerance treats rounding as full health: with 500 as full, the bar shows only below
  // 499.5.
  if (h < 0.999f * hearDefault) {
    if (bar) bar->SetActive(true);
    // Maps health onto the visible part of the fill. With the default scales 0.75 and 0.88, half
    // health gives 0.75 + 0.13 * 0.5 = 0.815.
    SetFill(scaleMin + (scaleDefault - scaleMin) * h / hearDefault);
    if (h < 0.45f * hearDefault)
      StartBlink();
    else
      StopBlink();
  } else {
    StopBlink();
    if (bar) bar->SetActive(false);
  }
  BtnHeroControl::ScaleHeart();
}

void HeroAttacked::Appear() {
  if (engine::GameObject* bar = Bar()) bar->SetActive(false);
  // The blink may have ended with the fill switched off. Its flags stay as they are here; the next
  // Refresh at full health clears them through StopBlink.
  if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(true);
  SetFill(scaleDefault);
  BtnHeroControl::ScaleHeart();
}

void HeroAttacked::StartBlink() {
  // Refresh calls StartBlink or StopBlink every frame; the two flags let only the change from one
  // state to the other through, so one blink routine runs at a time.
  if (isSetOnEfxDNed) return;
  isSetOnEfxDNed = true;
  isSetOffAllEfxDNed = false;
  StopCoroutine(corEfxFlick);
  corEfxFlick = StartCoroutine(FlickIE());
}

void HeroAttacked::StopBlink() {
  if (isSetOffAllEfxDNed) return;
  isSetOffAllEfxDNed = true;
  isSetOnEfxDNed = false;
  StopCoroutine(corEfxFlick);
  if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(true);
}

engine::Routine HeroAttacked::FlickIE() {
  // Real time: the warning goes on while the game is paused.
  while (true) {
    if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(!fill->enabled());
    co_await engine::WaitForSecondsRealtime(0.1f);
  }
}

// ---- HeroAppear ----

void HeroAppear::Awake() { heroAttacked = GetComponent<HeroAttacked>(); }

void HeroAppear::Start() { StartCoroutine(FirstAppearIE()); }

engine::Routine HeroAppear::FirstAppearIE() {
  // The same delay is waited twice outside the tutorial: with 3 s, the hero is placed after 3 s
  // and walks off after about 6 s.
  co_await engine::WaitForSeconds(timeDeplayMoveFirst);
  while (!PosFirstAppearHero::instan) co_await engine::WaitForSeconds(0);
  transform().SetPosition(PosFirstAppearHero::instan->GetTraPosAppear());
  transform().SetRotationZ(PosFirstAppearHero::instan->transform().RotationZ());
  if (Tutorial_PlayGame::IsTutorialPlayGame()) {
    // In the tutorial the hero waits at the entry point until the intro releases it or the
    // tutorial ends.
    while (Tutorial_PlayGame::IsTutorialPlayGame() && !LoadSceenWhenFirstPlay::isStartHeroMoveStatic)
      co_await engine::WaitForSeconds(0);
    timeDeplayMoveFirst = 0;
    co_await engine::WaitForSeconds(0);
  } else {
    co_await engine::WaitForSeconds(timeDeplayMoveFirst);
  }
  // Looked up again, since the marker may have gone during the waits.
  if (PosFirstAppearHero* marker = PosFirstAppearHero::instan.Get())
    if (HeroMove* m = heroMoveScript.Get()) m->MoveToPosTarget(marker->GetPosMoveToTarget());
}

void HeroAppear::Appear(const engine::Vector3& pos) {
  posReborn = pos;
  HeroDie* die = heroDieScript.Get();
  auto reborn = [this](engine::Vector3 eggPos) {
    if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
      // HeroDie has already cleared isDie, so the health must be above 0 again before the next
      // Refresh, which would otherwise call Die once more.
      hero->ResetSkills();
      hero->SetHeartDefault();
    }
    if (HeroAttacked* a = heroAttacked.Get()) a->Appear();
    transform().SetPosition(posReborn);
    transform().SetPosition(eggPos);
    gameObject->SetActive(true);
    // The death blocked the skill buttons; they open last, because a skill fires only while the
    // hero is in the scene.
    BtnHeroControl::OpenSkill1();
    BtnHeroControl::OpenSkill2();
  };
  if (die)
    die->WhenAppear(reborn);
  else
    reborn(pos);
}
