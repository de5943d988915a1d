#pragma once
// Interfaces of placed cannons and items: their kind or item index, their appearance on the map,
// and the lock enemies put on cannons. A component offers one by deriving from it.
#include "engine/math.h"

/// The kind (cannons) or item index (items) a template's data is read with.
class IGetIndexToGetData {
 public:
  virtual ~IGetIndexToGetData() = default;
  virtual int GetIndexToGetData() = 0;
};

/// Puts a created or pooled object on the map at a world position.
class IAppear {
 public:
  virtual ~IAppear() = default;
  virtual void Appear(const engine::Vector3& pos) = 0;
};

/// A lock-shooting enemy asks the cannon to watch for its lock projectile.
class ILockCannon {
 public:
  virtual ~ILockCannon() = default;
  virtual void LockThis() = 0;
};
