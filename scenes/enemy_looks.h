#pragma once
// The drawn sizes of the enemies' pictures, from the art's own table "sprites/Enemy/sizes" (written
// by tools/art with the pictures). Main thread only.
#include "engine/math.h"

namespace scenes {

/// The body's length and width and the turret's side (0: no turret).
struct EnemyLook {
  engine::Vector2 body;
  float turret = 0;
};

/// The look the table lists for `id`; `body` (and no turret) when it lists none, or for what it
/// does not give. The table is read once; a missing or broken one lists nothing.
EnemyLook EnemyLookOf(int id, engine::Vector2 body);

}  // namespace scenes
