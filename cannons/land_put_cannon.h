#pragma once
// Land slots: where a dragged cannon or item may be put down. A map offers two prepared slot sets,
// the full one and a reduced one for difficulty 3; the battle uses one of them for its whole
// length. An object is snapped onto a free slot within the set's disCheck, or put on free ground
// (colliders of layer "PutCannon" with no cannon on them). Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

/// The answer of a place query.
struct ObjCanPut {
  /// The slot, or the ground object under the dragged object.
  engine::Ref<engine::GameObject> objLand;
  /// true: snap onto the slot.
  bool isFixPos = false;
  /// How far the finger may move from the snapped object before the snap is released.
  float disCheck = 1;
};

/// Extra points of a draggable object that must all stand on free ground (set on the template).
class LisPosToCheckCanPut : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> lisTraPosToCheck;
};

/// An empty marker part.
class LandID : public engine::Component {};

/// One slot set.
class LandToPutCannon : public engine::Component {
 public:
  /// How close the dragged object must come to a slot to snap onto it (world units).
  float disCheck = 0.5f;
  /// The sorting order given to the slot sprites (-1 keeps theirs).
  int indexLayerLandPut = -1;
  /// The slots, in slot-id order; entries may be empty.
  std::vector<engine::Ref<engine::GameObject>> lisLand;
  /// The points tested for free ground for objCheckOld.
  std::vector<engine::Ref<engine::GameObject>> lisTraPosCheck;
  engine::Ref<engine::GameObject> objCheckOld;
  /// The radius of every point test.
  float rangerCheckPutCannon = 0.01f;

  /// Shows or hides the set's object and every slot.
  void OnOffThis(bool isOn);
  /// A free slot to snap onto, free ground, or nullopt-like empty answer (objLand missing) when
  /// the object cannot be put here.
  bool GetObjCanPutCannon(engine::GameObject* objDrag, ObjCanPut& out);
  /// The slot at an index; nullptr for a negative or too large index or an empty entry.
  engine::GameObject* GetObjLandCanPut(int idLand) const;
  /// The first index holding the slot; -1 for nullptr or a slot not in the set.
  int GetIDLand(const engine::GameObject* land) const;

  void Start() override;

 private:
  bool IsFreeOfCannons(const engine::Vector2& at) const;
};

/// The battle's place service: chooses the set of the difficulty when it wakes.
class Control_LandPutCannon : public engine::Component {
 public:
  static inline engine::Ref<Control_LandPutCannon> instan;
  engine::Ref<LandToPutCannon> landAll, landNormal, landUse;

  void OnOffThis(bool isOn);
  bool GetObjCanPutCannon(engine::GameObject* objDrag, ObjCanPut& out);

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};
