#pragma once
// What a board whose own screen is not built yet does when it is opened or closed, so that the
// back key and the popup stack can rely on it: opening shows the board and pushes its popup kind,
// closing removes that board's entry (the newest of its kind) and hides the board. The board's
// slide, sounds and content come with its screen, which replaces the stand-in.
#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/object.h"

class PopupBoardStandIn : public engine::Component {
 public:
  /// The board object; the component's own object when not set. Put the component on an object
  /// that stays shown (its registration happens when it wakes) and the board under it.
  engine::Ref<engine::GameObject> objBoard;

 protected:
  engine::GameObject* Board() const { return objBoard ? objBoard.Get() : gameObject; }
  void ShowAndPush(TypePobup kind) {
    Board()->SetActive(true);
    ControlClickPobup::AddPobupDisplayingCheckClick(kind);
  }
  void RemoveAndHide(TypePobup kind) {
    ControlClickPobup::OffPobupTop(kind);
    Board()->SetActive(false);
  }
};
