#pragma once
// The map screen's own boards and their menu buttons: the shop, the hero board with its skill
// panel, the settings board with the avatar chooser and the name board, and the tutorial that walks
// a new player through the pre-battle board (built after it, since it points at its buttons).
#include <string>

#include "app/flow/control_click_pobup.h"
#include "engine/math.h"
#include "engine/object.h"

namespace scenes {

/// Everything above, with the menu buttons at the left edge of the view.
void BuildMapScreenBoards(engine::GameObject* camera);

namespace map_boards {
void BuildShop(engine::GameObject* menu);
void BuildHeroBoard(engine::GameObject* menu);
void BuildSettings(engine::GameObject* menu);
void BuildMapTutorial();
/// A round menu button of the map screen with its caption under it; it reacts only while no board
/// is open.
engine::GameObject* AddMenuEntry(const std::string& name, engine::GameObject* menu, const std::string& sprite,
                                 engine::Vector3 pos, const std::string& caption);
/// A tap target that reacts only while `board` is on top of the popup stack.
engine::GameObject* AddBoardButton(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                   engine::Vector3 pos, engine::Vector2 size, int order, TypePobup board);
/// A board picture that swallows the taps meant for what lies under it, with the dark veil behind.
engine::GameObject* AddBoardFace(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                 engine::Vector3 pos, engine::Vector2 size, int order, bool dim = true);
}  // namespace map_boards

}  // namespace scenes
