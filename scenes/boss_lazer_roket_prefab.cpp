// The laser-rocket boss's parts on its enemy template (id 1133): two beam guns at its sides, each
// an enemy of its own, and the rocket launcher on its body with its launch point and rockets.
#include <string>

#include "app/services/effect_pool.h"
#include "enemies/bosses/boss_lazer_roket.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_rocket.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

// Equips the laser-rocket boss with two beam guns, mirrored at y 0.62 and -0.62, and a rocket
// launcher on the body itself. AddLaserRocketParts first makes the shared check part and the
// shared aim object, then passes both to each gun, whose death part keeps the check and whose beam
// part keeps the aim. The guns and the launcher are finally linked to the adapter, which must
// already be on the root.
Sub_Enemy* Gun(GameObject* root, bool left, GameObject* aim, Enemy_BossLazerRoket_CheckBox* check) {
  Sub_Enemy* sub = AddBossPart(root, left ? "GunLeft" : "GunRight", {0.1f, left ? 0.62f : -0.62f, 0}, 115, 0,
                               "Enemy/1133Gun", {0.46f, 0.46f});
  GameObject* part = sub->gameObject;
  auto* die = part->AddComponent<Enemy_BossLazerRoket_Die>();
  die->arr_AudioClip = NamedClips("ExplosionSmall");
  die->enemy_BossLazerRoket_CheckBox = check;
  die->objEfx = AddBossPartWreck(root, part, {0.46f, 0.46f});
  auto* beam = part->AddComponent<Enemy_BossLazerRoket_Attack>();
  beam->findTargetScript = AddBossPartFinder(part, 3.4f);
  beam->tra_PosToRotateDefault = aim;
  beam->arrClip = NamedClips("BossLaser");
  GameObject* b = World::Get().CreateObject("Beam", part, false);
  GameObject* pic = World::Get().CreateObject("Pic", b);
  auto* sr = pic->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "Attack/EnemyBeam";
  sr->size = {0.14f, 1};
  sr->sortingOrder = 8;
  pic->transform.localPosition = {0, 0.5f, 0};
  beam->bullet = {b, 1};
  return sub;
}

}  // namespace

void AddLaserRocketParts(GameObject* root) {
  auto* adapter = root->GetComponent<Sub_EnemyLazerRoket>();
  if (!adapter) return;
  auto* check = root->AddComponent<Enemy_BossLazerRoket_CheckBox>();
  // Matches the two guns built below, whose death parts both hold this check; change the number
  // together with the number of guns.
  check->numberObjDie = 2;
  // The box is the body's own, so the root needs its collider before this runs, or the pointer
  // stays null.
  check->boxThis = root->GetComponent<engine::BoxCollider2D>();
  adapter->checkBox = check;
  GameObject* aim = World::Get().CreateObject("objPosToGunRotateDefault", root);
  aim->transform.localPosition = {5, 0, 0};
  adapter->sub_EnemyLeft = Gun(root, true, aim, check);
  adapter->sub_EnemyRight = Gun(root, false, aim, check);

  auto* launcher = root->AddComponent<Enemy_BossAttackRoket>();
  // The launcher belongs to the body and not to a gun, so it takes the body's data row.
  launcher->dataEnemy = root->GetComponent<Enemy_Data_InObj>();
  launcher->findTargetScript = AddBossPartFinder(root, 5);
  launcher->rangerNotAttack = 3;
  launcher->timeDelayBullets = 4;
  launcher->arrTimeOneBullet = {0.3f, 0.3f};
  launcher->arrClipGun = NamedClips("CannonRocketLaunch");
  launcher->arrClipRocketExplose = NamedClips("ExplosionSmall");
  GameObject* point = World::Get().CreateObject("PosRocket", root);
  point->transform.localPosition = {-0.3f, 0, 0};
  launcher->arrPosAppearRocket = {point};
  // The rockets' rack hangs under the launch point, so it shares the point's offset of -0.3 and
  // follows the body.
  launcher->attackRocketScript = AddBossRockets(root, point, 3);
  adapter->attackRocket = launcher;
}

}  // namespace scenes
