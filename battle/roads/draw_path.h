#pragma once
// One lane of a road (DrawPath), the flags of its control points (PosSpecial), the two marker
// components hung under special control points (in-map spawn points and soldier-drop zones) and
// the road alarm sign. A lane is built once per battle by the road controller: its control points
// become a dense list of path points about 0.001 apart with a heading at each, the path-point
// indices of its zones, and its alarm index. Afterwards its lists are read-only and shared with
// every IntityPath view of the lane. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "battle/roads/intity_path.h"
#include "battle/roads/lane_curve.h"
#include "engine/handle.h"
#include "engine/object.h"

class PosCheckFlyToDropSoldier;

/// One lane as drawn in the template. Its first child holds the control points, in order.
class DrawPath : public engine::Component {
 public:
  /// Path-point spacing follows each curve segment's length (about 1 / smootPoitMove points per
  /// segment) instead of a fixed step.
  bool isMoveRacing = false;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  /// Reserved for soldiers dropped by planes.
  bool isOnlyEnemyFromFly = false;
  /// Which enemy classes may use the road (read on lane 0).
  TypeLevelEnemyToCheckRoadMove typeEnemyCanMoveInThisRoad;
  /// Holder of the control points (the lane object's first child).
  engine::Ref<engine::GameObject> tranPosInRoundParent;
  /// Path point from which an enemy raises the road alarm.
  int indexAlarm = 0;
  /// Distance before the end of the lane at which the road alarm starts (world units).
  float displayAlarm = 1.8f;
  /// Spacing of the path points (world units); a value not above 0 is built with 0.001.
  float smootPoitMove = 0.001f;

  // The built lane, shared with the lane's views. Empty until built.
  std::shared_ptr<LanePoints> lisPosToMove = std::make_shared<LanePoints>();
  std::shared_ptr<std::vector<float>> lisAngleEachPosMove = std::make_shared<std::vector<float>>();
  std::shared_ptr<std::vector<int>> lisIndexTunnel = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<int>> lisIndexMinusHeart = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<int>> lisIndexMoveFast = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<int>> lisIndexMoveSlow = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<int>> lisIndexDropEnemy = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<engine::Ref<PosAppearEnemyInMap>>> lisPosAppearEnemyInMapScript =
      std::make_shared<std::vector<engine::Ref<PosAppearEnemyInMap>>>();
  std::vector<engine::Ref<PosCheckFlyToDropSoldier>> lisPosCheckFlyToDropSoldierScript;
  /// The permission record handed out with the lane's views (made from the template value when
  /// the lane is built).
  std::shared_ptr<const TypeLevelEnemyToCheckRoadMove> typeEnemyCanMoveInPath;

  // Working lists of the last build: curve samples and the flagged control points' positions.
  std::vector<engine::Vector3> lisPointMove;
  LaneSpecialPositions lisPosSpecial;

  /// Builds the lane from its control points: reads the flags (a lane that is the first child of
  /// its parent also collects its spawn points and drop zones, moving the drop zones to the top
  /// level of the scene), drops a zone kind with an odd number of points (logged), then makes the
  /// curve, the path points with headings and special indices, and the alarm index. Called once
  /// by the road controller.
  void BuildLane();
  /// The same build on demand (level design).
  void DrawPathNew() { BuildLane(); }
  /// The world positions of the control points, in order.
  std::vector<engine::Vector3> ControlPoints() const;
  /// Whether this lane collects spawn points and drop zones (it is its parent's first child).
  bool IsCollectingLane() const;

 private:
  void ReadControlPoints(std::vector<engine::Vector3>& controlPoints);
  void DropOddZones();
  void SetUpMarkers(const LaneSpecialIndices& indices);
};

/// The flags of one control point. Zones come in pairs: the first flagged point of a kind opens
/// a zone, the next closes it.
class PosSpecial : public engine::Component {
 public:
  enum class TypeMove : int { MoveNormal = 0, MoveFast = 1, MoveSlow = 2 };
  bool isPosTunnel = false;
  bool isFlyDropEnemy = false;
  bool isMinusHeart = false;
  bool isPosAppearEnemy = false;
  TypeMove typePointMove = TypeMove::MoveNormal;
  bool isMoveFast = false;
  bool isMoveSlow = false;
  /// Set when the point starts in any scene but the map choice (level-design aid only).
  bool isPlayGame = false;
  void Start() override;
};

/// An in-map spawn point, on a child of a control point flagged `isPosAppearEnemy`. The indices
/// stay −1 until the lane is built; only a collecting lane's markers are ever set.
class PosAppearEnemyInMap : public engine::Component {
 public:
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  void SetUpPosAppearEnemyInMap(int index, int road, TypeRoadDraw type) {
    indexInLisToMove = index;
    indexRoad = road;
    typeRoadDraw = type;
  }
};

/// A soldier-drop zone, on a child of a control point flagged `isFlyDropEnemy`. Each frame a
/// plane (an object on the layer "Enemy" offering IFlyDropSoldier) that crosses the inner circle
/// (0.75 x radiusCheckFly) drops once; it is re-armed in the outer ring on its way out.
class PosCheckFlyToDropSoldier : public engine::Component {
 public:
  float radiusCheckFly = 0.6f;
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  void SetUpPosCheckFly(int index, int road, TypeRoadDraw type) {
    indexInLisToMove = index;
    indexRoad = road;
    typeRoadDraw = type;
  }
  void Update() override;
};

/// The road alarm sign: shown while an enemy walks the last stretch of its lane; the sign's own
/// template hides it again.
class Alarm : public engine::Component {
 public:
  /// The last sign that woke.
  static inline engine::Ref<Alarm> instan;
  engine::Ref<engine::GameObject> objAlarm;

  void OnAlarm() {
    if (objAlarm && !objAlarm->activeSelf()) objAlarm->SetActive(true);
  }
  /// The sign of the running battle raises the alarm; nothing without one.
  static void OnAlarmStatic() {
    if (auto* a = instan.Get()) a->OnAlarm();
  }
  static void ResetRunState() { instan.Reset(); }
  void Awake() override { instan = this; }
};
