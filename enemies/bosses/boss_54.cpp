#include "enemies/bosses/boss_54.h"

#include <utility>

#include "app/flow/my_debug.h"
#include "app/motion/vibrate_camera.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/sub_game_play.h"
#include "enemies/bosses/boss_54_bullet.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace EnemyBoss54 {

namespace {

constexpr float kArrivedDistance = 0.01f;
constexpr float kDelayFiring = 3;
constexpr int kMostBulletsOn = 3;  // a shot is due only while at most this many fly
constexpr int kBurstGapFactor = 6;

}  // namespace

// ---- Enemy_Boss54_Move ----

void Enemy_Boss54_Move::Move(std::function<void()> whenArrived) {
  WhenMoveFinish = std::move(whenArrived);
  posTarget.z = transform().Position().z;
  corStartMove = StartCoroutine(StartMoveAfterDelay());
}

void Enemy_Boss54_Move::StopMove() {
  StopCoroutine(corStartMove);
  isOkMove = false;
}

engine::Routine Enemy_Boss54_Move::StartMoveAfterDelay() {
  co_await engine::WaitForSeconds(timeDelayStartMove);
  isOkMove = true;
  VibrateCamera::ActionVibrateStatic(800, 800);
}

void Enemy_Boss54_Move::Update() {
  if (!isOkMove) return;
  posThis = transform().Position();
  if (Vector3::Distance(posThis, posTarget) > kArrivedDistance) {
    transform().SetPosition(Vector3::MoveTowards(posThis, posTarget, speedMove * Time::deltaTime));
  } else if (WhenMoveFinish) {
    WhenMoveFinish();
  } else {
    isOkMove = false;
  }
}

// ---- Enemy_Boss54_Attack ----

void Enemy_Boss54_Attack::Attack() {
  StopCoroutine(corAllowFiring);
  corAllowFiring = StartCoroutine(AllowFiringAfterDelay());
}

void Enemy_Boss54_Attack::StopAttack() {
  // The exit comes at victory, possibly while the boss is still on its way in.
  StopCoroutine(corAllowFiring);
  isOkAttack = false;
}

engine::Routine Enemy_Boss54_Attack::AllowFiringAfterDelay() {
  co_await engine::WaitForSeconds(kDelayFiring);
  isOkAttack = true;
}

void Enemy_Boss54_Attack::Update() {
  if (!isOkAttack) return;
  timeCount += Time::deltaTime;
  // A shot held back by the limit goes as soon as a bullet returns: the due time stays passed.
  if (!(timeOkGun < timeCount && countBulletOn <= kMostBulletsOn)) return;
  Fire();
  if (++countBullet >= countBulletMax) {
    countBullet = 0;
    timeOkGun = timeCount + kBurstGapFactor * timeOneBullet;
  } else {
    timeOkGun = timeCount + timeOneBullet;
  }
}

Vector3 Enemy_Boss54_Attack::MuzzlePosition() {
  if (lisPosAppearBullet.empty()) return transform().Position();
  indexPosBullet = engine::Random::Range(0, static_cast<int>(lisPosAppearBullet.size()));
  const GameObject* muzzle = lisPosAppearBullet[static_cast<size_t>(indexPosBullet)].Get();
  return muzzle ? muzzle->transform.Position() : transform().Position();
}

GameObject* Enemy_Boss54_Attack::TakeBullet() {
  while (!lisObjBullet.empty()) {
    engine::Ref<GameObject> first = lisObjBullet.front();
    lisObjBullet.erase(lisObjBullet.begin());
    if (first) return first.Get();  // a bullet destroyed with its scene is skipped
  }
  if (!objBulletPrefab) return nullptr;
  return objBulletPrefab(transform().Parent());
}

void Enemy_Boss54_Attack::Fire() {
  const Vector3 at = MuzzlePosition();
  GameObject* bullet = TakeBullet();
  auto* entry = bullet ? bullet->GetComponent<Sub_Bullet_Boss54>() : nullptr;
  if (!entry) {
    MyDebug::Log("Enemy_Boss54: the bullet template makes no bullet");
    return;
  }
  ++countBulletOn;
  Sub_Sound::PlaySoundSingleStatic(soundAttack);
  engine::Ref<Enemy_Boss54_Attack> gun(this);
  entry->Appear(at, [gun](GameObject* back) {
    if (auto* g = gun.Get()) {
      --g->countBulletOn;
      g->lisObjBullet.emplace_back(back);
    }
  });
}

// ---- Enemy_Boss54_Off ----

void Enemy_Boss54_Off::Awake() {
  RegisterMethod("AnimationOffFinish", [this] { AnimationOffFinish(); });
}

void Enemy_Boss54_Off::OffBoss(std::function<void()> continueWin) {
  acOffFinish = std::move(continueWin);
  VibrateCamera::ActionVibrateStatic(400, 695);
  engine::Animator* animator = ani.Get();
  if (!animator) {
    AnimationOffFinish();
    return;
  }
  animator->gameObject->SetActive(true);
  animator->SetEnabled(true);
  // The clip is level data; should it never call back, the victory still goes on.
  Invoke("AnimationOffFinish", timeOffMax);
}

void Enemy_Boss54_Off::AnimationOffFinish() {
  CancelInvoke("AnimationOffFinish");
  std::function<void()> go = std::move(acOffFinish);
  acOffFinish = nullptr;
  if (go) go();
}

// ---- Enemy_Boss54Controller ----

void Enemy_Boss54Controller::Awake() {
  if (!enemyBossMove) enemyBossMove = GetComponent<Enemy_Boss54_Move>();
  if (!attack) attack = GetComponent<Enemy_Boss54_Attack>();
  if (!bossOff) bossOff = GetComponent<Enemy_Boss54_Off>();
  waveSubscription = DirectionEnemyControl::EnemyAppearForBoss54.Add(this, [this](int wave) { OnCallWave(wave); });
  Sub_GamePlay::DeleWhenWin.Add(this, [this](std::function<void()> go) { OffBoss(std::move(go)); });
  wasCannoned = Sub_GamePlay::isAppearCannoned;
}

void Enemy_Boss54Controller::Update() {
  // The battle's first cannon releases the wave waiting at that moment: for the boss that counts
  // as the call of that wave. A marker tap sets the same flag but has called the boss itself.
  const bool cannoned = Sub_GamePlay::isAppearCannoned;
  if (cannoned && !wasCannoned && !isCalled) OnCallWave(Sub_GamePlay::GetWaveCurrent() + 1);
  wasCannoned = cannoned;
}

void Enemy_Boss54Controller::OnDestroy() { DirectionEnemyControl::EnemyAppearForBoss54.Remove(waveSubscription); }

void Enemy_Boss54Controller::OnCallWave(int wave) {
  if (isOff || (wave != waveAction && (wave < waveAction || isCalled))) return;
  auto* mover = enemyBossMove.Get();
  if (!mover) return;
  isCalled = true;
  mover->Move([this] { StartAttack(); });
}

void Enemy_Boss54Controller::OffBoss(std::function<void()> continueWin) {
  // The victory may come while the boss is still on its way in: it must not start firing after.
  isOff = true;
  if (auto* mover = enemyBossMove.Get()) mover->StopMove();
  if (auto* gun = attack.Get()) gun->StopAttack();
  if (auto* off = bossOff.Get()) {
    off->OffBoss(std::move(continueWin));
  } else if (continueWin) {
    continueWin();
  }
}

void Enemy_Boss54Controller::StartAttack() {
  if (auto* mover = enemyBossMove.Get()) mover->StopMove();
  if (isOff) return;
  if (auto* gun = attack.Get()) gun->Attack();
}

}  // namespace EnemyBoss54
