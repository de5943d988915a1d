#pragma once
// Moving a standing cannon: the panel's move button enables this part; the next press on the map
// makes the move live (placement mode: slow game, slots shown); the cannon follows the finger and
// snaps onto plain slots; a release on an acceptable place sets it down there, anything else (a
// power slot, no place, within 0.5 of home) sends it flying back. Main thread.
#include "cannons/cannon_parts.h"
#include "cannons/land_put_cannon.h"
#include "cannons/set_pos_fix_cannon.h"

class Cannon_ChangePosition_Base : public Cannon_GetDataCommond {
 public:
  /// Share of the remaining way covered per frame when flying back; must be above 0.
  float speedAutoMovePosOld = 0.2f;
  float scaleToPut = 1.2f;
  engine::Ref<engine::GameObject> objPictureChangPos;
  engine::Ref<engine::GameObject> traPedestal;
  /// The cannon's anchor on its place; home is the anchor's position while it has one.
  engine::Ref<SetPosFixCannon> setPosFixThis;
  engine::Vector3 posOldSave;
  engine::Vector3 scaleDefault{1, 1, 1};
  bool isCheckPut = false;
  bool isMoveToPosOld = false;
  bool isCheckClick = false;
  engine::Ref<Cannon_Control_Base> cannonControl;
  float disCheck = 1;
  bool isFixPos = false;
  ObjCanPut objCanPutWhenChangePos;

  /// Home taken from the current position; the part is switched off.
  virtual void Appear();
  /// Starts a move (called by the control part).
  void Begin();
  /// Ends a move; the cannon is tied to its place again.
  void ResetChangePos();
  /// Where the cannon goes back to: its anchor, else the position it last stood at.
  engine::Vector3 Home() const;
  void ChangePosFinish();
  void Awake() override;
  void Update() override;

 private:
  bool IsAcceptable() const;
  void FollowFinger();
  void Release();
  void FlyBack();
  bool FingerOnCancelButton() const;
  bool FingerOnInterface() const;
};
