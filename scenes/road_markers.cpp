// The incoming-enemy markers of the battle scene: the marker controller and its ring of markers.
// A marker is an arrow with the road-class icon, a countdown ring, the "tap" text and a tap hint;
// tapping it (layer "DirectionEnemy") calls the wave. Sizes are at the marker's own scale, which
// follows the zoom (0.5 x the camera's half-height).
#include <string>

#include "app/geometry/static_function.h"
#include "app/ui/event_button.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/time_to_off_this.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

constexpr int kMarkerCount = 6;
constexpr const char* kLayer = "Foreground";

engine::SpriteRenderer* AddMarkerSprite(GameObject* o, const std::string& sprite, engine::Vector2 size, int order) {
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingLayerName = kLayer;
  sr->sortingOrder = order;
  return sr;
}

DirectionEnemy* AddMarker(int index, DirectionEnemyControl* control) {
  GameObject* marker = World::Get().CreateObject("DirectionEnemy" + std::to_string(index), control->gameObject);
  marker->layer = Static_Function::GetNameToLayer(TypeLayer::DirectionEnemy);
  AddMarkerSprite(marker, "UI/DirectionEnemyArrow", {0.34f, 0.34f}, 10);
  marker->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};

  GameObject* ring = World::Get().CreateObject("Ring", marker);
  ring->transform.localPosition = {0, 0, -0.01f};
  auto* disc = ring->AddComponent<engine::MeshRenderer>();
  disc->sortingLayerName = kLayer;
  disc->sortingOrder = 11;
  auto* fill = ring->AddComponent<RadialFillImage>();
  fill->radius = 0.15f;
  auto* countdown = ring->AddComponent<TimeToOffThis>();
  countdown->isAutoRun = false;
  countdown->image = fill;
  countdown->objOff = marker;

  GameObject* icon = World::Get().CreateObject("Icon", marker);
  icon->transform.localPosition = {0, 0, -0.02f};
  auto* iconSprite = AddMarkerSprite(icon, "UI/IconRoadLand", {0.18f, 0.18f}, 12);

  GameObject* hint = World::Get().CreateObject("TapHint", icon);
  AddMarkerSprite(hint, "UI/TapHint", {0.12f, 0.12f}, 13);
  hint->SetActive(false);

  GameObject* holder = World::Get().CreateObject("TextHolder", marker);
  holder->transform.localPosition = {0, -0.3f, -0.02f};
  GameObject* textObj = World::Get().CreateObject("Text", holder);
  auto* text = textObj->AddComponent<engine::TextRenderer>();
  text->fontSize = 10;
  text->sortingLayerName = kLayer;
  text->sortingOrder = 14;
  auto* label = textObj->AddComponent<TextInObj>();

  auto* d = marker->AddComponent<DirectionEnemy>();
  d->clipAppearEnemy = {engine::AudioClips::Get("Alarm")};
  d->srTerrain = iconSprite;
  d->timeOffScript = countdown;
  d->objEfxClick = hint;
  d->texTabToCallEnemy = label;
  auto* tap = marker->AddComponent<Event_Button>();
  tap->myEvent.push_back(BoundAction{control, "OffAllDirec", {}});
  marker->SetActive(false);
  return d;
}

}  // namespace

void AddIncomingEnemyMarkers() {
  auto* control = World::Get().CreateObject("DirectionEnemyControl")->AddComponent<DirectionEnemyControl>();
  // A tap calls the wave and pays money: coins; the alarm sounds as each marker's countdown ends.
  control->clipAppearEnemy = {engine::AudioClips::Get("Coin")};
  for (int i = 0; i < kMarkerCount; ++i) control->lisDirectionEnemy.emplace_back(AddMarker(i, control));
}

}  // namespace scenes
