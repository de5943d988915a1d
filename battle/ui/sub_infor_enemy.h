#pragma once
// The enemy information strip: one icon per enemy kind of the battle with the number of its
// enemies still to be beaten. A wave's groups add their counts when they are announced, an enemy
// called into play outside the wave table adds one, and an enemy leaving the live-enemy registry
// takes one off; an icon whose number reaches zero leaves the strip. The button beside the strip
// opens the detail board (sub_info_detail_enemy.h).
#include <string>
#include <vector>

#include "battle/scriptable_map_brakmoor.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class TextInObj;

namespace InfoEnemyDisplayWhenPlay {

/// One icon of the strip: an enemy kind and how many of it are still to be beaten.
class InforEnemy : public engine::Component {
 public:
  /// The enemy id of the icon (set in the scene).
  int indexEnemy = 0;
  /// The number shown.
  int numberEnemy = 0;
  engine::Ref<TextInObj> texNumberEnemy;

  /// Writes numberEnemy into the text.
  void ShowNumber();
};

/// The strip: every kind's icon in the three terrain lists, and the icons shown.
class ControlInfoEnemy : public engine::Component {
 public:
  /// The icons of every land, sea and air kind, in kind order (entry kind − 1).
  std::vector<engine::Ref<InforEnemy>> lisInforLand, lisInforSea, lisInforFly;
  /// The icons shown, in the order they joined.
  std::vector<engine::Ref<InforEnemy>> lisInfoEnemyOn;
  /// Spacing of the icons (interface units); narrowed at start on screens narrower than 16:9.
  float disX = 0.62f;
  /// The button that opens the detail board; objBtn takes objBtnNormal when the strip wakes.
  engine::Ref<engine::GameObject> objBtnNormal, objBtn;
  /// The element that moves left as the strip grows beyond 11 icons (it carries the strip).
  engine::Ref<engine::GameObject> traPosAnchor;
  /// Local positions of the strip and of the anchor at start.
  engine::Vector3 posThisDefault, posAnchorDefault;

  /// The wave's groups are announced: each group's count is added to its kind's icon, which
  /// joins the strip when it is not shown. A hidden icon starts again from zero.
  void ShowInforEnemy(const std::vector<ParameterSortEnemy>& lisEnemyInWave);
  /// An enemy outside the wave table joins: its kind's number rises by one.
  void AddEnemyWhenPlay(int idEnemy);
  /// An enemy left the live-enemy registry: its kind's number falls by one; at zero or below
  /// the icon leaves the strip (and the detail button hides when the strip is empty).
  void WhenEnemyDie(int idEnemy);
  /// Lays the shown icons out in a row and moves the anchor (see the .cpp).
  void DisplayInfoEnemy();
  /// Opens the detail board with the icons shown (the detail button's action).
  void ChooseShowInforDetail();
  /// The icon of an enemy id (terrain code 11, 22 or 33 and the 1-based kind); none for other ids.
  InforEnemy* GetInfor(int idEnemy) const;

  void Awake() override;
  void Start() override;

 private:
  void AddInfoEnemyToLisOn(InforEnemy& icon);
};

/// Splits an enemy id into its terrain code (the first two decimal digits) and its 1-based kind
/// (the rest); false for an id of fewer than three digits or another code than 11, 22 or 33.
bool SplitEnemyId(int idEnemy, int& code, int& kind);

}  // namespace InfoEnemyDisplayWhenPlay

/// The strip's facade. The static forms go to the first strip that woke and do nothing (the
/// count query answers 0, the list query an empty list) in a scene without one.
class Sub_InforEnemy : public engine::Component {
 public:
  engine::Ref<InfoEnemyDisplayWhenPlay::ControlInfoEnemy> controlInforEnemyScript;
  static inline engine::Ref<Sub_InforEnemy> instan;

  /// A wave begins: nothing to do.
  static void WhenNextWaveStatic() {}
  void WhenNextWave() {}
  /// A wave's groups begin.
  static void ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& lisEnemyInWave);
  void ShowEnemyInWave(const std::vector<ParameterSortEnemy>& lisEnemyInWave);
  /// An enemy outside the wave table joins.
  static void AddEnemyWhenPlayStatic(int idEnemy);
  void AddEnemyWhenPlay(int idEnemy);
  /// An enemy left the live-enemy registry; its id is read from the object's enemy data.
  static void WhenEnemyDieStatic(engine::GameObject* objEnemyDie);
  void WhenEnemyDie(engine::GameObject* objEnemyDie);
  /// The number of icons shown.
  static int GetNumberEnemyShowInfoStatic();
  int GetNumberEnemyShowInfo() const;
  /// The icons shown, in the order they joined.
  static const std::vector<engine::Ref<InfoEnemyDisplayWhenPlay::InforEnemy>>& GetLisInfoEnemyOn();

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  InfoEnemyDisplayWhenPlay::ControlInfoEnemy* Strip() const { return controlInforEnemyScript.Get(); }
};
