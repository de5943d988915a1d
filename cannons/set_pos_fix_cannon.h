#pragma once
// Keeps a placed cannon on the place it stands on: an anchor object under that place (a land slot
// or a patch of placing ground) that the cannon follows every frame, so a cannon sits where its
// place is. The mid-battle save reads the place through the anchor's parent. Main thread.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class SetPosFixCannon : public engine::Component {
 public:
  /// The anchor "ObjToSetPosCannon"; empty until first set (or once its place is gone).
  engine::Ref<engine::GameObject> traToSetPos;
  /// The object follows its anchor while set; a move unsets it while the cannon is carried.
  bool isOnSetPos = true;

  /// The first call makes the anchor under `parent` at the world position; later calls move the
  /// same anchor under the new parent and to the new position. A missing parent does nothing.
  void SetParentPosFixThis(engine::GameObject* parent, const engine::Vector3& pos);
  /// The anchor's parent (the place the object stands on); nullptr without an anchor.
  engine::GameObject* GetObjLandParent() const;
  engine::GameObject* GetTraSetPosCannon() const { return traToSetPos.Get(); }
  void SetOnOffFixPosThis(bool isOn) { isOnSetPos = isOn; }
  /// Drops the anchor: the object stays wherever it is put (a pooled object put down anew with
  /// no place under it must not jump back to the place of its earlier life).
  void ReleaseAnchor();

  void Update() override;
};
