#pragma once
// The road kinds of a map and the lane view handed to every enemy. Lanes are made by the road
// controller when the battle's map is created; a view shares the lane's lists and never copies
// or changes them.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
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

/// Sea kinds: `sea` and the five sea soldier-drop kinds.
inline bool IsSeaRoadKind(TypeRoadDraw t) {
  const int v = static_cast<int>(t);
  return t == TypeRoadDraw::sea || (v >= 4 && v <= 12 && v % 2 == 0);
}
/// Land kinds: `land` and the five land soldier-drop kinds.
inline bool IsLandRoadKind(TypeRoadDraw t) {
  const int v = static_cast<int>(t);
  return t == TypeRoadDraw::land || (v >= 5 && v <= 13 && v % 2 == 1);
}

/// Every kind, sorted by member name: the order the roads are drawn and their spawn points read.
inline constexpr TypeRoadDraw kRoadKindsByName[kTypeRoadDrawCount] = {
    TypeRoadDraw::flyDropSoldier,   TypeRoadDraw::land,
    TypeRoadDraw::landDropSoldier1, TypeRoadDraw::landDropSoldier2,
    TypeRoadDraw::landDropSoldier3, TypeRoadDraw::landDropSoldier4,
    TypeRoadDraw::landDropSoldier5, TypeRoadDraw::sea,
    TypeRoadDraw::seaDropSoldier1,  TypeRoadDraw::seaDropSoldier2,
    TypeRoadDraw::seaDropSoldier3,  TypeRoadDraw::seaDropSoldier4,
    TypeRoadDraw::seaDropSoldier5,  TypeRoadDraw::sky};

/// Which in-map spawn points a query returns.
enum class TypeGetPointToAppearEnemy : int { pointInRoadLand = 0, pointInRoadSea = 1, pointInRoadSky = 2, pointInAllRoad = 3 };

/// Which enemy classes may use a road (on a lane 0), or the class of an enemy.
struct TypeLevelEnemyToCheckRoadMove {
  bool isEnemyNormal = true;
  bool isEnemyBoss = true;
};

class PosAppearEnemyInMap;

/// The path points of one lane, stored flat: x and y of point i at xy[2i] and xy[2i + 1]. A lane
/// whose points all lie at one height keeps that height once; heights are listed per point only
/// when they differ. A dense lane holds about a thousand points per world unit, so this is most
/// of a battle's memory.
class LanePoints {
 public:
  int Count() const { return static_cast<int>(xy.size() / 2); }
  bool Empty() const { return xy.empty(); }
  float X(int i) const { return xy[2 * static_cast<size_t>(i)]; }
  float Y(int i) const { return xy[2 * static_cast<size_t>(i) + 1]; }
  float Z(int i) const { return z.empty() ? zAll : z[static_cast<size_t>(i)]; }
  engine::Vector2 XY(int i) const { return {X(i), Y(i)}; }
  /// Point i (0 <= i < Count()).
  engine::Vector3 operator[](int i) const { return {X(i), Y(i), Z(i)}; }
  engine::Vector3 Back() const { return (*this)[Count() - 1]; }
  /// Where point i's x and y are stored (for a prefetch; i may lie past the end).
  const float* XYAddress(int i) const { return xy.data() + 2 * static_cast<ptrdiff_t>(i); }

  void Reserve(size_t points) { xy.reserve(2 * points); }
  void Push(const engine::Vector3& p) {
    if (xy.empty()) {
      zAll = p.z;
    } else if (z.empty() && p.z != zAll) {
      z.assign(static_cast<size_t>(Count()), zAll);
    }
    if (!z.empty()) z.push_back(p.z);
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  /// Bytes held by the point storage.
  size_t MemoryBytes() const { return (xy.capacity() + z.capacity()) * sizeof(float); }

 private:
  std::vector<float> xy;
  std::vector<float> z;  // empty while every point lies at zAll
  float zAll = 0;
};

/// A light view of one lane, made anew by every road query. Every list is the lane's own
/// (shared, read-only); only the road controller makes views.
struct IntityPath {
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  std::shared_ptr<const TypeLevelEnemyToCheckRoadMove> typeEnemyCanMoveInPath;
  /// The road index that was asked for; a road substituted at random is recorded as the one used.
  int indexRoad = 0;
  /// Lane point from which an enemy raises the road alarm.
  int indexAlarm = 0;
  /// Reserved for soldiers dropped by planes (no incoming-enemy marker).
  bool isOnlyEnemyFromFlyMove = false;
  std::shared_ptr<const LanePoints> lisPosToMove;
  /// Heading in degrees from +x at each path point (same count as the points).
  std::shared_ptr<const std::vector<float>> lisAngleInPosMove;
  /// Zones as [start, end] pairs of path-point indices, in path order.
  std::shared_ptr<const std::vector<int>> lisIndexTunnel;
  std::shared_ptr<const std::vector<int>> lisIndexMinusHeart;
  std::shared_ptr<const std::vector<int>> lisIndexMoveFast;
  std::shared_ptr<const std::vector<int>> lisIndexMoveSlow;
  std::shared_ptr<const std::vector<int>> lisIndexDropEnemy;
  /// In-map spawn points of the lane (only a road's lane 0 collects them).
  std::shared_ptr<const std::vector<engine::Ref<PosAppearEnemyInMap>>> lisPosAppearEnemyInMapScript;

  /// Number of path points (0 for a lane without points).
  int PointCount() const { return lisPosToMove ? lisPosToMove->Count() : 0; }
};
