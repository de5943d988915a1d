#pragma once
// Builders of the battle map's effects and the enemy strip: the walls' flash and the land planes
// of the map templates, the route preview, and the enemy strip with its detail board on the
// battle interface.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/object.h"

class Sub_DirectionEnemyMove;

namespace scenes {

/// Makes a template's wall object (its polygon shape already on it) stop fire and flash: the
/// wall part, and, when the outline names a "sprite", that picture over the outline's bounding
/// box as the flash. False with `why` set for a "sprite" that is not a text.
bool BuildWallFlash(const nlohmann::json& outline, engine::GameObject* wall, std::string& why);
/// Makes a template's land object (its polygon shape already on it) a land plane filled with the
/// land texture under the roads.
void BuildLandPlane(engine::GameObject* land);

/// The route preview of the battle scene, on the object of the wave-release holder, wired to it.
void AddRoutePreview(Sub_DirectionEnemyMove& holder);
/// The enemy strip (top right of the interface) and its detail board, on the interface layer.
void AddEnemyStripAndBoard(engine::GameObject* interfaceRoot);

}  // namespace scenes
