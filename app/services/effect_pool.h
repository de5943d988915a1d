#pragma once
// The pool of short battle effects (deaths, explosions, hits, healing, level-ups). Battle code asks
// Sub_Efx for an effect of a kind at a place; the battle scene's CallEfxController hands out an
// idle one or makes a new one from a template of that kind, and the effect's ReuseEfx gives it back
// after its time to live (game time) or when its owner returns it early. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

/// The kinds of pooled effect; efxEnemyDie + an enemy id is that enemy's death.
enum class TypeEfx : int {
  efxEnemyDie111 = 0,
  efxEnemyDie112 = 1,
  efxEnemyDie113 = 2,
  efxEnemyDie114 = 3,
  efxEnemyDie115 = 4,
  efxEnemyDie116 = 5,
  efxEnemyDie117 = 6,
  efxEnemyDie118 = 7,
  efxEnemyDie119 = 8,
  efxEnemyDie1110 = 9,
  efxEnemyDie1111 = 10,
  efxEnemyDie1112 = 11,
  efxEnemyDie1113 = 12,
  efxEnemyDie1114 = 13,
  efxEnemyDie1115 = 14,
  efxEnemyDie1116 = 15,
  efxEnemyDie1123 = 16,
  efxEnemyDie221 = 17,
  efxEnemyDie222 = 18,
  efxEnemyDie223 = 19,
  efxEnemyDie224 = 20,
  efxEnemyDie331 = 21,
  efxEnemyDie332 = 22,
  efxEnemyDie333 = 23,
  efxExplosionRocket = 24,     // rocket explosion
  efxHitBullet = 25,           // bullet hit
  efxExploseSkillHero = 26,    // explosion of a hero skill
  efxUpLevelCannon = 27,       // cannon level-up
  efxHeroDie = 28,             // hero death
  efxPlusHeart = 29,           // healing
  efxBurnHeartCannon = 30,     // burning cannon
  efxExploseGunLighting = 31,  // lightning-gun explosion
};

/// The member's name, or its number for a value outside the enum.
std::string TypeEfxName(TypeEfx type);

/// One way to make an effect of a kind: a registered prefab, else a function that copies a
/// template.
struct EfxTemplate {
  std::string prefab;
  std::function<engine::GameObject*()> make;
  /// A new instance at the root of the current scene; nullptr when neither way is set.
  engine::GameObject* Instantiate() const;
};

/// Says which effect an object spawns and at what uniform scale (enemies, bullets, rockets).
class InformationEfxToCall : public engine::Component {
 public:
  float fixSizePecent = 1;
  TypeEfx typeEfx = TypeEfx::efxEnemyDie111;
};

namespace Effect {

/// Per kind, the templates (one is drawn at random for a new effect) and the idle effects.
class DeclareEfx : public engine::Component {
 public:
  using TemplateList = std::vector<EfxTemplate>;
  using IdleList = std::vector<engine::Ref<engine::GameObject>>;

  std::vector<EfxTemplate> lisPrefabEfxEnemyDie111;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie112;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie113;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie114;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie115;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie116;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie117;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie118;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie119;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1110;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1111;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1112;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1113;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1114;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1115;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1116;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie1123;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie221;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie222;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie223;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie224;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie331;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie332;
  std::vector<EfxTemplate> lisPrefabEfxEnemyDie333;
  std::vector<EfxTemplate> lisPrefabEfxHitBullet;
  std::vector<EfxTemplate> lisPrefabEfxExplosionRocket;
  std::vector<EfxTemplate> lisPrefabEfxExploseSkillHero;
  std::vector<EfxTemplate> lisPrefabEfxUplevelCannon;
  std::vector<EfxTemplate> lisPrefabEfxHeroDie;
  std::vector<EfxTemplate> lisPrefabEfxPlusHeart;
  std::vector<EfxTemplate> lisPrefabEfxBurnHeartCannon;
  std::vector<EfxTemplate> lisPrefabEfxGunLighting;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff111;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff112;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff113;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff114;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff115;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff116;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff117;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff118;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff119;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1110;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1111;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1112;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1113;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1114;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1115;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1116;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff1123;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff221;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff222;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff223;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff224;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff331;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff332;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxEnemyDieOff333;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxExplosionRocket;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxHitBullet;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxExploseSkillHero;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxUplevelCannon;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxHeroDie;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxPlusHeartOff;
  std::vector<engine::Ref<engine::GameObject>> lisObjEfxBurnHeartCannonOff;
  std::vector<engine::Ref<engine::GameObject>> lisPrefabEfxGunLightingOff;

  /// The kind's template list; for a kind outside the enum a log line and a new empty list.
  TemplateList& GetLisPrefabEfxEnemyDie(TypeEfx type);
  /// The kind's idle list; for a kind outside the enum a log line and a new empty list.
  IdleList& GetLisObjEfxEnemyDieOff(TypeEfx type);

 private:
  TemplateList scratchTemplates;  // the empty answers for unknown kinds
  IdleList scratchIdle;
};

/// The pool of the current battle scene.
class CallEfxController : public DeclareEfx {
 public:
  static engine::Ref<CallEfxController> instan;
  static void ResetRunState() { instan.Reset(); }

  void Start() override;
  /// An effect of the kind, shown and armed to return to its idle list: a random idle one, else a
  /// new instance of a random template at (100, 100, 0). nullptr, logged, when the kind has
  /// neither.
  engine::GameObject* GetObjEfxOff(TypeEfx type);
};

/// On every pooled effect: its time to live and the way back to its idle list.
class ReuseEfx : public engine::Component {
 public:
  using ReturnAction = std::function<void(engine::GameObject*, TypeEfx)>;

  float timeToSetOff = 8;   // seconds of game time in use before the effect returns
  float scaleDefault = -1;  // the effect's own scale, recorded at first use (-1: not yet)
  ReturnAction callBackReUse;
  TypeEfx typeEfxThis = TypeEfx::efxEnemyDie111;

  /// Returns the effect now (scale restored, back in its idle list, hidden). Nothing when it is
  /// not in use, so an effect never enters its idle list twice.
  void ReUse();
  /// Shows the effect and arms its return; the pool calls it when handing the effect out. Under a
  /// hidden parent the time to live starts when the effect is first shown in the scene.
  void CallBackAddToLisOff(TypeEfx type, ReturnAction action);
  /// Handed out and not yet returned.
  bool IsInUse() const { return inUse; }

  void OnEnable() override;

 private:
  void StartTimedReturn();
  engine::Routine TimedReturn();
  void GiveBack();
  bool inUse = false;
  bool timerPending = false;
  engine::RoutineHandle corReturn;
};

}  // namespace Effect

/// Spawning effects through the scene's pool; every call does nothing without a pool. The effect's
/// local scale becomes fixSizePecent on all axes (replacing its own scale until it returns).
class Sub_Efx {
 public:
  /// Kind and scale from the object's InformationEfxToCall, at the world position.
  static void CallEfx(engine::GameObject* objWithInfo, const engine::Vector3& pos);
  static void CallEfx(const InformationEfxToCall& info, const engine::Vector3& pos);
  static void CallEfx(TypeEfx type, const engine::Vector3& pos, float fixSizePecent);
  /// As a child of `parent` at local (0, 0, 0).
  static void CallEfx(TypeEfx type, engine::GameObject* parent, float fixSizePecent);
  /// As a child of `parent` (keeping its world placement), then moved to the world position.
  /// Gives the effect, or nullptr when none could be had.
  static engine::GameObject* CallEfx(TypeEfx type, engine::GameObject* parent, const engine::Vector3& pos,
                                     float fixSizePecent);
};
