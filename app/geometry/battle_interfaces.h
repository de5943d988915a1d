#pragma once
// The shared interfaces of battle objects and the terrain record. A component offers one by
// deriving from it as well as from engine::Component; callers find it with GetComponent<IHeart>().
#include <memory>

#include "engine/math.h"

namespace engine {
class GameObject;
}

struct IntityPath;  // a lane of the battle's roads

/// The kinds of contact damage a source deals.
enum class TypeDamageAttack : int {
  pk_Heart = 0,        // hit points per frame of contact (negative heals)
  pk_slow = 1,         // speed points taken off
  pk_burnFire = 2,     // sets the target burning
  sp_Heart = 3,
  sp_SpeedAttack = 4,
  sp_Damage = 5,
  sp_Armor = 6,
  pk_showTime = 7,     // a six-second slowing
};

/// Where a battle object moves: an enemy has exactly one flag, an attacker any combination.
struct TypeTerrain {
  bool isLand = false;
  bool isSea = false;
  bool isFly = false;
};

/// A contact damage source (bullet, beam, item area, aura). Every source is also an
/// IGetTypeTerrain: it hurts only objects whose terrain shares a flag with its own.
class IGetDamage {
 public:
  virtual ~IGetDamage() = default;
  /// The strength: hit points per frame of contact, or speed points for the slowing kinds. The
  /// touching object is passed for pk_Heart and null for the other kinds.
  virtual float GetDamage(engine::GameObject* objOffAppterGetDamage) = 0;
  virtual TypeDamageAttack GetTypeDamageAttack() = 0;
};

/// Which position IGetPos answers.
enum class TypeGetPos : int { posCurrent = 0, posMoveNext = 1 };

/// Every damageable object.
class IHeart {
 public:
  virtual ~IHeart() = default;
  /// Negative is damage, positive heals; enemies apply it only when `mask` shares a terrain flag.
  virtual void AddHeart(const TypeTerrain& mask, float value) = 0;
  virtual float GetHeart() = 0;
};

/// Whether the object may be targeted now.
class ICanAttacked {
 public:
  virtual ~ICanAttacked() = default;
  virtual bool IsCanAttacked() = 0;
};

/// Inside a tunnel (or still on its first lane points): not a target.
class IEnemyInTunnel {
 public:
  virtual ~IEnemyInTunnel() = default;
  virtual bool GetIsInTunnel() = 0;
};

class IGetTypeTerrain {
 public:
  virtual ~IGetTypeTerrain() = default;
  virtual TypeTerrain GetTypeTerrain() = 0;
};

/// The point others aim at; `asker` is the object asking (world units).
class IGetPos {
 public:
  virtual ~IGetPos() = default;
  virtual engine::Vector3 GetPos(TypeGetPos type, engine::GameObject* asker) = 0;
};

/// How far an enemy still has to go (lane points).
class IGetDistanWithExit {
 public:
  virtual ~IGetDistanWithExit() = default;
  /// Lane points left to the end of the lane.
  virtual int GetDistanWithExit() = 0;
  /// Index of the lane point the object stands on.
  virtual int GetIndexCurrent() = 0;
};

/// Starts a pooled enemy on a lane.
class IAppearEnemy {
 public:
  virtual ~IAppearEnemy() = default;
  /// `indexPosInLisToMove`: start index on the lane; `intityPathMove`: the lane, or none to let the
  /// enemy pick one; `isAppearFromFly`: dropped by a plane.
  virtual void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                           bool isAppearFromFly) = 0;
};
