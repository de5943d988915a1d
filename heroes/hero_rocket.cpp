/*
 * Launches pooled rockets and bolts. For the rocket gun, a burst script made in Start is given
 * WhenAttack as its shot; that works out an aim and passes one rocket to the launcher, whose
 * routine sends it off, and the arrival callback comes back to show the blast. The laser gun takes
 * bolts straight from its own pool. Both pools are used in turn through an index kept between
 * shots.
 */
#include "heroes/hero_rocket.h"

#include <cmath>

#include "app/geometry/geometry.h"
#include "app/services/effect_pool.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

// ---- AttackTypeRocketHero ----

void AttackTypeRocketHero::AttackRocket(const Vector3& target, int number, Arrival arrival, TypePosTarget type,
                                        bool isRandomAngle, const std::vector<Vector3>& points) {
  arrPosRocketAppear = points;
  StartCoroutine(VolleyIE(target, number, std::move(arrival), type, isRandomAngle));
}

void AttackTypeRocketHero::AttackRocket(const Vector3& target, int number, Arrival arrival, TypePosTarget type,
                                        bool isRandomAngle, const std::vector<engine::Ref<GameObject>>& objects) {
  arrTraPosRocketAppear = objects;
  StartCoroutine(VolleyIE(target, number, std::move(arrival), type, isRandomAngle));
}

void AttackTypeRocketHero::AttackRocket(const Vector3& target, int number, Arrival arrival, TypePosTarget type,
                                        bool isRandomAngle) {
  arrPosRocketAppear.clear();
  StartCoroutine(VolleyIE(target, number, std::move(arrival), type, isRandomAngle));
}

Vector3 AttackTypeRocketHero::LaunchPoint() const {
  if (!arrTraPosRocketAppear.empty()) {
    const auto& o = arrTraPosRocketAppear[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(arrTraPosRocketAppear.size())))];
    // Only one object is drawn; if its handle is empty, the points are tried and then the
    // launcher's own place. This runs for each rocket, so new points also affect a volley still
    // under way.
    if (o) return o->transform.Position();
  }
  if (!arrPosRocketAppear.empty())
    return arrPosRocketAppear[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(arrPosRocketAppear.size())))];
  return transform().Position();
}

engine::Routine AttackTypeRocketHero::VolleyIE(Vector3 target, int number, Arrival arrival, TypePosTarget type,
                                               bool isRandomAngle) {
  // Read once per volley, so the pool must not shrink while one runs. With 3 rockets and
  // indexRocket at 2, a volley of 4 takes 2, 0, 1, 2: the fourth shot ends the first one's flight
  // if it is still in the air.
  const int pool = static_cast<int>(arrRockMoveScript.size());
  if (pool == 0) co_return;
  if (indexRocket >= pool) indexRocket = 0;
  for (int n = 0; n < number; ++n) {
    RocketMove* rocket = arrRockMoveScript[static_cast<size_t>(indexRocket)].Get();
    if (rocket) {
      // Taken again while still flying: that flight's impact happens now, where it is.
      rocket->FinishNow();
      GameObject* o = rocket->gameObject;
      // As a child of the launcher the rocket gets its rotation relative to it; it is detached
      // afterwards so that it does not move with the launcher.
      o->transform.SetParent(gameObject);
      o->transform.SetPosition(LaunchPoint());
      o->transform.localRotationZ = isRandomAngle ? engine::Random::Range(0.f, 360.f) : 0;
      o->SetActive(true);
      o->transform.SetParent(nullptr);
      Vector3 aim = target;
      if (type == TypePosTarget::randomAroundPT) {
        aim.x += engine::Random::Range(-rangerRandom, rangerRandom);
        aim.y += engine::Random::Range(-rangerRandom, rangerRandom);
      }
      rocket->MoveToPosTarget1(aim, [o, aim, arrival] {
        o->SetActive(false);
        Sub_Efx::CallEfx(o, aim);
        if (arrival) arrival(aim);
      });
    }
    // Moves on past an empty slot too, which costs the volley one rocket, and does so before the
    // wait, so a second volley started meanwhile takes the next rocket.
    indexRocket = (indexRocket + 1) % pool;
    co_await engine::WaitForSeconds(0);
  }
}

// ---- HeroAttackRoket ----

void HeroAttackRoket::Awake() {
  RegisterMethod("OffEfxExplose", [this] {
    if (GameObject* b = objMinusHeartEnemy.Get()) b->SetActive(false);
  });
}

void HeroAttackRoket::Start() {
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) typeTerrain = d->typeTerrain;
  attackScript = gameObject->AddComponent<AttackMachineGunParent>();
  attackScript->SetUp(
      timeDelayBullets, [this] { WhenAttack(); }, [] {}, arrTimeOneBullet);
}

void HeroAttackRoket::Attack() {
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->Attack();
}

void HeroAttackRoket::StopAttack() {
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->StopAttack();
}

void HeroAttackRoket::WhenAttack() {
  GameObject* target = objTarget.Get();
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!target || !launcher) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  Vector3 aim = target->transform.Position();
  // A target that reports its positions is aimed at from its current and next points, so its
  // movement counts; others are aimed at where they are.
  if (auto* pos = target->GetComponent<IGetPos>()) {
    const Vector3 now = pos->GetPos(TypeGetPos::posCurrent, gameObject);
    const Vector3 next = pos->GetPos(TypeGetPos::posMoveNext, gameObject);
    const engine::Vector2 out = GetPosPlugin::GetPosOutAB(engine::Vector2(now), engine::Vector2(next), 0.1f);
    aim = {out.x, out.y, 0};
    // A target standing still gives no line: aim at the target itself, not the world origin.
    if (std::abs(aim.x) < 0.1f && std::abs(aim.y) < 0.1f) aim = target->transform.Position();
  }
  std::vector<Vector3> points;
  // With neither handle set the list stays empty, and LaunchPoint falls back to the launcher's
  // position unless it has launch objects.
  for (const auto& p : {posAppearRocket1, posAppearRocket2})
    if (p) points.push_back(p->transform.Position());
  launcher->AttackRocket(
      aim, 1, [this](Vector3 p) { WhenRocketMoveFinish(p); }, TypePosTarget::exactly, false, points);
  if (GameObject* f = objGunAnimation.Get()) f->SetActive(true);
}

void HeroAttackRoket::WhenRocketMoveFinish(const Vector3& p) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  GameObject* blast = objMinusHeartEnemy.Get();
  if (!blast) return;
  blast->transform.SetPosition(p);
  blast->SetActive(true);
  // A tenth of the first entry: 1.5 gives 0.15 s.
  const float life = arrTimeOneBullet.empty() ? 0.1f : arrTimeOneBullet[0] / 10;
  // All impacts share one blast object, so the timer of an earlier impact would hide this one too
  // soon.
  CancelInvoke("OffEfxExplose");
  Invoke("OffEfxExplose", life);
}

// ---- HeroAttackMachineGunLaze ----

void HeroAttackMachineGunLaze::WhenAttack() {
  GameObject* target = objTarget.Get();
  auto* pos = target ? target->GetComponent<IGetPos>() : nullptr;
  if (!pos || arrBullet.empty() || arrTraPosBullet.empty()) return;
  // The index starts at -1, so the first shot takes bolt 0. It advances before the handles are
  // tested, so an empty slot costs one shot and does not block the gun.
  indexBullet = (indexBullet + 1) % static_cast<int>(arrBullet.size());
  Vector3 aim = pos->GetPos(TypeGetPos::posMoveNext, gameObject);
  aim.x += engine::Random::Range(-rangerPos, rangerPos);
  aim.y += engine::Random::Range(-rangerPos, rangerPos);
  BulletLaze* bolt = arrBullet[static_cast<size_t>(indexBullet)].Get();
  GameObject* muzzle =
      arrTraPosBullet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arrTraPosBullet.size())))].Get();
  if (!bolt || !muzzle) return;
  bolt->gameObject->SetActive(true);
  // The hit action is empty because the bolt's own Update switches on the head's collider for the
  // strike.
  bolt->StartMoveBullet(
      muzzle, aim, [] {}, nullptr);
  Flash(true);
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
}
