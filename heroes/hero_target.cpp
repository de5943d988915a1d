/*
 * Picks the hero's enemy, turns the hero to it and fires. Without a target, Update searches and
 * leaves the turning to the next frame; with one it turns, then attacks while the enemy is in
 * range or drops it. objToRotate is the enemy, while objToAttack may be a wall standing in the
 * way. The latter is shared through DataHeroInObj and read back from there, so a target set by
 * other code is taken over.
 */
#include "heroes/hero_target.h"

#include "app/geometry/static_function.h"
#include "battle/end/end_game.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/sub_enemy.h"
#include "engine/physics.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_life.h"
#include "heroes/hero_move.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Vector2;

// ---- HeroFindTarget ----

void HeroFindTarget::SetRanger() {
  DataHeroInObj* d = DataHeroInObj::instan.Get();
  if (!d) return;
  // FindTarget uses this stored range as it is, so a changed range counts only after another call.
  // Types other than hero and bulletSkill1 get the range of skill 2.
  rangerToFindTarget = typeFindTarget == TypeObj::hero           ? d->GetRanger()
                       : typeFindTarget == TypeObj::bulletSkill1 ? d->GetRangerSkill(TypeSkillHero::skill1)
                                                                 : d->GetRangerSkill(TypeSkillHero::skill2);
}

TypeTerrain HeroFindTarget::Filter() const {
  DataHeroInObj* d = DataHeroInObj::instan.Get();
  // Robots ignore the hero's terrain filter.
  return typeFindTarget == TypeObj::hero && d ? d->typeTerrain : TypeTerrain{true, true, true};
}

GameObject* HeroFindTarget::FindTarget() {
  if (DataHeroInObj* d = DataHeroInObj::instan.Get()) typeTargetFind = d->typeFindTarget;
  return FindTargetCheckTypeTerrainNotCheckWall(TypeLayer::Enemy, Filter(), rangerToFindTarget);
}

GameObject* HeroFindTarget::FindTargetTutorialSKillHero() {
  return FindTargetTutorialSkillHero(TypeLayer::Enemy, Filter(), rangerToFindTarget);
}

int HeroFindTarget::GetNumberEnemyInRanger() const {
  return static_cast<int>(GetLisColli(TypeLayer::Enemy, rangerToFindTarget).size());
}

// ---- HeroRotateToTarget ----

void HeroRotateToTarget::Start() {
  if (!dataHero) dataHero = DataHeroInObj::instan.Get();
  if (!findTargetToGunScript) findTargetToGunScript = GetComponent<HeroFindTarget>();
  if (!attackSript && Sub_Hero::instan) attackSript = Sub_Hero::instan->heroAttackParentScript.Get();
}

GameObject* HeroRotateToTarget::ThroughWall(GameObject* target) const {
  if (!target) return nullptr;
  // A wall on the line to the enemy takes its place as the thing to hit.
  const auto hit = engine::Physics2D::Linecast(Vector2(transform().Position()), Vector2(target->transform.Position()),
                                               Static_Function::GetMask(TypeLayer::WallEnemy));
  return hit ? hit.collider->gameObject : target;
}

void HeroRotateToTarget::StopAttack() {
  if (HeroAttackParent* a = attackSript.Get()) a->StopAttack();
}

void HeroRotateToTarget::Update() {
  DataHeroInObj* d = dataHero.Get();
  HeroFindTarget* find = findTargetToGunScript.Get();
  if (EndGame::isEndGame || !d || !d->isAction || !find) return;
  HeroMove* move = heroMoveScript.Get();
  if (!d->objTargetToAttack || !objToAttack) {
    GameObject* found = find->FindTarget();
    objToAttack = objToRotate = found;
    if (found) {
      // Has to come before CheckTutorialSkill, which reads objToAttack.
      objToAttack = ThroughWall(found);
      CheckTutorialSkill();
    } else {
      BtnHeroControl::TutorialSkillHero(false);
    }
    if (move) move->StartIdleSign();
    d->objTargetToAttack = objToAttack;
    return;
  }
  if (move) move->TakeIdleSignAway();
  objToAttack = d->objTargetToAttack;
  GameObject* body = objRotate ? objRotate.Get() : gameObject;
  // The attack is held back while SmootRotation returns false, so the hero does not fire during
  // the turn.
  if (!SmootRotation(body, objToRotate, speedRotate, false)) {
    StopAttack();
    return;
  }
  // Range is measured to the enemy, not to the wall. The line is tested again on each such frame,
  // so the hero goes back to the enemy once no wall blocks it.
  if (Static_Function::IsObjInRanger(objToRotate, *gameObject, find->rangerToFindTarget)) {
    objToAttack = ThroughWall(objToRotate.Get());
    d->objTargetToAttack = objToAttack;
    if (HeroAttackParent* a = attackSript.Get()) {
      a->objTarget = objToAttack;
      a->Attack();
    }
    return;
  }
  StopAttack();
  // The empty handle sends the next Update into the search, even though the shared target is still
  // set.
  objToAttack.Reset();
  objToRotate.Reset();
}

void HeroRotateToTarget::CheckTutorialSkill() {
  if (Data_MapExpStar::GetMapMax() != 1 || Data_MapExpStar::mapCurrent != 1) return;
  // Used without a test, because Update returns early when this handle is empty.
  HeroFindTarget* find = findTargetToGunScript.Get();
  const int wave = Sub_GamePlay::GetWaveCurrent();
  // Six or more enemies trigger this once, as the index leaves 0. Its new value 1 still lets the
  // boss case below run, whose 10 then rules out both.
  if ((wave == 1 || wave == 2) && indexTutorialSkill == 0 && find->GetNumberEnemyInRanger() > 5) {
    BtnHeroControl::OpenSkill2();
    BtnHeroControl::TutorialSkillHero(true);
    indexTutorialSkill = 1;
  }
  if (wave == 3 && indexTutorialSkill < 2) {
    auto isBoss = [](GameObject* o) {
      auto* e = o ? o->GetComponent<Sub_Enemy>() : nullptr;
      return e && e->GetIDEnemy() == 1120;
    };
    // objToAttack can be a wall in front of the boss, so a separate search follows when it is not
    // the boss itself.
    if (isBoss(objToAttack.Get()) || isBoss(find->FindTargetTutorialSKillHero())) {
      BtnHeroControl::OpenSkill2();
      BtnHeroControl::TutorialSkillHero(true);
      indexTutorialSkill = 10;
    }
  }
}
