#pragma once
// The road data a map template carries: the road controller, its lanes and their control points
// with the special-point flags, as the map template loader puts them into the scene. Turning the
// control points into lanes, and the road queries, are not here yet: these components only hold
// the template's values.
#include "battle/roads/intity_path.h"
#include "engine/handle.h"
#include "engine/object.h"

/// The map's road controller. Its direct children are the road-kind parents ("ParentRoadLand",
/// "ParentRoadSea", ...) holding their lanes, and the single lanes of the sea soldier-drop roads.
class RoundController : public engine::Component {
 public:
  /// Displaced copies made of every road's lane 0.
  int numberPathEachRoad = 20;
  /// Largest displacement of a copied control point on each axis (world units).
  float withOfLane = 0.44f;
  /// The template groups its lanes under the road-kind parents.
  bool isSortObjRoad = true;
};

/// One lane as drawn in the template. Its first child holds the control points, in order.
class DrawPath : public engine::Component {
 public:
  bool isMoveRacing = false;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  bool isOnlyEnemyFromFly = false;
  TypeLevelEnemyToCheckRoadMove typeEnemyCanMoveInThisRoad;
  /// Holder of the control points (the lane object's first child).
  engine::Ref<engine::GameObject> tranPosInRoundParent;
  /// Distance before the end of the lane at which the road alarm starts (world units).
  float displayAlarm = 1.8f;
  /// Spacing of the path points (world units, above 0).
  float smootPoitMove = 0.001f;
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
  bool isPlayGame = false;
};

/// An in-map spawn point, on a child of a control point flagged `isPosAppearEnemy`. The indices
/// stay −1 until the lane is built.
class PosAppearEnemyInMap : public engine::Component {
 public:
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
};

/// A soldier-drop zone, on a child of a control point flagged `isFlyDropEnemy`.
class PosCheckFlyToDropSoldier : public engine::Component {
 public:
  float radiusCheckFly = 0.6f;
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
};
