#pragma once
// The map's road controller. When the battle's map is created it finds the roads by kind, turns
// every road into a bundle of parallel lanes (the drawn lane 0 and numberPathEachRoad displaced
// copies), builds every lane (DrawPath), collects the in-map spawn points and hides its objects:
// from then on the roads are data. Everyone else reaches them through the class-level queries,
// which hand out IntityPath views (one kept per lane) sharing the lanes' lists. With no registered controller
// every query logs "Chua Add RoundController" and answers none, or 0 for counts and road indices.
// Main thread only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/roads/draw_path.h"
#include "battle/roads/intity_path.h"
#include "engine/handle.h"
#include "engine/object.h"

/// The lanes of one road in order: lane 0 as drawn, then its copies.
struct Road {
  std::vector<engine::Ref<DrawPath>> lisDrawPathChil;
};

/// A land road whose lane 0 is not reserved for dropped soldiers.
struct RoadLandNormal {
  int roadIndex = 0;  // its index among the land roads
  std::vector<engine::Ref<DrawPath>> lisDrawPathChil;
};

class RoundController : public engine::Component {
 public:
  using SpawnPoints = std::vector<engine::Ref<PosAppearEnemyInMap>>;

  /// Displaced copies made of every road's lane 0 (an ordinary road has this + 1 lanes).
  int numberPathEachRoad = 20;
  /// Largest displacement of a copied control point on each axis (world units); raised to 0.02.
  float withOfLane = 0.44f;
  /// The template groups its lanes under the road-kind parents.
  bool isSortObjRoad = true;

  std::vector<RoadLandNormal> lisRoadLandNormal;
  std::vector<Road> lisRoadSky, lisRoadLand, lisRoadSea;
  std::vector<Road> lisRoadSeaDropSoldier1, lisRoadSeaDropSoldier2, lisRoadSeaDropSoldier3, lisRoadSeaDropSoldier4,
      lisRoadSeaDropSoldier5;
  std::vector<Road> lisRoadLandDropSoldier1, lisRoadLandDropSoldier2, lisRoadLandDropSoldier3, lisRoadLandDropSoldier4,
      lisRoadLandDropSoldier5;
  std::vector<Road> lisRoadFlyDropSoldier;
  SpawnPoints lisAllPosAppearEnemyInMapScript, lisPosAppearEnemyInMapScriptLand, lisPosAppearEnemyInMapScriptSea,
      lisPosAppearEnemyInMapScriptSky;

  /// The controller of the running battle: the first that initialises; gone with its scene.
  static inline engine::Ref<RoundController> instan;
  static inline engine::Ref<engine::GameObject> objParentLand, objParentSea, objParentSky, objParentLandDropSoldier1,
      objParentLandDropSoldier2, objParentLandDropSoldier3, objParentLandDropSoldier4, objParentLandDropSoldier5,
      objParentFlyDropSoldier;

  /// One lane of one road of the kind. A road index outside [0, road count) takes a random road,
  /// and the view records the road really used. Lane −1: a random lane; any other negative: lane 0;
  /// past the last: the last lane. None when the kind has no road.
  static std::shared_ptr<const IntityPath> GetIntityPathOnRoadIndex(TypeRoadDraw type, int roadIndex,
                                                                    int lineRandomInRoad);
  /// A random lane of a random road of the kind.
  static std::shared_ptr<const IntityPath> GetIntityPathOnRoadIndex(TypeRoadDraw type);
  /// A random lane of the land road not reserved for dropped soldiers whose road index is
  /// `roadIndex` (−1: a random one); none when there is no such road.
  static std::shared_ptr<const IntityPath> GetIntityPathRoadLandNormal(int roadIndex);
  /// Number of roads of the kind.
  static int GetIndexMaxOnRoadType(TypeRoadDraw type);
  /// A random index (into the kind's full list) among the roads whose lane 0 admits the enemy
  /// class: every road for a class with both flags, only boss roads for a boss, only normal roads
  /// for a normal enemy. 0 when the kind has no road; −1 when none admits the class.
  static int GetIndexRoadRandom(TypeRoadDraw typeRoadDraw, const TypeLevelEnemyToCheckRoadMove& typeLevelEnemy);
  /// Number of roads of the kind that admit the class (a count, not a bound on their indices).
  static int GetIndexRoadMax(TypeRoadDraw typeRoadDraw, const TypeLevelEnemyToCheckRoadMove& typeLevelEnemy);
  /// One random in-map spawn point of the class, or none (logged).
  static PosAppearEnemyInMap* GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy type);
  /// The controller's own list of spawn points of the class (the same list on every call), or none.
  static const SpawnPoints* GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy type);

  /// The road list of a kind (the land list, logged, for a value outside the enum).
  std::vector<Road>& GetLisRoad(TypeRoadDraw type);
  /// Builds the roads (see the class comment); a second controller while one is registered builds
  /// nothing. In the map-choice scene it registers and hides itself without building.
  void Awake() override;
  static void ResetRunState();

 private:
  void FindRoadParents();
  void GroupLanesUnderParents();
  void BuildKind(TypeRoadDraw type, engine::GameObject* parent);
  void BuildSeaDropRoads();
  void MakeLaneCopies(engine::GameObject& holder, DrawPath& lane0);
  void CollectSpawnPoints();
  const SpawnPoints& SpawnPointsOf(TypeGetPointToAppearEnemy type) const;
  std::shared_ptr<const IntityPath> MakeView(const DrawPath& lane, int roadIndex, TypeRoadDraw type);
  // The last view handed out per lane: views are read-only, so every spawn on the lane shares it
  // while it still matches the lane (a lane built again makes a new one).
  std::unordered_map<const DrawPath*, std::shared_ptr<const IntityPath>> views;
};
