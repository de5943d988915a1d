#pragma once
// Builders of the battle hero: the six hero templates and the hero's pieces of the battle scene.
#include <string>

#include "engine/object.h"

namespace scenes {

/// The template of hero 1..6.
std::string HeroPrefabName(int hero);
void RegisterHeroPrefabs();
/// The hero part of the battle bar (portrait, level, skill icons) and the creator that puts the
/// hero in use into the battle (battle scene; after the battle bar).
void AddHeroToBattle(engine::GameObject* interfaceRoot, float barY);

}  // namespace scenes
