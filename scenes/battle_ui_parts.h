#pragma once
// Small builders shared by the battle interface's scene files: sprites, texts and buttons on the
// interface's sorting layer.
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/ui/event_button.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "text/text_in_obj.h"

class ChooseObjOnToPlayPutMap;

namespace scenes::battle_ui {

/// The height of the battle bar along the bottom of the view (its buttons' local y).
inline constexpr float kBattleBarY = -4.35f;

/// An object at a local position of `parent` (shown unless `active` is false).
engine::GameObject* AddUiObject(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                                bool active = true);
engine::SpriteRenderer* AddUiSprite(engine::GameObject* o, const std::string& sprite, engine::Vector2 size, int order,
                                    engine::Color color = {1, 1, 1, 1});
TextInObj* AddUiText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize, int order,
                     engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
/// A tappable button: sprite, box shape and a common button calling `action` on `target`, taken
/// on a near release under the popups `allowed`.
Event_Button* AddUiButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                          engine::Vector2 size, int order, engine::Component* target, const std::string& action,
                          std::vector<TypePobup> allowed);
/// The battle's drag-and-place controller, also while inactive; null when the scene has none.
ChooseObjOnToPlayPutMap* PlacementController();

}  // namespace scenes::battle_ui
