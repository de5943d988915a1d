#pragma once
// What a soldier-dropping plane offers the soldier-drop zones of the roads. The planes themselves
// are not in the battle yet; only the interface the zones call exists.
#include "battle/roads/intity_path.h"

class IFlyDropSoldier {
 public:
  virtual ~IFlyDropSoldier() = default;
  /// Drop soldiers onto lane point `indexInLisToMove` of road `indexRoad` of the kind.
  virtual void FlyDropSoldier(int indexInLisToMove, int indexRoad, TypeRoadDraw typeRoadDraw) = 0;
  /// The plane has dropped in the zone it is crossing.
  virtual bool IsDroped() = 0;
  /// Re-arms the plane for the next zone.
  virtual void ResetIsDroped() = 0;
};
