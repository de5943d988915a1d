#pragma once
// Target tests, layer lookups and small object chores shared by all battle code. Stateless except
// for the parking holder of the current scene. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

/// The game's physics layers, looked up by member name (the number is not the layer number).
enum class TypeLayer : int {
  Enemy = 0,
  PutCannon = 1,
  Cannon = 2,
  BulletCannon = 3,
  WallNotGunThrough = 4,
  CanGunThroughAllWall = 5,
  WallEnemy = 6,
  CheckLockCannon = 7,
  DirectionEnemy = 8,
  PosStopEBoss1130 = 9,
  PosEBoss1130Die = 10,
};

/// The member's name, which is the name of its physics layer ("" for a value outside the enum).
std::string TypeLayerName(TypeLayer layer);

class Static_Function {
 public:
  /// The inactive holder "ToDestroy" of the current scene; made on first use, gone with its scene.
  static engine::Ref<engine::GameObject> objToDestroy;

  /// A living, targetable object. An object tagged "Ship" is alive exactly while its IHeart reads
  /// above 0. Any other must exist, be attackable (ICanAttacked), have an IHeart above 0, not be in
  /// a tunnel (IEnemyInTunnel) and be active in the hierarchy. A missing object or part, or a
  /// failure inside one of these calls, answers false.
  static bool IsObjLife(const engine::Ref<engine::GameObject>& objCheck);
  /// objCheck is alive and its distance to objCenter in x and y is strictly below `ranger`
  /// (world units).
  static bool IsObjInRanger(const engine::Ref<engine::GameObject>& objCheck, const engine::GameObject& objCenter,
                            float ranger);
  /// Both records share a flag (fly, land or sea).
  static bool IsSameTypeTerrain(const TypeTerrain& enemy, const TypeTerrain& attacker);
  /// The object's IGetTypeTerrain (nullptr when it has none), found once per object and kept while
  /// its components stay the same.
  static IGetTypeTerrain* GetTerrainOf(engine::GameObject& o);
  /// The object's IHeart (nullptr when it has none), kept the same way.
  static IHeart* GetHeartOf(engine::GameObject& o);
  /// The physics search classes of a terrain record (engine::Physics2D::SetSearchClasses): land 1,
  /// sea 2, fly 4. Two records share a flag exactly when their classes meet.
  static std::uint8_t SearchClassesOf(const TypeTerrain& t) {
    return static_cast<std::uint8_t>((t.isLand ? 1 : 0) | (t.isSea ? 2 : 0) | (t.isFly ? 4 : 0));
  }
  /// The objects' IGetTypeTerrain records share a flag. Both must offer IGetTypeTerrain.
  static bool IsSameTypeTerrain(engine::GameObject& enemy, engine::GameObject& attacker);

  /// The bit mask of the layer named after `layer`.
  static int GetMask(TypeLayer layer);
  /// The number of the layer named after `layer`.
  static int GetNameToLayer(TypeLayer layer);

  /// True only when the target is missing: walls never block a present target, and pCenter is
  /// not consulted.
  static bool WallBetween(const engine::Vector3& pCenter, const engine::Ref<engine::GameObject>& traTarget);
  /// A new list of the colliders with no wall between, in input order.
  static std::vector<engine::Collider2D*> CheckLisColli(const engine::Vector3& posCenter,
                                                        const std::vector<engine::Collider2D*>& colliders);

  /// Stretches objToScale along its local y so that a sprite `highObj` long (world units, before
  /// the scale of up to four ancestors) reaches the target: the target's IGetPos current position
  /// when it offers one, else its position.
  static void ScaleObjFlowTarget(engine::Transform& objToScale, float highObj, engine::GameObject& target);
  static void ScaleObjFlowTarget(engine::Transform& objToScale, float highObj, const engine::Vector3& target);

  /// Moves tra onto traTarget: with isSetParent as its child at local (0, 0, its local z);
  /// without, to the target's x and y keeping its own z and parent.
  static void SetPositionTra(engine::Transform& tra, engine::Transform& traTarget, bool isSetParent);

  /// Takes the first live object off the front of the list (dropping missing ones met on the way);
  /// nullptr when the list runs out.
  static engine::GameObject* GetObjInLis(std::vector<engine::Ref<engine::GameObject>>& lis);

  /// Hides `obj` under the scene's inactive holder (keeping its world position) without destroying
  /// it; it goes with the holder when the scene is unloaded.
  static void CreatObjToDestroyAndSetChild(engine::GameObject& obj);
};
