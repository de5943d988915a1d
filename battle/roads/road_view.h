#pragma once
// The roads as the player sees them in the battle: once the road controller has built its lanes
// and hidden itself, this part (on the map's root) draws each road's lane 0 as a band wide enough
// for the whole fan of lanes, coloured by road class, with its tunnel, heart-loss, fast and slow
// stretches drawn over it (tunnels over the enemies too) and a mark at every in-map spawn point. A map without built lanes (the
// map-choice screen) draws nothing. Drawn once; the lanes never change during a battle.
#include <string>
#include <vector>

#include "battle/roads/intity_path.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class DrawPath;

class RoadView : public engine::Component {
 public:
  /// Distance between two drawn points of a band (world units).
  float drawStep = 0.05f;
  /// Extra width beyond the fan of lanes (world units).
  float bandMargin = 0.25f;

  /// The band colour of a road kind: land kinds earth brown, sea kinds blue, the air kinds a faint cyan.
  static engine::Color KindColor(TypeRoadDraw type);

  void Start() override;

 private:
  void DrawLane(const DrawPath& lane, float width, int roadIndex);
  void DrawStretch(const DrawPath& lane, int from, int to, float width, engine::Color color, int order,
                   const std::string& name, const std::string& layer);
  void DrawZones(const DrawPath& lane, const std::vector<int>& pairs, float width, engine::Color color,
                 const std::string& name, const std::string& layer = "Background");
  void DrawSpawnMark(const engine::Vector3& at);
};
