// The two soldier-calling bosses on their enemy templates. The dropping boss (1119) walks lane 0
// of a boss road and lets groups of 4 land soldiers (levels 2 to 5) out at its own place; its
// signal lamp blinks while it walks and freezes while a group comes out. The calling boss (1118)
// throws its three beacons at the land spawn points within 2 units and calls groups of 3 soldiers
// (levels 2 to 5) where they land; its mast glows while it calls.
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "enemies/bosses/boss_soldier.h"
#include "engine/animation.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Keyframe;
using engine::World;

namespace scenes {
namespace {

AnimationClip Clip(const std::string& name, float length, std::vector<engine::AnimationTrack> tracks) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  c.tracks = std::move(tracks);
  return c;
}

// The dropping boss's signal lamp: it blinks while the boss walks; the drop part switches the
// animator off (the lamp stays as it was) while a group comes out.
engine::Animator* AddDropLamp(GameObject* root) {
  AddBossPicture(root, "Lamp", "Enemy/1119Lamp", {0.32f, 0.32f}, 2)->transform.localPosition = {-0.3f, 0, 0};
  auto* animator = root->AddComponent<engine::Animator>();
  animator->AddState(engine::AnimatorState(
      "Walk", Clip("Walk", 0.8f,
                   {engine::AnimationTrack(AnimatedProperty::ColorA, {{0, 1}, {0.4f, 0.25f}, {0.8f, 1}}, "Lamp")})));
  return animator;
}

void AddDropSoldierBoss(GameObject* root) {
  auto* drop = root->AddComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  drop->numberSoldierDrop = 4;
  drop->timeDelayToAppearOneEnemy = 0.6f;
  drop->indexSoliderMinMax = {2, 6};
  drop->arrClipGun = NamedClips("BossDropHatch");
  drop->animator = AddDropLamp(root);
  if (auto* appear = root->GetComponent<Enemy_BossDropSoldierPosThis_Appear>()) appear->bossDropScript = drop;
}

// The calling boss's mast: a slow pulse while it walks, a bright quick one while "isAttack" is on.
engine::Animator* AddCallMast(GameObject* root) {
  GameObject* mast = AddBossPicture(root, "Mast", "Enemy/1118Mast", {0.5f, 0.5f}, 2);
  mast->transform.localPosition = {-0.15f, 0, 0};
  auto* animator = root->AddComponent<engine::Animator>();
  animator->AddBool("isAttack");
  animator->AddState(engine::AnimatorState(
      "Walk",
      Clip("Walk", 1.6f,
           {engine::AnimationTrack(AnimatedProperty::ColorA, {{0, 0.55f}, {0.8f, 0.9f}, {1.6f, 0.55f}}, "Mast")})));
  animator->AddState(engine::AnimatorState(
      "Attack", Clip("Attack", 0.3f,
                     {engine::AnimationTrack(AnimatedProperty::ScaleX, {{0, 1}, {0.15f, 1.25f}, {0.3f, 1}}, "Mast"),
                      engine::AnimationTrack(AnimatedProperty::ScaleY, {{0, 1}, {0.15f, 1.25f}, {0.3f, 1}}, "Mast"),
                      engine::AnimationTrack(AnimatedProperty::ColorA, {{0, 1}}, "Mast")})));
  animator->AddTransition({"Walk", "Attack", {{engine::AnimatorConditionMode::If, "isAttack"}}});
  animator->AddTransition({"Attack", "Walk", {{engine::AnimatorConditionMode::IfNot, "isAttack"}}});
  return animator;
}

// One thrown beacon: hidden on the boss until its first throw, then a flight of 0.08 units a frame
// of game time; it stays where it lands, its ring turning.
MoveObjToPos* AddBeacon(GameObject* root, int i) {
  GameObject* beacon = World::Get().CreateObject("Beacon" + std::to_string(i), root, false);
  AddBossPicture(beacon, "Core", "Enemy/1118Beacon", {0.5f, 0.5f}, 3);
  AddBossPicture(beacon, "Ring", "Enemy/1118BeaconRing", {0.8f, 0.8f}, 2);
  auto* spin = beacon->AddComponent<engine::Animation>();
  spin->AddClip(Clip("Spin", 2, {engine::AnimationTrack(AnimatedProperty::RotationZ, {{0, 0}, {2, 360}}, "Ring")}));
  spin->defaultClip = "Spin";
  spin->Play();
  auto* move = beacon->AddComponent<MoveObjToPos>();
  move->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
  move->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
  move->speedMove = 0.08f;
  move->isUnscaleTime = false;
  return move;
}

void AddCallSoldierBoss(GameObject* root) {
  auto* call = root->AddComponent<Enemy_Boss_CallSoldierRandom>();
  call->numberSoldierDrop = 3;
  call->timeDelayToAppearOneEnemy = 0.5f;
  call->indexSoliderMinMax = {2, 6};
  call->typeCallEnemyAppear = TypeGetPointToAppearEnemy::pointInRoadLand;
  call->arrClipGun = NamedClips("BossCallThrow");
  call->animator = AddCallMast(root);
  for (int i = 0; i < 3; ++i) call->lisMoveEfxScript.emplace_back(AddBeacon(root, i));
  if (auto* appear = root->GetComponent<Enemy_Boss_CallSoldierRandom_Appear>()) appear->callSoliderRandomScript = call;
}

}  // namespace

Enemy_Appear_Parent* AddEnemyAppear(GameObject* root, int id) {
  if (id == kDropSoldierBossId) return root->AddComponent<Enemy_BossDropSoldierPosThis_Appear>();
  if (id == kCallSoldierBossId) return root->AddComponent<Enemy_Boss_CallSoldierRandom_Appear>();
  return root->AddComponent<Enemy_Appear_Parent>();
}

Enemy_Move_Parent* AddSoldierBossMover(GameObject* root, int id) {
  return id == kDropSoldierBossId ? root->AddComponent<Enemy_BossDropSoldierPosThis_Move>() : nullptr;
}

void AddSoldierBossParts(GameObject* root, int id) {
  if (id == kDropSoldierBossId) AddDropSoldierBoss(root);
  if (id == kCallSoldierBossId) AddCallSoldierBoss(root);
}

}  // namespace scenes
