#pragma once
// Builders of the battle hero: the six hero templates and the hero's pieces of the battle scene.
#include <string>

#include "engine/object.h"

class CallHeroAppear;
class HeroCheckChoosed;

namespace scenes {

/// The template of hero 1..6.
std::string HeroPrefabName(int hero);
void RegisterHeroPrefabs();
/// The hero part of the battle bar (portrait, level, skill icons) and the creator that puts the
/// hero in use into the battle (battle scene; after the battle bar).
void AddHeroToBattle(engine::GameObject* interfaceRoot, float barY);

/// The hero's two skills on its template (hero_skill_prefabs.cpp); `body` is the turning body.
void AddHeroSkills(int hero, engine::GameObject* root, engine::GameObject* body, HeroCheckChoosed& choose);
/// The turret template of the turret drop.
void RegisterHeroSkillPrefabs();
/// The bar's hero group around the portrait (the move button), the move marker and aiming marks,
/// and the in-battle hero board (hero_bar_prefabs.cpp). Adds the six skill icon slots to `icons`.
void AddHeroBarGroup(engine::GameObject* ui, engine::GameObject* portrait, engine::GameObject* interfaceRoot,
                     CallHeroAppear& icons);

}  // namespace scenes
