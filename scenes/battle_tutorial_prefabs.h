#pragma once
// The first battle's tutorial, the first-play dialogue and the map-1 intro ship as scene objects.
#include <nlohmann/json.hpp>

#include "engine/object.h"

namespace scenes {

/// The tutorial controller with its hand, circle, drag marker and seven step anchors, and the
/// first-play dialogue, on the battle interface. Call after the battle bar, the hero group and
/// the cannon panel have been built.
void BuildBattleTutorial(engine::GameObject* interfaceRoot);

/// From a map template: "introShip" (the intro ship's landing point) and "tutorial" (the map
/// points of the hero's move and of the slot the first cannon goes on). Both optional; false with
/// `why` on a malformed entry.
bool BuildIntroAndTutorialPoints(const nlohmann::json& doc, engine::GameObject* mapRoot, std::string& why);

}  // namespace scenes
