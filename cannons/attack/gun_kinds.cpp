/*
 * Delivers the attacks of guns that shoot, throw or heal: instant bullets, homing rockets,
 * lightning bullets that discharge on arrival, shells that burst over an area, and a timed healing
 * pulse. Rockets and lightning bullets are reused objects: the cannon sets one up and switches it
 * on, its own Update flies it, and it switches itself off at the end. Direct damage goes back
 * through the cannon's attack part, so it is worked out at impact and not at launch. Idle rockets
 * are the children of the rack, so leaving and rejoining that parent is what marks them as taken
 * or free.
 */
#include "cannons/attack/gun_kinds.h"

#include <cmath>
#include <set>

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/motion/vibrate_camera.h"
#include "cannons/attack/beam_kinds.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

// A target that offers IGetPos names its own aim point; otherwise its transform position is used.
Vector3 AimOf(GameObject& o) {
  if (auto* p = o.GetComponent<IGetPos>()) return p->GetPos(TypeGetPos::posCurrent, nullptr);
  return o.transform.Position();
}

// The signed difference a - b of two headings, wrapped into [-180, 180).
float DeltaDegrees(float a, float b) {
  // Gives the shorter way round: from heading 10 to 350 the sum is 520, the remainder 160 and the
  // result -20, not 340.
  float d = std::fmod(a - b + 180.f, 360.f);
  // fmod keeps the sign of its input. From 350 to 10 it yields -160, which becomes 200 here and 20
  // after the shift.
  if (d < 0) d += 360.f;
  return d - 180.f;
}

}  // namespace

// ---- Machine gun ----

void Cannon_MachineGun_Attack::WhenCannonGun(GameObject* target) {
  if (!target) return;
  Vector3 hit;
  hitWall = AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit);
  // From level 1 an air target is left to the beam alone; at level 0 the bullets hit air targets
  // too.
  if (Level() == 0 || !AttackHelp::IsAir(target)) {
    Sub_Sound::PlaySoundSingleStatic(arr_ClipNormal);
    OnOffAnimationAttack(true);
    const InformationEfxToCall* efx = infoEfxBulletMachineGunToCall.Get();
    if (hitWall) {
      if (efx) Sub_Efx::CallEfx(*efx, hit);
    } else {
      TakeDamage(target, 1);
      if (efx) Sub_Efx::CallEfx(*efx, target->transform.Position());
    }
  }
  // This runs for each shot of the burst; AttackTypeLaze ignores the call while its routine is
  // recorded, so the beam is not started twice.
  if (Level() >= 1)
    if (auto* beam = attackTypeLazeScript.Get()) beam->AttackTypeLaze(target, XDamageFly);
}

// The end of a burst comes through here as well as the loss of the target, so the beam goes out
// between bursts.
void Cannon_MachineGun_Attack::WhenCannonNormal() {
  OnOffAnimationAttack(false);
  ResetMachineGun();
  if (Level() >= 1)
    if (auto* beam = attackTypeLazeScript.Get()) beam->StopAttack();
}

// ---- Rockets ----

void Bullet_Rocket::Awake() {
  inforEfxScript = GetComponent<InformationEfxToCall>();
  RegisterMethod("ResetObjExplode", [this] {
    GameObject* e = objExplode.Get();
    if (!e) return;
    e->SetActive(false);
    e->transform.SetParent(gameObject, false);
    e->transform.localPosition = {};
  });
  RegisterMethod("ResetTraEfx", [this] { BringTrailBack(); });
}

// Does nothing while the trail already hangs on the rocket, so Update can call it each frame.
void Bullet_Rocket::BringTrailBack() {
  if (engine::TrailRenderer* t = traEfx.Get(); t && t->gameObject->transform.Parent() != gameObject)
    t->AttachTo(gameObject);
}

void Bullet_Rocket::StartMove(Cannon_Data_InObj* data, Cannon_Attack_Base* attack, GameObject* rack,
                              const Sub_Sound::Clips& clips) {
  dataCannon = data;
  cannonAttack = attack;
  objBulletParent = rack;
  arrClip = clips;
  BringTrailBack();
  // The explosion hurts by contact, so its source must point at the cannon firing this flight;
  // without data it is cleared.
  if (GameObject* e = objExplode.Get())
    if (auto* contact = e->GetComponent<CannonContactSource>())
      contact->cannon = data ? data->GetComponent<Sub_Cannon>() : nullptr;
  isSmootRotaTarget = false;
  objTarget = data ? data->GetObjTarget() : nullptr;
  Vector3 at = transform().Position();
  // The start point is scattered a little so that rockets of one burst do not leave from the same
  // spot: up to 0.02 in x at level 0, about 0.12 either way in x and 0.05 in y above it.
  if (data && data->GetLevelCannon() == 0) {
    at = data->GetPosForwardObjRotate(0.18f);
    at.x += engine::Random::Range(0.f, 0.02f);
  } else if (data) {
    at = data->GetPosForwardObjRotate(0.23f);
    at.x += 10 * engine::Random::Range(-0.012f, 0.0121f);
    at.y += engine::Random::Range(-0.05f, 0.05f);
  }
  // Leaving the rack frees the rocket from the turret's turning and takes it out of the children
  // WhenCannonGun can pick.
  transform().SetParent(nullptr, true);
  transform().SetPosition(at);
  // The angle is measured from the rocket's own position, so this must follow SetPosition.
  if (GameObject* t = objTarget.Get())
    transform().SetRotationZ(GetAnglePlugin::AngleFromObjToPos(gameObject, AimOf(*t)));
  gameObject->SetActive(true);
}

void Bullet_Rocket::Update() {
  GameObject* target = objTarget.Get();
  if (!Static_Function::IsObjLife(target)) {
    // A rocket whose target is gone looks for another from where it is and spends this frame on
    // that without moving. With none found it explodes on the spot and deals no direct hit.
    GameObject* next = TargetNearest(transform().Position(), 40);
    if (!next) {
      ResetThis();
      return;
    }
    objTarget = next;
    isSmootRotaTarget = true;
    return;
  }
  BringTrailBack();
  // The move uses the heading left by the previous frame; the turn toward the aim comes after it.
  const engine::Vector2 step = transform().Up() * (speedMove * Time::deltaTime);
  transform().SetPosition(transform().Position() + Vector3{step.x, step.y, 0});
  const Vector3 aim = AimOf(*target);
  const float angle = GetAnglePlugin::AngleFromObjToPos(gameObject, aim);
  if (isSmootRotaTarget) {
    const float now = transform().RotationZ();
    const float d = DeltaDegrees(angle, now);
    // Turns by a share of the remaining angle: at speedRotation 5 and a 0.02 s frame, 50 degrees
    // left gives a turn of 5. The clamp stops a long frame from swinging past the aim.
    const float t = engine::Mathf::Clamp01(Time::deltaTime * speedRotation);
    transform().SetRotationZ(now + d * t);
    // The turn ends once the heading (wrapped) is within a degree of the aim.
    if (std::fabs(DeltaDegrees(angle, transform().RotationZ())) < 1) isSmootRotaTarget = false;
  } else {
    transform().SetRotationZ(angle);
  }
  if (AttackHelp::PlaneDistance(transform().Position(), aim) < 0.2f) {
    if (Cannon_Attack_Base* a = cannonAttack.Get()) a->TakeDamage(target, 1);
    // The trail is left at the impact point, at its own depth. This must happen before ResetThis
    // moves the rocket back to the rack.
    if (engine::TrailRenderer* t = traEfx.Get()) {
      t->gameObject->transform.SetPosition({aim.x, aim.y, t->gameObject->transform.Position().z});
      t->Detach(false);
    }
    ResetThis();
  }
}

void Bullet_Rocket::ResetThis() {
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  if (InformationEfxToCall* efx = inforEfxScript.Get()) Sub_Efx::CallEfx(*efx, transform().Position());
  const int special = cannonAttack ? cannonAttack->levelAttackGunSpecial() : 1;
  if (GameObject* e = objExplode.Get(); e && dataCannon && dataCannon->GetLevelCannon() >= special) {
    // Taken off the rocket with its world position kept, so the explosion stays at the impact
    // point and remains shown when the rocket goes back and is switched off. It lasts 0.05 s
    // before it is hung on the rocket again.
    e->transform.SetParent(nullptr, true);
    e->SetActive(true);
    Invoke("ResetObjExplode", 0.05f);
  }
  isSmootRotaTarget = false;
  if (engine::TrailRenderer* t = traEfx.Get(); t && t->gameObject->transform.Parent() == gameObject) t->Detach(false);
  if (GameObject* rack = objBulletParent.Get()) {
    transform().SetParent(rack, false);
    transform().localPosition = {};
  }
  // The trail gets a second to fade where it was left. A rocket fired again sooner fetches it
  // itself in StartMove.
  Invoke("ResetTraEfx", 1);
  gameObject->SetActive(false);
}

void Cannon_Rocket_Attack::WhenCannonGun(GameObject* target) {
  GameObject* rack = bullet.objBullet.Get();
  if (!target || !rack || rack->transform.ChildCount() == 0) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  GameObject* rocket = rack->transform.GetChild(0);
  // Copies join the rack when they land, so the stock grows to what the firing rate needs: with 3
  // rockets and none back yet, the third shot makes a copy and the rack later holds 4. Without a
  // prefab name that shot is skipped.
  if (rack->transform.ChildCount() == 1) {
    // The last rocket stays as template: a copy flies instead.
    rocket = rocketPrefab.empty() ? nullptr : engine::Prefabs::Instantiate(rocketPrefab, rack);
    if (!rocket) return;
    rocket->SetActive(false);
    rocket->transform.SetPosition(transform().Position());
  }
  if (auto* r = rocket->GetComponent<Bullet_Rocket>()) r->StartMove(dataCannon.Get(), this, rack, arrClipRocketExplose);
}

// ---- Lightning bullets ----

void Bullet_MachineLight::MoveToTarget(GameObject* target, Cannon_Attack_Base* attack,
                                       std::function<void(GameObject*, float)> hit) {
  isMoveFinish = false;
  countTime = 0;
  // Bullets are taken in turn, so this one may still be discharging from its last shot; its old
  // lightning goes out first.
  if (auto* chain = bulletLightning.Get()) chain->OffAllBulletLight();
  cannonAttackBase = attack;
  acMinusHeartObj = hit;
  // The callback was copied into this bullet above and is moved only now; the other way round this
  // bullet would keep an empty one.
  if (auto* chain = bulletLightning.Get()) chain->acMinusHeartObj = std::move(hit);
  objTarget = target;
}

void Bullet_MachineLight::Update() {
  GameObject* target = objTarget.Get();
  if (!Static_Function::IsObjLife(target)) {
    isCallEfx = false;
    SwitchOff();
    return;
  }
  Vector3 hit;
  const bool wall = AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit);
  // With a wall in the way the bullet heads for the wall point instead of the target.
  posTarget = wall ? hit : target->transform.Position();
  const Vector3 at = transform().Position();
  if (AttackHelp::PlaneDistance(at, posTarget) > 0.1f) {
    if (!isMoveFinish) {
      const engine::Vector2 dir = (engine::Vector2(posTarget) - engine::Vector2(at)).Normalized();
      // The step is cut to the distance left so the bullet cannot overshoot: a step of 0.5 with
      // 0.3 to go moves 0.3.
      const float step = std::min(speedMove * Time::deltaTime, AttackHelp::PlaneDistance(at, posTarget));
      transform().SetPosition({at.x + dir.x * step, at.y + dir.y * step, at.z});
      countTime = 0;
    } else {
      // Once arrived, the bullet jumps after a target that moved more than 0.1 away. Such a frame
      // neither discharges nor counts toward timeAttackLighting.
      transform().SetPosition({posTarget.x, posTarget.y, at.z});
    }
    return;
  }
  // A bullet that reached a wall ends without discharging.
  if (wall) {
    SwitchOff();
    return;
  }
  isMoveFinish = true;
  if (countTime < timeAttackLighting) {
    if (!isCallEfx) {
      isCallEfx = true;
      if (InformationEfxToCall* efx = infoEfxBulletMachineGunToCall.Get()) Sub_Efx::CallEfx(*efx, posTarget);
    }
    if (auto* chain = bulletLightning.Get())
      chain->AttackEnemyOther(target, cannonAttackBase.Get(), numberBulletLight, highBullet);
    countTime += Time::deltaTime;
  } else {
    SwitchOff();
  }
}

// Both callbacks capture the cannon that fired, so they are dropped here and an idle bullet keeps
// no hold on it.
void Bullet_MachineLight::SwitchOff() {
  isMoveFinish = false;
  acMinusHeartObj = nullptr;
  isCallEfx = false;
  if (auto* chain = bulletLightning.Get()) {
    chain->acMinusHeartObj = nullptr;
    chain->OffAllBulletLight();
  }
  objTarget.Reset();
  countTime = 0;
  gameObject->SetActive(false);
}

void Cannon_MachineLighting_Attack::Appear() {
  for (const auto& b : arr_BulletScript)
    if (b) b->gameObject->SetActive(false);
  Cannon_AttackTypeMachineGun_Parent::Appear();
}

void Cannon_MachineLighting_Attack::WhenCannonGun(GameObject* target) {
  if (!target || arr_BulletScript.empty()) return;
  Sub_Sound::PlaySoundSingleStatic(arr_ClipAttack);
  OnOffAnimationAttack(true);
  index = index % static_cast<int>(arr_BulletScript.size());
  if (Bullet_MachineLight* b = arr_BulletScript[static_cast<size_t>(index)].Get()) {
    // The target is set before the bullet is switched on, because an Update without a living
    // target would switch it off again.
    b->MoveToTarget(target, this, [this](GameObject* o, float x) { MinusHeartTargetTypeLaze(o, x); });
    const Vector3 from = posSpawnBullet ? posSpawnBullet->transform.Position() : transform().Position();
    b->transform().SetPosition(from);
    b->gameObject->SetActive(true);
  }
  index = (index + 1) % static_cast<int>(arr_BulletScript.size());
}

// Bullets already in flight are left alone; they end by their own Update.
void Cannon_MachineLighting_Attack::WhenCannonNormal() {
  OnOffAnimationAttack(false);
  ResetMachineGun();
}

// ---- Shells ----

void ShellThrower::Fire(Cannon_Attack_Base& attack, GameObject& shell, GameObject& target,
                        std::function<void(GameObject*)> impact) {
  const Vector3 from = attack.transform().Position();
  // The landing point is fixed at launch. The shell does not follow, so a target that walks on can
  // be missed while others near the point are hurt.
  const Vector3 to = target.transform.Position();
  shell.transform.SetPosition(from);
  AttackHelp::TurnToward(shell, to);
  shell.SetActive(true);
  if (auto* move = shell.GetComponent<MoveObjToPos>())
    move->StartMove(true, Vector3{to.x, to.y, from.z}, from, std::move(impact));
}

void ShellThrower::HurtAround(Cannon_Attack_Base& attack, const Vector3& at) {
  static const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  // An enemy with several colliders in the circle is listed once per collider; the set makes it
  // take the damage once. Distance from the centre does not reduce it.
  std::set<GameObject*> hurt;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, 1, mask))
    if (hurt.insert(c->gameObject).second) attack.TakeDamage(c->gameObject, 1);
}

void Cannon_GunLightingAttack::Attack() {
  GameObject* target = Target();
  // Target() is null without a state part, so dataCannon can be read after that test.
  if (!target || !dataCannon->isTagetToAttack() || arr_ObjBullet.empty()) return;
  if (!(Time::time > timeWaitFireCount)) return;
  timeWaitFireCount = Time::time + timeWaitFireOneBullet;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  indexBullet %= static_cast<int>(arr_ObjBullet.size());
  if (GameObject* shell = arr_ObjBullet[static_cast<size_t>(indexBullet)].Get())
    ShellThrower::Fire(*this, *shell, *target, [this](GameObject* s) { MinusHeartEnemy(s); });
  indexBullet = (indexBullet + 1) % static_cast<int>(arr_ObjBullet.size());
}

void Cannon_GunLightingAttack::MinusHeartEnemy(GameObject* shell) {
  if (!shell) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  Sub_Efx::CallEfx(TypeEfx::efxExploseGunLighting, shell->transform.Position(), 1);
  ShellThrower::HurtAround(*this, shell->transform.Position());
}

// ---- Healing ----

void Cannon_AddHeart_Attack::Awake() {
  Cannon_Attack_Base::Awake();
  RegisterMethod("AddHeart", [this] { AddHeart(); });
}

// The random first delay of 1 to 3 s keeps healers placed together from pulsing in step; after it
// the pulse repeats every 20 s.
void Cannon_AddHeart_Attack::Start() { InvokeRepeating("AddHeart", engine::Random::Range(1.f, 3.f), 20); }

void Cannon_AddHeart_Attack::AddHeart() {
  static const int mask = Static_Function::GetMask(TypeLayer::Cannon);
  if (!gameObject->ActiveInHierarchy() || !dataCannon) return;
  const float range = dataCannon->GetRangerShort(-1);
  if (GameObject* ring = objEfxAddHeart.Get()) {
    // Switching the ring off and on again restarts its effect, with the new range already set as
    // its scale.
    ring->SetActive(false);
    ring->transform.localScale = {range, range, 0};
    ring->SetActive(true);
  }
  const Vector3 at = transform().Position();
  std::set<GameObject*> healed;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, range, mask)) {
    GameObject* o = c->gameObject;
    // The circle also finds cannons that merely reach into it with their collider. The centre must
    // lie strictly inside: at range 3, one standing at 3.2 is not healed.
    if (AttackHelp::PlaneDistance(o->transform.Position(), at) >= range || !healed.insert(o).second) continue;
    // The damage value of the level serves as the healing amount, passed positive where TakeDamage
    // negates it.
    if (auto* heart = o->GetComponent<IHeart>()) heart->AddHeart(typeTerrain, dataCannon->GetDamage(-1));
  }
}

// ---- Item 6's cannon ----

void Cannon_Item6_Attack::AppearItem6() {
  if (auto* d = dataCannon.Get()) {
    d->SetAutoHellfire(true);
    d->SetLevelCannon(d->levelCannonMax);
  }
}

void Cannon_Item6_Attack::ShowSprite(int i) {
  if (auto* sr = srItem6.Get(); sr && i < static_cast<int>(sprGun.size())) sr->sprite = sprGun[static_cast<size_t>(i)];
}

// Has three states: while hellfiring it throws shells at its own interval, when charged it offers
// the click, and while charging it withholds it. The limit of 99.99 lets a charge that rounds just
// short of 100 count as full.
void Cannon_Item6_Attack::Attack() {
  if (!dataCannon) return;
  const double now = Time::time;
  GameObject* target = Target();
  if (dataCannon->isHellfiring) {
    if (target && now > timeWaitFireCount && !arr_ObjBullet.empty()) {
      timeWaitFireCount = now + timeWaitFireOneBullet;
      ShowSprite(1);
      timeSetSprGunCount = now + 0.1;
      Sub_Sound::PlaySoundSingleStatic(arrClipGun);
      indexBullet %= static_cast<int>(arr_ObjBullet.size());
      if (GameObject* shell = arr_ObjBullet[static_cast<size_t>(indexBullet)].Get())
        ShellThrower::Fire(*this, *shell, *target, [this](GameObject* s) { MinusHeartEnemy(s); });
      indexBullet = (indexBullet + 1) % static_cast<int>(arr_ObjBullet.size());
    }
  } else if (dataCannon->GetPersentHellFire() >= 99.99f) {
    indexBullet = 0;
    // Zero lets the first shell go as soon as hellfire starts with a target.
    timeWaitFireCount = 0;
    dataCannon->isCanClickHellfire = true;
  } else {
    dataCannon->isCanClickHellfire = false;
  }
  // The firing sprite is held for 0.1 s after a shot; a shorter shot interval keeps pushing this
  // time on, so the sprite stays.
  if (now > timeSetSprGunCount) ShowSprite(0);
}

void Cannon_Item6_Attack::StopAttack() {
  if (dataCannon) dataCannon->isCanClickHellfire = false;
}

void Cannon_Item6_Attack::MinusHeartEnemy(GameObject* shell) {
  if (!shell) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  VibrateCamera::ActionVibrateStatic();
  if (auto* efx = GetComponent<InformationEfxToCall>()) Sub_Efx::CallEfx(*efx, shell->transform.Position());
  ShellThrower::HurtAround(*this, shell->transform.Position());
}
