/*
 * Turns a cannon's current target into beams, damage and looped sound. WhenCannonRotateFixTarget
 * does the work while there is a target, and WhenCannonNormal hides the beams and stops the loop.
 * The slow and burn cannons share HoldDelayedBeam; the laser launches separate sweep objects that
 * move in their own Update and switch themselves off; the machine-gun beam runs as a coroutine
 * until StopAttack. Where a wall test applies it comes before the damage, and a held beam that
 * meets a wall is drawn only as far as the wall.
 */
#include "cannons/attack/beam_kinds.h"

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

// ---- Held beams with a delayed direct hit ----

bool Cannon_AttackLaze_Parent::HoldDelayedBeam(GameObject* target, double& timeDelayMinusHeart, float delaySeconds) {
  // isPlaySoundAttack doubles as the mark of a beam already held, so the deadline is set when a
  // hold begins and not pushed back by later calls. A hold begun at 10.0 with a delay of 0.1 does
  // its first damage once the time is past 10.1. The result is true when a wall stopped the beam.
  if (!isPlaySoundAttack) {
    timeDelayMinusHeart = Time::time + delaySeconds;
    StartLoop();
  }
  OnOffBullet(true);
  Vector3 hit;
  if (AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit)) {
    AttackHelp::Stretch(bullet, hit);
    return true;
  }
  // A wall returns before this line while the deadline keeps running, so a target that steps clear
  // after the delay is hit at once.
  if (Time::time > timeDelayMinusHeart) MinusHeartTargetTypeLaze(target, 1);
  AttackHelp::Stretch(bullet, *target);
  return false;
}

// ---- Slow beam ----

void Cannon_Slow_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  // Direct hits wait as long as the beam's collider does, so the first frames only slow.
  hitWall = HoldDelayedBeam(target, timeDelayMinusHeart, delayOnBoxScript ? delayOnBoxScript->timeDelay : 0.1f);
}

void Cannon_Slow_Attack::WhenCannonNormal() {
  OnOffBullet(false);
  StopLoop();
}

// ---- Laser sweep ----

void Bullet_Laze_MoveAttack::Awake() {
  // ScaleMoveBullet calls this too, so it may come twice. A second pass after EndSweep has
  // detached the first mark would record the wrong parent and pose.
  if (isAwake) return;
  isAwake = true;
  if (!arrFadingScript.empty() && arrFadingScript[0]) {
    engine::Transform& mark = arrFadingScript[0]->transform();
    objParentEfx = mark.Parent();
    posEfxDefault = mark.localPosition;
    localScaleEfxDefault = mark.localScale;
  }
}

void Bullet_Laze_MoveAttack::ScaleMoveBullet(const Vector3& posEnemy, const Sub_Sound::Clips& clips) {
  Awake();
  arrClipGun = clips;
  // A sweep under way keeps its path; a new target is taken only after EndSweep clears isScale.
  if (isScale) return;
  transform().localScale.y = 0;
  AttackHelp::TurnToward(*gameObject, posEnemy);
  const Vector3 from = transform().Position();
  const engine::Vector2 end = GetPosPlugin::GetPosOutAB(from, posEnemy, disWithEnemy);
  posTT = {end.x, end.y, from.z};
  // The tip starts a third of the way to the enemy: with the enemy 9 units off, the sweep begins
  // at 3.
  const engine::Vector2 tip = engine::Vector2::Lerp(from, posEnemy, 1.f / 3.f);
  posStep = {tip.x, tip.y, from.z};
  isScale = true;
}

void Bullet_Laze_MoveAttack::Update() {
  if (!isScale) return;
  if (!isPlaySound) {
    isPlaySound = true;
    Sub_Sound::PlaySoundLoopStatic(arrClipGun);
  }
  // The step is in units per update scaled by timeScale, not by deltaTime, so a time scale of 0
  // holds the tip still. Capping it at the distance left prevents overshooting: with a step of 0.5
  // and 0.3 to go it moves 0.3 and the sweep ends in this same update.
  const engine::Vector2 tip =
      engine::Vector2(posStep) +
      (engine::Vector2(posTT) - engine::Vector2(posStep)).Normalized() *
          std::min(speedMoveBullet * Time::timeScale, AttackHelp::PlaneDistance(posStep, posTT));
  posStep = {tip.x, tip.y, posStep.z};
  if (AttackHelp::PlaneDistance(posStep, posTT) > 0.01f) {
    Static_Function::ScaleObjFlowTarget(transform(), highBullet, posStep);
    return;
  }
  EndSweep();
}

void Bullet_Laze_MoveAttack::EndSweep() {
  if (!arrFadingScript.empty()) {
    // The marks are used in turn, so an earlier one can go on fading while the next is placed;
    // with three, index 2 wraps to 0.
    indexObjEfx = (indexObjEfx + 1) % static_cast<int>(arrFadingScript.size());
    if (FadingSpr* mark = arrFadingScript[static_cast<size_t>(indexObjEfx)].Get()) {
      GameObject* m = mark->gameObject;
      m->SetActive(false);
      // The mark is put back under its recorded parent to pick up the beam's present pose, then
      // detached below so that it stays there when the beam is hidden. If the parent is gone it
      // fades where it last was.
      if (GameObject* parent = objParentEfx.Get()) {
        m->transform.SetParent(parent, false);
        m->transform.localPosition = posEfxDefault;
        m->transform.localScale = localScaleEfxDefault;
        m->transform.localRotationZ = 90;
      }
      m->transform.SetParent(nullptr, true);
      m->SetActive(true);
      mark->StartFading();
    }
  }
  isScale = false;
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClipGun);
  isPlaySound = false;
  gameObject->SetActive(false);
}

// For a cannon removed in mid-sweep, when EndSweep may not get to run. The flag keeps a loop that
// was already stopped from being stopped again.
void Bullet_Laze_MoveAttack::StopSoundLoopWhenCannonDie() {
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClipGun);
  isPlaySound = false;
}

// ---- Laser ----

void Cannon_Laze_Attack::Appear() {
  if (auto* d = dataCannon.Get()) d->SetSpeedGunStart();
  OnOffBullet(false);
  Cannon_AttackLaze_Parent::Appear();
}

void Cannon_Laze_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  // Flyers get a held beam that hits on every call with no wall test; other targets get timed
  // sweeps.
  if (AttackHelp::IsAir(target)) {
    StartLoop();
    OnOffBullet(true);
    MinusHeartTargetTypeLaze(target, xDamageFly);
    AttackHelp::Stretch(bullet, *target);
    return;
  }
  timeLoadAttack += Time::deltaTime;
  if (!(timeLoadAttack > dataCannon->GetSpeedGun(-1))) return;
  Vector3 hit;
  hitWall = AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit);
  // Cleared before the wall result is looked at, so a blocked shot also costs a full reload wait.
  timeLoadAttack = 0;
  if (hitWall) return;
  if (Bullet_Laze_MoveAttack* b = bullet1.Get()) {
    b->gameObject->SetActive(true);
    b->ScaleMoveBullet(target->transform.Position(), arr_AudioClipGunNormal);
  }
  if (Level() < 3) return;
  if (GameObject* other = SecondTarget(target))
    if (Bullet_Laze_MoveAttack* b = bullet2.Get()) {
      b->gameObject->SetActive(true);
      b->ScaleMoveBullet(other->transform.Position(), arr_AudioClipGunNormal);
    }
}

// Picks at random among the enemies in range, leaving out the first target, flyers and those
// behind a wall. Returns null when nobody is left, and the second sweep is then not fired. Each
// wall found in the way flashes, because WallHit does that itself.
GameObject* Cannon_Laze_Attack::SecondTarget(GameObject* target) const {
  static const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  const Vector3 from = transform().Position();
  std::vector<GameObject*> keep;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(from, dataCannon->GetRangerShort(-1), mask)) {
    GameObject* o = c->gameObject;
    if (o == target || AttackHelp::IsAir(o)) continue;
    Vector3 hit;
    if (AttackHelp::WallHit(from, o->transform.Position(), hit)) continue;
    keep.push_back(o);
  }
  if (keep.empty()) return nullptr;
  return keep[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keep.size())))];
}

void Cannon_Laze_Attack::WhenCannonNormal() {
  OnOffBullet(false);
  StopLoop();
}

void Cannon_Laze_Attack::StopSoundLoopWhenDie() {
  // The sweeps start their own sound loops, so each has to be told to stop its own.
  if (auto* b = bullet1.Get()) b->StopSoundLoopWhenCannonDie();
  if (auto* b = bullet2.Get()) b->StopSoundLoopWhenCannonDie();
}

// ---- Burn beam ----

void Cannon_BurnFire_Attack::Awake() {
  Cannon_AttackLaze_Parent::Awake();
  // The field stays where it was put while the cannon turns.
  if (GameObject* field = objBulletBurnSkill.Get()) field->transform.SetParent(nullptr, true);
  // The name must match the one given to Invoke below, which hides the field again.
  RegisterMethod("OffBulletBurn", [this] { AttackHelp::SetActive(objBulletBurnSkill, false); });
}

void Cannon_BurnFire_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  hitWall = HoldDelayedBeam(target, timeDelayMinusHeart, delayOnBoxScript ? delayOnBoxScript->timeDelay : 0.1f);
  if (hitWall) return;
  GameObject* field = objBulletBurnSkill.Get();
  if (Level() < 3 || !field || field->activeSelf()) return;
  // Time counts only while the field is hidden and the beam reaches its target, so with
  // timeOffBulletBurn at 2 two fields start more than 3 seconds apart. timeCreat is not cleared
  // when the target is lost, so a part-filled wait carries over to the next one.
  timeCreat += Time::deltaTime;
  if (!(timeCreat > 1)) return;
  field->transform.SetPosition(target->transform.Position() + Vector3{0, 0, 3});
  if (GameObject* turret = dataCannon->GetObjRotate()) field->transform.SetRotationZ(turret->transform.RotationZ());
  field->SetActive(true);
  Invoke("OffBulletBurn", timeOffBulletBurn);
  timeCreat = 0;
}

void Cannon_BurnFire_Attack::WhenCannonNormal() {
  OnOffBullet(false);
  StopLoop();
}

// ---- Multi-beam ----

void Cannon_MultipleLaze_Attack::Awake() {
  Cannon_AttackLaze_Parent::Awake();
  cannonControlScript = GetComponent<Cannon_Control_Base>();
  AttackHelp::CheckLevels(lislisBullet.size(), 5, gameObject->name + ": lislisBullet");
}

void Cannon_MultipleLaze_Attack::HideAll() {
  OnOffBullet(false);
  // Goes through every level's beams, not just the current one's, so none stays lit from a level
  // held before.
  for (const LisBullet& level : lislisBullet)
    for (const Bullet& b : level.lisBullet) AttackHelp::SetActive(b.objBullet, false);
}

void Cannon_MultipleLaze_Attack::Appear() {
  isPlaySoundAttack = false;
  HideAll();
  if (auto* d = dataCannon.Get()) d->SetSpeedGunStart();
  Cannon_AttackLaze_Parent::Appear();
  if (auto* c = cannonControlScript.Get()) c->SetNotRotateTarget();
}

void Cannon_MultipleLaze_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  StartLoop();
  OnOffBullet(true);
  if (GameObject* beam = bullet.objBullet.Get()) AttackHelp::TurnToward(*beam, target->transform.Position());
  Vector3 hit;
  // The terrain check comes first, so a flyer skips the wall test and no wall flashes for it.
  if (!AttackHelp::IsAir(target) && AttackHelp::WallHit(transform().Position(), target->transform.Position(), hit)) {
    AttackHelp::Stretch(bullet, hit);
  } else {
    MinusHeartTargetTypeLaze(target, xDamageFly);
    AttackHelp::Stretch(bullet, *target);
  }
  SecondaryBeams(target);
}

void Cannon_MultipleLaze_Attack::SecondaryBeams(GameObject* target) {
  static const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  const Vector3 from = transform().Position();
  const float range = dataCannon->GetRangerShort(-1);
  arrTarget = engine::Physics2D::OverlapCircleAll(from, range, mask);
  const auto& beams = AttackHelp::AtLevel(lislisBullet, Level(), "lislisBullet").lisBullet;
  // Enemy i is paired with beam i, so the shorter list sets the limit. With 4 enemies and 3 beams
  // the fourth enemy gets none, and if the main target is among the first three its beam stays
  // dark, leaving at most two lit.
  const size_t n = std::min(arrTarget.size(), beams.size());
  const bool air = AttackHelp::IsAir(target);
  for (size_t i = 0; i < n; ++i) {
    const Bullet& b = beams[i];
    AttackHelp::SetActive(b.objBullet, false);
    GameObject* o = arrTarget[i]->gameObject;
    if (o == target || !Static_Function::IsObjInRanger(o, *gameObject, range)) continue;
    GameObject* beam = b.objBullet.Get();
    if (!beam) continue;
    AttackHelp::TurnToward(*beam, o->transform.Position());
    beam->SetActive(true);
    Vector3 hit;
    if (!air && AttackHelp::WallHit(from, o->transform.Position(), hit)) {
      AttackHelp::Stretch(b, hit);
      continue;
    }
    AttackHelp::Stretch(b, *o);
    MinusHeartTargetTypeLaze(o, 0.4f);
  }
}

void Cannon_MultipleLaze_Attack::WhenCannonNormal() {
  OnOffBullet(false);
  for (const Bullet& b : AttackHelp::AtLevel(lislisBullet, Level(), "lislisBullet").lisBullet)
    AttackHelp::SetActive(b.objBullet, false);
  StopLoop();
}

// ---- Machine-gun beam ----

void Cannon_MachineGun_AttackTypeLaze::AttackTypeLaze(GameObject* target, float xDamage) {
  OnOffBullet(true);
  // While a routine is recorded, further calls only keep the beam shown: the target and factor of
  // the first call stay in force. The flag also remains set when Hold ends by itself, so
  // StopAttack must come before a new target can be taken.
  if (isRoutineRecorded) return;
  isRoutineRecorded = true;
  StartLoop();
  corAttack = StartCoroutine(Hold(target, xDamage));
}

engine::Routine Cannon_MachineGun_AttackTypeLaze::Hold(engine::Ref<GameObject> target, float xDamage) {
  while (true) {
    // The handle is looked up again after every wait, because the target may be gone by the next
    // frame; a raw pointer kept across the wait could dangle.
    GameObject* t = target.Get();
    if (!t || !t->ActiveInHierarchy()) co_return;
    Vector3 hit;
    hitWall = !AttackHelp::IsAir(t) && AttackHelp::WallHit(transform().Position(), t->transform.Position(), hit);
    if (hitWall) {
      AttackHelp::Stretch(bullet, hit);
    } else {
      MinusHeartTargetTypeLaze(t, xDamage);
      AttackHelp::Stretch(bullet, *t);
    }
    co_await engine::NextFrame();
  }
}

void Cannon_MachineGun_AttackTypeLaze::StopAttack() {
  OnOffBullet(false);
  // corAttack is stopped only if a routine was recorded, so calling this with no attack running
  // does no harm.
  if (isRoutineRecorded) corAttack.Stop();
  isRoutineRecorded = false;
  StopLoop();
}
