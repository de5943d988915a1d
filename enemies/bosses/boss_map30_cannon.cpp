/*
 * Runs a cannon in three layers: the control shows or hides its objects and gives the turret leave
 * to work, the turret finds a target and aims, and the attack turns aimed frames into charged
 * shots. The turret calls Attack or StopAttack from its own Update, so losing aim also cancels the
 * charge. In the attack, countTime and cTOneAttack double as state: -2 in either means a shot or a
 * rest is running and further calls must wait. The beam hurts only while isMinusHeart is set.
 */
#include "enemies/bosses/boss_map30_cannon.h"

#include "app/geometry/battle_interfaces.h"
#include "app/geometry/static_function.h"
#include "engine/world.h"

using engine::GameObject;

namespace {
bool CannonInBattle() { return engine::SceneManager::ActiveSceneName() == "PlayGame"; }
void ShowCannonPart(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

// ---- EnemyCannonControl ----

std::function<void()>& EnemyCannonControl::AcWhenCannonDie() {
  // Gives the returned reference something to bind to when there is no intake; it is one object
  // shared by all such controls.
  static std::function<void()> none;
  return attackedScript ? attackedScript->whenDie : none;
}

void EnemyCannonControl::Awake() {
  RegisterMethod("OkAttack", [this] { OkAttack(); });
  if (!attackedScript) attackedScript = GetComponent<EnemyCannonAttacked>();
}

void EnemyCannonControl::AppearPedestal() {
  // Detached in the battle so that the boss hiding or moving never takes its cannons with it.
  if (CannonInBattle() && gameObject->transform.Parent()) gameObject->transform.SetParent(nullptr, true);
  gameObject->SetActive(true);
  ShowCannonPart(objPedestal, true);
  ShowCannonPart(objCannon, false);
}

void EnemyCannonControl::AppearEnemyCannonAttack() {
  gameObject->SetActive(true);
  if (auto* a = attackedScript.Get()) a->Appear();
  ShowCannonPart(objPedestal, true);
  ShowCannonPart(objCannon, true);
  Invoke("OkAttack", 1);
}

void EnemyCannonControl::OffEnemyCannon() {
  // Taken off, not destroyed: a cannon that has paid keeps its single reward, one that has not
  // pays nothing, and no death callback can start its line again.
  CancelInvoke("OkAttack");
  // Clearing the turret's leave as well as switching the object off keeps a cannon shown again
  // later idle until its next OkAttack.
  if (auto* turret = enemyCannonRotateToTarget.Get()) turret->NotAttack();
  if (auto* a = attackedScript.Get()) a->TakeOff();
  // Must precede SetActive(false), because SetAnimation ignores an animator that is not active.
  SetAnimation(false);
  gameObject->SetActive(false);
}

void EnemyCannonControl::OkAttack() {
  if (auto* turret = enemyCannonRotateToTarget.Get()) turret->OkAttack();
}

void EnemyCannonControl::NotAttack() {
  if (auto* turret = enemyCannonRotateToTarget.Get()) turret->NotAttack();
}

void EnemyCannonControl::SetAnimation(bool isAttack) {
  engine::Animator* a = animator.Get();
  if (a && a->IsActiveAndEnabled()) a->SetBool("isAttack", isAttack);
}

// ---- EnemyCannon_RotateToTarget ----

void EnemyCannon_RotateToTarget::OkAttack() {
  if (!shadowScript) {
    auto* s = gameObject->AddComponent<Shadow>();
    s->SetUp(eShadow);
    shadowScript = s;
  }
  isOkAttack = true;
}

void EnemyCannon_RotateToTarget::Update() {
  EnemyCannonAttack* attack = attackCannonSript.Get();
  if (!isOkAttack) {
    // NotAttack only lowers the flag; the beam itself is shut off here, on the turret's next
    // Update.
    if (attack) attack->StopAttack();
    return;
  }
  Enemy_FindCanonToGun* finder = findCannonToGunScript.Get();
  // One step per frame: search, or drop a target out of range, or turn and fire. A target found
  // now is first aimed at on the next frame.
  if (!objToAttack) {
    if (finder) objToAttack = finder->FindTarget();
  } else if (!finder || !Static_Function::IsObjInRanger(objToAttack, *gameObject, finder->rangerToFindTarget)) {
    if (attack) attack->StopAttack();
    objToAttack.Reset();
  } else if (GameObject* gun = objRotate.Get()) {
    const bool aimed = SmootRotation(gun, objToAttack, speedRotate, true);
    if (attack) {
      if (aimed)
        attack->Attack(objToAttack.Get());
      else
        attack->StopAttack();
    }
  }
  if (auto* s = shadowScript.Get()) s->SetPosShadow();
}

// ---- EnemyCannonAttack ----

void EnemyCannonAttack::Awake() {
  isMinusHeart = false;
  countTime = 0;
  if (GameObject* beam = bullet.objBullet.Get()) scaleBullet = beam->GetComponent<ScaleObj>();
  Enemy_GetComponentData::Awake();
  if (!dataEnemy && gameObject->transform.Parent())
    dataEnemy = gameObject->transform.Parent()->GetComponent<Enemy_Data_InObj>();
  auto* laze = gameObject->AddComponent<AttackLazeParent>();
  laze->SetUp(bullet, [this] { MinusHeartTarget(); });
  attackScript = laze;
}

void EnemyCannonAttack::Update() {
  // During a shot Attack returns early because countTime is -2, so this call is what keeps the
  // laser working at full width.
  if (isMinusHeart)
    if (auto* laze = attackScript.Get()) laze->Attack(objTarget.Get());
}

void EnemyCannonAttack::Attack(GameObject* target) {
  if (countTime < -1 || cTOneAttack < -1) return;
  // Each shot adds one frame step. At 0.02 per frame and timeDelay 0.05, two shots give 0.04 and a
  // third gives 0.06, so the rest starts before a fourth and lasts 1.5 seconds.
  if (cTOneAttack > timeDelay) {
    cTOneAttack = -2;
    // The rest is started from the scaler's callback, so its time counts from when the beam has
    // narrowed to zero.
    if (auto* scale = scaleBullet.Get())
      scale->ScaleToZero([this] { StartCoroutine(RestAfterSalvo()); });
    else
      StartCoroutine(RestAfterSalvo());
    return;
  }
  if (countTime < timeDelayAttack) {
    countTime += engine::Time::deltaTime;
    return;
  }
  Shot(target);
}

void EnemyCannonAttack::Shot(GameObject* target) {
  if (auto* control = enemyControlScript.Get()) control->SetAnimation(true);
  objTarget = target;
  // The laser is already on while the beam widens; with this flag down its hits do nothing until
  // atFull.
  isMinusHeart = false;
  if (auto* laze = attackScript.Get()) laze->Attack(target);
  countTime = -2;
  cTOneAttack += engine::Time::deltaTime;
  auto atFull = [this] {
    isMinusHeart = true;
    if (!arrClip.empty()) Sub_Sound::PlaySoundSingleStatic(arrClip);
  };
  auto back = [this] {
    isMinusHeart = false;
    countTime = 0;
  };
  if (auto* scale = scaleBullet.Get()) {
    scale->ScaleToTargetAutoReturnDefault(timeDelayWhenBulletMax, atFull, back);
  } else {
    atFull();
    back();
  }
}

engine::Routine EnemyCannonAttack::RestAfterSalvo() {
  co_await engine::WaitForSeconds(30 * timeDelay);
  cTOneAttack = 0;
}

void EnemyCannonAttack::StopAttack() {
  isMinusHeart = false;
  // Only the charge is reset. A cTOneAttack of -2 stays, so losing and regaining a target does not
  // cut the rest short.
  countTime = 0;
  if (!arrClip.empty()) Sub_Sound::StopSoundLoopStatic(arrClip);
  if (auto* control = enemyControlScript.Get()) control->SetAnimation(false);
  objTarget.Reset();
  if (auto* laze = attackScript.Get()) laze->StopAttack();
}

void EnemyCannonAttack::MinusHeartTarget() {
  if (!isMinusHeart || !objTarget || !dataEnemy) return;
  // Damage is per hit, not per second: with GetDamage 4, a shot with 30 frames at full width takes
  // 120.
  if (auto* heart = objTarget->GetComponent<IHeart>()) heart->AddHeart({true, true, true}, -dataEnemy->GetDamage());
}
