#pragma once
// The cloud backup board's opening and closing (popup BoardBackUp), and the small confirmation
// board of a backup (popup BackUpConfirm). The board's content and its flows are
// BoardProfileAppear. Button actions reach these by name ("OnBoard", "OffBoard"). Main thread only.
#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;
class BoardProfileAppear;

class Sub_BoardBackUp : public engine::Component {
 public:
  /// The first board that starts (the back key closes it through this).
  static engine::Ref<Sub_BoardBackUp> instan;
  engine::Ref<MoveObjToPos> boardMove;
  engine::Ref<BoardProfileAppear> boardProfile;

  /// Silent sign-in (no answer asked), pushes BoardBackUp, shows the board, slides it in, fills it.
  void OnBoard();
  /// Slides the board out; at the end hides it and removes its popup entry.
  void OffBoard();

  Sub_BoardBackUp();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
};

class Sub_BoardOKBackUp : public engine::Component {
 public:
  static engine::Ref<Sub_BoardOKBackUp> instan;
  engine::Ref<MoveObjToPos> boardMove;
  engine::Ref<TextInObj> texContent;

  /// Shows the board, slides it in and pushes BackUpConfirm.
  void OnBoard();
  /// Removes its popup entry at once, slides the board out and hides it at the end.
  void OffBoard();

  Sub_BoardOKBackUp();
  /// The content shows Tex::ContentBackUpConfirm.
  void Start() override;
};
