/*
 * Finds what placement tests act on by scanning the world on every call: bar buttons by the index
 * their entry carries, cannons on the map by their Sub_Cannon component.
 */
#include "tests/cannons/placement_fixture.h"

#include "cannons/cannon_parts.h"
#include "screens/on_to_play_buttons.h"

using engine::GameObject;

GameObject* PlacementFixture::CannonButton(int kind) {
  // A button whose sub_OnToPlay is unset is skipped; the first match wins.
  for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayCannon>())
    if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == kind) return b->gameObject;
  return nullptr;
}

GameObject* PlacementFixture::ItemButton(int item) {
  for (auto* b : engine::World::Get().FindObjectsOfType<ObjButtonOnToPlayItem>())
    if (b->sub_OnToPlay && b->sub_OnToPlay->indexThis == item) return b->gameObject;
  return nullptr;
}

std::vector<GameObject*> PlacementFixture::CannonsOnMap() {
  std::vector<GameObject*> out;
  for (auto* c : engine::World::Get().FindObjectsOfType<Sub_Cannon>()) out.push_back(c->gameObject);
  return out;
}
