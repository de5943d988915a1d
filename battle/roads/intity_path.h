#pragma once
// The road kinds of a map and the lane view handed to every enemy. Lanes are made by the road
// controller when the battle's map is created; a view shares the lane's lists and never copies
// or changes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

/// The kind of a road. The sea soldier-drop pair K has the value 2K+2, its land road 2K+3.
enum class TypeRoadDraw : int {
  land = 0,
  sea = 1,
  sky = 2,
  flyDropSoldier = 3,
  seaDropSoldier1 = 4,
  landDropSoldier1 = 5,
  seaDropSoldier2 = 6,
  landDropSoldier2 = 7,
  seaDropSoldier3 = 8,
  landDropSoldier3 = 9,
  seaDropSoldier4 = 10,
  landDropSoldier4 = 11,
  seaDropSoldier5 = 12,
  landDropSoldier5 = 13,
};

inline constexpr int kTypeRoadDrawCount = 14;

/// The member name of a kind ("land", "seaDropSoldier3", ...); "" for a value outside the enum.
inline std::string TypeRoadDrawName(TypeRoadDraw type) {
  static const char* const names[kTypeRoadDrawCount] = {
      "land",           "sea",           "sky",           "flyDropSoldier",   "seaDropSoldier1",
      "landDropSoldier1", "seaDropSoldier2", "landDropSoldier2", "seaDropSoldier3", "landDropSoldier3",
      "seaDropSoldier4", "landDropSoldier4", "seaDropSoldier5", "landDropSoldier5"};
  int i = static_cast<int>(type);
  return i >= 0 && i < kTypeRoadDrawCount ? names[i] : "";
}

/// The kind named `name`; false when no kind has that name.
inline bool TypeRoadDrawFromName(const std::string& name, TypeRoadDraw& out) {
  for (int i = 0; i < kTypeRoadDrawCount; ++i)
    if (TypeRoadDrawName(static_cast<TypeRoadDraw>(i)) == name) {
      out = static_cast<TypeRoadDraw>(i);
      return true;
    }
  return false;
}

/// Which enemy classes may use a road (on a lane 0), or the class of an enemy.
struct TypeLevelEnemyToCheckRoadMove {
  bool isEnemyNormal = true;
  bool isEnemyBoss = true;
};

class PosAppearEnemyInMap;

/// A light view of one lane. Every list is the lane's own (shared, read-only).
struct IntityPath {
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  std::shared_ptr<const TypeLevelEnemyToCheckRoadMove> typeEnemyCanMoveInPath;
  int indexRoad = 0;
  int indexAlarm = 0;
  bool isOnlyEnemyFromFlyMove = false;
  std::shared_ptr<const std::vector<engine::Vector3>> lisPosToMove;
  std::shared_ptr<const std::vector<float>> lisAngleInPosMove;
  std::shared_ptr<const std::vector<int>> lisIndexTunnel;
  std::shared_ptr<const std::vector<int>> lisIndexMinusHeart;
  std::shared_ptr<const std::vector<int>> lisIndexMoveFast;
  std::shared_ptr<const std::vector<int>> lisIndexMoveSlow;
  std::shared_ptr<const std::vector<int>> lisIndexDropEnemy;
  std::shared_ptr<const std::vector<PosAppearEnemyInMap*>> lisPosAppearEnemyInMapScript;

  /// Number of path points (0 for a lane without points).
  int PointCount() const { return lisPosToMove ? static_cast<int>(lisPosToMove->size()) : 0; }
};
