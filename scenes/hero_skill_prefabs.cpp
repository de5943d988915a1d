// The heroes' two skills on each hero template (pairing: 1 rocket volley + armour, 2 turret drop
// + channel, 3 fireball drop + channel, 4 laser volley + ring, 5 blades + light bolt, 6 laser volley
// + healing ring), the turret template the turret drop copies, and the skills' objects on the map.
// The bar's hero group and the in-battle hero board are in hero_bar_prefabs.cpp.
#include <string>

#include "app/services/effect_pool.h"
#include "app/ui/event_button.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_move.h"
#include "heroes/skills/hero_skills_aimed.h"
#include "heroes/skills/hero_skills_instant.h"
#include "scenes/common_objects.h"
#include "scenes/hero_builders.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// The hero's body picture has order 12 in its template, so with those 20 added it ends at 32 and
// its gun flash at 33; 34 is the first order above both.
constexpr int kSkillOrder = 34;  // over the hero (which adds 20 to its own pictures)
// DropRobot hands this key to the skill and RegisterHeroSkillPrefabs files the builder under it,
// so both must go on using the same constant.
const char* const kTurretPrefab = "Hero/TurretSkill";

engine::SpriteRenderer* Pic(GameObject* o, const std::string& sprite, engine::Vector2 size, int order = kSkillOrder) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return sr;
}

// The position is local to the parent, so a child made on the body turns with the body, while one
// made on the root does not.
GameObject* Make(const std::string& name, GameObject* parent, Vector3 at, bool active) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  o->transform.localPosition = at;
  return o;
}

// A contact area on "BulletCannon" carrying one of the hero's damages.
void Hurts(GameObject* o, TypeGetDamage kind, float radius) {
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* c = o->AddComponent<engine::CircleCollider2D>();
  // The callers pass half the picture's width, so the area that hurts matches what is seen: the
  // 0.9 wide rocket blast gets 0.45, the 1.4 wide fire blast 0.7. The circle is left enabled and
  // works as soon as its object is active; a caller that wants it off must switch it off itself.
  c->radius = radius;
  c->isTrigger = true;
  o->AddComponent<Sub_HeroAttack>()->typeGetDamage = kind;
}

// The rocket has no parent, so the hero's own moves and turns do not drag it along in flight. It
// starts inactive and waits in its skill's pool; the trail is active itself but stays unseen until
// the root is switched on.
RocketMove* SkillRocket(const std::string& name, const std::string& sprite, engine::Vector2 size) {
  GameObject* root = World::Get().CreateObject(name, nullptr, false);
  Pic(root, sprite, size);
  GameObject* trail = Make("Trail", root, {-0.2f, 0, 0}, true);
  Pic(trail, "Hero/RocketTrail", {0.3f, 0.1f}, kSkillOrder - 1);
  auto* rocket = root->AddComponent<RocketMove>();
  rocket->objEfx = trail;
  rocket->speedMove = 160;
  rocket->typeMoveRocket = TypeMoveRocket::speedUp;
  return rocket;
}

// ---- Skill 1 kinds ----

HeroSkillParent* ManyRocket(int hero, GameObject* root) {
  auto* skill = root->AddComponent<HeroSkillManyRocket>();
  GameObject* holder = Make("SkillRockets", root, {}, true);
  auto* launcher = holder->AddComponent<AttackTypeRocketHero>();
  // The pool size equals numberBullet below, one rocket for each shot of the volley. Change the
  // two together.
  for (int i = 0; i < 12; ++i)
    launcher->arrRockMoveScript.emplace_back(
        SkillRocket("RocketSkill" + std::to_string(hero) + "_" + std::to_string(i), "Hero/Rocket", {0.3f, 0.12f}));
  skill->attackRocketScript = launcher;
  skill->numberBullet = 12;
  // The whole volley has one blast object, not one for each rocket. Its circle is already on, so
  // activating the object is enough to make it hurt.
  GameObject* blast = World::Get().CreateObject("BlastSkill" + std::to_string(hero), nullptr, false);
  Pic(blast, "Hero/Blast", {0.9f, 0.9f});
  Hurts(blast, TypeGetDamage::damageSkill1, 0.45f);
  skill->objMinusHeartEnmey = blast;
  skill->arrClipGun = NamedClips("SkillRocket");
  skill->arrClipRocketExplose = NamedClips("ExplosionSmall");
  return skill;
}

// Serves heroes 2 and 3: HeroSkillDropExplose is passed here as a HeroSkillDropRobot, so both
// skills fill the same rocket list and shot sounds. The hero number in the object names keeps the
// two pools apart.
void RocketPool(HeroSkillDropRobot& skill, int hero, const std::string& sprite, engine::Vector2 size) {
  for (int i = 0; i < 3; ++i)
    skill.arrRocketMoveScript.emplace_back(
        SkillRocket("RocketDrop" + std::to_string(hero) + "_" + std::to_string(i), sprite, size));
  skill.arrClipGun = NamedClips("SkillRocket");
}

HeroSkillParent* DropRobot(int hero, GameObject* root) {
  auto* skill = root->AddComponent<HeroSkillDropRobot>();
  RocketPool(*skill, hero, "Hero/Rocket", {0.3f, 0.12f});
  // Only the template's name is stored, so the turret must be registered before the skill asks for
  // a copy; RegisterHeroPrefabs does that together with the heroes.
  skill->objPrefabRobot = kTurretPrefab;
  skill->arrClipRobotPutFinish = NamedClips("SkillRobotDrop");
  return skill;
}

HeroSkillParent* DropExplose(int hero, GameObject* root) {
  auto* skill = root->AddComponent<HeroSkillDropExplose>();
  RocketPool(*skill, hero, "Hero/Fireball", {0.35f, 0.2f});
  GameObject* blast = World::Get().CreateObject("FireBlast" + std::to_string(hero), nullptr, false);
  Pic(blast, "Hero/FireBlast", {1.4f, 1.4f});
  Hurts(blast, TypeGetDamage::damageSkill1, 0.7f);
  skill->objBlast = blast;
  skill->timeOffEfx = 0.15f;
  GameObject* hand = World::Get().CreateObject("HandFireball", nullptr, false);
  // Order 38, above the skill pictures, so the hand is not covered by the blast or the rockets.
  Pic(hand, "Hero/Hand", {0.6f, 0.6f}, kSkillOrder + 4);
  skill->objFlowHand = hand;
  skill->arrClip = NamedClips("SkillFireball");
  return skill;
}

HeroSkillParent* LazeGun(int hero, GameObject* root, GameObject* body) {
  auto* skill = root->AddComponent<HeroSkilllLazeGun>();
  skill->rangerPos = 0.35f;
  skill->timeDelayOne = 0.3f;
  // The muzzle point hangs on the body and follows its turning; the wait sign below hangs on the
  // root and does not.
  skill->traPosAppearBullet = Make("PosSkillLaze", body, {0.4f, 0, 0}, true);
  GameObject* wait = Make("SkillWait", root, {0, 0, -0.02f}, false);
  Pic(wait, "Hero/SkillWait", {0.6f, 0.6f});
  skill->objEfxWait = wait;
  for (int i = 0; i < 4; ++i) {
    GameObject* bolt =
        World::Get().CreateObject("BoltSkill" + std::to_string(hero) + "_" + std::to_string(i), nullptr, false);
    // The picture is one unit long and centred at 0.5, so it covers x from 0 to 1. Scaling it from
    // the bolt's root keeps the muzzle end in place: at scale 3 it covers 0 to 3.
    Pic(Make("Line", bolt, {0.5f, 0, 0}, true), "Hero/SkillLaze", {1, 0.1f});
    GameObject* head = Make("Head", bolt, {}, true);
    Hurts(head, TypeGetDamage::damageSkill1, 0.15f);
    // Hurts leaves the circle on, so it is switched off here, as on the normal laser bolts. A bolt
    // that is merely shown does not hurt until the head's circle is enabled.
    head->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    bolt->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxHitBullet;
    auto* laze = bolt->AddComponent<BulletLaze>();
    laze->traPosScale = head;
    // Must agree with the Line picture, which also runs along +x from the root.
    laze->direcMove = {1, 0, 0};
    laze->speedMove = 0.3f;
    laze->speedScale = 0.3f;
    laze->disLaze = 1.2f;
    laze->high = 1;
    skill->arrBulletLaze.emplace_back(laze);
  }
  skill->arrClipGun = NamedClips("SkillLaze");
  return skill;
}

HeroSkillParent* ThreeAutoRobo(int hero, GameObject* root) {
  auto* skill = root->AddComponent<HeroSkillThreeAutoRobo>();
  for (int i = 0; i < 3; ++i) {
    GameObject* o =
        World::Get().CreateObject("BladeSkill" + std::to_string(hero) + "_" + std::to_string(i), nullptr, false);
    Pic(o, "Hero/Blade", {0.45f, 0.45f});
    auto* blade = o->AddComponent<GuillotineMove>();
    blade->speedMove = 110;
    // Blades keep their speed, unlike the skill rockets, which are set to speed up.
    blade->typeMoveRocket = TypeMoveRocket::speedNotChange;
    skill->lisRoboMoveScript.emplace_back(blade);
  }
  skill->clipAttackSkill = engine::AudioClips::Get("SkillBlade");
  return skill;
}

// ---- Skill 2 kinds ----

HeroSkillParent* Hidden(GameObject* root, GameObject* body) {
  auto* skill = root->AddComponent<HeroSkillHidden>();
  // The body must already have its picture at this point; BuildHero attaches it before it calls
  // AddHeroSkills.
  skill->ren = body->GetComponent<engine::SpriteRenderer>();
  skill->anfa = 0.35f;  // still readable on the map while it is armoured
  GameObject* shield = Make("Armour", root, {0, 0, -0.03f}, false);
  Pic(shield, "Hero/SkillArmour", {1.2f, 1.2f});
  skill->efxHidden = shield;
  skill->arrClipGun = NamedClips("SkillArmourOn");
  skill->arrClipWhenDisplayApterGun = NamedClips("SkillArmourOff");
  return skill;
}

// Heroes 2 and 3 share this channel and differ only in the beam picture.
HeroSkillParent* LazeSkill(GameObject* root, GameObject* body, const std::string& beamSprite) {
  auto* skill = root->AddComponent<HeroSkillLaze>();
  GameObject* muzzle = Make("PosSkillBeam", body, {0, 0.3f, 0}, true);
  GameObject* beam = Make("BeamSkill", muzzle, {}, false);
  // Picture and contact box both cover local y from 0 to 1, the picture through its position and
  // the box through its offset. Stretching the beam along y therefore lengthens both from the
  // muzzle: at scale 4 both reach 4. Change one and the other must follow.
  Pic(Make("Pic", beam, {0, 0.5f, 0}, true), beamSprite, {0.3f, 1});
  beam->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* box = beam->AddComponent<engine::BoxCollider2D>();
  box->size = {0.24f, 1};
  box->offset = {0, 0.5f};
  box->isTrigger = true;
  beam->AddComponent<Sub_HeroAttack>()->typeGetDamage = TypeGetDamage::damageSkill2;
  skill->bullet = {beam, 1};
  GameObject* glow = Make("EfxGunSkill", muzzle, {0, 0, -0.01f}, false);
  Pic(glow, "Hero/LightCharge", {0.4f, 0.4f});
  skill->objEfxGunSkill = glow;
  GameObject* aura = Make("AuraSkill", root, {0, 0, 0.02f}, false);
  // Order 20, well under the 34 of the beam and the glow.
  Pic(aura, "Hero/SkillAura", {1.2f, 1.2f}, kSkillOrder - 14);
  skill->objAniAppearWhenAttack = aura;
  skill->arrClip = NamedClips("SkillBeam");
  return skill;
}

HeroSkillParent* Radiate(GameObject* root, bool heal) {
  auto* skill = root->AddComponent<HeroSkillRadiate>();
  skill->scaleMax = 3;
  skill->speedScale = 0.06f;
  // The flag also picks the picture below, but the ring carries its damage circle in both
  // variants, so the healing ring of hero 6 keeps it too.
  skill->isAddHeartForCannon = heal;
  GameObject* ring = Make("RingSkill", root, {0, 0, -0.02f}, false);
  Pic(ring, heal ? "Hero/SkillRingHeal" : "Hero/SkillRing", {1, 1});
  // Radius 0.5 fits the ring picture of width 1, and scaling the ring grows both together: at
  // scaleMax 3 the picture is 3 wide and the circle's radius 1.5.
  Hurts(ring, TypeGetDamage::damageSkill2, 0.5f);
  skill->objScale = ring;
  GameObject* sparks = Make("ParticleSkill", root, {}, false);
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->sprite = "Hero/SkillSpark";
  ps->loop = true;
  ps->duration = 2.2f;
  // With a lifetime of 0.5 about 40 x 0.5 = 20 sparks live at once, and each travels about 1.6 x
  // 0.5 = 0.8 before it ends.
  ps->rateOverTime = 40;
  ps->startLifetime = {0.5f};
  ps->startSpeed = {1.6f};
  ps->startSize = {0.18f};
  ps->shapeRadius = 0.2f;
  ps->sortingOrder = kSkillOrder;
  skill->objParticle = sparks;
  skill->arrClipGun = NamedClips("SkillRing");
  return skill;
}

engine::AnimationClip LightAttackClip() {
  engine::AnimationClip clip;
  clip.name = "LightAttack";
  clip.length = 0.3f;
  const std::vector<engine::Keyframe> keys = {{0, 1}, {0.15f, 1.4f}, {0.3f, 1}};
  // The tracks find their target by name, so they move the child "Charge" that Light creates and
  // not the holder. Renaming that child would leave the clip without its target.
  clip.tracks.emplace_back(engine::AnimatedProperty::ScaleX, keys, "Charge");
  clip.tracks.emplace_back(engine::AnimatedProperty::ScaleY, keys, "Charge");
  // The shot falls on the peak of the swelling, 1.4 at 0.15; move the middle key and the event
  // together.
  clip.events = {{0.15f, "WhenAttack"}};
  return clip;
}

HeroSkillParent* Light(int hero, GameObject* root, GameObject* body) {
  GameObject* holder = Make("SkillLight", root, {}, true);
  auto* ani = holder->AddComponent<engine::Animation>();
  ani->AddClip(LightAttackClip());
  // The skill sits on the same object as the Animation whose clip names WhenAttack, just as
  // HeroReborn sits beside the egg's Animation.
  auto* skill = holder->AddComponent<HeroSkillLight>();
  skill->aniAtackSkill = ani;
  skill->traHero = body;
  GameObject* charge = Make("Charge", holder, {0, 0, -0.02f}, false);
  Pic(charge, "Hero/LightCharge", {0.9f, 0.9f});
  skill->objCharge = charge;
  GameObject* bolt = World::Get().CreateObject("LightBolt" + std::to_string(hero), nullptr, false);
  Pic(bolt, "Hero/LightBolt", {0.4f, 1.2f});
  bolt->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* box = bolt->AddComponent<engine::BoxCollider2D>();
  // Slightly smaller than the 0.4 by 1.2 picture, so the bolt's outermost edge does not count as a
  // hit.
  box->size = {0.35f, 1.1f};
  box->isTrigger = true;
  bolt->AddComponent<Sub_HeroAttack>()->typeGetDamage = TypeGetDamage::damageSkill2;
  bolt->AddComponent<LightBoltMove>();
  skill->objBullet = bolt;
  skill->clipSkill = engine::AudioClips::Get("SkillLight");
  return skill;
}

// ---- The turret ----

GameObject* BuildTurret(GameObject* parent) {
  // Built inactive and switched on in the last step, so that the components start with all their
  // references set.
  GameObject* root = World::Get().CreateObject("TurretSkill", parent, false);
  // The same layer as the hero and the cannons, which lets enemies find and hurt the turret like
  // them.
  root->layer = engine::LayerMask::NameToLayer("Cannon");
  root->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
  // BulletHeroRotate is not handed this object, unlike the hero's rotate script, so the body has
  // to stay the first child created on the root.
  GameObject* body = Make("Body", root, {}, true);  // child 0: the part that turns
  // The picture's barrel reaches +x; the turning heading is local +y.
  GameObject* pic = Make("Pic", body, {}, true);
  // Turning by 90 degrees takes the barrel from +x to +y. It is done on a child so that the body's
  // own rotation stays free for aiming. The flash at y 0.42 then lies just past the barrel's end,
  // as the picture reaches 0.35.
  pic->transform.SetRotationZ(90);
  Pic(pic, "Hero/Turret", {0.7f, 0.7f}, 14);
  GameObject* flash = Make("GunFlash", body, {0, 0.42f, -0.01f}, false);
  Pic(flash, "Hero/GunFlash", {0.25f, 0.25f}, 15);
  // Base and heart bar hang on the root, so they stay still while the body turns.
  Pic(Make("Base", root, {0, 0, 0.01f}, true), "Hero/TurretBase", {0.8f, 0.8f}, 13);
  GameObject* bar = Make("HeartBar", root, {0, 0.5f, -0.02f}, false);
  Pic(bar, "Hero/BarFill", {0.6f, 0.08f}, 16);
  auto* hp = root->AddComponent<SkillRobotAttacked>();
  hp->heartThis = 1500;
  hp->traHearPicture = bar;
  hp->arrClipDie = NamedClips("ExplosionSmall");
  auto* find = root->AddComponent<HeroFindTarget>();
  // Finder and gun are both marked bulletSkill1; the hero's template leaves the two fields at
  // their defaults.
  find->typeFindTarget = TypeObj::bulletSkill1;
  auto* gun = root->AddComponent<HeroAttackMachineGun>();
  gun->typeObjThis = TypeObj::bulletSkill1;
  // Set directly because kGuns has entries for the six heroes only.
  gun->arrTimeOneBullet = {0.12f, 0.12f, 0.12f};
  gun->timeDelayBullets = 0.5f;
  gun->objGunAnimation = flash;
  gun->arrClipGun = NamedClips("HeroShot");
  auto* turn = root->AddComponent<BulletHeroRotate>();
  turn->findTargetToGunScript = find;
  turn->attackSript = gun;
  // A tap on the turret shows its range.
  GameObject* ring = Make("Ranger", root, {0, 0, 0.02f}, true);
  Pic(ring, "Cannon/Ranger", {1, 1}, 12);
  auto* check = root->AddComponent<RobotCheckChoosed>();
  check->heroFindTarget = find;
  check->traRanger = ring;
  root->AddComponent<DataStateTouchInObj>();
  auto* tap = root->AddComponent<Event_Button>();
  tap->typeClick = TypeClick::ClickUp;
  tap->isOnSound = false;
  tap->arrCanTypeClick = {TypePobup::None};
  // The handler is bound by its name as text, so renaming ChooseThis in RobotCheckChoosed means
  // changing this string too.
  tap->myEvent.push_back(BoundAction{check, "ChooseThis", {}});
  root->SetActive(true);
  return root;
}

}  // namespace

// Fills both skill slots of `choose`. BuildHero calls it while the root is still inactive, so the
// skills are wired before the hero starts. The pools and blasts have no parent, and each hero
// built creates its own set of them.
void AddHeroSkills(int hero, GameObject* root, GameObject* body, HeroCheckChoosed& choose) {
  switch (hero) {
    case 1:
      choose.heroSkill1 = ManyRocket(hero, root);
      choose.heroSkill2 = Hidden(root, body);
      break;
    case 2:
      choose.heroSkill1 = DropRobot(hero, root);
      choose.heroSkill2 = LazeSkill(root, body, "Hero/SkillBeam");
      break;
    case 3:
      choose.heroSkill1 = DropExplose(hero, root);
      choose.heroSkill2 = LazeSkill(root, body, "Hero/SkillBeamRed");
      break;
    case 4:
    case 6:
      choose.heroSkill1 = LazeGun(hero, root, body);
      // Heroes 4 and 6 differ only here: 4 passes false and gets the plain ring, 6 passes true and
      // gets the healing one.
      choose.heroSkill2 = Radiate(root, hero == 6);
      break;
    // Hero 5 lands here, and so would a number outside 1 to 6.
    default:
      choose.heroSkill1 = ThreeAutoRobo(hero, root);
      choose.heroSkill2 = Light(hero, root, body);
      break;
  }
}

// Stores the builder only; no turret is created at this point.
void RegisterHeroSkillPrefabs() { engine::Prefabs::Register(kTurretPrefab, BuildTurret); }

}  // namespace scenes
