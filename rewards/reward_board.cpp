/*
 * Opens and closes a sliding board, with isOffing and the board's active flag deciding which
 * requests count. The board stays active during the closing slide, so OpenBoard is ignored until
 * the hide step has run.
 */
#include "rewards/reward_board.h"

#include "app/motion/move_obj_to_pos.h"

void RewardBoard::Awake() {
  if (objBoard) posHidden = objBoard->transform.localPosition;
}

bool RewardBoard::IsOpen() const { return objBoard && objBoard->activeSelf(); }

MoveObjToPos* RewardBoard::Slide() {
  if (!objBoard) return nullptr;
  auto* slide = objBoard->GetComponent<MoveObjToPos>();
  // Only a slide added here gets these settings; one already on the board keeps its own.
  if (!slide) {
    slide = objBoard->AddComponent<MoveObjToPos>();
    slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
    slide->speedMove = 0.3f;
  }
  return slide;
}

void RewardBoard::OpenBoard(TypePobup kind, std::function<void()> arrived) {
  if (!objBoard || IsOpen()) return;
  isOffing = false;
  objBoard->transform.localPosition = posHidden;
  objBoard->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(kind);
  // The slide's origin is where the board rests hidden; it was taken when the slide woke.
  MoveObjToPos* slide = Slide();
  slide->posThisWhenNotMove = posHidden;
  slide->StartMove(false, posShown, posHidden, [arrived](engine::GameObject*) {
    if (arrived) arrived();
  });
}

void RewardBoard::CloseBoard(TypePobup kind, bool slide) {
  if (isOffing || !IsOpen()) return;
  isOffing = true;
  ControlClickPobup::OffPobupTop(kind);
  // The slide may finish after this object is gone, so the callback holds a handle and tests it.
  engine::Ref<RewardBoard> self(this);
  auto hide = [self] {
    if (!self) return;
    self->objBoard->transform.localPosition = self->posHidden;
    self->objBoard->SetActive(false);
    // Cleared before WhenClosed, so that an override may open the board again at once.
    self->isOffing = false;
    self->WhenClosed();
  };
  if (!slide) {
    Slide()->StopCorutineMove();
    hide();
    return;
  }
  // Starts from the current position, so a close during the opening slide does not jump.
  Slide()->StartMove(false, posHidden, objBoard->transform.localPosition, [hide](engine::GameObject*) { hide(); });
}
