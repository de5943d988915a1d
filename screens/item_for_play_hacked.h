#pragma once
// The items half of the pre-battle board when no item may be brought (the stage rules forbid
// items, or the battle is castle defense): ItemForPlayHacked covers it each time the board shows,
// with a short line typed on the cover, and switches off the touch areas of the item slots;
// CheckOffItems hides an items button (the battle's item list button) in the same case. The
// item choice buttons themselves refuse to send icons then (screens/choice_buttons.h), so no
// item key reaches the battle. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class RunTex;
namespace engine {
class BoxCollider2D;
}

class ItemForPlayHacked : public engine::Component {
 public:
  /// Shown while covered: the cover's picture and the cover that takes the taps on the items.
  engine::Ref<engine::GameObject> hackedObject, objCoverItemToPlay;
  /// Hidden while covered: the item panel.
  engine::Ref<engine::GameObject> parentInfo;
  /// The items' scroll widget (optional), off while covered.
  engine::Ref<engine::Component> scrollviewItems;
  /// The touch areas of the item slot buttons, off while covered.
  std::vector<engine::Ref<engine::BoxCollider2D>> listItemToPlay;
  /// Types a line of Tex::listHackerTalk on the cover (optional).
  engine::Ref<RunTex> textHackerTalk;

  /// True while the cover is up (set at each enabling).
  bool IsCovered() const { return covered; }
  void OnEnable() override;

 private:
  bool covered = false;
};

class CheckOffItems : public engine::Component {
 public:
  void Awake() override;
};
