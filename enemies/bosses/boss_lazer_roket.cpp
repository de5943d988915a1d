/*
 * Runs a boss whose body becomes hittable through the loss of its parts. An appearance first
 * resets the checker, then brings in the body, the side parts and the launcher's clock. Each side
 * part reports its death to the checker, which switches the body's box on once enough different
 * parts are listed. Beams and rockets follow the same frame pattern: fire while the held target is
 * usable, otherwise stop and look for another, which is tried on the next frame. A speedMove of 0
 * makes both weapons harmless.
 */
#include "enemies/bosses/boss_lazer_roket.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/static_function.h"
#include "app/services/effect_pool.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/world.h"
#include "heroes/hero_rocket.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {
constexpr float kRocketSilence = 45;
}

// ---- Enemy_BossLazerRoket_CheckBox ----

void Enemy_BossLazerRoket_CheckBox::Awake() {
  if (!boxThis) boxThis = GetComponent<engine::BoxCollider2D>();
}

void Enemy_BossLazerRoket_CheckBox::Appear() {
  if (auto* box = boxThis.Get()) box->SetEnabled(false);
  lisTraDie.clear();
}

void Enemy_BossLazerRoket_CheckBox::WhenAccessoriesDie(GameObject* part) {
  if (!part) return;
  // Compares against the parts already listed, so repeated blows on one part count once. With
  // numberObjDie 2, the reports left, left, right give sizes 1, 1, 2 and the box opens on the
  // third.
  if (std::none_of(lisTraDie.begin(), lisTraDie.end(), [part](const auto& p) { return p.Get() == part; }))
    lisTraDie.emplace_back(part);
  if (static_cast<int>(lisTraDie.size()) >= numberObjDie)
    if (auto* box = boxThis.Get()) box->SetEnabled(true);
}

// ---- Sub_EnemyLazerRoket ----

void Sub_EnemyLazerRoket::AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                                       bool isAppearFromFly) {
  if (auto* check = checkBox.Get()) check->Appear();
  Sub_Enemy::AppearEnemy1(indexPosInLisToMove, intityPathMove, isAppearFromFly);
  for (const auto* part : {&sub_EnemyLeft, &sub_EnemyRight}) {
    Sub_Enemy* p = part->Get();
    if (!p) continue;
    p->AppearEnemy(indexPosInLisToMove, intityPathMove, isAppearFromFly);
    // Comes after AppearEnemy so that this value is the one that stays; at 0 the part's
    // MinusHeartTarget would return without hurting.
    if (Enemy_Data_InObj* d = p->enemyData.Get()) d->speedMove = d->GetSpeedMoveDefault();
  }
  if (auto* launcher = attackRocket.Get()) launcher->Appear();
}

// ---- Enemy_BossLazerRoket_Die ----

void Enemy_BossLazerRoket_Die::Die(TypeEnemyDie /*typeDie*/) {
  // The body hears of every counted death blow, even on a part already down.
  if (auto* check = enemy_BossLazerRoket_CheckBox.Get()) check->WhenAccessoriesDie(gameObject);
  DieOnce();
}

// ---- Enemy_BossLazerRoket_Attack ----

void Enemy_BossLazerRoket_Attack::Update() {
  const float range = findTargetScript ? findTargetScript->rangerToFindTarget : 0;
  if (Static_Function::IsObjInRanger(objTarget, *gameObject, range)) {
    Attack();
    return;
  }
  StopAttack();
  objTarget = findTargetScript && tra_PosToRotateDefault
                  ? findTargetScript->FindTargetInAngle(tra_PosToRotateDefault->transform)
                  : nullptr;
}

void Enemy_BossLazerRoket_Attack::MinusHeartTarget() {
  Enemy_Data_InObj* d = dataEnemy.Get();
  GameObject* target = objTarget.Get();
  if (!d || !target || d->speedMove == 0) return;
  // A fixed 2 per hit, neither scaled by deltaTime nor taken from GetDamage, so 60 hits cost 120
  // whatever the frame rate.
  if (IHeart* heart = Static_Function::GetHeartOf(*target)) heart->AddHeart(d->GetTypeTerrain(), -2);
}

// ---- Enemy_BossAttackRoket ----

void Enemy_BossAttackRoket::Start() {
  auto* burst = gameObject->AddComponent<AttackMachineGunParent>();
  burst->SetUp(
      timeDelayBullets, [this] { WhenAttack(); }, [] {}, arrTimeOneBullet);
  attackScript = burst;
}

void Enemy_BossAttackRoket::Update() {
  timeDelayAttackWhenAppear += Time::deltaTime;
  if (timeDelayAttackWhenAppear < kRocketSilence) return;
  Enemy_FindCanonToGun* finder = findTargetScript.Get();
  if (!finder) return;
  bool usable = Static_Function::IsObjInRanger(objTarget, *gameObject, finder->rangerToFindTarget);
  if (usable) {
    const Vector3 t = objTarget->transform.Position(), here = transform().Position();
    // Distance in x and y only; a target at exactly rangerNotAttack still counts as usable, one at
    // 2.9 with the default 3 does not.
    usable = std::hypot(t.x - here.x, t.y - here.y) >= rangerNotAttack;
  }
  if (usable) {
    if (auto* burst = attackScript.Get()) burst->Attack();
    return;
  }
  if (auto* burst = attackScript.Get()) burst->StopAttack();
  objTarget = finder->FindTargetNotInRanger(rangerNotAttack);
}

void Enemy_BossAttackRoket::WhenAttack() {
  GameObject* target = objTarget.Get();
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!target || !launcher) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  ++shotsFired;
  launcher->AttackRocket(
      target->transform.Position(), 1, [this](Vector3 p) { Arrive(p); }, TypePosTarget::randomAroundPT, true,
      arrPosAppearRocket);
}

void Enemy_BossAttackRoket::Arrive(const Vector3& p) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  Enemy_Data_InObj* d = dataEnemy.Get();
  if (!d || d->speedMove == 0) return;  // a standing boss's rockets do no harm
  // The target is read at landing, not at launch. If Update has switched targets during the
  // flight, the landing point is measured against the new one.
  GameObject* target = objTarget.Get();
  if (!target) return;
  const Vector3 t = target->transform.Position();
  // A target 0.1 off in both x and y is about 0.14 away and is hit; 0.2 and 0.1 off gives about
  // 0.22 and misses.
  if (std::hypot(t.x - p.x, t.y - p.y) >= 0.2f) return;
  if (IHeart* heart = Static_Function::GetHeartOf(*target)) heart->AddHeart(d->GetTypeTerrain(), -3 * d->GetDamage());
}
