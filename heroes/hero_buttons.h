#pragma once
// The hero group of the battle bar: the move button (dragged onto the map to send the hero), one
// button per skill (tapped, or dragged and released where an aimed skill strikes), their reload
// bars with a growing percentage, the charge counts of skills with charges, the hero's health
// bar, the first map's skill hint, and the move marker that follows the finger during a move
// drag. The drags themselves are the placement controller's; it calls the buttons at the release.
// Reloads step once a frame (a 0.01 s wait of game time), so they stop while the game is paused.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

class TextInObj;
enum class TypeSkillHero : int;

/// What a hero button does: fire skill 1 or 2, or move the hero (`normal`).
enum class TypeBtnHero : int { skill1 = 0, skill2 = 1, normal = 2, none = 3 };

/// The reload bar over one hero button (the bar's own object; the percentage text is its child).
class LoadToBtnCanUse : public engine::Component {
 public:
  Sub_Sound::Clip clipLoadSkillFinish;
  engine::Ref<engine::Collider2D> boxBtn;  // the button reacts only while it is enabled
  engine::Ref<TextInObj> texPercentLoad;
  engine::RoutineHandle loadCor;

  void SetOnOffLoad(bool on);
  /// Full size and shown: the look of a button blocked by the hero's death.
  void SetOnLoadWhenHeroDie();
  void OnOffBox(bool on);
  /// Shows the bar at full size and (re)starts the reload of `timeLoad` seconds: first, for a skill
  /// whose action lasts, the bar follows the skill's progress; then the percentage climbs from 1 %
  /// to 99 % in 99 steps of one frame each at least; then LoadFinish. With `tutorial` the reload
  /// phase is skipped.
  void Load(float timeLoad, TypeBtnHero type, std::function<void()> callBack, bool tutorial);
  /// The end of a reload: bar hidden, text emptied; a skill plays its clip and gains a charge;
  /// the button is enabled (a skill's only while the hero lives) and the callback runs.
  void LoadFinish(TypeBtnHero type, const std::function<void()>& callBack);
  /// Stops a running reload where it is.
  void StopLoad() { loadCor.Stop(); }
  bool IsLoading() const { return loadCor.IsRunning(); }

 private:
  engine::Routine LoadIE(float timeLoad, TypeBtnHero type, std::function<void()> callBack, bool tutorial);
  void SetWidth(float x);
};

/// One hero button of the bar.
class BtnHeroOnToPlay : public engine::Component {
 public:
  TypeBtnHero typeBtn = TypeBtnHero::none;
  engine::Ref<LoadToBtnCanUse> loadScript;
  /// What the placement controller drags: the hero's move marker for the move button; for a skill
  /// the object set here (a world-space aiming mark), else the first child, else a new "PosSH".
  engine::Ref<engine::GameObject> objToSetPos;
  bool isCheckPutOnLand = false;  // scene value, not read

  void Awake() override;
  void Start() override;
  /// The release of a drag at a map point.
  void ControlHeroInMap(const engine::Vector3& pos);
  /// The tap of a tap-variant skill button: fires at the button's own position.
  void ControlHeroInMap();
  /// Only while the hero is in the scene: starts the skill's reload, then fires it.
  void AttackSkill1(const engine::Vector3& pos);
  void AttackSkill2(const engine::Vector3& pos);
  /// The battle tutorial's walk order to an object's position.
  void TutorialMoveHero(engine::GameObject* obj);
};

/// Controller of the hero group; BtnHeroControl::instan is the first that woke. The static
/// operations do nothing without a group, except LoadWhenDie, which then still brings the hero
/// back after `timeReborn`.
class BtnHeroControl : public engine::Component {
 public:
  static inline engine::Ref<BtnHeroControl> instan;
  /// The rebirth wait without a hero group (seconds of game time).
  static inline float timeReborn = 10;

  float timeLoadWhenHeroDie = 10;  // seconds of game time: the move button's reload at a death
  engine::Ref<LoadToBtnCanUse> loadBtnNormalScript;
  engine::Ref<engine::GameObject> traHeartHero;  // the health bar on the move button
  engine::Ref<TextInObj> texNumberSkill1, texNumberSkill2;
  engine::Ref<engine::GameObject> objTutorialSkill;
  /// Per skill: element 0 the tap variant, element 1 the drag variant.
  std::vector<engine::Ref<engine::GameObject>> arrBtnSkill1, arrBtnSkill2;
  float scaleDefault = 1;
  float hearDefault = 1;
  engine::Ref<LoadToBtnCanUse> loadSkill1Script, loadSkill2Script;
  engine::Ref<engine::SpriteRenderer> srLoadSkill1, srLoadSkill2;
  int numberMaxSkill1 = 0, numberMaxSkill2 = 0;
  int numberAttackSkil1 = 0, numberAttackSkil2 = 0;
  /// Between a death and the rebirth: the skill buttons stay off.
  bool isHeroDie = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- Static facade (hero life, targeting, skills) ----
  static void OpenSkill1();
  static void OpenSkill2();
  static void ScaleHeart();
  static void TutorialSkillHero(bool on);
  /// The hero died: the skills are blocked and the move button reloads for timeLoadWhenHeroDie;
  /// then `runner`'s named method `method` runs (the rebirth). A named call outlives the hiding of
  /// the dead hero, so the rebirth comes without a group too.
  static void LoadWhenDie(engine::Component& runner, const std::string& method);
  /// Charges of skill 1 (`skill1`) or skill 2 (any other value); 0 without a group.
  static int GetIndexAttackSkillStatic(TypeSkillHero t);
  static void AddIndexAttackSkillStatic(TypeSkillHero t, int n);
  static void LoadSkill1Static();
  static void LoadSkill2Static();

  // ---- Instance operations ----
  void OpenSkill1Now();
  void OpenSkill2Now();
  void LoadSkill1();
  void LoadSkill2();
  /// Charges of a skill that has them change by n, never above the maximum nor below 0; a skill
  /// below its maximum after a gain reloads the next charge.
  void AddIndexAttackSkill(TypeSkillHero t, int n);
  int GetIndexAttackSkill(TypeSkillHero t) const;
  void ScaleHeartNow();
  void LoadWhenDieNow(std::function<void()> callBack);
  void TutorialSkillHeroNow(bool on);

  static void ResetRunState() { instan.Reset(); }

 private:
  void DisplayNumber();
  void DisplayNumber(int count, TextInObj* tex, engine::SpriteRenderer* sr);
  LoadToBtnCanUse* Bar(TypeSkillHero t) const;
};

/// A lock over a hero button while the chosen protect-ship stage forbids the hero.
class ButtonHero_Activation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lockObj;
  /// Stage number of the protect-ship mode (the mode-choice board's stage until it exists).
  static inline int stageSpecialMode = 1;

  void Awake() override;
  /// In protect-ship mode: locked when the stage rules forbid the hero; other modes unchanged.
  void CheckActive();
  void Active(bool active);
};

/// A component without behaviour, kept for the hero icon of the scene.
class IconFaceHero : public engine::Component {};

/// The move marker: follows the finger during a move drag with a line to the hero.
class HeroCheckPosMouse : public engine::Component {
 public:
  static inline engine::Ref<HeroCheckPosMouse> instan;
  engine::Ref<engine::GameObject> traScale;  // the line; 1 unit long along local +y at scale 1

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  /// With −1: stretches the line to the hero and shows line and marker; other values nothing.
  void SetSprite(int index);
  /// More than 0.5 from the hero (x, y).
  bool IsPosCanMove(const engine::Vector3& pos) const;
  static void ResetRunState() { instan.Reset(); }

 private:
  void StretchLine();
};

/// The mark shown while the fireball drop is armed.
class EfxObjChoosedSkill1 : public engine::Component {
 public:
  static inline engine::Ref<EfxObjChoosedSkill1> instan;
  void Start() override;
  static void ResetRunState() { instan.Reset(); }
};
