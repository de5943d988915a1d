#pragma once
// The map screen's special modes: the mode-choice board (its mode cards) and the protect-ship stage
// board with one button per stage, the chosen stage's rule lines and Play, which opens the
// pre-battle board in protect-ship mode at difficulty 2. Protect-ship progress is the stored
// "MapBrakmoorMaxProtect" (1 on a new install). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class MoveObjToPos;
class DisplayStageInformations;
class TextInObj;
namespace engine {
class SpriteRenderer;
}

/// The mode-choice board (popup BoardChooseMode). It opens with its dark cover fading to 0.85 and
/// its slides (the mode cards) moving to their target markers; it closes with the cover fading
/// out and the slides going back, and leaves the popup stack only when the fade and every slide
/// have ended. A request to open while it is open or to close while it is closing or shut is
/// ignored.
class Board_ChooseMode : public engine::Component {
 public:
  static constexpr float kCoverAlpha = 0.85f;
  /// Alpha units per second of game time.
  static constexpr float kFadeSpeed = 5;
  engine::Ref<engine::GameObject> parentBoard;
  engine::Ref<TextInObj> texHeader;
  /// The slides; each needs its target marker (traPosTarget).
  std::vector<engine::Ref<MoveObjToPos>> allMoveObjects;
  engine::Ref<engine::SpriteRenderer> bgCoverRenderer;
  engine::RoutineHandle corFade;

  void OnBoard();
  void OffBoard();
  /// Fades the cover's alpha to `target`, then runs `done` (may be empty); stops a running fade.
  void Fade(float target, std::function<void()> done);
  bool IsOpen() const { return state == State::open; }
  Board_ChooseMode();

 private:
  enum class State { shut, open, closing };
  engine::Routine FadeRoutine(float target, std::function<void()> done);
  void CountClosingEnd(int needed);
  State state = State::shut;
  int endsCounted = 0;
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
  /// The chosen stage's information panel (optional).
  engine::Ref<DisplayStageInformations> stageInformations;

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
