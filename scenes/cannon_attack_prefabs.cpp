// The firing side of the cannon templates: one turret (turned by the turning part) whose picture
// faces up, the kind's attack part and the objects it drives. Beams are stretched along their
// local y from the turret: a beam picture of length highBullet sits above its object's origin.
// Contact shapes sit on the layer "BulletCannon" and forward to the cannon, so an enemy touching
// them takes the cannon's damage of its kind.
#include <string>

#include "app/motion/fades.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/effect_pool.h"
#include "app/ui/screen_fit.h"
#include "cannons/attack/beam_kinds.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/attack/gun_kinds.h"
#include "cannons/attack/lightning.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/cannon_attack_builders.h"
#include "scenes/common_objects.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// Other orders are derived from these three: ground rings at 10, the muzzle flash at 12, rocket
// trails at 13, the rocket's blast at 15, effects at 16 and their sparks at 17. Moving one
// constant shifts its whole group.
constexpr int kTurretOrder = 11;  // above the cannon's base
constexpr int kBeamOrder = 12;
constexpr int kCannonShotOrder = 14;  // rockets, shells, bullets above the enemies
// The rack, the rocket attack and the registration all use this name, so they cannot drift apart.
const char* const kRocketPrefab = "Cannon/Rocket";

// A picture facing +x shown facing up (its object's heading).
GameObject* UpPicture(GameObject* o, const std::string& sprite, Vector2 size, int order) {
  // The quarter turn is put on a child, so `o` keeps its own heading along local +y. `size` is
  // measured before the turn: a rocket of {0.3, 0.12} is 0.3 long in its direction of flight.
  GameObject* pic = MakeChild(o, "Pic");
  pic->transform.localRotationZ = 90;
  AttachSprite(pic, sprite, size, order);
  return pic;
}

// The layer "BulletCannon" contact of the cannon on `o`.
void CannonContact(GameObject* o, Sub_Cannon* cannon) {
  // Adds no shape; the caller puts a collider on the same object, as the beam and the burn field
  // do.
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  o->AddComponent<CannonContactSource>()->cannon = cannon;
}

// A beam of picture length `high` and `width`; with a contact its box covers the picture.
Bullet CannonBeam(GameObject* parent, const std::string& name, const std::string& sprite, float high, float width,
                  Sub_Cannon* contact = nullptr) {
  GameObject* beam = MakeChild(parent, name, false);
  GameObject* pic = MakeChild(beam, "Pic");
  // Raising the picture by half its length puts the beam's near end on the origin. Stretching y by
  // 3 then covers 0 to 3 for a length of 1; a centred picture would also grow backwards, from -1.5
  // to 1.5.
  pic->transform.localPosition = {0, high / 2, 0};
  AttachSprite(pic, sprite, {width, high}, kBeamOrder);
  // The box goes on the beam object, not on the raised picture, so it needs the same half-length
  // offset to cover it. Beams built without a contact get no box at all.
  if (contact) {
    CannonContact(beam, contact);
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->size = {width, high};
    box->offset = {0, high / 2};
    box->isTrigger = true;
  }
  // The length is the one at scale 1, so it must stay equal to the picture's height.
  return {beam, high};
}

// One value for each of the five cannon levels.
std::vector<float> Five(float v) { return {v, v, v, v, v}; }

// ---- Kinds ----

void MachineGun(GameObject* root, const Bullet& beam) {
  auto* gun = root->AddComponent<Cannon_MachineGun_Attack>();
  // Lists such as these have one entry per cannon level: level 1 fires 3 bullets 0.12 apart, level
  // 5 fires 5 bullets 0.08 apart.
  gun->timeDelayToFireOneBullet = {0.12f, 0.12f, 0.1f, 0.1f, 0.08f};
  gun->numberBulletInTurnFire = {3, 3, 4, 4, 5};
  gun->arr_ClipNormal = NamedClips("CannonGunShot");
  // This object has no picture; it just carries the type and size setting of the hit effect.
  GameObject* hit = MakeChild(root, "HitEfx");
  auto* info = hit->AddComponent<InformationEfxToCall>();
  info->typeEfx = TypeEfx::efxHitBullet;
  info->fixSizePecent = 0.6f;
  gun->infoEfxBulletMachineGunToCall = info;
  // The laser is a second attack part on the same root, reached through the gun. It gets the beam
  // that the caller hung on the turret, so the beam turns with the barrel.
  auto* laze = root->AddComponent<Cannon_MachineGun_AttackTypeLaze>();
  laze->bullet = beam;
  laze->arr_AudioClipGunLoop = NamedClips("CannonLaserLoop");
  gun->attackTypeLazeScript = laze;
}

void Slow(GameObject* root, Sub_Cannon* cannon, GameObject* turret) {
  auto* slow = root->AddComponent<Cannon_Slow_Attack>();
  slow->typeAttack = TypeCannonAttack::TakeDamageAndSpeed;
  slow->bullet = CannonBeam(turret, "BeamSlow", "Attack/BeamSlow", 1, 0.16f, cannon);
  slow->arr_AudioClipGunLoop = NamedClips("CannonFrostLoop");
  auto* delay = root->AddComponent<DelayOnBox>();
  delay->box = slow->bullet.objBullet->GetComponent<engine::BoxCollider2D>();
  // The box starts disabled although the beam is hidden anyway, so showing the beam does not by
  // itself make it touch enemies. DelayOnBox holds this same box.
  delay->box->SetEnabled(false);
  slow->delayOnBoxScript = delay;
}

Bullet_Laze_MoveAttack* Sweep(GameObject* root, const std::string& name, Sub_Cannon* cannon) {
  // Unlike the turret beams of length 1, this one is built at 5.1 units and hangs on the root, so
  // the turret's turning does not swing it.
  Bullet b = CannonBeam(root, name, "Attack/BeamSweep", 5.1f, 0.1f, cannon);
  auto* sweep = b.objBullet->AddComponent<Bullet_Laze_MoveAttack>();
  GameObject* marks = MakeChild(b.objBullet.Get(), "EfxParent");
  // The marks sit at the beam's far end, so this offset has to equal the length given to
  // CannonBeam above.
  marks->transform.localPosition = {0, 5.1f, 0};
  for (int i = 0; i < 3; ++i) {
    GameObject* mark = MakeChild(marks, "Mark" + std::to_string(i), false);
    AttachSprite(mark, "Attack/Mark", {0.25f, 0.25f}, kBeamOrder - 1);
    auto* fade = mark->AddComponent<FadingSpr>();
    fade->speedFading = 0.02f;
    fade->srThis = mark->GetComponent<engine::SpriteRenderer>();
    // The list holds the fading parts and not the mark objects, so each mark needs its renderer
    // linked first.
    sweep->arrFadingScript.push_back(fade);
  }
  return sweep;
}

void CannonLaze(GameObject* root, Sub_Cannon* cannon, GameObject* turret) {
  auto* laze = root->AddComponent<Cannon_Laze_Attack>();
  // The main beam is built without a contact, while the two sweeps below carry one.
  laze->bullet = CannonBeam(turret, "BeamLaser", "Attack/BeamLaser", 1, 0.1f);
  laze->arr_AudioClipGunLoop = NamedClips("CannonLaserLoop");
  laze->arr_AudioClipGunNormal = NamedClips("CannonLaserSweep");
  laze->bullet1 = Sweep(root, "Sweep1", cannon);
  laze->bullet2 = Sweep(root, "Sweep2", cannon);
}

GameObject* Rack(GameObject* turret) {
  GameObject* rack = MakeChild(turret, "Rack", false);
  // The rocket template must be registered before this cannon is built. The rack is created
  // hidden, so its rocket does not show on the turret from the start.
  engine::Prefabs::Instantiate(kRocketPrefab, rack);
  return rack;
}

void Rocket(GameObject* root, GameObject* turret) {
  auto* rocket = root->AddComponent<Cannon_Rocket_Attack>();
  rocket->timeDelayToFireOneBullet = {0.25f, 0.25f, 0.2f, 0.2f, 0.16f};
  rocket->numberBulletInTurnFire = {2, 2, 3, 3, 4};
  // The rack starts with one rocket although a turn takes two to four, so the part is also given
  // the template's name.
  rocket->bullet = {Rack(turret), 1};
  rocket->rocketPrefab = kRocketPrefab;
  rocket->arrClipGun = NamedClips("CannonRocketLaunch");
  rocket->arrClipRocketExplose = NamedClips("CannonExplosion");
}

void BurnFire(GameObject* root, Sub_Cannon* cannon, GameObject* turret) {
  auto* burn = root->AddComponent<Cannon_BurnFire_Attack>();
  burn->bullet = CannonBeam(turret, "BeamFire", "Attack/BeamFire", 1, 0.22f, cannon);
  burn->arr_AudioClipGunLoop = NamedClips("CannonFireLoop");
  auto* delay = root->AddComponent<DelayOnBox>();
  delay->box = burn->bullet.objBullet->GetComponent<engine::BoxCollider2D>();
  // As with the slowing beam, the contact box is off until it is switched on.
  delay->box->SetEnabled(false);
  burn->delayOnBoxScript = delay;
  // The field is a second contact beside the beam. It hangs on the root, so it does not turn with
  // the turret, and its circle of 0.45 stays slightly inside the picture's half width of 0.5.
  GameObject* field = MakeChild(root, "BurnField", false);
  AttachSprite(field, "Attack/BurnField", {1, 1}, kBeamOrder - 2);
  CannonContact(field, cannon);
  field->AddComponent<engine::CircleCollider2D>()->radius = 0.45f;
  burn->objBulletBurnSkill = field;
}

// Builds `n` hidden links of length 1, each with its start on its own origin like a beam, so a
// link can be placed at one point and stretched to the next. They have no contact shape.
std::vector<engine::Ref<GameObject>> Segments(GameObject* root, const std::string& name, int n) {
  std::vector<engine::Ref<GameObject>> out;
  for (int i = 0; i < n; ++i) {
    GameObject* seg = MakeChild(root, name + std::to_string(i), false);
    GameObject* pic = MakeChild(seg, "Pic");
    pic->transform.localPosition = {0, 0.5f, 0};
    AttachSprite(pic, "Attack/BeamLightning", {0.2f, 1}, kBeamOrder);
    out.push_back(seg);
  }
  return out;
}

void Lightning(GameObject* root, GameObject* turret) {
  auto* light = root->AddComponent<Cannnon_Lightning_Attack>();
  light->bullet = CannonBeam(turret, "BeamLightning", "Attack/BeamLightning", 1, 0.2f);
  light->arr_AudioClipGunLoop = NamedClips("CannonLightningLoop");
  light->arr_AudioClipSpecial = NamedClips("CannonLightningRing");
  auto* chain = light->bullet.objBullet->AddComponent<Bullet_Lightning>();
  // The links belong to the root although the chain part sits on the beam; as children of the beam
  // they would be stretched and turned with it.
  chain->arr_traBulletLight = Segments(root, "Chain", 5);
  GameObject* ring = MakeChild(root, "Ring", false);
  GameObject* pic = MakeChild(ring, "Pic");
  AttachSprite(pic, "Attack/Ring", {2, 2}, kBeamOrder - 1);
  // The ring stuns: its shape's parent (the ring) is a slowing source.
  ring->AddComponent<EfxSlowEnemy>();
  // CannonContact is not used here, so the ring has the contact layer but no CannonContactSource.
  // The circle of radius 1 matches the picture's width of 2, and scaling the ring changes both
  // together.
  pic->layer = engine::LayerMask::NameToLayer("BulletCannon");
  pic->AddComponent<engine::CircleCollider2D>()->radius = 1;
  light->objBulletLightningCircle = ring;
}

// Makes a fixed stock of `n` hidden shells. They hang on the root, so a shell in flight is not
// dragged round by the turret.
std::vector<engine::Ref<GameObject>> Shells(GameObject* root, const std::string& sprite, int n) {
  std::vector<engine::Ref<GameObject>> out;
  for (int i = 0; i < n; ++i) {
    GameObject* shell = MakeChild(root, "Shell" + std::to_string(i), false);
    UpPicture(shell, sprite, {0.24f, 0.24f}, kCannonShotOrder);
    auto* move = shell->AddComponent<MoveObjToPos>();
    move->speedMove = 0.08f;
    // The shells move on game time, so they follow its scale.
    move->isUnscaleTime = false;
    out.push_back(shell);
  }
  return out;
}

void GunLighting(GameObject* root) {
  auto* gun = root->AddComponent<Cannon_GunLightingAttack>();
  gun->timeWaitFireOneBullet = 2;
  gun->arr_ObjBullet = Shells(root, "Attack/Shell", 3);
  gun->arrClipGun = NamedClips("CannonMortar");
  gun->arrClipRocketExplose = NamedClips("CannonExplosion");
}

void AddHeart(GameObject* root) {
  auto* heal = root->AddComponent<Cannon_AddHeart_Attack>();
  GameObject* ring = MakeChild(root, "HealRing", false);
  // Two units wide, so at scale 1 the ring shows a radius of 1.
  AttachSprite(ring, "Attack/HealRing", {2, 2}, kBeamOrder - 2);
  // Each pulse hides and shows the ring; an animator plays its state afresh on every showing, so
  // the ring fades out over a second after every pulse, not only the first.
  auto* fade = ring->AddComponent<engine::Animator>();
  // Alpha runs from 1 to 0 over the clip's single second. The clip does not loop, so the ring does
  // not flash up again by itself between pulses.
  fade->AddState({"Fade", {"Fade", 1, false, {{engine::AnimatedProperty::ColorA, {{0, 1}, {1, 0}}}}, {}}});
  heal->objEfxAddHeart = ring;
}

void MultipleLaze(GameObject* root, GameObject* turret) {
  auto* multi = root->AddComponent<Cannon_MultipleLaze_Attack>();
  multi->bullet = CannonBeam(turret, "BeamMain", "Attack/BeamLaser", 1, 0.1f);
  multi->arr_AudioClipGunLoop = NamedClips("CannonLaserLoop");
  // Number of side beams at each level. None may exceed the three beams built below, or the copied
  // range would run past the end of the list.
  const int perLevel[] = {1, 2, 2, 3, 3};
  std::vector<Bullet> beams;
  for (int i = 0; i < 3; ++i)
    beams.push_back(CannonBeam(turret, "Beam" + std::to_string(i), "Attack/BeamLaser", 1, 0.07f));
  // Each level takes the first n beams, so levels share them: level 1 has beam 0, levels 2 and 3
  // have 0 and 1, levels 4 and 5 have all three. The copied entries refer to the same objects; no
  // further beams are created.
  for (int n : perLevel) multi->lislisBullet.push_back({std::vector<Bullet>(beams.begin(), beams.begin() + n)});
}

void MachineLighting(GameObject* root, GameObject* turret) {
  auto* gun = root->AddComponent<Cannon_MachineLighting_Attack>();
  gun->timeDelayToFireOneBullet = Five(0.3f);
  gun->numberBulletInTurnFire = {1, 1, 2, 2, 3};
  gun->arr_ClipAttack = NamedClips("CannonLightningShot");
  // The muzzle point is the turret's child and turns with it, while the balls below hang on the
  // root and fly free of it.
  GameObject* muzzle = MakeChild(turret, "Spawn");
  muzzle->transform.localPosition = {0, 0.4f, 0};
  gun->posSpawnBullet = muzzle;
  // Four balls serve a turn of at most three bullets. Each has its own links, so two balls in
  // flight do not compete for one chain.
  for (int i = 0; i < 4; ++i) {
    GameObject* ball = MakeChild(root, "LightBall" + std::to_string(i), false);
    AttachSprite(ball, "Attack/LightBall", {0.26f, 0.26f}, kCannonShotOrder);
    auto* b = ball->AddComponent<Bullet_MachineLight>();
    auto* chain = ball->AddComponent<Bullet_Lightning>();
    chain->arr_traBulletLight = Segments(root, "BallChain" + std::to_string(i) + "_", 3);
    b->bulletLightning = chain;
    // Must match the three links made for this ball, as the length of 1 below must match a link's
    // picture.
    b->numberBulletLight = 3;
    b->highBullet = 1;
    auto* info = ball->AddComponent<InformationEfxToCall>();
    info->typeEfx = TypeEfx::efxHitBullet;
    b->infoEfxBulletMachineGunToCall = info;
    gun->arr_BulletScript.push_back(b);
  }
}

void Item6(GameObject* root, GameObject* turretPic) {
  auto* gun = root->AddComponent<Cannon_Item6_Attack>();
  // The renderer is on the turret's "Pic" child and not on the turret, so the caller passes the
  // picture itself.
  gun->srItem6 = turretPic->GetComponent<engine::SpriteRenderer>();
  // The first sprite is the one AddCannonAttack builds for kind 106, so the turret starts out in
  // its resting look.
  gun->sprGun = {"Cannon/Turret106", "Cannon/Turret106Fire"};
  gun->arr_ObjBullet = Shells(root, "Attack/Shell", 4);
  gun->arrClipGun = NamedClips("CannonMortar");
  gun->arrClipRocketExplose = NamedClips("CannonExplosion");
  auto* info = root->AddComponent<InformationEfxToCall>();
  info->typeEfx = TypeEfx::efxExploseGunLighting;
}

// ---- Templates of projectiles and effects ----

GameObject* BuildRocket(GameObject* parent) {
  // Builds a whole rocket: picture, flight part, trail and a hidden blast. It serves any cannon,
  // so nothing here is tied to a particular one.
  GameObject* rocket = MakeChild(parent, "Rocket");
  UpPicture(rocket, "Attack/Rocket", {0.3f, 0.12f}, kCannonShotOrder);
  auto* r = rocket->AddComponent<Bullet_Rocket>();
  r->speedMove = 4;
  r->speedRotation = 8;
  auto* info = rocket->AddComponent<InformationEfxToCall>();
  info->typeEfx = TypeEfx::efxExplosionRocket;
  info->fixSizePecent = 0.7f;
  GameObject* trail = MakeChild(rocket, "Trail");
  auto* tr = trail->AddComponent<engine::TrailRenderer>();
  tr->time = 0.35f;
  tr->startWidth = 0.08f;
  tr->startColor = {1, 0.85f, 0.55f, 0.9f};
  // The end colour has no alpha, so the trail fades out instead of ending in a hard edge.
  tr->endColor = {0.6f, 0.6f, 0.6f, 0};
  tr->sortingOrder = kCannonShotOrder - 1;
  r->traEfx = tr;
  GameObject* blast = MakeChild(rocket, "Explode", false);
  AttachSprite(blast, "Attack/Explosion", {1, 1}, kCannonShotOrder + 1);
  blast->layer = engine::LayerMask::NameToLayer("BulletCannon");
  // No cannon is set here, because the template is built without one.
  blast->AddComponent<CannonContactSource>();
  // Half the blast picture's width, so the shape reaches exactly to the picture's edge.
  blast->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  r->objExplode = blast;
  return rocket;
}

// What differs between the pooled effects; BuildEffect supplies the rest. `size` sets both the
// picture's width and the speed of the sparks.
struct EfxLook {
  const char* prefab;
  const char* sprite;
  float size;
  engine::Color spark;
  int sparks;
};

// The order of the rows matters: AddBattleEffects picks them by index, so a new row belongs at the
// end.
const EfxLook kLooks[] = {
    {"Efx/ExplosionRocket", "Attack/Explosion", 1.0f, {1, 0.7f, 0.3f, 1}, 18},
    {"Efx/HitBullet", "Attack/Hit", 0.35f, {1, 0.95f, 0.6f, 1}, 6},
    {"Efx/ExploseGunLighting", "Attack/Explosion", 1.2f, {0.7f, 0.85f, 1, 1}, 22},
    {"Efx/PlusHeart", "Attack/Heal", 0.6f, {0.55f, 1, 0.55f, 1}, 10},
};

// An effect is a fading picture with one burst of sparks that ends by itself.
GameObject* BuildEffect(const EfxLook& look, GameObject* parent) {
  GameObject* o = MakeChild(parent, look.prefab);
  auto* sr = AttachSprite(o, look.sprite, {look.size, look.size}, kCannonShotOrder + 2);
  auto* fade = o->AddComponent<FadingSpr>();
  fade->srThis = sr;
  fade->speedFading = 0.06f;
  fade->isFadingWhenStart = true;
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.2f;
  // With no steady rate, all sparks come from the single burst at time 0.
  ps->rateOverTime = 0;
  ps->bursts = {{0, look.sparks}};
  ps->startLifetime = {0.25f, 0.5f};
  // A larger effect throws its sparks faster: the bullet hit at 0.35 gives speeds from 0.35 to
  // 1.05, the 1.2 blast from 1.2 to 3.6.
  ps->startSpeed = {look.size, look.size * 3};
  ps->startSize = {0.04f, 0.09f};
  ps->startColor = look.spark;
  ps->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  // Sparks in world space stay where they were thrown if the effect object is moved.
  ps->simulationSpace = engine::SimulationSpace::World;
  // Must stay above the largest burst in the table, now 22, or sparks would be cut off.
  ps->maxParticles = 40;
  ps->sortingOrder = kCannonShotOrder + 3;
  // Longer than the longest spark life of 0.5, so the effect is not switched off while sparks are
  // still visible.
  o->AddComponent<Effect::ReuseEfx>()->timeToSetOff = 0.7f;
  return o;
}

}  // namespace

// The root must already have its Sub_Cannon and Cannon_Data_InObj; the latter is used without a
// null check, while the base picture is optional. The turret comes before the attack part because
// most kinds hang their beams, rack or muzzle on it.
void AddCannonAttack(GameObject* root, int kind) {
  auto* cannon = root->GetComponent<Sub_Cannon>();
  if (auto* base = root->GetComponent<engine::SpriteRenderer>()) base->sprite = "Cannon/Base";
  GameObject* turret = MakeChild(root, "Turret");
  GameObject* pic = UpPicture(turret, "Cannon/Turret" + std::to_string(kind), {0.9f, 0.9f}, kTurretOrder);
  GameObject* flash = MakeChild(turret, "Muzzle", false);
  flash->transform.localPosition = {0, 0.46f, 0};
  AttachSprite(flash, "Attack/Muzzle", {0.22f, 0.22f}, kTurretOrder + 1);
  turret->AddComponent<GetObjToSetOnOff>()->lisObjToSetOnOff = {flash};
  // All five levels point to the same turret, so a level-up changes the numbers read from the
  // lists but not the object that turns.
  const std::vector<engine::Ref<GameObject>> levels(5, turret);
  root->GetComponent<Cannon_Data_InObj>()->SetObjLevelCannon(levels);
  switch (kind) {
    case 1:
      MachineGun(root, CannonBeam(turret, "BeamGun", "Attack/BeamGun", 1, 0.06f));
      break;
    case 2:
      Slow(root, cannon, turret);
      break;
    case 3:
      CannonLaze(root, cannon, turret);
      break;
    case 4:
      Rocket(root, turret);
      break;
    case 5:
      BurnFire(root, cannon, turret);
      break;
    case 6:
      Lightning(root, turret);
      break;
    case 7:
      GunLighting(root);
      break;
    case 8:
      AddHeart(root);
      break;
    case 9:
      MultipleLaze(root, turret);
      break;
    case 10:
      MachineLighting(root, turret);
      break;
    default:
      // Any kind outside 1 to 10 ends up here.
      Item6(root, pic);
      break;
  }
  root->AddComponent<Cannon_FindChooseTargetAttack_Base>();
  auto* rotate = root->AddComponent<Cannon_RotateToTarget_Base>();
  // Rocket and mortar cannons, kinds 4 and 7, turn at 240 and the others at 360.
  rotate->speedRotate = kind == 4 || kind == 7 ? 240 : 360;
  rotate->arr_ObjRotate = levels;
}

// Has to run before a rocket cannon is built, since its rack creates a rocket from the template at
// once.
void RegisterCannonAttackPrefabs() {
  engine::Prefabs::Register(kRocketPrefab, [](GameObject* parent) { return BuildRocket(parent); });
  // Each builder keeps a reference to its row. That works because the table is static and outlives
  // the registration; a copy made by the loop would leave the reference dangling.
  for (const EfxLook& look : kLooks)
    engine::Prefabs::Register(look.prefab, [&look](GameObject* parent) { return BuildEffect(look, parent); });
  RegisterLevelUpAndDeathEffects();
}

// Each effect list gets a single template with no object attached yet. The closing loop runs from
// 0 to efxEnemyDie333 inclusive, so a type placed after that value in the enum would get no blast
// here.
void AddBattleEffects() {
  GameObject* o = World::Get().CreateObject("CallEfxController");
  auto* pool = o->AddComponent<Effect::CallEfxController>();
  pool->lisPrefabEfxExplosionRocket = {{kLooks[0].prefab, nullptr}};
  pool->lisPrefabEfxHitBullet = {{kLooks[1].prefab, nullptr}};
  pool->lisPrefabEfxGunLighting = {{kLooks[2].prefab, nullptr}};
  pool->lisPrefabEfxPlusHeart = {{kLooks[3].prefab, nullptr}};
  AddLevelUpAndDeathEffects(*pool);
  // An enemy that dies goes up in a blast like a rocket's, whatever its kind: without a template
  // its death would show nothing at all.
  for (int k = 0; k <= static_cast<int>(TypeEfx::efxEnemyDie333); ++k)
    pool->GetLisPrefabEfxEnemyDie(static_cast<TypeEfx>(k)) = {{kLooks[0].prefab, nullptr}};
}

}  // namespace scenes
