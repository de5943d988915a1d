#pragma once
// The map strip's owners and companions on the map screen: SelectMap_Manager (the strip's
// content, whose children are the map buttons), SelectMap_UI (the pictures the buttons share),
// the branch-map buttons hung on campaign maps, the background that scrolls with the strip and is
// tinted by difficulty, and the marker of the chosen difficulty. Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class MapToSelect;
namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace SeleceMap {

/// The pictures the map buttons share; [d - 1] of arrSprLevelMap is a locked map's face at
/// difficulty d.
class SelectMap_UI : public engine::Component {
 public:
  std::vector<std::string> arrSprState, arrSprStar, arrSprLevelMap;
  /// Glide the strip so that `obj` (or a world point) comes to the strip's focus.
  void MoveMapsToPos(engine::GameObject* obj);
  void MoveMapToPos(const engine::Vector3& pos);
};

/// The strip's owner (the first one wins).
class SelectMap_Manager : public engine::Component {
 public:
  static inline engine::Ref<SelectMap_Manager> instan;
  engine::Ref<SelectMap_UI> selectMapUIScript;
  void MoveMapsToPos(engine::GameObject* obj);
  void MoveMapToPos(const engine::Vector3& pos);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};

/// A branch map of a campaign map: the first tap targets it and shows its play mark, the second
/// opens the pre-battle board for the branch (played under its campaign map's number). It hides
/// itself while its map is locked.
class MapBranch : public engine::Component {
 public:
  engine::Ref<MapToSelect> mapToSelectScript;
  engine::Ref<engine::GameObject> objSprPlay;
  engine::Ref<engine::TextRenderer> textNameThis;

  void ChooseMapBrach();
  MapBranch();
  void Start() override;
};

}  // namespace SeleceMap

/// The map screen's background: tinted by the difficulty when it starts, and its picture scrolls
/// with the strip: its horizontal offset is XDedault + speed * dx (in picture widths, dx the
/// strip's movement since the background woke). The picture repeats side by side: renderThis and
/// renderNext are two copies of one horizontally seamless picture on this object, placed at that
/// offset, so the view is always covered.
class BgSelectMap3d : public engine::Component {
 public:
  /// How far the following copy reaches over the first (world units, about a pixel).
  static constexpr float kTileOverlap = 0.02f;
  float speed = 0.1f;
  float XDedault = 0.1f;
  engine::Ref<engine::SpriteRenderer> renderThis, renderNext;
  engine::Ref<engine::GameObject> traBG;
  /// The tint per difficulty (normal, hard, very hard).
  std::vector<engine::Color> arrColor;
  engine::Vector3 posBGDefault;
  /// The offset shown now, in picture widths (0 up to 1).
  float Offset() const { return offset; }
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float offset = 0;
};

/// The marker of the chosen difficulty: when it starts it stands on the current difficulty's
/// button, 0.1 nearer the camera.
class SetPosBtnNormalHardVeryHard : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrTraLevelBtn;
  void Start() override;
};
