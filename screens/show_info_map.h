#pragma once
// The map information panel of the pre-battle board (preview, difficulty icon, map name, a random
// tip, the totals of the map's five-star gift) and the preview lists it draws from. A preview is a
// packaged picture reference "Map/MapPreview/Map" + n (JSON {"sprite": name}, see
// assets/README.md); the lists hold one per map of each mode. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;
class Typewriter;
class UIShowItemCard;
namespace engine {
class SpriteRenderer;
}

class LoadMapCache : public engine::Component {
 public:
  /// The latest to wake.
  static inline engine::Ref<LoadMapCache> Instance;
  /// Preview pictures, element k = map k + 1: campaign, protect ship, castle defense.
  std::vector<std::string> maps, mapPreviewModeProtectShip, mapPreviewCastleDefense;
  /// The preview of `map` in `mode`; none for a map outside its list (logged), another mode or
  /// without a cache.
  static std::optional<std::string> GetSourceMap(int map, int mode);
  /// The picture named by the packaged preview "Map/MapPreview/Map" + map; none without one.
  static std::optional<std::string> LoadPreview(int map);
  void Awake() override { Instance = this; }
  static void ResetRunState() { Instance.Reset(); }
};

/// The experience and Quarn the five stars of a map give together.
struct Gift5StarTotals {
  int exp = 0, quarn = 0;
};
/// Sets up the five-star gift of `map` in `mode`, lists its cards on `row` (emptied first; may be
/// null) and adds up what the five stars give.
Gift5StarTotals ShowGift5Star(int map, int mode, UIShowItemCard* row);

class ShowInfoMap : public engine::Component {
 public:
  static inline engine::Ref<ShowInfoMap> instan;
  engine::Ref<engine::SpriteRenderer> srPreview;
  /// Shown when a map has no preview.
  engine::Ref<engine::GameObject> blackMask;
  engine::Ref<TextInObj> tex_NameMap, tex_BtnPlay, texNameGift, texExp, texQuarn, textWinMapBrain, texTip;
  engine::Ref<engine::SpriteRenderer> srLevelMap;
  std::vector<std::string> arr_SprLevelMap;
  engine::Ref<UIShowItemCard> uiShowItem;
  engine::Ref<engine::GameObject> objStar;
  int totalExp = 0, totalQuarn = 0;

  static void ShowInforMapStatic(int map);
  void ShowInforMap(int map);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};
