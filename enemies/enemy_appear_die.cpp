/*
 * Carries enemies through appearance and death. Appear resets the parts found in Awake and then
 * starts the walk; death pays or charges the player, files the object in the off list, takes it
 * out of the on list and switches it off. Variants add a blast, or release soldiers over several
 * frames before the object goes. Each death handler is guarded by a flag set before its work,
 * because blasts and further hits can call it again. The blasts share one helper that gathers
 * receivers before any damage is dealt.
 */
#include "enemies/enemy_appear_die.h"

#include <algorithm>
#include <vector>

#include "app/motion/vibrate_camera.h"
#include "battle/check_lis_enemy.h"
#include "battle/sub_game_play.h"
#include "data/sub_achivement.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_contacts.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/sub_enemy.h"
#include "engine/random.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The receivers of a blast around `center`: each object once, however many shapes it has, the
// blasting object itself left out.
std::vector<IHeart*> BlastTargets(const Vector3& center, float radius, int layerMask, const GameObject* self) {
  std::vector<IHeart*> out;
  std::vector<const GameObject*> seen;
  for (engine::Collider2D* shape : engine::Physics2D::OverlapCircleAll(center, radius, layerMask)) {
    const GameObject* o = shape->gameObject;
    if (o == self || std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
    // Noted even when it has no IHeart, so its other shapes are skipped without another lookup.
    seen.push_back(o);
    if (auto* heart = o->GetComponent<IHeart>()) out.push_back(heart);
  }
  return out;
}

void PrefetchParts(const GameObject* o, int depth) {
  o->Prefetch();
  for (const auto& part : o->Components()) {
    // Touches four 64-byte steps, the first 256 bytes of the component. A prefetch is only a hint
    // and does not fault, even if the address lies past the object's end.
    const char* p = reinterpret_cast<const char*>(part.get());
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
    __builtin_prefetch(p + 192);
  }
  if (depth > 0)
    for (const GameObject* child : o->transform.Children()) PrefetchParts(child, depth - 1);
}

}  // namespace

void PrefetchEnemyParts(const GameObject* enemy) {
  // Depth 2 covers the enemy, its children and its grandchildren.
  if (enemy) PrefetchParts(enemy, 2);
}

// ---- Enemy_Appear_Parent ----

void Enemy_Appear_Parent::Awake() {
  enemyMove = GetComponent<Enemy_Move_Parent>();
  enemyAttacked = GetComponent<Enemy_Attacked_Parent>();
  enemyDie = GetComponent<Enemy_Die_Parent>();
  enemy111Script = GetComponent<Enemy111>();
}

void Enemy_Appear_Parent::Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                                 bool isAppearFromFly) {
  if (enemy111Script) enemy111Script->Appear();
  // The parts are reset before StartMove below, so the walk does not begin on state left from the
  // previous life.
  if (enemyAttacked) enemyAttacked->Appear();
  if (enemyMove) enemyMove->Appear();
  if (enemyDie) enemyDie->Appear();
  if (aClipAppear) Sub_Sound::PlaySoundSingleStatic(aClipAppear, true);
  // A mover added after waking (a boss that takes over a body) is looked for again.
  if (!enemyMove) enemyMove = GetComponent<Enemy_Move_Parent>();
  if (enemyMove) enemyMove->StartMove(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

// ---- Enemy_Die_Parent ----

void Enemy_Die_Parent::Awake() { enemy_Data_InObj = GetComponent<Enemy_Data_InObj>(); }

void Enemy_Die_Parent::Die(TypeEnemyDie typeDie) {
  if (isDieHandled) return;
  isDieHandled = true;
  PrefetchEnemyParts(gameObject);
  WhenDieDefault(typeDie);
  ReuseThis();
}

void Enemy_Die_Parent::WhenDieDefault(TypeEnemyDie typeDie) {
  // Zero or a negative index reports nothing; BossPartDie sets -1 for this.
  if (indexAchivement > 0)
    if (auto* reporter = Sub_Achivement::instan.Get()) reporter->UnlockAchivement(indexAchivement);
  const int id = enemy_Data_InObj ? enemy_Data_InObj->indexEnemyGetData : 0;
  Sub_GamePlay::EnemyDieAddLisOff(gameObject, id);
  Sub_Sound::PlaySoundSingleStatic(arr_AudioClip);
  if (isViberate) VibrateCamera::ActionVibrateStatic(20, 195);
  const Vector3 pos = transform().Position();
  // A kill pays money and counts as a dead enemy; any other type of death costs one heart and pays
  // nothing.
  if (typeDie == TypeEnemyDie::heartZero) {
    if (enemy_Data_InObj) Sub_GamePlay::AddMoneyControlStatic(enemy_Data_InObj->GetMoneyWhenDie(), nullptr);
    Sub_Efx::CallEfx(gameObject, pos);
    Sub_GamePlay::countEnemiesDie += 1;
  } else {
    Sub_GamePlay::AddHeartControlStatic(-1);
    if (IsCastleDefenseMode()) Sub_Efx::CallEfx(gameObject, pos + Vector3(0, 0, -3));
  }
  CheckLisEnemy::RemoveEnemyInLisOn(gameObject);
  gameObject->SetActive(false);
}

void Enemy_Die_Parent::ReuseThis() {
  // Inactive children are included, since WhenDieDefault has already switched the enemy off when
  // Die calls this.
  std::vector<Effect::ReuseEfx*> effects = gameObject->GetComponentsInChildren<Effect::ReuseEfx>(true);
  std::vector<const GameObject*> done;
  for (Effect::ReuseEfx* efx : effects) {
    if (efx->gameObject == gameObject) continue;
    // An object with several ReuseEfx components is reused once, through the first one found.
    if (std::find(done.begin(), done.end(), efx->gameObject) != done.end()) continue;
    done.push_back(efx->gameObject);
    efx->ReUse();
  }
}

// ---- Enemy_Bomb_Die ----

void Enemy_Bomb_Die::Die(TypeEnemyDie typeDie) {
  if (isDie) return;
  // Set before the blast: a neighbouring bomb killed by it may strike back at this one.
  isDie = true;
  const float strength = enemy_Data_InObj ? enemy_Data_InObj->GetDamage() : 0.f;
  const TypeTerrain landAndSea{true, true, false};
  const GameObject* self = colliThis ? colliThis->gameObject : gameObject;
  // The mask ~0 takes in every layer, so the blast reaches whatever has an IHeart within radius 3,
  // other enemies included.
  for (IHeart* target : BlastTargets(transform().Position(), 3, ~0, self)) target->AddHeart(landAndSea, -strength);
  WhenDieDefault(typeDie);
  ReuseThis();
}

// ---- Enemy_CreatEnemyOtherWhenDie ----

int Enemy_CreatEnemyOtherWhenDie::SoldierStartIndex(int p, int o, int indexInLisMax) {
  // With p 3 and o 4 the sum 7 is raised to 10. With p 195, o 20 and a last index of 200, the sum
  // 215 becomes 190. With p 50 and o 5 it stays 55.
  if (p + o < 10) return 10;
  if (p + o > indexInLisMax) return indexInLisMax - 10;
  return p + o;
}

void Enemy_CreatEnemyOtherWhenDie::Die(TypeEnemyDie typeDie) {
  if (isFuncionDieRuned) return;
  // The routine below runs on for half a second or more, during which further killing hits may
  // arrive.
  isFuncionDieRuned = true;
  StartCoroutine(DieIE(typeDie));
}

engine::Routine Enemy_CreatEnemyOtherWhenDie::DieIE(TypeEnemyDie typeDie) {
  Sub_Sound::PlaySoundSingleStatic(arr_AudioClip);
  if (typeDie == TypeEnemyDie::heartZero) {
    if (enemy_Data_InObj) Sub_GamePlay::AddMoneyControlStatic(enemy_Data_InObj->GetMoneyWhenDie(), nullptr);
    Sub_Efx::CallEfx(gameObject, transform().Position());
    co_await engine::WaitForSeconds(0.5f);
    // Read after the wait, from the object that is still switched on; the shared pointer holds the
    // lane while soldiers are called over the next frames.
    std::shared_ptr<const IntityPath> lane = enemy_Data_InObj ? enemy_Data_InObj->GetIntityPath() : nullptr;
    const int p = enemy_Data_InObj ? enemy_Data_InObj->indexInLisMoveCurrent : 0;
    const int last = enemy_Data_InObj ? enemy_Data_InObj->indexInLisMax : 0;
    for (int n = 0; n < numberSoldierDrop; ++n) {
      const int o = engine::Random::Range(indexRoadRandom.indexMin, indexRoadRandom.indexMax);
      Sub_GamePlay::CallNewEnemyAppearWhenPlaying(indexEnemyGetData, SoldierStartIndex(p, o, last), lane, false);
      // Spreads the soldiers out, one per frame.
      co_await engine::NextFrame();
    }
  } else {
    Sub_GamePlay::AddHeartControlStatic(-1);
  }
  const int id = enemy_Data_InObj ? enemy_Data_InObj->indexEnemyGetData : 0;
  Sub_GamePlay::EnemyDieAddLisOff(gameObject, id);
  CheckLisEnemy::RemoveEnemyInLisOn(gameObject);
  ReuseThis();
  // Comes last because the routine runs on this very object and ends when it is switched off.
  gameObject->SetActive(false);
}

// ---- Enemy_ExplosiveOnEnd ----

void Enemy_ExplosiveOnEnd::Awake() {
  informationEfxToCall = GetComponent<InformationEfxToCall>();
  enemy_Move_Parent = GetComponent<Enemy_Move_Parent>();
}

void Enemy_ExplosiveOnEnd::Start() {
  // The mode is checked once, here; in other modes reaching the end of the road does not trigger
  // the blast.
  if (IsCastleDefenseMode() && enemy_Move_Parent) enemy_Move_Parent->onMoveEnd.Add(this, [this] { EnemyMoveEnd(); });
}

void Enemy_ExplosiveOnEnd::EnemyMoveEnd() {
  // The effect is optional and is placed 10 units along negative Z; the blast follows with or
  // without it.
  if (auto* info = informationEfxToCall.Get()) Sub_Efx::CallEfx(*info, transform().Position() + Vector3(0, 0, -10));
  Explosive();
}

void Enemy_ExplosiveOnEnd::Explosive() {
  // Narrower than the bomb's blast: radius 1 instead of 3, and only the layers in layerOpponent.
  for (IHeart* target : BlastTargets(transform().Position(), 1, layerOpponent, gameObject))
    target->AddHeart(TypeTerrain{}, -damage());
}
