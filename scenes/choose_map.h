#pragma once
// The map screen "ChooseMap": its background, counters, campaign map strip, map information board
// and the pre-battle board that starts every battle from there.
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "engine/math.h"
#include "engine/object.h"

class TextInObj;
namespace engine {
class SpriteRenderer;
}

namespace scenes {

/// Everything of the map screen except the camera, the event system and the scene flow objects.
/// The strip has one button per campaign map template, or `mapCount` buttons when above 0.
void BuildChooseMapContent(engine::GameObject* camera, int mapCount = 0);
/// Fits the buttons around the map strip (the menu columns, the back button, the bottom row) to the
/// window's shape; called once everything of the screen is built.
void FitMapScreenToWindow();
/// The mode panel, the mode-choice board and the protect-ship stage board.
void BuildModeBoards();
/// The reward displays: the flying Quarn and exp, the item popup, the premium notice.
void BuildRewardDisplays();
/// The pre-battle board (hidden below the view until a map opens it).
void BuildPreBattleBoard(engine::GameObject* camera);

namespace choose_map {
/// A picture at a local place.
engine::SpriteRenderer* AddSprite(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                  engine::Vector3 pos, engine::Vector2 size, int order);
/// A text widget at a local place.
TextInObj* AddText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize, int order,
                   const std::string& text = "");
/// A picture with a collider that the map screen's taps reach (no press effect).
engine::GameObject* AddTapTarget(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                 engine::Vector3 pos, engine::Vector2 size, int order,
                                 std::vector<TypePobup> allowed = {TypePobup::None});
}  // namespace choose_map

}  // namespace scenes
