/*
 * These skills ignore the map point and work through coroutines that change the hero's flags,
 * write their progress to his timeSkillAttack and undo their changes at the end. Stopping a
 * coroutine skips its closing lines, so each ResetSkill repeats that cleanup, and the base class
 * hooks it to the hero's death. They differ on a second press: armour and channel start over, the
 * laser volley ignores it, and rings run side by side.
 */
#include "heroes/skills/hero_skills_instant.h"

#include <cmath>

#include "app/geometry/static_function.h"
#include "app/motion/vibrate_camera.h"
#include "battle/end/end_game.h"
#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"
#include "heroes/hero_life.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- HeroSkillParent ----

void HeroSkillParent::Start() {
  // Owned subscription: a skill that is gone is never called.
  HeroDie::deleWhenDie.Add(this, [this] { ResetSkill(); });
}

// ---- Armour ----

void HeroSkillHidden::AttackSkill(const Vector3&, TypeSkillHero) {
  Sub_Hero* hero = Hero();
  if (!hero) return;
  hero->isNotMinusHeart = true;
  // Skill 2's damage value serves as the multiplier while the armour lasts; End sets it back to 1.
  hero->xDamage = hero->GetDamage(TypeGetDamage::damageSkill2);
  hero->isSpeedAttackFast = true;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  if (GameObject* efx = efxHidden.Get()) {
    efx->transform.SetPosition(transform().Position());
    efx->SetActive(true);
  }
  if (engine::SpriteRenderer* r = ren.Get()) {
    // Saved only when no armour is running. A recast would otherwise store the faded alpha as the
    // default, and End would leave the sprite faded.
    if (!corArmour) alphaDefault = r->color.a;
    r->color.a = anfa;
  }
  // One armour at a time: a new one starts its time again; the flags stay set.
  corArmour.Stop();
  corArmour = StartCoroutine(ArmourIE());
}

// The duration is read afresh at each cast, with 1 s when there is no hero data. Progress can end
// slightly above 1: with a total of 5, a step from 4.99 to 5.01 writes 1.002.
engine::Routine HeroSkillHidden::ArmourIE() {
  DataHeroInObj* d = Data();
  const float total = d ? d->GetTimeAttackSkill2() : 1;
  float t = 0;
  while (t < total) {
    t += engine::Time::deltaTime;
    if (Sub_Hero* h = Hero()) h->timeSkillAttack = t / total;
    co_await engine::NextFrame();
  }
  if (Sub_Hero* h = Hero()) h->timeSkillAttack = t / total;
  co_await engine::NextFrame();
  End(true);
}

// Shared by the natural end, which plays the sound, and by a reset, which is silent.
void HeroSkillHidden::End(bool withSound) {
  if (Sub_Hero* hero = Hero()) {
    hero->isNotMinusHeart = false;
    hero->xDamage = 1;
    hero->isSpeedAttackFast = false;
  }
  if (engine::SpriteRenderer* r = ren.Get()) r->color.a = alphaDefault;
  if (GameObject* efx = efxHidden.Get()) efx->SetActive(false);
  if (withSound) Sub_Sound::PlaySoundSingleStatic(arrClipWhenDisplayApterGun);
}

void HeroSkillHidden::ResetSkill() {
  // Without this check a reset while idle would write an alpha that no cast has saved and
  // overwrite the hero's damage factor.
  if (!corArmour) return;
  corArmour.Stop();
  End(false);
}

// ---- Channel ----

void HeroSkillLaze::Start() {
  HeroSkillParent::Start();
  auto* laze = gameObject->AddComponent<AttackLazeParent>();
  laze->SetUp(bullet, nullptr);
  attackLazeScript = laze;
  if (DataHeroInObj* d = Data()) timeAttackSkill = d->GetTimeAttackSkill2();
  HideBeam();
}

void HeroSkillLaze::SetAnimationSkill(bool on) {
  if (engine::Animator* a = aniHero.Get()) a->SetBool("isSkillLaze", on);
  if (GameObject* o = objAniAppearWhenAttack.Get()) o->SetActive(on);
}

void HeroSkillLaze::HideBeam() {
  if (AttackLazeParent* l = attackLazeScript.Get()) l->StopAttack();
}

void HeroSkillLaze::AttackSkill(const Vector3&, TypeSkillHero) {
  corAttackLaze.Stop();
  corAttackLaze = StartCoroutine(ChannelIE());
}

// Time runs on while the hero moves, but the beam fires only when he stands still and has a
// target, which is looked up again each frame.
engine::Routine HeroSkillLaze::ChannelIE() {
  const float total = timeAttackSkill > 0 ? timeAttackSkill : 1;
  float t = 0;
  if (Sub_Hero* h = Hero()) {
    h->SetX2SpeedMove(true);
    h->isCanAttacked = false;
  }
  if (GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(true);
  SetAnimationSkill(true);
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  bool lastWasAttack = false;
  // Suppose the total is 1 and an attack frame takes t from 0.99 to 1.006. lastWasAttack then
  // allows one more pass, where attack is false, the beam is hidden and the loop ends.
  while (t < total || lastWasAttack) {
    DataHeroInObj* d = Data();
    Sub_Hero* h = Hero();
    const bool attack = t < total && d && !d->isMoving;
    t += engine::Time::deltaTime;
    if (h) h->timeSkillAttack = t / total;
    if (attack) {
      if (AttackLazeParent* l = attackLazeScript.Get()) {
        GameObject* target = h ? h->GetObjTarget() : nullptr;
        if (target)
          l->Attack(target);
        else
          l->StopAttack();
      }
    } else {
      Sub_Sound::StopSoundLoopStatic(arrClip);
      HideBeam();
    }
    // After an attack frame that reached the end one hold frame follows: the beam ends hidden.
    lastWasAttack = attack && t >= total;
    co_await engine::NextFrame();
  }
  if (Sub_Hero* h = Hero()) {
    h->isCanAttacked = true;
    h->SetX2SpeedMove(false);
    h->timeSkillAttack = t / total;
  }
  SetAnimationSkill(false);
  if (GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(false);
}

// Repeats what follows the loop in ChannelIE, and hides the beam as well since the stop may fall
// in mid-attack. Any new change made by the channel has to be undone in both places.
void HeroSkillLaze::ResetSkill() {
  corAttackLaze.Stop();
  if (Sub_Hero* h = Hero()) {
    h->SetX2SpeedMove(false);
    h->isCanAttacked = true;
  }
  HideBeam();
  SetAnimationSkill(false);
  if (GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(false);
}

// ---- Laser volley ----

void HeroSkilllLazeGun::AttackSkill(const Vector3&, TypeSkillHero) {
  // A press during the wait for a target or during the volley is ignored.
  if (corVolley) return;
  corVolley = StartCoroutine(VolleyIE());
}

engine::Routine HeroSkilllLazeGun::VolleyIE() {
  if (GameObject* efx = objEfxWait.Get()) efx->SetActive(true);
  Sub_Hero* hero = Hero();
  if (hero && !hero->GetObjTarget()) hero->timeSkillAttack = 0.99f;
  // The battle's end stops the wait; death and rebirth stop the whole volley (ResetSkill).
  while (!EndGame::isEndGame) {
    hero = Hero();
    if (hero && hero->GetObjTarget()) break;
    co_await engine::NextFrame();
  }
  if (EndGame::isEndGame) {
    Finish();
    co_return;
  }
  // The loop can only have broken out with a hero and a target, and nothing has been awaited
  // since, so neither needs a check. The position is copied: the volley stays on this spot even if
  // the target moves or dies.
  const Vector3 aim = hero->GetObjTarget()->transform.Position();
  for (size_t i = 0; i < arrBulletLaze.size(); ++i) {
    if (i > 0) {
      co_await engine::WaitForSeconds(timeDelayOne);
      // Scattered around the first aim, not the previous shot, so the volley does not drift. The
      // first bolt goes without delay: four bolts 0.2 s apart leave at 0, 0.2, 0.4 and 0.6 s.
      pRd = {aim.x + engine::Random::Range(-rangerPos, rangerPos), aim.y + engine::Random::Range(-rangerPos, rangerPos),
             aim.z};
    }
    Fire(i, i == 0 ? aim : pRd);
  }
  Finish();
}

void HeroSkilllLazeGun::Fire(size_t i, const Vector3& aim) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  BulletLaze* bolt = arrBulletLaze[i].Get();
  // With no muzzle assigned, the bolt starts from the skill's own object.
  GameObject* muzzle = traPosAppearBullet ? traPosAppearBullet.Get() : gameObject;
  if (!bolt) return;
  bolt->gameObject->SetActive(true);
  const float length = Vector2::Distance(Vector2(muzzle->transform.Position()), Vector2(aim));
  bolt->StartMoveBullet(muzzle, aim, length, nullptr, nullptr);
}

void HeroSkilllLazeGun::Finish() {
  if (GameObject* efx = objEfxWait.Get()) efx->SetActive(false);
  if (Sub_Hero* h = Hero()) h->timeSkillAttack = 0;
}

void HeroSkilllLazeGun::ResetSkill() {
  if (!corVolley) return;
  corVolley.Stop();
  Finish();
}

// ---- Ring ----

void HeroSkillRadiate::AttackSkill(const Vector3&, TypeSkillHero) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  // Finished handles are removed at each cast, so the list holds just the rings still running,
  // which ResetSkill must be able to stop.
  std::erase_if(corRings, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  corRings.push_back(StartCoroutine(RingIE()));
}

engine::Routine HeroSkillRadiate::RingIE() {
  if (GameObject* p = objParticle.Get()) p->SetActive(true);
  co_await engine::WaitForSeconds(2.2f);
  if (GameObject* p = objParticle.Get()) p->SetActive(false);
  GameObject* ring = objScale.Get();
  if (!ring) co_return;
  if (!srScale) srScale = ring->GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* sr = srScale.Get()) colorScale = sr->color;
  scale = 0;
  ring->transform.localScale = {0, 0, 0};
  ring->SetActive(true);
  VibrateCamera::ActionVibrateStatic();
  // Cannons are healed once, across the full area, as the ring appears and not as it reaches them.
  if (isAddHeartForCannon) HealCannons();
  // Growth is a fixed step per pass, not per second, so speedScale must be above 0 for the loop to
  // end. With scaleMax 1 and speedScale 0.25, the scale goes 0.25, 0.5, 0.75, 1 while alpha goes
  // 1, 0.75, 0.5, 0.25.
  while (scale < scaleMax) {
    const float alpha = (scaleMax - scale) / scaleMax;
    scale += speedScale;
    ring->transform.localScale = {scale, scale, 0};
    if (engine::SpriteRenderer* sr = srScale.Get()) sr->color = {colorScale.r, colorScale.g, colorScale.b, alpha};
    co_await engine::WaitForSeconds(engine::Time::deltaTime);
  }
  ring->SetActive(false);
  // Puts the full colour back, since the next cast takes its starting colour from the sprite.
  if (engine::SpriteRenderer* sr = srScale.Get()) sr->color = colorScale;
}

void HeroSkillRadiate::HealCannons() {
  // The search radius is ten times the ring's final scale, so changing scaleMax also changes which
  // cannons are healed.
  const auto found = engine::Physics2D::OverlapCircleAll(Vector2(transform().Position()), scaleMax * 10,
                                                         engine::LayerMask::GetMask("Cannon"));
  for (engine::Collider2D* c : found)
    if (auto* heart = c->gameObject->GetComponent<IHeart>()) heart->AddHeart(TypeTerrain{true, true, true}, 99999);
}

void HeroSkillRadiate::ResetSkill() {
  bool running = false;
  for (engine::RoutineHandle& h : corRings) {
    // Read before Stop, which would make the handle report that it is no longer running.
    running = running || h.IsRunning();
    h.Stop();
  }
  corRings.clear();
  if (!running) return;
  if (GameObject* p = objParticle.Get()) p->SetActive(false);
  if (GameObject* ring = objScale.Get()) ring->SetActive(false);
  if (engine::SpriteRenderer* sr = srScale.Get()) sr->color = colorScale;
}
