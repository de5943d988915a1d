/*
 * Turns the built lanes into flat coloured meshes once, when the view starts. Start walks the road
 * lists of the controller found below it and passes lane 0 of each road to DrawLane, which lays
 * down the band, then its zones and spawn marks. Bands and zones share DrawStretch, which thins
 * the dense path points and widens the remaining line into quads. The lanes must be built before
 * Start runs, since their points are read here and not looked at again.
 */
#include "battle/roads/road_view.h"

#include <algorithm>
#include <string>

#include "battle/roads/round_controller.h"
#include "engine/world.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kRoadLayer = "Background";

}  // namespace

Color RoadView::KindColor(TypeRoadDraw type) {
  // The art's palette (assets/sprites/README.md): earth, deep water, a trace of sky.
  if (IsLandRoadKind(type)) return {0.725f, 0.541f, 0.337f, 1};
  if (IsSeaRoadKind(type)) return {0.169f, 0.431f, 0.659f, 0.6f};
  return {0.812f, 0.933f, 0.988f, 0.3f};
}

void RoadView::Start() {
  RoundController* rc = gameObject->GetComponentInChildren<RoundController>(true);
  if (!rc) return;
  // Lane copies are shifted by at most withOfLane on each axis, so twice that covers their spread
  // around lane 0. With withOfLane 0.1 and the default margin 0.25 the band is 0.45 wide.
  const float width = 2 * rc->withOfLane + bandMargin;
  for (int k = 0; k < kTypeRoadDrawCount; ++k) {
    const std::vector<Road>& roads = rc->GetLisRoad(static_cast<TypeRoadDraw>(k));
    for (size_t r = 0; r < roads.size(); ++r)
      if (!roads[r].lisDrawPathChil.empty())
        if (const DrawPath* lane0 = roads[r].lisDrawPathChil[0].Get()) DrawLane(*lane0, width, static_cast<int>(r));
  }
}

void RoadView::DrawLane(const DrawPath& lane, float width, int roadIndex) {
  const int count = lane.lisPosToMove->Count();
  if (count < 2) return;
  const std::string name = "Road_" + TypeRoadDrawName(lane.typeRoadDraw) + "_" + std::to_string(roadIndex);
  DrawStretch(lane, 0, count - 1, width, KindColor(lane.typeRoadDraw), 1, name, kRoadLayer);
  // Tunnels are drawn over the enemies: an enemy inside one is hidden, as it is from the cannons.
  DrawZones(lane, *lane.lisIndexTunnel, width, {0.302f, 0.333f, 0.38f, 1}, name + "_Tunnel", "Foreground");
  DrawZones(lane, *lane.lisIndexMinusHeart, width * 0.5f, {0.851f, 0.325f, 0.31f, 0.75f}, name + "_MinusHeart");
  DrawZones(lane, *lane.lisIndexMoveFast, width * 0.5f, {0.949f, 0.757f, 0.306f, 0.7f}, name + "_Fast");
  DrawZones(lane, *lane.lisIndexMoveSlow, width * 0.5f, {0.525f, 0.725f, 0.925f, 0.7f}, name + "_Slow");
  for (const auto& spawn : *lane.lisPosAppearEnemyInMapScript)
    if (const PosAppearEnemyInMap* p = spawn.Get(); p && p->indexInLisToMove >= 0 && p->indexInLisToMove < count)
      DrawSpawnMark((*lane.lisPosToMove)[p->indexInLisToMove]);
}

void RoadView::DrawZones(const DrawPath& lane, const std::vector<int>& pairs, float width, Color color,
                         const std::string& name, const std::string& layer) {
  // Indices come as start and end pairs, so {10, 40, 90, 120} draws 10 to 40 and 90 to 120, named
  // with the suffixes 0 and 1.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    DrawStretch(lane, pairs[i], pairs[i + 1], width, color, 2, name + std::to_string(i / 2), layer);
}

void RoadView::DrawStretch(const DrawPath& lane, int from, int to, float width, Color color, int order,
                           const std::string& name, const std::string& layer) {
  const LanePoints& points = *lane.lisPosToMove;
  // The lane is dense (about a thousand points per unit); a point every drawStep draws the same.
  std::vector<engine::Vector2> line{points.XY(from)};
  // The end point is kept even when it is closer than drawStep, so the band reaches the exact end
  // of the stretch. At a spacing of 0.001 and a step of 0.05 about one point in fifty stays.
  for (int i = from + 1; i <= to; ++i)
    if ((points.XY(i) - line.back()).Magnitude() >= drawStep || i == to) line.push_back(points.XY(i));
  if (line.size() < 2) return;
  GameObject* o = engine::World::Get().CreateObject(name, gameObject);
  o->transform.SetPosition({0, 0, transform().Position().z});
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  // A strip of quads along the line, each point pushed out half the width on both sides.
  const float half = width * 0.5f;
  for (size_t i = 0; i < line.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, which evens out the
    // joint between two quads; at the ends the point itself stands in for the missing neighbour.
    const engine::Vector2 ahead = line[std::min(i + 1, line.size() - 1)];
    const engine::Vector2 behind = line[i > 0 ? i - 1 : 0];
    engine::Vector2 dir = ahead - behind;
    const float len = dir.Magnitude();
    dir = len > 0 ? dir * (1 / len) : engine::Vector2{1, 0};
    const engine::Vector2 normal{-dir.y * half, dir.x * half};
    const engine::Vector2 local = engine::Vector2(o->transform.InverseTransformPoint(Vector3(line[i])));
    mesh->vertices.push_back(local + normal);
    mesh->vertices.push_back(local - normal);
    if (i == 0) continue;
    // Point i owns vertices 2i and 2i + 1. For i = 1, a is 0 and the quad between the pairs 0, 1
    // and 2, 3 becomes the triangles 0, 1, 2 and 1, 3, 2.
    const int a = static_cast<int>(2 * i - 2);
    mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  mesh->color = color;
  mesh->sortingLayerName = layer;
  mesh->sortingOrder = order;
  mesh->staticShape = true;  // drawn once with the land into the camera's cached picture
}

void RoadView::DrawSpawnMark(const Vector3& at) {
  GameObject* o = engine::World::Get().CreateObject("SpawnPoint", gameObject);
  o->transform.SetPosition(at);
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->vertices = {{0, 0.25f}, {0.25f, 0}, {0, -0.25f}, {-0.25f, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = {0.851f, 0.325f, 0.31f, 0.9f};
  mesh->sortingLayerName = kRoadLayer;
  mesh->sortingOrder = 3;
  mesh->staticShape = true;
}
