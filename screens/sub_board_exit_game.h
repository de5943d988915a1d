#pragma once
// The quit confirmation board: the back key opens it on screens without a back action of their
// own and closes it again; its quit button ends the app at once. Bindings reach "OnBoard",
// "OffBoard" and "ExitGame" by name. Put the component on an object that stays shown, with the
// board (boardMove's object) under it. Main thread only.
#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;

class Sub_BoardExitGame : public engine::Component {
 public:
  /// The first quit board to start.
  static engine::Ref<Sub_BoardExitGame> instan;
  engine::Ref<MoveObjToPos> boardMove;
  engine::Ref<TextInObj> texNameBoard;
  engine::Ref<TextInObj> texQuestion;

  /// Asks for an interstitial, shows and slides the board in, pushes popup ExitGame.
  void OnBoard();
  /// Removes the board's popup entry, slides it out and hides it at the end.
  void OffBoard();
  /// Quits the app at once; nothing is saved at this step.
  void ExitGame();

  Sub_BoardExitGame();
  /// Becomes instan when none is set; the title "QUIT GAME" and the question "QUIT GAME?".
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState();
};
