// The six hero templates (prefab "Hero/Hero_<n>", hero order) and the hero's pieces of the battle
// scene: the creator that puts the hero in use into the battle and the hero part of the battle
// bar. A hero stands on the layer "Cannon": enemies find and hurt it like a cannon.
#include <string>

#include "app/services/effect_pool.h"
#include "battle/display_infor_when_play.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/call_hero_appear.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_life.h"
#include "heroes/hero_move.h"
#include "heroes/hero_rocket.h"
#include "heroes/hero_target.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/hero_builders.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

constexpr int kHeroOrder = 12;  // above the cannons; the hero adds 20 when it wakes

// Per hero: burst gaps and pause, and when shots start to hurt. A rocket gun's blast lasts a
// tenth of its first gap.
struct GunSetting {
  std::vector<float> gaps;
  float pause, delayMinusHeart;
};
const GunSetting kGuns[6] = {
    {{0.1f, 0.1f, 0.1f, 0.1f}, 0.6f, 0},
    {{0.12f, 0.12f, 0.12f}, 0.7f, 0},
    {{0.08f, 0.08f, 0.08f, 0.08f, 0.08f}, 0.5f, 0},
    {{0.15f, 0.15f}, 0.8f, 0},
    {{0.1f, 0.1f, 0.1f}, 0.9f, 0},
    {{0.2f, 0.2f}, 1.0f, 0},
};

GameObject* HeroChild(const std::string& name, GameObject* parent, engine::Vector3 pos, bool active = true) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  o->transform.localPosition = pos;
  return o;
}

// The egg's hatching: it swells, shows the rebirth effect half-way, and ends.
engine::AnimationClip RebornClip() {
  engine::AnimationClip clip;
  clip.name = "isReborn";
  clip.length = 1.2f;
  const std::vector<engine::Keyframe> keys = {{0, 1}, {0.5f, 1.25f}, {0.9f, 0.9f}, {1.2f, 1.1f}};
  clip.tracks.emplace_back(engine::AnimatedProperty::ScaleX, keys);
  clip.tracks.emplace_back(engine::AnimatedProperty::ScaleY, keys);
  clip.events = {{0.6f, "ShowEfxReborn"}, {1.2f, "AnimationRebornFinish"}};
  return clip;
}

// A contact shape on "BulletCannon" carrying the hero's damage.
void AddDamageShape(GameObject* o, float radius, bool on) {
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* c = o->AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  c->isTrigger = true;
  c->SetEnabled(on);
  o->AddComponent<Sub_HeroAttack>()->typeGetDamage = TypeGetDamage::damageHero;
}

// A laser bolt: its picture runs from the root (the muzzle end) along +x, one unit at scale 1.
BulletLaze* AddBolt(int hero, int i) {
  GameObject* root =
      World::Get().CreateObject("BulletLaze" + std::to_string(hero) + "_" + std::to_string(i), nullptr, false);
  GameObject* line = HeroChild("Line", root, {0.5f, 0, 0});
  AttachSprite(line, "Hero/Laze", {1, 0.08f}, kHeroOrder + 22);
  GameObject* head = HeroChild("Head", root, {});
  AddDamageShape(head, 0.12f, false);
  root->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxHitBullet;
  auto* bolt = root->AddComponent<BulletLaze>();
  bolt->traPosScale = head;
  bolt->direcMove = {1, 0, 0};
  bolt->speedMove = 0.3f;
  bolt->speedScale = 0.3f;
  bolt->disLaze = 1.2f;
  bolt->high = 1;
  return bolt;
}

RocketMove* AddRocket(int hero, int i) {
  GameObject* root =
      World::Get().CreateObject("RocketHero" + std::to_string(hero) + "_" + std::to_string(i), nullptr, false);
  AttachSprite(root, "Hero/Rocket", {0.3f, 0.12f}, kHeroOrder + 22);
  root->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxExplosionRocket;
  GameObject* trail = HeroChild("Trail", root, {-0.2f, 0, 0});
  AttachSprite(trail, "Hero/RocketTrail", {0.3f, 0.1f}, kHeroOrder + 21);
  auto* rocket = root->AddComponent<RocketMove>();
  rocket->objEfx = trail;
  rocket->speedMove = 180;
  rocket->typeMoveRocket = TypeMoveRocket::speedUp;
  return rocket;
}

// Hero 3's fire beam: its picture and contact box run from the muzzle along the body's heading
// (local y), one unit at scale 1, stretched to the target. A second box beside it stays off.
HeroAttackParent* AddBurnFire(GameObject* root, GameObject* body) {
  auto* fire = root->AddComponent<HeroAttackBurnFire>();
  GameObject* muzzle = HeroChild("PosFire", body, {0, 0.4f, 0});
  fire->traPosBullet = muzzle;
  GameObject* beam = HeroChild("BeamFire", muzzle, {}, false);
  AttachSprite(HeroChild("Pic", beam, {0, 0.5f, 0}), "Hero/BurnFire", {0.3f, 1}, kHeroOrder + 22);
  beam->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* box = beam->AddComponent<engine::BoxCollider2D>();
  box->size = {0.24f, 1};
  box->offset = {0, 0.5f};
  box->isTrigger = true;
  beam->AddComponent<Sub_HeroAttack>()->typeGetDamage = TypeGetDamage::damageHero;
  fire->bullet = {beam, 1};
  GameObject* second = HeroChild("BoxMinusHeart", muzzle, {0, 0.5f, 0});
  second->layer = beam->layer;
  auto* area = second->AddComponent<engine::BoxCollider2D>();
  area->size = {0.6f, 1};
  area->isTrigger = true;
  area->SetEnabled(false);
  second->AddComponent<Sub_HeroAttack>()->typeGetDamage = TypeGetDamage::damageHero;
  fire->boxToMinusHeartEnemy = area;
  if (auto clip = engine::AudioClips::Get("CannonFireLoop")) fire->arrClip.push_back(clip);
  return fire;
}

// Heroes 2 and 5 fire laser bolts, 4 and 6 rockets, 3 a fire beam, 1 a machine gun.
HeroAttackParent* AddHeroAttack(int hero, GameObject* root, GameObject* body, GameObject* flash) {
  if (hero == 3) return AddBurnFire(root, body);
  const GunSetting& g = kGuns[hero - 1];
  Sub_Sound::Clips shot;
  if (auto clip = engine::AudioClips::Get("HeroShot")) shot.push_back(clip);
  if (hero == 4 || hero == 6) {
    auto* gun = root->AddComponent<HeroAttackRoket>();
    gun->arrTimeOneBullet = g.gaps;
    gun->timeDelayBullets = g.pause;
    gun->objGunAnimation = flash;
    gun->posAppearRocket1 = HeroChild("PosRocket1", body, {0.3f, 0.15f, 0});
    gun->posAppearRocket2 = HeroChild("PosRocket2", body, {0.3f, -0.15f, 0});
    auto* launcher = root->AddComponent<AttackTypeRocketHero>();
    for (int i = 0; i < 6; ++i) launcher->arrRockMoveScript.emplace_back(AddRocket(hero, i));
    gun->attackRocketScript = launcher;
    GameObject* blast = World::Get().CreateObject("BlastHero" + std::to_string(hero), nullptr, false);
    AttachSprite(blast, "Hero/Blast", {1, 1}, kHeroOrder + 21);
    AddDamageShape(blast, 0.5f, true);
    gun->objMinusHeartEnemy = blast;
    gun->arrClipGun = shot;
    if (auto clip = engine::AudioClips::Get("ExplosionSmall")) gun->arrClipRocketExplose.push_back(clip);
    return gun;
  }
  HeroAttackMachineGun* gun = nullptr;
  if (hero == 2 || hero == 5) {
    auto* laze = root->AddComponent<HeroAttackMachineGunLaze>();
    laze->arrTraPosBullet.emplace_back(flash);
    for (int i = 0; i < 6; ++i) laze->arrBullet.emplace_back(AddBolt(hero, i));
    gun = laze;
  } else {
    gun = root->AddComponent<HeroAttackMachineGun>();
  }
  gun->arrTimeOneBullet = g.gaps;
  gun->timeDelayBullets = g.pause;
  gun->timeDelayMinusHeart = g.delayMinusHeart;
  gun->objGunAnimation = flash;
  gun->arrClipGun = shot;
  return gun;
}

HeroDie* AddLife(GameObject* root, HeroMove* move) {
  GameObject* dieObj = HeroChild("Die", root, {});
  auto* die = dieObj->AddComponent<HeroDie>();
  dieObj->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxHeroDie;
  die->heroMoveScript = move;
  die->clipExploseDie = engine::AudioClips::Get("ExplosionBig");
  GameObject* egg = HeroChild("Egg", root, {}, false);
  AttachSprite(egg, "Hero/Egg", {0.7f, 0.8f}, kHeroOrder);
  auto* ani = egg->AddComponent<engine::Animation>();
  ani->AddClip(RebornClip());
  auto* reborn = egg->AddComponent<HeroReborn>();
  reborn->aniEgg = ani;
  reborn->clipReborn = engine::AudioClips::Get("HeroReborn");
  GameObject* efx = HeroChild("EfxReborn", egg, {}, false);
  AttachSprite(efx, "Hero/EfxReborn", {1.4f, 1.4f}, kHeroOrder + 2);
  efx->AddComponent<OffAfterShown>()->timeShow = 0.6f;
  reborn->objEfxReborn = efx;
  die->objEgg = egg;
  die->heroRebornScript = reborn;
  return die;
}

GameObject* BuildHero(int hero, GameObject* parent) {
  GameObject* root = World::Get().CreateObject("Hero_" + std::to_string(hero), parent, false);
  root->layer = engine::LayerMask::NameToLayer("Cannon");
  root->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
  root->AddComponent<DataHeroInObj>()->indexHerro = hero;

  GameObject* body = HeroChild("Body", root, {});
  AttachSprite(body, "Hero/Hero" + std::to_string(hero), {0.9f, 0.9f}, kHeroOrder);
  GameObject* flash = HeroChild("GunFlash", body, {0.5f, 0, 0}, false);
  AttachSprite(flash, "Hero/GunFlash", {0.3f, 0.3f}, kHeroOrder + 1);

  HeroAttackParent* gun = AddHeroAttack(hero, root, body, flash);

  auto* move = root->AddComponent<HeroMove>();
  move->speedMove = 100;
  move->typeMoveRocket = TypeMoveRocket::speedNotChange;
  move->traObjHeroAnimation = body;
  GameObject* idle = HeroChild("IdleSign", root, {0, 0.75f, 0}, false);
  AttachSprite(idle, "Hero/IdleSign", {0.35f, 0.35f}, kHeroOrder + 3);
  move->objAppearWhenHeroIdle = idle;

  auto* find = root->AddComponent<HeroFindTarget>();
  auto* rotate = root->AddComponent<HeroRotateToTarget>();
  rotate->findTargetToGunScript = find;
  rotate->heroMoveScript = move;
  rotate->objRotate = body;
  rotate->attackSript = gun;
  move->heroRotateScript = rotate;

  auto* choose = root->AddComponent<HeroCheckChoosed>();
  choose->heroMoveScript = move;
  GameObject* ring = HeroChild("Ranger", root, {}, false);
  AttachSprite(ring, "Cannon/Ranger", {2, 2}, kHeroOrder - 2);
  choose->objRanger = ring;
  AddHeroSkills(hero, root, body, *choose);

  GameObject* bar = HeroChild("BarHeart", root, {0, 0.62f, 0}, false);
  AttachSprite(bar, "Hero/BarBack", {0.8f, 0.14f}, kHeroOrder + 3);
  GameObject* fill = HeroChild("Fill", bar, {});
  auto* attacked = root->AddComponent<HeroAttacked>();
  attacked->image = AttachSprite(fill, "Hero/BarFill", {0.8f, 0.1f}, kHeroOrder + 4);
  HeroDie* die = AddLife(root, move);
  attacked->heroDieScript = die;

  auto* appear = root->AddComponent<HeroAppear>();
  appear->heroMoveScript = move;
  appear->heroDieScript = die;
  root->AddComponent<Sub_Hero>()->heroAttackParentScript = gun;
  // Off the map until the first entrance puts it at the marker.
  root->transform.localPosition = {-100, -100, 0};
  root->SetActive(true);
  return root;
}

}  // namespace

std::string HeroPrefabName(int hero) { return "Hero/Hero_" + std::to_string(hero); }

void RegisterHeroPrefabs() {
  for (int hero = 1; hero <= 6; ++hero)
    engine::Prefabs::Register(HeroPrefabName(hero), [hero](GameObject* parent) { return BuildHero(hero, parent); });
  RegisterHeroSkillPrefabs();
}

void AddHeroToBattle(GameObject* interfaceRoot, float barY) {
  using namespace battle_ui;
  GameObject* ui = AddUiObject("HeroUI", interfaceRoot, {4.0f, barY, 0});
  GameObject* portrait = AddUiObject("IconHero", ui, {});
  auto* creator = World::Get().CreateObject("CallHeroAppear", nullptr, false)->AddComponent<CallHeroAppear>();
  creator->srIconHero = AddUiSprite(portrait, "Hero/Hero1", {0.9f, 0.9f}, 20);
  // The level stands on the portrait's corner, as part of it.
  creator->texLevel = AddUiText("TexLevelHero", portrait, {0.35f, -0.35f, 0}, 24, 22);
  // Slots 0 to 3: the two variants of skill 1 and of skill 2; 4 and 5: the hero board's icons.
  AddHeroBarGroup(ui, portrait, interfaceRoot, *creator);
  for (int hero = 1; hero <= 6; ++hero) {
    const std::string h = std::to_string(hero);
    creator->lisSprSkill.push_back({"Hero/Skill" + h + "_1", "Hero/Skill" + h + "_2"});
    creator->arrPrefabHero.push_back(HeroPrefabName(hero));
    // The hero board fills the portraits when it exists; a battle entered without it fills them.
    if (Sub_DataHero::lisSprHero.size() < 6) Sub_DataHero::lisSprHero.push_back("Hero/Hero" + h);
  }
  creator->heroUI = ui;
  creator->gameObject->SetActive(true);
}

}  // namespace scenes
