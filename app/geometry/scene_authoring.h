#pragma once
// Helpers for the people who build scenes and maps, never used by a player's game: collider
// conversion, a clean-up of broken parts, the 16:9 frame the camera shows, a random scatter and a
// grid layout of an object's children, and a bare index marker. Each is a component; the ones
// that draw or move something do it when their guide is drawn (`DrawGuide`), which a developer
// build asks for through the setting "guide.frame" (see FollowFrameGuide).
#include <string>

#include "engine/math.h"
#include "engine/object.h"

/// Turns 3D box colliders into 2D ones.
class ChangeBoxcollider : public engine::Component {
 public:
  /// Replaces every BoxCollider3D of the loaded objects by a BoxCollider2D on the same object with
  /// offset (centre x, centre y), size (size x, size y) and the same trigger and enabled flags,
  /// then logs "Convert success!". Returns how many were converted.
  static int Convert();
};

/// Finds broken parts of the loaded objects and mends their renderers.
class DeleteMissingScript : public engine::Component {
 public:
  /// The material given to renderers that need one.
  std::string spriteDefault = "Material/MaterialsLand";

  /// Logs "Missing commponent <name>" for every empty component slot of every loaded object; a
  /// renderer whose material is missing (a mesh without one) or named like "SpriteMask" gets
  /// `spriteDefault` with the log line "Old material". Ends with "Find success". Returns the
  /// number of renderers mended.
  int DeleteAllMissingScript() const;
  /// The renderer's material name: a mesh's `material`, any other renderer's `shader`.
  static std::string MaterialOf(const engine::Component& renderer);
};

/// The 16:9 frame the main camera shows, centred on this object.
class CameraGizmos : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};

  /// The frame in world units: 2 × s × 16 / 9 wide and 2 × s high around the object's position,
  /// s being the main camera's orthographic size (5 without a camera).
  engine::Rect Frame() const;
  /// Draws the frame as a closed line in `color` on the child "FrameGuide" (made on first use).
  void DrawGuide();
};

/// Scatters the children in a rough row while `isRandomPos` is set.
class SetPosChildRandom : public engine::Component {
 public:
  float rangerHorizontalMin = 0, rangerHorizontalMax = 0, rangerRdVertical = 0;
  bool isRandomPos = false;

  /// Child 0 goes to local (random in [min, max], random in [−v, v], 0); each next child to the
  /// previous child's local x plus a random step in [min, max], and a random height in [−v, v].
  void DrawGuide();
};

/// Lays the children out in a grid, starting at child 0's position.
class SortChildByGizmos : public engine::Component {
 public:
  bool isFlowParent = false;
  float xPlus = 1, yPlus = 1;
  int numberColum = 5;

  /// Child i goes to child 0's position plus (xPlus × (i mod numberColum), yPlus × (i div
  /// numberColum), 0): local positions with `isFlowParent`, world positions otherwise. A column
  /// count below 1 is taken as 1.
  void DrawGuide();
};

/// A marker with no behaviour: objects carrying it are numbered by the tools that look for it.
class CreatIndexAuto : public engine::Component {};

namespace scene_authoring {

/// In a developer build with the setting "guide.frame" at 1: from now on every loaded scene shows
/// the main camera's 16:9 frame guide (a CameraGizmos on the camera's object). Once per run.
void FollowFrameGuide();

}  // namespace scene_authoring
