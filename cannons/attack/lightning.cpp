/*
 * Holds a beam on one target and lets it jump to enemies around that target. The cannon stretches
 * its beam first, then hands the target and a hit callback to the chain, which places one segment
 * per link and reports the objects it reaches through that callback. A wall between cannon and
 * target ends the run early, with no chain, no damage and no progress towards the ring. The ring
 * is a separate coroutine that spreads over the following frames.
 */
#include "cannons/attack/lightning.h"

#include "app/geometry/static_function.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

// ---- Chain ----

void Bullet_Lightning::OffAllBulletLight() {
  for (const auto& s : arr_traBulletLight) AttackHelp::SetActive(s, false);
}

void Bullet_Lightning::AttackEnemyOther(GameObject* target, Cannon_Attack_Base* attacker, int numberBullet,
                                        float hightBullet) {
  static const int wallEnemy = Static_Function::GetNameToLayer(TypeLayer::WallEnemy);
  static const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  // A wall as target leaves the segments as they are, whereas a missing target or an inactive
  // chain hides them.
  if (target && target->layer == wallEnemy) return;
  if (!target || !gameObject->ActiveInHierarchy()) {
    OffAllBulletLight();
    return;
  }
  const Vector3 at = target->transform.Position();
  const auto candidates = engine::Physics2D::OverlapCircleAll(at, rangerToCheckEnemy, mask);
  if (candidates.empty()) {
    OffAllBulletLight();
    return;
  }
  if (numberBullet < 1) return;
  // The check for less than 1 comes first because a negative count cast to size_t would become
  // huge.
  if (static_cast<size_t>(numberBullet) > arr_traBulletLight.size() && !isToldShort)
    isToldShort =
        !AttackHelp::CheckLevels(arr_traBulletLight.size(), numberBullet, gameObject->name + ": chain segments");
  GameObject* cannon = attacker ? attacker->gameObject : nullptr;
  for (size_t i = 0; i < static_cast<size_t>(numberBullet) && i < candidates.size(); ++i) {
    GameObject* c = candidates[i]->gameObject;
    IGetTypeTerrain* mine = cannon ? Static_Function::GetTerrainOf(*cannon) : nullptr;
    IGetTypeTerrain* theirs = Static_Function::GetTerrainOf(*c);
    // The life test is on the target, not the candidate, and is repeated per link because an
    // earlier link's hit may have killed it. Without an attacker there is no terrain to compare,
    // so the first link already hides the chain.
    const bool ok =
        mine && theirs && Static_Function::IsSameTypeTerrain(theirs->GetTypeTerrain(), mine->GetTypeTerrain()) &&
        Static_Function::IsObjInRanger(c, *target, rangerToCheckEnemy) && Static_Function::IsObjLife(target);
    if (!ok) {
      OffAllBulletLight();
      return;
    }
    if (i >= arr_traBulletLight.size()) break;  // a short segment list: the links present only
    GameObject* seg = arr_traBulletLight[i].Get();
    if (!seg) continue;
    // Every link starts at the target, not at the previous link's end; the segment keeps its own
    // z.
    seg->transform.SetPosition({at.x, at.y, seg->transform.Position().z});
    AttackHelp::TurnToward(*seg, c->transform.Position());
    const Bullet b{seg, hightBullet};
    Vector3 hit;
    // A wall stops only this link: it is drawn up to the wall and hits nothing, and the loop goes
    // on with the next candidate.
    hitWall = AttackHelp::WallHit(seg->transform.Position(), c->transform.Position(), hit);
    if (hitWall) {
      AttackHelp::Stretch(b, hit);
    } else {
      AttackHelp::Stretch(b, *c);
      if (acMinusHeartObj) acMinusHeartObj(c, 1);
    }
    seg->SetActive(true);
  }
}

// ---- Lightning cannon ----

void Cannnon_Lightning_Attack::Appear() {
  AttackHelp::SetActive(objBulletLightningCircle, false);
  Cannon_AttackLaze_Parent::Appear();
}

void Cannnon_Lightning_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  StartLoop();
  OnOffBullet(true);
  if (!bulletScript)
    if (GameObject* beam = bullet.objBullet.Get()) bulletScript = beam->GetComponent<Bullet_Lightning>();
  Vector3 hit;
  hitWall = AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit);
  if (hitWall) {
    AttackHelp::Stretch(bullet, hit);
    if (auto* chain = bulletScript.Get()) chain->OffAllBulletLight();
    return;
  }
  AttackHelp::Stretch(bullet, *target);
  if (auto* chain = bulletScript.Get()) {
    chain->acMinusHeartObj = [this](GameObject* o, float x) { MinusHeartTargetTypeLaze(o, x); };
    // The callback must be in place before this call, since hits are dealt inside it. Level 0 asks
    // for 1 link, level 3 for 4.
    chain->AttackEnemyOther(target, this, Level() + 1, bullet.highBullet);
  }
  MinusHeartTargetTypeLaze(target, 1);
  // Time counts at any level while the beam reaches its target. As timeAppear starts at 10000, the
  // first ring comes on the first such frame at level 3, later ones after timeAppearBulletCircle
  // seconds.
  timeAppear += engine::Time::deltaTime;
  GameObject* ring = objBulletLightningCircle.Get();
  if (Level() >= 3 && timeAppear > timeAppearBulletCircle && ring && !ring->activeSelf()) {
    Sub_Sound::PlaySoundSingleStatic(arr_AudioClipSpecial);
    timeAppear = 0;
    StartCoroutine(Ring(dataCannon->GetRangerShort(-1)));
  }
}

engine::Routine Cannnon_Lightning_Attack::Ring(float largest) {
  GameObject* ring = objBulletLightningCircle.Get();
  if (!ring) co_return;
  ring->SetActive(true);
  engine::SpriteRenderer* sr = nullptr;
  if (GameObject* child = ring->transform.GetChild(0)) sr = child->GetComponent<engine::SpriteRenderer>();
  if (sr) sr->color.a = 1;
  float s = 0;
  // Growth is per frame, not per second: with largest 3 and a step of 0.03 it takes about 100
  // frames. Alpha falls as the ring grows, so at s = 1.5 it is 0.5.
  while (s < largest - speedScale) {
    s += speedScale;
    ring->transform.localScale = {s, s, 0};
    if (sr) sr->color.a = (largest - s) / largest;
    co_await engine::NextFrame();
    // The ring may be destroyed during the wait, which would leave the raw pointers dangling.
    if (!objBulletLightningCircle) co_return;
  }
  ring->SetActive(false);
}

void Cannnon_Lightning_Attack::WhenCannonNormal() {
  // Looked up here too, as the cannon can go idle before it ever fired.
  if (!bulletScript)
    if (GameObject* beam = bullet.objBullet.Get()) bulletScript = beam->GetComponent<Bullet_Lightning>();
  if (auto* chain = bulletScript.Get()) chain->OffAllBulletLight();
  OnOffBullet(false);
  StopLoop();
}
