#pragma once
// The battle hero's live data (DataHeroInObj) and its adapter (Sub_Hero), through which enemies,
// placement, skills and buttons reach it. Both sit on the hero object, are single per scene and
// reached through `instan` (set by the first that wakes; empty in a battle without a hero).
// Every battle number is read from the record built once when the hero wakes. Main thread only.
#include <functional>

#include "app/geometry/battle_interfaces.h"
#include "cannons/cannon_interfaces.h"
#include "cannons/find_target_parent.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "heroes/data_hero.h"

class HeroCheckChoosed;
class HeroAppear;
class HeroAttackParent;

enum class TypeSkillHero : int { skill1 = 0, skill2 = 1, none = 2 };
enum class TypeGetDamage : int { damageHero = 0, damageSkill1 = 1, damageSkill2 = 2 };

class DataHeroInObj : public engine::Component {
 public:
  static inline engine::Ref<DataHeroInObj> instan;
  /// The hero's record at its stored level, built when the hero wakes.
  static inline IntityHero intityHero;

  int indexHerro = 1;  // set on the template
  bool isMoving = false;
  /// Raised when health is set to full and on every health change of 0 or less.
  engine::Event<> deleHeartWhenAttacked;
  bool isX2Speed = false;
  bool isAction = true;
  engine::Ref<engine::GameObject> objTargetToAttack;
  TypeTargetFind typeFindTarget = TypeTargetFind::targetNeagest;
  TypeTerrain typeTerrain{true, true, true};
  float heart = -10000;  // −10000 = not set yet, reads as full

  void Awake() override;
  void OnDestroy() override;

  int GetLevelHero() const { return intityHero.level; }
  float GetRanger() const { return intityHero.ranger; }
  float GetRangerSkill(TypeSkillHero t) const;
  int GetNumberMaxSkill(TypeSkillHero t) const;
  bool IsCheckPutLand(TypeGetDamage t) const;
  TypeClickSkill GetTypeClickSkill1() const { return intityHero.skill1.typeClickSkill; }
  TypeClickSkill GetTypeClickSkill2() const { return intityHero.skill2.typeClickSkill; }
  float GetTimeLoadSkill1() const { return intityHero.skill1.timeLoadSkill; }
  float GetTimeLoadSkill2() const { return intityHero.skill2.timeLoadSkill; }
  float GetTimeAttackSkill1() const { return intityHero.skill1.timeAttackSkill; }
  float GetTimeAttackSkill2() const { return intityHero.skill2.timeAttackSkill; }
  TypeDamageAttack GetTypeDamageAttack() const { return intityHero.typeDamageAttack; }
  TypeTerrain GetTypeTerrainDefault() const { return intityHero.typeTerrain; }
  void SetTypeTerrainDefault() { typeTerrain = intityHero.typeTerrain; }
  /// Battle values: damage × 0.8 (normal) or × 1.5 (skills), halves to even.
  float GetDamage() const;
  float GetDamageSkill1() const;
  float GetDamageSkill2() const;

  void SetIsHeroAction(bool v) { isAction = v; }
  bool GetIsAction() const { return isAction; }
  void SetTargetToAttack(engine::GameObject* o) { objTargetToAttack = o; }
  engine::GameObject* GetObjTargetToAttack() const { return objTargetToAttack.Get(); }

  // ---- Health and repair ----
  float GetHeart() const { return heart == -10000 ? GetHeartDefault() : heart; }
  float GetHeartDefault() const { return intityHero.heart; }
  float GetHeartToFull() const { return GetHeartDefault() - GetHeart(); }
  void SetHeartDefault();
  /// While acting, AddHeartAuto; then a change of 0 or less raises the attacked event (always).
  void AddHeart(float value);
  /// Damage is ignored while the hero may not be attacked or ignores damage; health stays 0..full.
  void AddHeartAuto(float value);
  int GetMoneyFixFullHeart() const;
  int GetMoneyToFixHeart() const;
  static int GetHeartFromMoney(int money) { return money * 8; }
  /// Heals first, then pays only for what was healed (missing 7 or less heals free). Answers true
  /// when health rose; false for an unhurt hero, one out of action, or no money for any health.
  void FixHeart(const std::function<void(bool)>& callBack);
};

class Sub_Hero : public engine::Component,
                 public IGetDamage,
                 public IGetTypeTerrain,
                 public IAppear,
                 public IHeart,
                 public ICanAttacked,
                 public IEnemyInTunnel {
 public:
  /// The battle hero; empty when the battle has none.
  static inline engine::Ref<Sub_Hero> instan;
  engine::Ref<engine::GameObject> objToSkillSetParentWhenPutLand;
  engine::Ref<HeroCheckChoosed> heroCheckChooseScript;
  engine::Ref<DataHeroInObj> dataHero;
  engine::Ref<HeroAttackParent> heroAttackParentScript;  // set on the template
  /// A hero skill that follows the finger is being aimed.
  bool isActionSkillHero = false;
  engine::Ref<HeroAppear> heroAppear;
  float timeSkillAttack = 0;
  bool isCanAttacked = true;
  bool isNotMinusHeart = false;
  float xDamage = 1;
  /// The armour skill runs.
  bool isSpeedAttackFast = false;

  void Awake() override;
  void OnDestroy() override;

  // Interfaces.
  float GetDamage(engine::GameObject*) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  void Appear(const engine::Vector3& pos) override;
  void AddHeart(const TypeTerrain&, float value) override;
  float GetHeart() override;
  bool IsCanAttacked() override { return isCanAttacked; }
  bool GetIsInTunnel() override { return false; }

  float GetDamage(TypeGetDamage t);
  void SetIsCanAttacked(bool v) { isCanAttacked = v; }
  /// Progress := 0, then the skill fires at `pos` (the release point, or the button for a tap).
  void AttackSkill1(const engine::Vector3& pos);
  void AttackSkill2(const engine::Vector3& pos);
  /// Both skills stop and give back what they changed on the hero (at the rebirth).
  void ResetSkills();
  float GetRangerSkill(TypeSkillHero t) const { return dataHero ? dataHero->GetRangerSkill(t) : 0; }
  bool CheckIsPutOnLand(TypeGetDamage t) const { return dataHero && dataHero->IsCheckPutLand(t); }
  float GetTimeAttackSkill1() const { return dataHero ? dataHero->GetTimeAttackSkill1() : 0; }
  float GetTimeAttackSkill2() const { return dataHero ? dataHero->GetTimeAttackSkill2() : 0; }
  TypeClickSkill GetTypeClickBtnSkill1() const {
    return dataHero ? dataHero->GetTypeClickSkill1() : TypeClickSkill::oneClickUse;
  }
  TypeClickSkill GetTypeClickBtnSkill2() const {
    return dataHero ? dataHero->GetTypeClickSkill2() : TypeClickSkill::oneClickUse;
  }
  int GetNumberMaxSkill(TypeSkillHero t) const { return dataHero ? dataHero->GetNumberMaxSkill(t) : 0; }
  float GetTimeLoadSkill1() const { return dataHero ? dataHero->GetTimeLoadSkill1() : 0; }
  float GetTimeLoadSkill2() const { return dataHero ? dataHero->GetTimeLoadSkill2() : 0; }
  void SetHeartDefault();
  void FixHeart(const std::function<void(bool)>& callBack);
  /// Damage to the target through the hero's attack: skill 1, skill 2, or (none) the normal damage
  /// without the armour factor.
  void MinusHeartTarget(TypeSkillHero t, engine::GameObject* target);
  void SetOnOffTerrainLand(bool on);
  void SetOnOffTerrainSea(bool on);
  void SetOnOffTerrainFly(bool on);
  void SetTypeFindTarget(TypeTargetFind t);
  void SetTargetAttackNull();
  engine::GameObject* GetObjTarget() const;
  void SetIsActionHero(bool v);
  void SetX2SpeedMove(bool v);
  void SetIsNotMimusHust(bool v) { isNotMinusHeart = v; }
  bool GetIsNotMinusHeart() const { return isNotMinusHeart; }
  void SetXDamage(float v) { xDamage = v; }
  float GetXDamage() const { return xDamage; }
  void SetTimeSkillAttack(float v) { timeSkillAttack = v; }
  float GetTimeSkillAttack() const { return timeSkillAttack; }
  int GetIndexHero() const;
  DataHeroInObj* GetDataToShowInfo() const { return dataHero.Get(); }

  /// Selection, forwarded to HeroCheckChoosed.
  void ChooseThis();
  void ResetChoose();
  void ChoosePosInMap(const engine::Vector3& pos);

  static void ResetRunState() { instan.Reset(); }
};

#include "heroes/hero_board.h"  // IWYU pragma: export (the board is reached with the hero)
