#pragma once
// Walls that block cannon fire. A wall is a collision shape on the layer "WallNotGunThrough";
// a cannon whose shot line meets one ends the shot there and tells the wall, which flashes its
// picture for half a second of game time. The picture is hidden at all other times.
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

class WallNotGunOver : public engine::Component {
 public:
  /// Kept with the wall's data; no rule reads it.
  bool isCanGunFlyOver = false;
  /// The wall's picture, shown only while it flashes. When not set, the wall's own sprite
  /// renderer, if it has one; a wall without a picture blocks fire and never flashes.
  engine::Ref<engine::SpriteRenderer> srWall;

  /// A shot met the wall: a hidden picture shows for 0.5 s of game time. A flash that is already
  /// showing is not prolonged.
  void OnWall();
  void Awake() override;
  void Start() override;

 private:
  void OffWallIE();
};

/// A wall that only appears when the scene's actions tell it to.
class WallLockCannon : public engine::Component {
 public:
  /// Shows the wall's object.
  void OnThis();
  void Awake() override;
};
