/*
 * Here a skill's launch and its effect are split by a flight: AttackSkill sends out projectiles,
 * and a callback run on arrival places the shared blast or the turret. The fireball skill reuses
 * the turret drop's rocket flight and overrides just the arrival, while its Update reads the taps
 * that trigger each drop. The light bolt follows the drag of its button instead: aiming takes the
 * hero out of the fight, and the shot, a cancel or a reset puts him back. Once placed, a turret
 * runs its own loop of search, turn and fire until the battle ends.
 */
#include "heroes/skills/hero_skills_aimed.h"

#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "battle/end/end_game.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"
#include "heroes/hero_buttons.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- Rocket volley ----

void HeroSkillManyRocket::Awake() {
  // Invoke and CancelInvoke find the method by this string, so it has to match the one used in
  // WhenRocketArrive and be registered before the first impact.
  RegisterMethod("OffExplose", [this] {
    if (GameObject* b = objMinusHeartEnmey.Get()) b->SetActive(false);
  });
}

void HeroSkillManyRocket::AttackSkill(const Vector3& pos, TypeSkillHero) {
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!launcher) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  const Vector3 target{pos.x, pos.y, 0};
  launcher->AttackRocket(
      target, numberBullet, [this](Vector3 p) { WhenRocketArrive(p); }, TypePosTarget::randomAroundPT, true);
}

// Runs at each impact of a volley. All impacts share a single blast object, so a later one pulls
// the blast away from the earlier spot.
void HeroSkillManyRocket::WhenRocketArrive(const Vector3& p) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  GameObject* blast = objMinusHeartEnmey.Get();
  if (!blast) return;
  // Detached from its parent, the blast stays at the impact point while the hero walks on.
  blast->transform.SetParent(nullptr);
  blast->transform.SetPosition({p.x, p.y, 0});
  blast->SetActive(true);
  // Restarts the hide timer. With impacts at 0 s and 0.06 s the blast goes off at 0.16 s; without
  // the cancel, the first timer would hide it at 0.10 s, cutting the second impact short.
  CancelInvoke("OffExplose");
  Invoke("OffExplose", 0.1f);
}

// ---- Turret drop ----

RocketMove* HeroSkillDropRobot::rocketMoveScript() {
  // An empty pool has to leave here, since the modulo below would divide by zero.
  if (arrRocketMoveScript.empty()) return nullptr;
  // The index moves before it is read: a pool of three starting at 0 hands out rockets 1, 2, 0, 1.
  // A pool of one gives rocket 0 each time.
  indexRocketScript = (indexRocketScript + 1) % static_cast<int>(arrRocketMoveScript.size());
  return arrRocketMoveScript[static_cast<size_t>(indexRocketScript)].Get();
}

void HeroSkillDropRobot::AttackSkill(const Vector3& pos, TypeSkillHero) { FlyRocket(pos); }

// Shared by the turret and the fireball. MoveToPosFinish is virtual, so the same flight ends in
// whichever effect the subclass defines. An empty pool ends the call after the launch sound.
void HeroSkillDropRobot::FlyRocket(const Vector3& pos) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  RocketMove* rocket = rocketMoveScript();
  if (!rocket) return;
  rocket->transform().SetParent(nullptr);
  rocket->transform().SetPosition(transform().Position());
  rocket->gameObject->SetActive(true);
  const Vector3 target{pos.x, pos.y, 0};
  // The turret or the blast goes where the player aimed (a curved flight may end a little short).
  rocket->MoveToPosTarget1(target, [this, target](Vector3, RocketMove* r) { MoveToPosFinish(target, r); });
}

// A turret that is hidden counts as free. The result is returned without being shown or
// positioned; MoveToPosFinish does that.
GameObject* HeroSkillDropRobot::TakeRobot() {
  // Entries whose object is gone are dropped first, because the loop below calls activeSelf on
  // each one without a null check.
  std::erase_if(lisRobot, [](const engine::Ref<GameObject>& r) { return !r; });
  for (const auto& r : lisRobot)
    if (!r->activeSelf()) return r.Get();
  GameObject* made = engine::Prefabs::Instantiate(objPrefabRobot);
  if (made) lisRobot.emplace_back(made);
  return made;
}

void HeroSkillDropRobot::MoveToPosFinish(const Vector3& p, RocketMove* rocket) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRobotPutFinish);
  if (GameObject* robot = TakeRobot()) {
    robot->transform.SetParent(nullptr);
    robot->transform.SetPosition({p.x, p.y, 0});
    robot->transform.SetRotationZ(0);
    robot->SetActive(false);
    robot->SetActive(true);  // a reused turret appears afresh (full health)
    if (auto* hp = robot->GetComponent<SkillRobotAttacked>()) hp->AddHeart({}, hp->hearDefault);
    // The anchor is made under the hero's ground object, so the turret moves along with that
    // ground. With no hero the parent is null and the turret stays where it was just placed.
    if (auto* turn = robot->GetComponent<BulletHeroRotate>()) {
      Sub_Hero* hero = Hero();
      turn->SetPosThis(hero ? hero->objToSkillSetParentWhenPutLand.Get() : nullptr, p);
    }
  }
  // Hiding the rocket ends its turn; FlyRocket shows it again when the pool comes round to it.
  if (rocket) {
    rocket->SetActiveEfxFlowThis(false);
    rocket->gameObject->SetActive(false);
  }
}

void HeroSkillDropRobot::Update() {
  if (!EndGame::isEndGame) return;
  // The battle is over: every turret leaves the map.
  for (const auto& r : lisRobot)
    if (GameObject* o = r.Get(); o && o->activeSelf()) o->SetActive(false);
}

int HeroSkillDropRobot::CountRobotsStanding() const {
  int n = 0;
  for (const auto& r : lisRobot)
    if (r && r->activeSelf()) ++n;
  return n;
}

// ---- Fireball drop ----

void HeroSkillDropExplose::Awake() {
  RegisterMethod("OffExploseMinusHeartEnemy", [this] {
    if (GameObject* b = objBlast.Get()) b->SetActive(false);
  });
}

// The one place that writes the armed flag, so the on-screen mark cannot drift from it.
void HeroSkillDropExplose::SetAttacking(bool on) {
  isSaveAttacking = on;
  if (EfxObjChoosedSkill1* mark = EfxObjChoosedSkill1::instan.Get()) mark->gameObject->SetActive(on);
}

void HeroSkillDropExplose::ShowHand(bool on) {
  if (GameObject* hand = objFlowHand.Get(); hand && hand->activeSelf() != on) hand->SetActive(on);
}

// The slot is remembered because later taps arrive through Update, which has no slot argument and
// must know whose charges to spend.
void HeroSkillDropExplose::AttackSkill(const Vector3&, TypeSkillHero slot) {
  typeSkillThis = slot;
  // The release that arms the skill drops nothing.
  armedFrame = engine::Time::frameCount;
  CheckIsAttacking();
}

// Called on arming and again after each drop. With two charges, the first drop leaves one and the
// skill stays armed; the second leaves none and it disarms.
void HeroSkillDropExplose::CheckIsAttacking() {
  const int c = BtnHeroControl::GetIndexAttackSkillStatic(typeSkillThis);
  if (c > 0) {
    if (GameObject* hand = objFlowHand.Get()) hand->transform.SetParent(nullptr);
    ShowHand(true);
  }
  SetAttacking(c > 0);
}

// Tests the interface first, through its own camera: any collider found there refuses the touch,
// whatever lies on the map beneath it. Only then is the map tested, and an empty spot or a missing
// main camera allows the drop.
bool HeroSkillDropExplose::IsNotButton(bool) const {
  const Vector2 screen = engine::Input::mousePosition();
  if (engine::Camera* ui = CameraUI::CamUI()) {
    const engine::Ray ray = ui->ScreenPointToRay(screen);
    if (engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction))) return false;
  }
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return true;
  // The placing ground is placement data, not something the finger is on.
  const int mask = engine::Physics2D::DefaultRaycastLayers & ~engine::LayerMask::GetMask("PutCannon");
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  auto hit = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::Infinity, mask);
  if (!hit) return true;
  const std::string layer = engine::LayerMask::LayerToName(hit.collider->gameObject->layer);
  // A list of what may be dropped on; a hit on any other layer refuses, so a new layer that should
  // accept fireballs has to be added here.
  return layer == "Enemy" || layer == "BulletCannon" || layer == "Cannon";
}

// One pass handles press, hold and release in that order, so a press and release falling in the
// same frame still work. The base call comes first so that turret cleanup at the battle's end does
// not depend on the skill being armed.
void HeroSkillDropExplose::Update() {
  HeroSkillDropRobot::Update();
  Sub_Hero* hero = Hero();
  if (!isAttacking()) {
    // Code that disarms through SetAttacking alone, such as a release on a blocked spot, relies on
    // this line to clear the hero's flag on the next frame.
    if (hero) hero->isActionSkillHero = false;
    return;
  }
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    // A press on a button or a blocked spot disarms the skill and costs no charge.
    if (!IsNotButton()) {
      ShowHand(false);
      SetAttacking(false);
      if (hero) hero->isActionSkillHero = false;
      return;
    }
    ShowHand(true);
    SetAttacking(true);
  }
  if (hero) hero->isActionSkillHero = true;
  engine::Camera* cam = engine::Camera::main();
  Vector3 finger = cam ? cam->ScreenToWorldPoint(Input::mousePosition()) : Input::mousePosition();
  finger.z = 0;
  posHand = finger;
  if (GameObject* hand = objFlowHand.Get()) hand->transform.SetPosition(posHand);
  // While the finger is held, the hand vanishes over a blocked spot and comes back once the finger
  // leaves it.
  if (Input::GetMouseButton(0)) ShowHand(IsNotButton());
  // The mouse release that armed the skill can still read as a release in this same frame.
  // Comparing frame numbers keeps it from spending a charge at once.
  if (!Input::GetMouseButtonUp(0) || engine::Time::frameCount == armedFrame) return;
  if (IsNotButton()) {
    // The charge is taken before the button is reloaded and before CheckIsAttacking counts what is
    // left; in another order both would work from the old number.
    BtnHeroControl::AddIndexAttackSkillStatic(typeSkillThis, -1);
    if (typeSkillThis == TypeSkillHero::skill1)
      BtnHeroControl::LoadSkill1Static();
    else
      BtnHeroControl::LoadSkill2Static();
    if (GameObject* ani = objAniSkill.Get()) ani->SetActive(true);
    FlyRocket(posHand);
    CheckIsAttacking();
  } else {
    SetAttacking(false);
  }
  // Must follow CheckIsAttacking, which shows the hand again while charges remain. The hand thus
  // stays hidden between taps even though the skill is still armed.
  ShowHand(false);
}

// Replaces the base arrival entirely, so no turret is taken or placed. As with the rocket volley,
// one blast serves every impact and its hide timer restarts each time.
void HeroSkillDropExplose::MoveToPosFinish(const Vector3& p, RocketMove* rocket) {
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  if (GameObject* blast = objBlast.Get()) {
    blast->transform.SetParent(nullptr);
    blast->transform.SetPosition({p.x, p.y, 0});
    blast->SetActive(true);
  }
  Sub_Efx::CallEfx(typeEfx, Vector3{p.x, p.y, 0}, 1);
  if (rocket) {
    rocket->SetActiveEfxFlowThis(false);
    rocket->gameObject->SetActive(false);
  }
  CancelInvoke("OffExploseMinusHeartEnemy");
  Invoke("OffExploseMinusHeartEnemy", timeOffEfx);
}

void HeroSkillDropExplose::ResetSkill() {
  // When the skill is not armed the hero's action flag is left alone. Fireballs already in the air
  // fly on, and spent charges are not returned.
  if (!isAttacking()) return;
  SetAttacking(false);
  ShowHand(false);
  if (Sub_Hero* hero = Hero()) hero->isActionSkillHero = false;
}

// ---- Blades ----

void HeroSkillThreeAutoRobo::AttackSkill(const Vector3& q, TypeSkillHero) {
  Sub_Sound::PlaySoundSingleStatic(clipAttackSkill, true);
  // The search is made once, around the released point and not the hero, and all blades share its
  // result. Each blade then draws on its own, so several may pick the same enemy.
  const auto found = engine::Physics2D::OverlapCircleAll(Vector2(q), 2, Static_Function::GetMask(TypeLayer::Enemy));
  for (const auto& ref : lisRoboMoveScript) {
    GuillotineMove* blade = ref.Get();
    if (!blade) continue;
    blade->transform().SetRotationZ(engine::Random::Range(0.f, 360.f));
    blade->transform().SetPosition(transform().Position());
    blade->transform().SetParent(nullptr);
    blade->gameObject->SetActive(true);
    Vector3 land;
    if (!found.empty()) {
      const int i = engine::Random::Range(0, static_cast<int>(found.size()));
      // The enemy's position is copied at launch, so the blade heads for that point even if the
      // enemy walks away.
      land = found[static_cast<size_t>(i)]->gameObject->transform.Position();
    } else {
      // With the default 0.5, a release at (3, 1) lands between 2.5 and 3.5 in x and between 0.5
      // and 1.5 in y.
      land = {q.x + engine::Random::Range(-rangerRandom, rangerRandom),
              q.y + engine::Random::Range(-rangerRandom, rangerRandom), q.z};
    }
    land.z = 0;
    // Skill 1's damage, whatever slot fired the blades.
    blade->MoveToPosTarget1(land, [](GameObject* enemy) {
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->MinusHeartTarget(TypeSkillHero::skill1, enemy);
    });
  }
}

// ---- Light bolt ----

void HeroSkillLight::Awake() {
  RegisterMethod("WhenAttack", [this] { WhenAttack(); });
}

void HeroSkillLight::Start() {
  HeroSkillParent::Start();
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Add(
      this, [this](TypeObjMoving type, Vector3 finger) { WhenUseSkill(type, finger); });
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(this, [this] { WhenCancel(); });
  if (GameObject* c = objCharge.Get()) c->SetActive(false);
}

// Runs on each frame of the drag, so everything it sets must bear repeating. A hidden or dead hero
// is skipped, which keeps a drag still going on at his death from changing his flags again.
void HeroSkillLight::WhenUseSkill(TypeObjMoving type, const Vector3& finger) {
  if (type != TypeObjMoving::skill2) return;
  Sub_Hero* hero = Hero();
  if (!hero || !hero->gameObject->ActiveInHierarchy()) return;
  BtnHeroControl* group = BtnHeroControl::instan.Get();
  if (group && group->isHeroDie) return;
  isAiming = true;
  // This and the action state switched off below are what GiveHeroBack restores; anything more
  // taken from the hero here needs its return there.
  hero->isCanAttacked = false;
  if (GameObject* c = objCharge.Get(); c && !c->activeSelf()) c->SetActive(true);
  hero->SetIsActionHero(false);
  hero->SetTargetAttackNull();
  if (GameObject* body = traHero.Get()) body->transform.SetRotationZ(GetAnglePlugin::AngleFromObjToPos(body, finger));
}

void HeroSkillLight::AttackSkill(const Vector3&, TypeSkillHero) {
  Sub_Sound::PlaySoundSingleStatic(clipSkill, true);
  // Cleared at the release, or Update would see the drag ended while still aiming and cancel the
  // shot.
  isAiming = false;
  isShotPending = true;
  engine::Animation* ani = aniAtackSkill.Get();
  // If the animation is missing or will not play, nothing would call WhenAttack and the hero would
  // stay out of the fight, so the shot is fired directly.
  if (!ani || !ani->Play("LightAttack")) WhenAttack();
}

void HeroSkillLight::WhenAttack() {
  // One release gives one shot: a repeated animation event, or one arriving after a reset, ends
  // here.
  if (!isShotPending) return;
  isShotPending = false;
  GameObject* bolt = objBullet.Get();
  GameObject* body = traHero.Get();
  if (bolt && body) {
    bolt->transform.SetParent(nullptr);
    bolt->transform.SetPosition(body->transform.Position());
    bolt->transform.SetRotationZ(body->transform.RotationZ());
    // Switching off and on makes OnEnable run even if the bolt is still flying, which sets its
    // travelled distance back to 0.
    bolt->SetActive(false);
    bolt->SetActive(true);
  }
  GiveHeroBack();
}

void HeroSkillLight::GiveHeroBack() {
  if (GameObject* c = objCharge.Get()) c->SetActive(false);
  if (Sub_Hero* hero = Hero()) {
    hero->SetIsActionHero(true);
    hero->isCanAttacked = true;
  }
}

// A shot already released is not affected, because AttackSkill has cleared isAiming by then.
void HeroSkillLight::WhenCancel() {
  // Raised every frame while a popup stops a drag: only the first one has anything to undo.
  if (!isAiming) return;
  isAiming = false;
  if (engine::Animation* ani = aniAtackSkill.Get()) ani->Stop();
  GiveHeroBack();
}

void HeroSkillLight::Update() {
  // A drag that ended without a release or a cancel (its selection was simply reset) gives the
  // hero back too.
  if (isAiming && !ChooseObjOnToPlayPutMap::isPuttingObj) WhenCancel();
}

void HeroSkillLight::ResetSkill() {
  // Read before the flags are cleared, as IsAiming is computed from them. When idle, the hero's
  // flags are not touched.
  const bool busy = IsAiming();
  isAiming = isShotPending = false;
  if (engine::Animation* ani = aniAtackSkill.Get()) ani->Stop();
  if (busy) GiveHeroBack();
}

// At 14 units a second, 9 units take about 0.64 s. The check follows the move, so the bolt can
// pass the limit by up to one frame's step.
void LightBoltMove::Update() {
  const float step = speed * engine::Time::deltaTime;
  const Vector2 up = transform().Up();
  const Vector3 p = transform().Position();
  transform().SetPosition({p.x + up.x * step, p.y + up.y * step, p.z});
  travelled += step;
  if (travelled >= distance) gameObject->SetActive(false);
}

// ---- Turret ----

void BulletHeroRotate::SetPosThis(GameObject* parent, const Vector3& pos) {
  // Once detached, the shadow no longer follows the turret by itself; Update copies the position
  // over each frame.
  if (GameObject* s = traShadow.Get()) s->transform.SetParent(nullptr);
  if (!parent) {
    objToSetPos.Reset();
    return;
  }
  GameObject* anchor = engine::World::Get().CreateObject("ObjToSetPos", parent);
  anchor->transform.SetPosition(pos);
  objToSetPos = anchor;
}

void BulletHeroRotate::StopAttack() {
  if (HeroAttackParent* a = attackSript.Get()) a->StopAttack();
}

// A target is kept until it dies or is found out of range, and the search runs only when there is
// none. The shadow is moved before the end-of-battle check, so it keeps up even then.
void BulletHeroRotate::Update() {
  if (GameObject* s = traShadow.Get()) s->transform.SetPosition(transform().Position());
  if (EndGame::isEndGame) return;
  if (GameObject* anchor = objToSetPos.Get()) transform().SetPosition(anchor->transform.Position());
  HeroFindTarget* find = findTargetToGunScript.Get();
  if (!find) return;
  if (!objToAttack) {
    GameObject* found = find->FindTarget();
    objToAttack = objToRotate = found;
    return;
  }
  // The first child turns while the root keeps its rotation; a turret without children turns as a
  // whole.
  GameObject* body = transform().ChildCount() > 0 ? transform().GetChild(0) : gameObject;
  if (!SmootRotation(body, objToRotate, speedRotate, false)) {
    StopAttack();
    // While still turning, only death drops the target. Range is tested once the turret faces it.
    if (!Static_Function::IsObjLife(objToRotate)) objToAttack.Reset();
    return;
  }
  if (Static_Function::IsObjInRanger(objToRotate, *gameObject, find->rangerToFindTarget)) {
    if (HeroAttackParent* a = attackSript.Get()) {
      a->objTarget = objToAttack;
      a->Attack();
    }
    return;
  }
  // Out of range: both references are cleared, so the next frame starts a new search.
  StopAttack();
  objToAttack.Reset();
  objToRotate.Reset();
}

// ---- Turret range circle ----

void RobotCheckChoosed::Awake() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
  if (GameObject* ring = traRanger.Get()) ring->SetActive(false);
}

void RobotCheckChoosed::ChooseThis() {
  GameObject* ring = traRanger.Get();
  HeroFindTarget* find = heroFindTarget.Get();
  if (!ring || !find) return;
  const Vector3 own = transform().localScale;
  // Twice the range across, against the turret's own scale.
  const float d = 2 * find->rangerToFindTarget;
  // The ring is scaled by its parent too, so the turret's scale is divided out. A range of 3 on a
  // turret scaled 0.5 gives 6 / 0.5 = 12 locally, which shows as 6 across. A zero scale skips the
  // division.
  ring->transform.localScale = {own.x != 0 ? d / own.x : d, own.y != 0 ? d / own.y : d, 1};
  ring->SetActive(true);
}

void RobotCheckChoosed::Update() {
  GameObject* ring = traRanger.Get();
  if (!ring || !ring->activeSelf() || !engine::Input::GetMouseButtonDown(0)) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
  auto hit = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction));
  // A press on the turret itself keeps the ring; one on empty ground or another collider hides it.
  if (!hit || hit.collider->gameObject != gameObject) ring->SetActive(false);
}
