#pragma once
// Objects that remember where they were left between app runs: the selection markers a common
// button moves onto itself. Keys are a literal followed by the object's name, so every remembered
// object needs a name of its own.
#include "engine/math.h"
#include "engine/object.h"

/// Stores its object's world position under "XThisSave"/"YThisSave"/"ZThisSave" + name and
/// restores it when the object starts in a later run. On the first start (flag "iuwerm98" + name
/// absent) the horizontal position is corrected once for the screen's aspect.
class SavePos : public engine::Component {
 public:
  /// True: correct once on the first start, restore the saved position on later starts.
  /// False: correct at every start and never restore.
  bool isOneFixPos = true;

  /// Stores the object's current world position (world units).
  void SavePosThis();
  /// The saved position; each coordinate missing from storage is the object's current one.
  engine::Vector3 GetPos() const;
  /// Multiplies world x by (screen width x 9) / (screen height x 16); y and z stay.
  void FixPos();

  void Start() override;
};
