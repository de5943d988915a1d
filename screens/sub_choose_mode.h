#pragma once
// The game mode of the battle being prepared or played (modeIndex: 0 campaign, 1 protect ship,
// 2 castle defense), and the map screen's mode panel: 2 s after the screen starts the panel slides
// in; after a castle-defense battle the screen opens the tournament board and goes back to the
// campaign. Main thread only.
#include "app/flow/game_mode.h"
#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;

class Sub_ChooseMode : public engine::Component {
 public:
  /// The game mode (GameMode::modeIndex).
  static inline int& modeIndex = GameMode::modeIndex;
  /// Seconds of game time before the panel slides in.
  static constexpr float kDelayMoveIn = 2;
  /// The panel's slide; its object stays off until the panel slides in.
  engine::Ref<MoveObjToPos> parentMove;
  /// Optional titles.
  engine::Ref<TextInObj> textCaimpain, textSpecialMode;

  /// Turns the panel on and slides it in.
  void MoveInScreen();
  Sub_ChooseMode();
  void Start() override;
};
