#pragma once
// The route preview: a coloured line along lane 0 of every road and small arrows gliding along
// it, built once when the battle scene starts and then only shown or hidden (through
// Sub_DirectionEnemyMove). It shows from the start of the battle until the first enemy leaves,
// and again whenever the game is paused. The castle-defense mode draws none.
#include <memory>
#include <string>
#include <vector>

#include "battle/roads/intity_path.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace DirectionEnemyMove {

/// The sampled points of one road and their headings (carried, not used), shared by every arrow
/// of that road.
struct RouteSamples {
  std::vector<engine::Vector3> lisPos;
  std::vector<float> lisAngle;
};

/// One arrow: glides from sample to sample at `speedMove` units per frame of game time, +x facing
/// the next sample, and loops from the last sample back to the first. While the game is paused it
/// stands where it is. The samples are points in the arrow's parent's space: the preview's holder
/// stands at the scene origin unturned and unscaled, so there they are world points.
class DirectionMove : public engine::Component {
 public:
  std::shared_ptr<const RouteSamples> samples;
  /// The sample the arrow starts at.
  int indexAppear = 0;
  float speedMove = 0.002f;

  /// Takes the road's samples, sets the start sample and starts the motion.
  void DirecMove(std::shared_ptr<const RouteSamples> roadSamples, int startIndex);
  /// The sample the arrow is leaving.
  int IndexNow() const { return index; }
  void Update() override;

 private:
  void BeginSegment();
  int index = 0;
  bool isMoving = false;
  bool isSegmentStart = true;
};

/// The preview of the battle scene.
class DispayDirectionEnemyMove : public engine::Component {
 public:
  /// Line colours of the land, sea and air road classes.
  engine::Color corLand, corSea, corSky;
  /// Prefab names: the line template (an object with a LineRenderer) and the arrow template of
  /// each class (an object with a DirectionMove).
  std::string line;
  std::string arrowLand, arrowSea, arrowSky;
  /// Sampling step along a lane, in path points (at least 1; the scene sets about 100, one
  /// sample every 0.1 units at the usual spacing).
  int distanArrow = 3;
  /// Holder of every line and arrow; none before the preview is built.
  engine::Ref<engine::GameObject> objParent;

  /// Shows or hides the holder with everything in it; nothing before the preview is built.
  void OnOffDirectEnemyMove(bool isOn);
  /// Builds the preview once the map's roads exist.
  void Start() override;

  /// The samples of a lane: points distanArrow, 2 × distanArrow, … below the lane's point count.
  static std::shared_ptr<RouteSamples> Sample(const IntityPath& lane, int step);

 private:
  void AddKind(TypeRoadDraw kind);
  void AddRoad(const IntityPath& lane, const std::string& arrow, const engine::Color& color);
};

}  // namespace DirectionEnemyMove
