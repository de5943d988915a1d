// The extra parts of some enemy templates: the drop-soldier boat and the flying dropper with their
// values, and the attack group of every enemy whose picture has a separate turret (the bosses with
// their own patterns excepted): a beam, an instant machine gun, a gun firing flying bullets (some
// of them leaving burning patches) or a rocket launcher.
#include <string>
#include <vector>

#include "app/motion/move_obj_to_pos.h"
#include "app/services/effect_pool.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/attacks/enemy_bullets.h"
#include "enemies/enemy_terrain_move.h"
#include "enemies/soldiers/enemy_sea_drop_soldier.h"
#include "enemies/soldiers/fly_drop_soldier.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "scenes/mode_builders.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace scenes {
namespace {

constexpr int kEnemyShotOrder = 8;  // above every enemy body and turret

// The value none means no attack group is built; burnBullets differs from bullets only in the flag
// its bullets carry.
enum class AttackKind { none, beam, gun, bullets, burnBullets, rockets };

struct AttackLook {
  AttackKind kind = AttackKind::none;
  float range = 3;
};

// Which turret enemy fires what, and how far it looks for a target.
AttackLook AttackOf(int id) {
  // An id not listed here gets no attack group, even when its picture has a turret. A new turret
  // enemy therefore needs a case in this switch.
  switch (id) {
    case 224:
    case 1127:
    case 3310:
      return {AttackKind::beam, 2.6f};
    case 1121:
    case 3311:
    case 339:
      return {AttackKind::gun, 3};
    case 225:
    case 226:
    case 228:
    case 1116:
    case 1126:
    case 1128:
      return {AttackKind::bullets, 3.2f};
    case 229:
      return {AttackKind::burnBullets, 3.2f};
    case 227:
    case 1120:
      return {AttackKind::rockets, 3.6f};
    default:
      return {};
  }
}

// Flashes, beams, bullets and rockets are all made here, which is what keeps them on one sorting
// order above the enemies.
GameObject* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size, bool active) {
  GameObject* o = MakeChild(parent, name, active);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = kEnemyShotOrder;
  return o;
}

// As a child of the turret the point turns with it; the turret's local +y is the direction of
// fire.
GameObject* Muzzle(GameObject* turret, float reach) {
  GameObject* m = MakeChild(turret, "PosBullet");
  m->transform.localPosition = {0, reach, 0};
  return m;
}

void EnemyBeam(GameObject* turret, Enemy_AttackCannon_Laze* laze, float reach) {
  GameObject* beam = MakeChild(turret, "Beam", false);
  beam->transform.localPosition = {0, reach, 0};
  GameObject* pic = Picture(beam, "Pic", "Attack/EnemyBeam", {0.12f, 1}, true);
  // The picture is 1 long and centred half its length ahead, so it starts exactly at the beam
  // object's origin. Stretching the beam object along y lengthens it away from the muzzle and
  // leaves the near end in place.
  pic->transform.localPosition = {0, 0.5f, 0};
  laze->bullet = {beam, 1};
  laze->arrClip = NamedClips("Beam");
}

void Bullets(GameObject* root, GameObject* turret, Enemy_AttackMachineGunOnBullet* gun, float reach, bool burn) {
  gun->arrTraPosBullet = {Muzzle(turret, reach)};
  // The rack hangs from the root, not the turret, so the turret's turning does not swing bullets
  // that are already flying.
  GameObject* rack = MakeChild(root, "Bullets");
  // The gun gets a fixed set of four inactive bullets. At speed 7 a life of 2 lets one cover 14
  // units, well past the 3.2 at which these enemies look for a target.
  for (int i = 0; i < 4; ++i) {
    GameObject* b = Picture(rack, "Bullet" + std::to_string(i), "Attack/EnemyBullet", {0.1f, 0.2f}, false);
    auto* bullet = b->AddComponent<Enemy_BulletMachineGun>();
    bullet->speedMove = 7;
    bullet->disCheckCannon = 0.05f;
    bullet->timeLife = 2;
    bullet->isCreatEfxBurnCannon = burn;
    b->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxHitBullet;
    gun->arrBullet.emplace_back(bullet);
  }
}

void Rockets(GameObject* root, GameObject* turret, Enemy_AttackCannon_Rocket* launcher, float reach) {
  GameObject* launch = Picture(turret, "Launch", "Attack/Muzzle", {0.22f, 0.22f}, false);
  launch->transform.localPosition = {0, reach, 0};
  // Launcher and launch picture point at each other: the launcher holds the picture, and the key
  // script on the picture holds the launcher it reports to.
  auto* key = launch->AddComponent<Enemy_KeyAttackFromAnimation>();
  key->enemyAttackCannonParentScript = launcher;
  key->timeKey = 0.15f;
  launcher->objAniamtion = launch;
  GameObject* rack = MakeChild(root, "Rockets");
  for (int i = 0; i < 3; ++i) {
    GameObject* r = Picture(rack, "Rocket" + std::to_string(i), "Attack/EnemyRocket", {0.14f, 0.3f}, false);
    auto* move = r->AddComponent<MoveObjToPos>();
    r->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxExplosionRocket;
    launcher->arr_BulletRocketMove.emplace_back(move);
  }
  launcher->arrClipGun = NamedClips("CannonRocketLaunch");
  launcher->arrClipRocketExplose = NamedClips("ExplosionSmall");
}

// Adds one weapon component to the turret and fills in what is particular to it. It returns the
// common base type, so AddEnemyAttackGroup can set the shared fields without knowing the kind;
// none gives null.
Enemy_AttackCannon_Parent* AddEnemyAttack(GameObject* root, GameObject* turret, AttackKind kind, float reach) {
  switch (kind) {
    case AttackKind::beam: {
      auto* laze = turret->AddComponent<Enemy_AttackCannon_Laze>();
      EnemyBeam(turret, laze, reach);
      return laze;
    }
    case AttackKind::gun: {
      auto* gun = turret->AddComponent<Enemy_AttackCannon_MachineGun>();
      GameObject* flash = Picture(turret, "Muzzle", "Attack/Muzzle", {0.2f, 0.2f}, false);
      flash->transform.localPosition = {0, reach, 0};
      gun->objAnimation = flash;
      gun->timeDelayBullets = 1;
      gun->arrTimeOneBullet = {0.12f, 0.12f, 0.12f};
      gun->arrClipGun = NamedClips("CannonGunShot");
      return gun;
    }
    case AttackKind::bullets:
    case AttackKind::burnBullets: {
      auto* gun = turret->AddComponent<Enemy_AttackMachineGunOnBullet>();
      GameObject* flash = Picture(turret, "Muzzle", "Attack/Muzzle", {0.2f, 0.2f}, false);
      flash->transform.localPosition = {0, reach, 0};
      gun->objAnimation = flash;
      gun->timeDelayBullets = 1.2f;
      gun->arrTimeOneBullet = {0.2f};
      gun->arrClipGun = NamedClips("CannonGunShot");
      Bullets(root, turret, gun, reach, kind == AttackKind::burnBullets);
      return gun;
    }
    case AttackKind::rockets: {
      auto* launcher = turret->AddComponent<Enemy_AttackCannon_Rocket>();
      launcher->timeOneRocket = 0.5f;
      launcher->timeDelayBullets = 3;
      Rockets(root, turret, launcher, reach);
      return launcher;
    }
    default:
      return nullptr;
  }
}

}  // namespace

// Adds the drop script and the mover for the two soldier-dropping ids, and returns null for any
// other id. The boat's mover holds the drop script itself, while for the flying dropper
// Sub_FlyDropSoldier holds it and the mover gets no link.
Enemy_Move_Parent* AddSoldierDropperMover(GameObject* root, int id) {
  if (id == kBoatDropSoldierId) {
    auto* drop = root->AddComponent<Enemy_SeaDropSoldier_DropSoldier>();
    drop->numberSoldierToCall = 3;
    drop->timeOneSoldierAppear = 0.6f;
    drop->timeTurnSoldierAppear = 6;
    drop->indexEnemyMax = 15;
    auto* move = root->AddComponent<Enemy_SeaDropSoldier_Move>();
    move->seaDropSoldierScript = drop;
    return move;
  }
  if (id == kFlyDropSoldierId) {
    auto* drop = root->AddComponent<Enemy_FlyDropSoldier_DropSoldier>();
    drop->numberSoldierDrop = 3;
    drop->timeDelayToAppearOneEnemy = 0.5f;
    drop->indexSoliderMinMax = {1, 4};
    root->AddComponent<Sub_FlyDropSoldier>()->enemyFlyDropScript = drop;
    return root->AddComponent<Enemy_FlyDropSoldier_Move>();
  }
  return nullptr;
}

// Only the boat has a death script of its own here; the flying dropper gets null like the other
// ids.
Enemy_Die_Parent* AddSoldierDropperDie(GameObject* root, int id) {
  return id == kBoatDropSoldierId ? root->AddComponent<Enemy_SeaDropSoldier_Die>() : nullptr;
}

// Call this after the root has its data component and its mover, because both are looked up here.
// If the mover came later, the rotation script would keep a null mover, and an aircraft would be
// treated as a surface enemy with a limited angle.
void AddEnemyAttackGroup(GameObject* root, int id, GameObject* turret) {
  const AttackLook look = AttackOf(id);
  if (!turret || look.kind == AttackKind::none) return;
  // The resting aim is a point 5 units along the root's +x. It belongs to the root and so follows
  // the body's heading, not the turret's.
  GameObject* aim = MakeChild(root, "objPosToGunRotateDefault");
  aim->transform.localPosition = {5, 0, 0};
  // One muzzle distance serves all weapons, so flash, beam and bullet start at the same spot ahead
  // of the turret's centre.
  const float reach = 0.35f;
  Enemy_AttackCannon_Parent* attack = AddEnemyAttack(root, turret, look.kind, reach);
  // The early return above rules out a null attack. A kind added to the enum also needs a case in
  // AddEnemyAttack, or its null would be dereferenced here.
  attack->dataEnemy = root->GetComponent<Enemy_Data_InObj>();
  attack->isMinusHeartWhenIdle = id == 1128;  // the bunker never moves
  auto* finder = turret->AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = look.range;
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  auto* rotate = turret->AddComponent<Enemy_RotateToTarget>();
  // The rotation script ties the group together: it takes its target from the finder and holds the
  // weapon, the mover and the resting aim.
  rotate->findCannonToGunScript = finder;
  rotate->attackCannonSript = attack;
  rotate->enemyMoveScript = root->GetComponent<Enemy_Move_Parent>();
  rotate->traPosToRotateDefault = aim;
  rotate->isTargetInAngle = root->GetComponent<Enemy_Fly_Move>() == nullptr;  // aircraft look all round
  rotate->speedRotate = 120;
}

}  // namespace scenes
