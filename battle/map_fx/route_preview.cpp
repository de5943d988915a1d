#include "battle/map_fx/route_preview.h"

#include "app/geometry/geometry.h"
#include "battle/roads/round_controller.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

using engine::GameObject;
using engine::Vector3;

namespace DirectionEnemyMove {

// ---- An arrow ----

void DirectionMove::DirecMove(std::shared_ptr<const RouteSamples> roadSamples, int startIndex) {
  samples = std::move(roadSamples);
  indexAppear = startIndex;
  index = startIndex;
  isSegmentStart = true;
  isMoving = samples && !samples->lisPos.empty();
  if (isMoving) BeginSegment();
}

void DirectionMove::BeginSegment() {
  const auto& pos = samples->lisPos;
  if (index >= static_cast<int>(pos.size()) - 1) index = 0;
  engine::Transform& t = transform();
  t.localPosition = pos[static_cast<size_t>(index)];
  if (index + 1 < static_cast<int>(pos.size()))
    t.localRotationZ = GetAnglePlugin::AngleFromPosToPos(t.localPosition, pos[static_cast<size_t>(index) + 1]) + 90;
  isSegmentStart = false;
}

void DirectionMove::Update() {
  // Frames of game time only: a paused arrow stops mid-segment.
  if (!isMoving || engine::Time::deltaTime <= 0) return;
  if (isSegmentStart) BeginSegment();
  const auto& pos = samples->lisPos;
  if (index + 1 >= static_cast<int>(pos.size())) return;  // a single sample: the arrow stays on it
  // Local coordinates throughout: hundreds of arrows glide at once, and the holder's space is
  // the samples' space, so no point is carried through the parent's transform.
  engine::Transform& t = transform();
  const Vector3 next = pos[static_cast<size_t>(index) + 1];
  const Vector3 here = t.localPosition;
  if (engine::Vector2::Distance(here, next) <= speedMove) {
    ++index;
    isSegmentStart = true;
    return;
  }
  const Vector3 step = next - here;
  t.localPosition = here + step * (speedMove / step.Magnitude());
}

// ---- The preview ----

std::shared_ptr<RouteSamples> DispayDirectionEnemyMove::Sample(const IntityPath& lane, int step) {
  auto out = std::make_shared<RouteSamples>();
  const int count = lane.PointCount();
  if (step < 1) return out;
  for (int i = step; i < count; i += step) {
    out->lisPos.push_back((*lane.lisPosToMove)[i]);
    const auto& angles = lane.lisAngleInPosMove;
    out->lisAngle.push_back(angles && i < static_cast<int>(angles->size()) ? (*angles)[static_cast<size_t>(i)] : 0.f);
  }
  return out;
}

void DispayDirectionEnemyMove::OnOffDirectEnemyMove(bool isOn) {
  if (GameObject* holder = objParent.Get(); holder && holder->activeSelf() != isOn) holder->SetActive(isOn);
}

void DispayDirectionEnemyMove::Start() {
  // A step below one would sample the same point for ever; the original default of 3 at the
  // usual spacing of 0.001 made hundreds of thousands of arrows, which is why scenes set ~100.
  if (distanArrow < 1) {
    engine::Log("route preview: distanArrow " + std::to_string(distanArrow) + " is below 1; no preview drawn");
    return;
  }
  objParent = engine::World::Get().CreateObject("DirectionEnemyMoveParent");
  for (TypeRoadDraw kind : kRoadKindsByName) AddKind(kind);
}

void DispayDirectionEnemyMove::AddKind(TypeRoadDraw kind) {
  const bool land = IsLandRoadKind(kind), sea = IsSeaRoadKind(kind);
  const std::string& arrow = land ? arrowLand : sea ? arrowSea : arrowSky;
  const engine::Color color = land ? corLand : sea ? corSea : corSky;
  const int roads = RoundController::GetIndexMaxOnRoadType(kind);
  for (int r = 0; r < roads; ++r)
    if (auto lane = RoundController::GetIntityPathOnRoadIndex(kind, r, 0)) AddRoad(*lane, arrow, color);
}

void DispayDirectionEnemyMove::AddRoad(const IntityPath& lane, const std::string& arrow, const engine::Color& color) {
  if (Sub_ChooseMode::modeIndex == 2) return;  // castle defense shows no routes
  GameObject* holder = objParent.Get();
  const std::shared_ptr<const RouteSamples> samples = Sample(lane, distanArrow);
  for (size_t i = 0; i < samples->lisPos.size(); i += 2)
    if (GameObject* a = engine::Prefabs::Instantiate(arrow, holder))
      if (auto* move = a->GetComponent<DirectionMove>()) move->DirecMove(samples, static_cast<int>(i));
  GameObject* l = engine::Prefabs::Instantiate(line, holder);
  auto* lr = l ? l->GetComponent<engine::LineRenderer>() : nullptr;
  if (!lr) return;
  lr->SetPositions(samples->lisPos);
  lr->startColor = lr->endColor = color;
  lr->SetColor("_Color", engine::Color(1, 1, 1, color.a));
}

}  // namespace DirectionEnemyMove
