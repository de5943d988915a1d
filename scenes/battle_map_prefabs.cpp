// The battle map's effects: the walls' flash and the land planes of the map templates, and the
// route preview with its line and arrow templates.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/map_fx/route_preview.h"
#include "battle/map_fx/terrain_mask.h"
#include "battle/map_fx/walls.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_map_fx.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

// Over the road bands (orders 1 and 2 of the background) and under everything that moves.
constexpr int kRouteLineOrder = 3;
constexpr int kRouteArrowOrder = 4;

GameObject* RouteArrow(const std::string& sprite, GameObject* parent) {
  GameObject* o = World::Get().CreateObject("DirectionMove", parent);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = {0.22f, 0.16f};  // the picture points +x
  sr->sortingLayerName = "Background";
  sr->sortingOrder = kRouteArrowOrder;
  o->AddComponent<DirectionEnemyMove::DirectionMove>();
  return o;
}

GameObject* RouteLine(GameObject* parent) {
  GameObject* o = World::Get().CreateObject("LineDirection", parent);
  auto* lr = o->AddComponent<engine::LineRenderer>();
  lr->startWidth = lr->endWidth = 0.06f;
  lr->sortingLayerName = "Background";
  lr->sortingOrder = kRouteLineOrder;
  return o;
}

void RegisterRoutePrefabs() {
  if (engine::Prefabs::Has("RouteLine")) return;
  engine::Prefabs::Register("RouteLine", &RouteLine);
  for (const char* kind : {"Land", "Sea", "Sky"}) {
    const std::string name = std::string("RouteArrow") + kind;
    engine::Prefabs::Register(name,
                              [sprite = "Map/" + name](GameObject* parent) { return RouteArrow(sprite, parent); });
  }
}

}  // namespace

bool BuildWallFlash(const nlohmann::json& outline, GameObject* wall, std::string& why) {
  auto* part = wall->AddComponent<WallNotGunOver>();
  const auto sprite = outline.find("sprite");
  if (sprite == outline.end()) return true;
  if (!sprite->is_string()) {
    why = "a wall's \"sprite\" is not a text";
    return false;
  }
  const auto* shape = wall->GetComponent<engine::PolygonCollider2D>();
  if (!shape || shape->points.empty()) return true;
  engine::Vector2 lo = shape->points[0], hi = lo;
  for (const engine::Vector2& p : shape->points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  GameObject* flash = World::Get().CreateObject("SrWall", wall);
  flash->transform.localPosition = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0};
  auto* sr = flash->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite->get<std::string>();
  sr->size = hi - lo;
  sr->sortingLayerName = "Foreground";  // a flash shows over the shots it stops
  sr->SetEnabled(false);                // hidden but while it flashes
  part->srWall = sr;
  return true;
}

void BuildLandPlane(GameObject* land) {
  auto* mesh = land->AddComponent<engine::MeshRenderer>();
  mesh->material = MaskTerrain::DataMask::GetMaterial();
  // Drawn right after the land art (same order, made later) and under the roads.
  mesh->sortingLayerName = "Background";
  mesh->staticShape = true;
  land->AddComponent<MaskTerrain::MaskOnePlane>()->polyThis = land->GetComponent<engine::PolygonCollider2D>();
}

void AddRoutePreview(Sub_DirectionEnemyMove& holder) {
  RegisterRoutePrefabs();
  auto* preview = holder.gameObject->AddComponent<DirectionEnemyMove::DispayDirectionEnemyMove>();
  // The art's palette (assets/sprites/README.md): orange on the earth roads, foam on the water,
  // violet for the air lanes; a little see-through so the roads still read under them.
  preview->corLand = engine::Color(1.f, 0.78f, 0.478f, 0.9f);
  preview->corSea = engine::Color(0.749f, 0.902f, 0.961f, 0.9f);
  preview->corSky = engine::Color(0.655f, 0.478f, 0.839f, 0.85f);
  preview->line = "RouteLine";
  preview->arrowLand = "RouteArrowLand";
  preview->arrowSea = "RouteArrowSea";
  preview->arrowSky = "RouteArrowSky";
  // One sample every 100 path points (0.1 units at the usual spacing), an arrow every 0.2 units.
  preview->distanArrow = 100;
  holder.displayScript = preview;
}

}  // namespace scenes
