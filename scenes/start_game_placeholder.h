#pragma once
// Stand-in content of the title scene until its own screens exist: the menu tap dispatcher and
// one button that opens a board on the popup stack, whose close button closes it again.
#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace scenes {

/// Shows and hides its board, pushing and removing `typePobup` on the popup stack.
class PlaceholderBoard : public engine::Component {
 public:
  PlaceholderBoard();
  engine::Ref<engine::GameObject> objBoard;
  TypePobup typePobup = TypePobup::BoardSetting;
  void OnBoard();
  void OffBoard();
};

/// Adds the dispatcher (on `camera`), the button "BtnPlaceholderBoard" and the hidden board
/// "BoardPlaceholder" with its close button "BtnCloseBoard" to the current scene.
void AddStartGamePlaceholder(engine::GameObject* camera);

}  // namespace scenes
