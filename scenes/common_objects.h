#pragma once
// Objects most scenes carry: the camera and the input-event object.
#include <string>

#include "engine/object.h"

namespace scenes {

/// The main orthographic camera at the origin, tagged "MainCamera".
engine::GameObject* AddMainCamera(float orthographicSize = 5.f);
/// An input-event object with its duplicate remover (the first copy survives every scene).
engine::GameObject* AddEventSystem();
/// A plain text at a world position.
engine::GameObject* AddLabel(const std::string& name, const std::string& text, engine::Vector3 pos, int fontSize);

}  // namespace scenes
