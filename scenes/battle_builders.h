#pragma once
// Builders of the battle: the map templates read from the map files, the enemy templates, and the
// content of the battle scene "PlayGame".
#include <string>
#include <vector>

#include "engine/object.h"

namespace scenes {

/// The template folders of the three game modes.
inline constexpr const char* kMapFolderNormal = "Map/MapNormal";
inline constexpr const char* kMapFolderProtectShip = "Map/MapProtectShip";
inline constexpr const char* kMapFolderCastleDefense = "Map/MapCastleDefense";

/// Registers one prefab per map file "<folder>/Map<n>" (n from 1 to the folder's file count) of the
/// three folders; the prefab's name is the asset path. The file is read when the prefab is made.
void RegisterMapTemplatePrefabs();
/// The prefab names of a folder's templates, map n at position n − 1.
std::vector<std::string> MapTemplateNames(const std::string& folder);
/// Builds a map template from its file (see assets/README.md). A missing or malformed file is
/// logged and gives the bare template: the root with its map component and an empty road
/// controller, so the battle can still be entered.
engine::GameObject* BuildMapTemplate(const std::string& assetPath, engine::GameObject* parent);

/// Registers the enemy templates, one prefab per id of the stats table, named EnemyPrefabName(id).
void RegisterEnemyPrefabs();
std::string EnemyPrefabName(int id);
/// Every id of the stats table of a terrain prefix (11, 22, 33), in kind order.
std::vector<int> EnemyIdsOfTerrain(int prefix);

/// The incoming-enemy marker controller with its ring of markers (battle scene).
void AddIncomingEnemyMarkers();

/// The objects of the battle scene, the map and the enemy pools included.
void BuildPlayGameContent();

}  // namespace scenes
