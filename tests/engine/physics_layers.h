#pragma once
// The layer numbers and the mask the physics tests give their shapes and filter queries by.
#include "engine/physics.h"

inline const int kEnemy = engine::LayerMask::NameToLayer("Enemy");
inline const int kCannon = engine::LayerMask::NameToLayer("Cannon");
inline const int kEnemyMask = engine::LayerMask::GetMask("Enemy");
