#pragma once
// The map screen's special modes: the mode-choice board (its mode cards) and the protect-ship stage
// board with one button per stage, the chosen stage's rule lines and Play, which opens the
// pre-battle board in protect-ship mode at difficulty 2. Protect-ship progress is the stored
// "MapBrakmoorMaxProtect" (1 on a new install). Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;
namespace engine {
class SpriteRenderer;
}

/// The mode-choice board (popup BoardChooseMode).
class Board_ChooseMode : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentBoard;
  engine::Ref<TextInObj> texHeader;
  void OnBoard();
  void OffBoard();
  Board_ChooseMode();
};

/// The protect-ship stage board (popup BoardProtectShip).
class Board_SpecialMode : public engine::Component {
 public:
  static inline engine::Ref<Board_SpecialMode> instan;
  /// The chosen stage (1-based; 0 until one is chosen); it names the stage rules while the mode is
  /// protect ship, in the battle too.
  static inline int map = 0;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<TextInObj> texHeader, textStage, texMission, texBtnPlay;
  engine::Ref<engine::GameObject> effectSelect;

  void OnBoard();
  void OffBoard();
  /// Chooses a stage: its title, its rule lines ("Win the battle" without rules).
  void SelectMap(int stage, engine::GameObject* button);
  void SetDescribe(int stage);
  /// Closes the board and opens the pre-battle board for the stage in protect-ship mode.
  void OnPressedButtonPlay();
  void ChoseMode(int difficulty);
  Board_SpecialMode();
  void Awake() override;
  static void ResetRunState();
};

/// One stage button: locked above the highest unlocked stage.
class ButtonStageProtectShip : public engine::Component {
 public:
  int map = 1;
  bool open = false;
  engine::Ref<Board_SpecialMode> board_ProtectShip;
  engine::Ref<engine::GameObject> lockObj, currentObj, normalObj;
  engine::Ref<TextInObj> mapText;
  void SelectStage();
  ButtonStageProtectShip();
  void Start() override;
};
