#pragma once
// Small scene-building pieces of the title and its boards: buttons, texts and sliding boards.
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class TextInObj;

namespace scenes {

/// A text object with a text widget (the widget sets its text in the current language).
TextInObj* AddTitleText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize,
                        int order);
/// A tappable button: sprite, box collider, press effect, and a label child "Label" showing
/// `label`. It reacts under the popups listed in `allowed`.
engine::GameObject* AddTitleButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                                   engine::Vector2 size, const std::string& label, int order,
                                   std::vector<TypePobup> allowed);
/// A hidden board that slides from `origin` to `target` (local points): a backing that swallows
/// the taps meant for what lies under it, and a MoveObjToPos.
engine::GameObject* AddSlidingBoard(const std::string& name, engine::GameObject* parent, engine::Vector3 origin,
                                    engine::Vector3 target, engine::Vector2 size, int order);

}  // namespace scenes
