/*
 * Moves enemy bullets, turns a gun at random and burns cannons beside a patch. A launch detaches
 * the bullet with the heading its gun gave it and starts a life timer; each frame moves it and
 * tests a small circle, and a hit or the timer switches it off for reuse. The patch holds one
 * cannon across frames and searches again once that one is let go.
 */
#include "enemies/attacks/enemy_bullets.h"

#include <cmath>
#include <limits>

#include "app/geometry/static_function.h"
#include "app/motion/fades.h"
#include "app/services/effect_pool.h"
#include "engine/random.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Vector3;

namespace {

int CannonMask() {
  static const int mask = Static_Function::GetMask(TypeLayer::Cannon);
  return mask;
}

bool IsHero(const GameObject& o) { return o.GetComponent<Sub_Hero>() != nullptr; }

// The bullet's own axes: its local direction turned by its world heading.
Vector3 Along(const engine::Transform& t, const Vector3& local) {
  // With a heading of 90 degrees c is 0 and s is 1, so local (0, 1, 0) becomes (-1, 0, 0).
  const float a = t.RotationZ() * engine::Mathf::Deg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {local.x * c - local.y * s, local.x * s + local.y * c, local.z};
}

}  // namespace

// ---- Enemy_BulletMachineGun ----

void Enemy_BulletMachineGun::Awake() {
  RegisterMethod("OffThis", [this] { OffThis(); });
}

void Enemy_BulletMachineGun::SetAngleFlowParent(GameObject* parent) {
  transform().SetParent(parent, false);
  // Zeroing the local angle gives the bullet its parent's heading, which StartMoveBullet then
  // keeps when it detaches.
  transform().localRotationZ = 0;
}

void Enemy_BulletMachineGun::StartMoveBullet(const Vector3& start, GameObject* target, float damageBullet) {
  objTarget = target;
  damage = damageBullet;
  isTargetHero = target && IsHero(*target);
  transform().SetParent(nullptr, true);
  // The first launch records the detached scale and each reuse restores it, so scale changes from
  // parenting between launches can't build up.
  if (!isReuse)
    scaleDefault = transform().localScale;
  else
    transform().localScale = scaleDefault;
  transform().SetPosition(start);
  gameObject->SetActive(true);
  isReuse = true;
  // A timer still pending from an earlier launch would end this flight before its timeLife is
  // over.
  CancelInvoke("OffThis");
  Invoke("OffThis", timeLife);
}

void Enemy_BulletMachineGun::OffThis() { gameObject->SetActive(false); }

void Enemy_BulletMachineGun::Update() {
  const Vector3 step = Along(transform(), direcMove) * (speedMove * engine::Time::deltaTime);
  transform().SetPosition(transform().Position() + step);
  const GameObject* check = traPosCheck.Get();
  const Vector3 at = check ? check->transform.Position() : transform().Position();
  engine::Collider2D* shape = engine::Physics2D::OverlapCircle(at, disCheckCannon, CannonMask());
  if (!shape) return;
  GameObject& h = *shape->gameObject;
  // A bullet fired at the hero flies through everything else; any other bullet hits what it meets.
  if (isTargetHero && !IsHero(h)) return;
  Hit(h);
}

void Enemy_BulletMachineGun::Hit(GameObject& h) {
  Sub_Efx::CallEfx(gameObject, transform().Position());
  if (isCreatEfxBurnCannon) {
    Sub_Efx::CallEfx(TypeEfx::efxBurnHeartCannon, h.transform.Position(), 1);
  } else if (IHeart* heart = Static_Function::GetHeartOf(h)) {
    heart->AddHeart(TypeTerrain{true, true, true}, -damage);
  }
  OffThis();
}

// ---- BulletGunRandomAngle ----

void BulletGunRandomAngle::Update() {
  // With timeChangeAngle 1, a turn at time 5 blocks the next until time has passed 6.
  if (engine::Time::time <= tRd) return;
  tRd = engine::Time::time + timeChangeAngle;
  transform().localRotationZ = static_cast<float>(engine::Random::Range(0, 180));
}

// ---- EfxBurnHeartCannon ----

void EfxBurnHeartCannon::Awake() {
  RegisterMethod("DelayOff", [this] {
    if (auto* fade = fadingScript.Get()) fade->StartFading();
  });
}

void EfxBurnHeartCannon::Start() { Invoke("DelayOff", timeOff); }

void EfxBurnHeartCannon::Update() {
  const GameObject* centreObj = traPosCheckCannon.Get();
  const Vector3 centre = centreObj ? centreObj->transform.Position() : transform().Position();
  if (!colliCannon) {
    float best = std::numeric_limits<float>::max();
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, disCheck, CannonMask())) {
      const float d = engine::Vector2(c->gameObject->transform.Position() - centre).Magnitude();
      if (d < best) {
        best = d;
        colliCannon = c;
      }
    }
  }
  engine::Collider2D* c = colliCannon.Get();
  if (!c) return;
  GameObject& o = *c->gameObject;
  IHeart* heart = Static_Function::GetHeartOf(o);
  const float d = engine::Vector2(o.transform.Position() - transform().Position()).Magnitude();
  // The search matches shapes around the check point, but this distance runs from the patch to the
  // object's position. With disCheck 0.8, a cannon whose edge is in reach but whose position is
  // 0.9 away is let go unhurt, and the next frame searches again.
  if (!IsHero(o) && heart && heart->GetHeart() > 1 && d < disCheck)
    heart->AddHeart(TypeTerrain{true, true, true}, -damage);
  else
    colliCannon.Reset();
}
