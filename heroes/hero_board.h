#pragma once
// The in-battle hero board: a small panel that slides in when the player taps the hero, with its
// name, level, damages, health with the price of a repair, three terrain filters and five target
// priorities. It closes when the player touches the battle screen outside it, when the hero is
// deselected or moved, and when a cannon's panel opens. Everything its buttons change lives in the
// battle hero. Main thread only.
#include <array>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class MoveObjToPos;
class TextInObj;
class DataHeroInObj;
class DisplayInfoBoardHeroChoosed;

class Sub_BoardHerroChoosed : public engine::Component {
 public:
  /// The latest board that woke.
  static inline engine::Ref<Sub_BoardHerroChoosed> instan;
  engine::Ref<DisplayInfoBoardHeroChoosed> displayInfoScript;
  /// The board's slide; its object is the board's root, whose collider the touch test looks for.
  engine::Ref<MoveObjToPos> objMoveScript;

  void Awake() override;
  void Start() override;
  /// True unless the current touch lies on the board (seen by the interface camera).
  bool IsOff() const;
  /// Slides a shown board back and hides it at arrival; nothing when it is hidden.
  void OffNotNeedCheck();
  void OnBoardNow();
  /// Opens the board (the cannon selection is cleared). Nothing without a board.
  static void OnBoard();
  /// Closes the board when the touch is off it.
  static void CheckOffBoard();
  /// Closes it without a touch test (the cannon panel opening or closing).
  static void OffBoardStatic();
  bool IsOpen() const;

  static void ResetRunState() { instan.Reset(); }
};

class DisplayInfoBoardHeroChoosed : public engine::Component {
 public:
  engine::Color colorTexNormal{1, 1, 1, 1}, colorTexBtnChoosed{1, 1, 1, 1};
  engine::Color colorDamageNormal{1, 1, 1, 1}, colorDamageX{1, 1, 1, 1};
  engine::Ref<TextInObj> texNameHero, texHeartHero, texLevel, texDamage, texSkill1, texSkill2;
  engine::Ref<engine::GameObject> traRestoreHP;
  /// Element 0 the button drawn off, element 1 on.
  std::array<engine::Ref<engine::GameObject>, 2> objBtnLand, objBtnSea, objBtnFly;
  /// Nearest to the exit, farthest, nearest, strongest, weakest.
  std::array<engine::Ref<TextInObj>, 5> arrTexTypeTarget;
  bool isChoosed = false;
  float scaleRestoreHP = 1;
  engine::Ref<DataHeroInObj> dataHero;
  float damageNormal = 0;
  float damageHeroCurrent = 0;

  void Start() override;
  void Update() override;
  void ChooseHero() { isChoosed = true; }
  void NotChooseHero() { isChoosed = false; }
  static void SetOnOffTypeObj(const std::array<engine::Ref<engine::GameObject>, 2>& btn, bool on);
  void SetColorTex(TextInObj* chosen);
  /// The repair line: "Full Blood" then the price and "$", or a space when the price is 0.
  static std::string RepairText(int price);

 private:
  void Refresh();
};

class BtnBoardHerroChoosed : public engine::Component {
 public:
  Sub_Sound::Clips clipFixHeart, clipTargetNearest, clipTargetNearExitMost, clipTargetWeakest, clipTargetStrongest,
      clipTargetFar, clipTargetLand, clipTargetFly, clipTargetSea;

  /// Binds every operation below by its name, for the board's buttons.
  void Awake() override;
  void OnLandTarget();
  void OffLandTarget();
  void OnSeaTarget();
  void OffSeaTarget();
  void OnFlyTarget();
  void OffFlyTarget();
  void ChooseNeargestTarget();
  void ChooseFarestTarget();
  void ChooseWeakestTarget();
  void ChooseStrongestTarget();
  void ChooseNearExitMostTarget();
  void FixHeart();
};
