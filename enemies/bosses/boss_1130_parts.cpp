/*
 * Drives what surrounds the boss's body: its entry into the battle, the laser guns, the rocket
 * launchers, the stop marker and the map object that spawns it. Sub_EBoss1130 brings in the parts
 * and then hands over to the controller, which switches the guns on by phase. Laser guns follow
 * their own fire and pause clock, while launchers share lisObjAttacking, a static list that lets
 * at most three of them fire together.
 */
#include <algorithm>
#include <cmath>

#include "app/geometry/static_function.h"
#include "app/services/effect_pool.h"
#include "battle/call_enemy_appear.h"
#include "battle/sub_game_play.h"
#include "enemies/attacks/enemy_bullets.h"
#include "enemies/bosses/boss_1130.h"
#include "enemies/bosses/boss_map_hook.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"
#include "heroes/hero_rocket.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

std::vector<engine::Ref<GameObject>> EBoss1130_AttackRocket::lisObjAttacking;

// ---- Sub_EBoss1130 ----

void Sub_EBoss1130::Start() {
  if (!hasAppeared) AppearEnemy1(1, nullptr, false);
}

void Sub_EBoss1130::AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                                 bool isAppearFromFly) {
  hasAppeared = true;
  Sub_Enemy::AppearEnemy1(indexPosInLisToMove, intityPathMove, isAppearFromFly);
  auto appear = [&](const engine::Ref<Sub_Enemy>& part) {
    if (part) part->AppearEnemy(indexPosInLisToMove, intityPathMove, isAppearFromFly);
  };
  appear(sub_EnemyLeft);
  appear(sub_EnemyRight);
  for (const auto& p : lis_SubERocket) appear(p);
  for (const auto& p : lis_SubEMiniGun) appear(p);
  // Comes last so that SetUpPhases has the final say on which guns are off once the parts have
  // appeared.
  if (auto* control = GetComponent<EBoss1130_Control>()) control->SetUpPhases();
}

// ---- EBoss1130_Attack1 (laser gun) ----

void EBoss1130_Attack1::Update() {
  timeRun += Time::deltaTime;
  if (isDelay) {
    StopAttack();
    // The limit is drawn anew each frame, so the pause lasts at least 3 s and leans to the short
    // end of the range: at 4 s a draw of 3.6 ends it, a draw of 5 does not.
    if (timeRun < engine::Random::Range(3.f, 7.f)) return;
    isDelay = false;
    timeRun = 0;
  }
  const float range = findTargetScript ? findTargetScript->rangerToFindTarget : 0;
  if (Static_Function::IsObjInRanger(objTarget, *gameObject, range)) {
    if (timeRun < engine::Random::Range(3.f, 5.f)) {
      Attack();
    } else {
      timeRun = 0;
      isDelay = true;
    }
  } else {
    StopAttack();
  }
}

void EBoss1130_Attack1::StopAttack() {
  StopBeam();
  if (findTargetScript && tra_PosToRotateDefault)
    objTarget = findTargetScript->FindTargetInAngle(tra_PosToRotateDefault->transform);
  else
    objTarget.Reset();
}

void EBoss1130_Attack1::MinusHeartTarget() {
  Enemy_Data_InObj* d = dataEnemy.Get();
  GameObject* target = objTarget.Get();
  if (!d || !target || (d->speedMove == 0 && !isAttackWhenIdle)) return;
  if (IHeart* heart = Static_Function::GetHeartOf(*target)) heart->AddHeart({true, true, true}, -d->GetDamage());
}

// ---- EBoss1130_AttackRocket ----

bool EBoss1130_AttackRocket::IsInSalvo(const GameObject* o) {
  return std::any_of(lisObjAttacking.begin(), lisObjAttacking.end(), [o](const auto& r) { return r.Get() == o; });
}

void EBoss1130_AttackRocket::Start() {
  if (!dataEnemy) dataEnemy = GetComponent<Enemy_Data_InObj>();
  // The integer range excludes its upper bound, so the delay is a multiple of 3 from 3 to 39,
  // which spreads the launchers out; a draw of 5 gives 15.
  timeDelayBullets = 3.f * static_cast<float>(engine::Random::Range(1, 14));
  auto* burst = gameObject->AddComponent<AttackMachineGunParent>();
  burst->SetUp(
      timeDelayBullets, [this] { WhenAttack(); }, [] {}, arrTimeOneBullet);
  attackScript = burst;
}

void EBoss1130_AttackRocket::Update() {
  Enemy_FindCanonToGun* finder = findTargetScript.Get();
  if (!finder) return;
  GameObject* target = objTarget.Get();
  const Vector3 here = transform().Position();
  bool usable = Static_Function::IsObjInRanger(objTarget, *gameObject, finder->rangerToFindTarget);
  if (usable) {
    const Vector3 t = target->transform.Position();
    usable = std::hypot(t.x - here.x, t.y - here.y) >= rangerNotAttack;
  }
  if (!usable) {
    if (auto* burst = attackScript.Get()) burst->StopAttack();
    objTarget = finder->FindTargetNotInRanger(rangerNotAttack);
    // Empties the list for all launchers, not just this one, so a new salvo has to gather from
    // nothing.
    lisObjAttacking.clear();
    return;
  }
  if (lisObjAttacking.size() < 3) {
    // Each frame gives a launcher outside the list a 2 in 100 chance to join. None is told to fire
    // until three have joined, and the membership test keeps one launcher from taking two places.
    if (!IsInSalvo(gameObject) && engine::Random::Range(0, 100) < 2) lisObjAttacking.emplace_back(gameObject);
    return;
  }
  if (IsInSalvo(gameObject))
    if (auto* burst = attackScript.Get()) burst->Attack();
}

void EBoss1130_AttackRocket::WhenAttack() {
  GameObject* target = objTarget.Get();
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!target || !launcher) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  ++shotsFired;
  launcher->AttackRocket(
      target->transform.Position(), 1, [this](Vector3 p) { Arrive(p); }, TypePosTarget::randomAroundPT, true,
      arrPosAppearRocket);
}

void EBoss1130_AttackRocket::Arrive(const Vector3& p) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  GameObject* target = objTarget.Get();
  if (!target || !dataEnemy) return;
  const Vector3 t = target->transform.Position();
  // Measured from where the current target stands now, not from where the rocket was aimed, so a
  // target can move clear: offsets of 0.1 and 0.1 give 0.14 and hit, 0.2 and 0.1 give 0.22 and
  // miss.
  if (std::hypot(t.x - p.x, t.y - p.y) >= 0.2f) return;
  if (IHeart* heart = Static_Function::GetHeartOf(*target))
    heart->AddHeart({true, true, true}, -3 * dataEnemy->GetDamage());
}

// ---- PosStopEBoss1130 ----

void PosStopEBoss1130::FixedUpdate() {
  const Vector3 p = transform().Position();
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({p.x, p.y}, 0.5f, Static_Function::GetMask(TypeLayer::Enemy))) {
    GameObject* o = c->gameObject;
    // The marker recognises the boss by a gun part and takes that part's direct parent as the
    // body, so such a gun must sit one level below the body and keep Enemy_Gun in its name.
    if (!o->GetComponent<EBoss1130_Die1>() || o->name.find("Enemy_Gun") == std::string::npos) continue;
    if (GameObject* body = o->transform.Parent())
      if (auto* control = body->GetComponent<EBoss1130_Control>()) control->StopEnemy();
    return;
  }
}

// ---- CreatEBoss1130AtMap55 ----

void CreatEBoss1130AtMap55::Start() {
  SetBossMapHook(this, [this] { WhenNewWave(); });
}

void CreatEBoss1130AtMap55::WhenNewWave() {
  // The wave fields are set one higher than the current-wave number they are compared with: a
  // waveAppear of 20 spawns the boss once the current wave reaches 19.
  if (isCreated || Sub_GamePlay::GetWaveCurrent() < waveAppear - 1) return;
  isCreated = true;
  // The boss's controller takes the hook when it is set up.
  ClearBossMapHook(this);
  const int rocket = waveEBoss1130AttackRocket - 1, laser = waveEBoss1130AttackLazer - 1;
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(1130, 0, nullptr, false);
  CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
  if (!spawner) return;
  auto& kind =
      spawner->lisEnemyLandOn[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy({true, false, false}, 1130))]
          .lisNumberEnemy;
  GameObject* boss = kind.empty() ? nullptr : kind.back().Get();
  if (auto* control = boss ? boss->GetComponent<EBoss1130_Control>() : nullptr) {
    control->WaveAttackRocket = rocket;
    control->WaveAttackLazer = laser;
    // Run again because the set-up may already have tested the old thresholds; phases that have
    // begun are left alone by their flags.
    control->WhenNewWave();
  }
}

void CreatEBoss1130AtMap55::OnDestroy() { ClearBossMapHook(this); }
