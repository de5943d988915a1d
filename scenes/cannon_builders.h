#pragma once
// Builders of the cannons and battle items: their templates, and the placement objects of the
// battle bar (the draggable creators, the selection markers, the range circle, the slot buttons
// and the free-item buttons).
#include <string>

#include "engine/object.h"
#include "engine/render.h"

namespace scenes {

/// The template of a cannon kind (1..10, 106): its prefab name contains "Cannon_".
std::string CannonPrefabName(int kind);
/// The template of a battle item (1..8, 111, 112); item 6 is the cannon it places (106).
std::string ItemPrefabName(int index);
/// Registers the cannon and item templates.
void RegisterCannonPrefabs();

/// The placement controller, made before the battle's tap dispatcher so that it sees a press
/// first (its selection then outlives the tap that made it).
void AddPlacementController(engine::Camera* cameraUI);
/// The creators, markers and range circle, the pools and the item counts, wired to the controller
/// (battle scene; after the battle bar).
void BuildPlacement(engine::GameObject* interfaceRoot);
/// Makes a battle-bar slot a cannon slot button: price, picture, and a press that selects it.
void MakeCannonSlot(engine::GameObject* slot);
/// A cannon's control parts: level-up badge, special markers, repair, health bar, lock, moving
/// marks and the tap that opens the panel.
void AddCannonControlParts(engine::GameObject* root, int kind);
/// An item template's behaviour parts (items 2..8, 111, 112) and its contact shapes.
void AddItemBehaviour(engine::GameObject* root, int index);
/// The cannon panel and the interface camera's holder (battle scene, on the interface).
void BuildCannonPanel(engine::GameObject* interfaceRoot);

}  // namespace scenes
