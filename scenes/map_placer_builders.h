#pragma once
// The ready-made cannons and items of a map template: "waveCannons", "lockedCannons" and
// "mapItems" (assets/README.md describes them), checked before and built into the map.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object.h"

namespace scenes {

/// True when the three lists are absent or well formed; else false with the faulty field's path
/// ("lockedCannons[0].countdown") and the fault.
bool CheckMapPlacers(const nlohmann::json& doc, std::string& field, std::string& why);
/// Builds the placers of a checked document under "MapPlacers" of the map's root.
void BuildMapPlacers(const nlohmann::json& doc, engine::GameObject* root);

}  // namespace scenes
