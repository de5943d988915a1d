// Boss 1130's gun parts on its enemy template: two mini-guns firing flying bullets, three rocket
// launchers sharing one salvo, and two laser guns. Each part is an enemy of its own (data, damage
// intake, health bar, death part) named "Enemy_Gun…" so that the stop marker recognises it.
#include <string>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "app/motion/fades.h"
#include "app/services/effect_pool.h"
#include "enemies/attacks/enemy_bullets.h"
#include "enemies/bosses/boss_1130.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_move_parent.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_rocket.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// A gun part of boss 1130: its death part keeps it off for the rest of the appearance.
Sub_Enemy* Part(GameObject* root, const std::string& name, Vector3 at, int dataId, float damage,
                const std::string& sprite, Vector2 size) {
  // The part is first built as a complete enemy of its own by AddBossPart. Only what is special to
  // this boss, its death part with sounds and wreck, is added here, so mini-guns, launchers and
  // lasers all die the same way.
  Sub_Enemy* sub = AddBossPart(root, name, at, dataId, damage, sprite, size);
  auto* die = sub->gameObject->AddComponent<EBoss1130_Die1>();
  die->arr_AudioClip = NamedClips("ExplosionSmall");
  // The same size goes to the live picture and to the wreck, so a destroyed part leaves remains as
  // large as itself.
  die->objEfxActiveWhenDie = AddBossPartWreck(root, sub->gameObject, size);
  return sub;
}

Enemy_FindCanonToGun* Finder(GameObject* part, float range) { return AddBossPartFinder(part, range); }

// Index 0 puts the gun at y 0.38 and index 1 at -0.38, one on each side of the body. The gun and
// its finder must exist before the rotating part, which keeps pointers to both.
Sub_Enemy* MiniGun(GameObject* root, int i, GameObject* aim) {
  Sub_Enemy* sub = Part(root, "Enemy_Gun_Mini" + std::to_string(i), {0.35f, i == 0 ? 0.38f : -0.38f, 0}, 116, 40,
                        "Enemy/1130MiniGun", {0.42f, 0.42f});
  GameObject* part = sub->gameObject;
  auto* gun = part->AddComponent<EBoss1130_MiniGun>();
  gun->timeDelayBullets = 1.4f;
  gun->arrTimeOneBullet = {0.15f, 0.15f, 0.15f};
  gun->arrClipGun = NamedClips("CannonGunShot");
  GameObject* muzzle = World::Get().CreateObject("PosBullet", part);
  muzzle->transform.localPosition = {0, 0.25f, 0};
  gun->arrTraPosBullet = {muzzle};
  // The rack hangs on the root and not on the gun, so bullets lying in it do not inherit the gun's
  // turning, and switching the gun object off does not switch them off.
  GameObject* rack = World::Get().CreateObject("MiniGunBullets" + std::to_string(i), root);
  for (int k = 0; k < 4; ++k) {
    // The last argument creates the bullet inactive. Four are made per gun up front and handed
    // over through arrBullet.
    GameObject* b = AddBossPicture(rack, "Bullet" + std::to_string(k), "Attack/EnemyBullet", {0.1f, 0.2f}, 8, false);
    auto* bullet = b->AddComponent<Enemy_BulletMachineGun>();
    bullet->speedMove = 8;
    bullet->timeLife = 1.5f;
    b->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxHitBullet;
    gun->arrBullet.emplace_back(bullet);
  }
  auto* finder = Finder(part, 3.4f);
  auto* rotate = part->AddComponent<Enemy_RotateToTarget>();
  rotate->findCannonToGunScript = finder;
  rotate->attackCannonSript = gun;
  // The mover belongs to the body, so it has to be on the root before the parts are built;
  // otherwise this pointer stays null.
  rotate->enemyMoveScript = root->GetComponent<Enemy_Move_Parent>();
  rotate->traPosToRotateDefault = aim;
  rotate->speedRotate = 150;
  return sub;
}

// The index sets the row: 0 gives y -0.4, 1 gives 0 and 2 gives 0.4, so the three launchers stand
// evenly across the body.
Sub_Enemy* Launcher(GameObject* root, int i) {
  Sub_Enemy* sub = Part(root, "Enemy_Gun_Rocket" + std::to_string(i), {-0.25f, (i - 1) * 0.4f, 0}, 117, 30,
                        "Enemy/1130Launcher", {0.4f, 0.4f});
  GameObject* part = sub->gameObject;
  auto* launcher = part->AddComponent<EBoss1130_AttackRocket>();
  launcher->findTargetScript = Finder(part, 5);
  launcher->arrClipGun = NamedClips("CannonRocketLaunch");
  launcher->arrClipRocketExplose = NamedClips("ExplosionSmall");
  GameObject* point = World::Get().CreateObject("PosRocket", part);
  point->transform.localPosition = {0, 0.2f, 0};
  launcher->arrPosAppearRocket = {point};
  // The volley component sits on the launcher part, while its three rockets wait in a rack under
  // the root, apart from the part's own rotation.
  launcher->attackRocketScript = AddBossRockets(part, root, 3);
  return sub;
}

// Mirrors one design: the flag only picks the name and the sign of y, 0.45 for left and -0.45 for
// right.
Sub_Enemy* Laser(GameObject* root, bool left, GameObject* aim) {
  Sub_Enemy* sub = Part(root, left ? "Enemy_Gun_LaserLeft" : "Enemy_Gun_LaserRight", {-0.6f, left ? 0.45f : -0.45f, 0},
                        118, 3, "Enemy/1130Laser", {0.38f, 0.38f});
  GameObject* part = sub->gameObject;
  auto* laser = part->AddComponent<EBoss1130_Attack1>();
  laser->findTargetScript = Finder(part, 3.6f);
  laser->tra_PosToRotateDefault = aim;
  laser->arrClip = NamedClips("BossLaser");
  GameObject* beam = World::Get().CreateObject("Beam", part, false);
  // The picture is 1 long and centred at y 0.5, so it spans 0 to 1 in the beam's own space.
  // Stretching the beam object along y therefore moves only the far end.
  AddBossPicture(beam, "Pic", "Attack/EnemyBeam", {0.16f, 1}, 8)->transform.localPosition = {0, 0.5f, 0};
  laser->bullet = {beam, 1};
  return sub;
}

}  // namespace

// Returns before creating anything when the controller or the adapter is absent, so a root never
// ends up with half of its guns.
void AddBoss1130Parts(GameObject* root) {
  auto* control = root->GetComponent<EBoss1130_Control>();
  auto* adapter = root->GetComponent<Sub_EBoss1130>();
  if (!control || !adapter) return;
  // One shared object, 5 units along the root's +x, serves as the default aim of both mini-guns
  // and both lasers. As a child of the root it turns with the body.
  GameObject* aim = World::Get().CreateObject("objPosToGunRotateDefault", root);
  aim->transform.localPosition = {5, 0, 0};
  for (int i = 0; i < 2; ++i) {
    Sub_Enemy* gun = MiniGun(root, i, aim);
    // Each gun is recorded twice, as an enemy in the adapter and as an object in the controller.
    // Keep the two pushes together so that the same index means the same gun in both lists.
    adapter->lis_SubEMiniGun.emplace_back(gun);
    control->lisObjMiniGun.emplace_back(gun->gameObject);
  }
  for (int i = 0; i < 3; ++i) {
    Sub_Enemy* launcher = Launcher(root, i);
    adapter->lis_SubERocket.emplace_back(launcher);
    control->lisObjRocket.emplace_back(launcher->gameObject);
  }
  adapter->sub_EnemyLeft = Laser(root, true, aim);
  adapter->sub_EnemyRight = Laser(root, false, aim);
  // Taken from the adapter's pointers, so controller and adapter refer to the same two lasers; the
  // adapter's fields must be set first.
  control->objGunLazerLeft = adapter->sub_EnemyLeft->gameObject;
  control->objGunLazerRight = adapter->sub_EnemyRight->gameObject;
  // The rockets fly only once three launchers have joined the salvo.
  if (control->lisObjRocket.size() < 3)
    MyDebug::Log("Enemy_1130: " + std::to_string(control->lisObjRocket.size()) +
                 " rocket launchers; fewer than 3 never fire");
  // This only reports; the parts built so far stay in place.
  if (control->lisObjMiniGun.size() < 2) MyDebug::Log("Enemy_1130: fewer than 2 mini-guns");
}

}  // namespace scenes
