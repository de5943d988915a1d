/*
 * Fills the pre-battle information panel for one map and finds its preview picture and gift
 * totals. ShowInforMapStatic passes the map number to the registered panel, and ShowInforMap reads
 * mode, difficulty and the branch flag from static state, so callers set those first. It then asks
 * LoadMapCache for the picture and ShowGift5Star for the sums. References that are not set are
 * skipped one by one, so a partly wired panel still shows the rest.
 */
#include "screens/show_info_map.h"

#include <nlohmann/json.hpp>

#include "app/flow/my_debug.h"
#include "battle/end/data_win5star.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/random.h"
#include "engine/render.h"
#include "rewards/ui_show_item_card.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Gift5StarTotals ShowGift5Star(int map, int mode, UIShowItemCard* row) {
  // SetUpWinIf5Star has to run before intityGiftWin5Star is read. Without a gift the row is still
  // emptied and the totals stay 0.
  Data_Win5Star::SetUpWinIf5Star(map, mode);
  Gift5StarTotals totals;
  if (row) row->ResetLisDisplay();
  if (!Data_Win5Star::intityGiftWin5Star) return totals;
  const IntityGiftVictory& g = Data_Win5Star::intityGiftWin5Star->gift;
  // Experience and Quarn are added for stars 1 to 5 even without a row. Five stars of 10 exp each
  // give 50. Only items with a positive index and number become cards.
  for (int k = 1; k <= 5; ++k) {
    const IntityGift star = g.GiftOfStar(k);
    totals.exp += star.expHerro;
    totals.quarn += star.quarn;
    for (const IntityObjItem& item : {star.item1, star.item2, star.item3})
      if (row && item.index > 0 && item.number > 0) row->AddToLisItemDisplay(item.index, item.number);
  }
  return totals;
}

std::optional<std::string> LoadMapCache::GetSourceMap(int map, int mode) {
  LoadMapCache* cache = Instance.Get();
  if (!cache) return std::nullopt;
  const std::vector<std::string>* list = mode == 0   ? &cache->maps
                                         : mode == 1 ? &cache->mapPreviewModeProtectShip
                                         : mode == 2 ? &cache->mapPreviewCastleDefense
                                                     : nullptr;
  if (!list) return std::nullopt;
  // Maps count from 1 and the list from 0, so map 5 reads element 4. Zero and negative maps fall
  // to element 0, which keeps the unsigned index from wrapping.
  const size_t at = static_cast<size_t>(map > 1 ? map - 1 : 0);
  if (at >= list->size()) {
    MyDebug::Log("no preview of map " + std::to_string(map) + " in mode " + std::to_string(mode));
    return std::nullopt;
  }
  return (*list)[at];
}

std::optional<std::string> LoadMapCache::LoadPreview(int map) {
  const std::string path = "Map/MapPreview/Map" + std::to_string(map);
  if (!engine::Assets::Exists(path)) return std::nullopt;
  nlohmann::json j;
  // The order matters: contains comes before j["sprite"], because operator[] on a mutable object
  // would insert a missing key. An absent asset returns quietly above, while an unusable one is
  // logged.
  if (!engine::Assets::LoadJson(path, j) || !j.is_object() || !j.contains("sprite") || !j["sprite"].is_string()) {
    MyDebug::Log("\"" + path + "\" names no picture");
    return std::nullopt;
  }
  return j["sprite"].get<std::string>();
}

void ShowInfoMap::Awake() {
  if (!instan) instan = this;
}

void ShowInfoMap::ShowInforMapStatic(int map) {
  if (auto* s = instan.Get()) s->ShowInforMap(map);
}

void ShowInfoMap::ShowInforMap(int map) {
  const int mode = Sub_ChooseMode::modeIndex;
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  const std::optional<std::string> preview = LoadMapCache::GetSourceMap(map, mode);
  if (auto* sr = srPreview.Get()) {
    sr->gameObject->SetActive(preview.has_value());
    if (preview) sr->sprite = *preview;
  }
  // The mask is the opposite of the preview, so exactly one of them is switched on when both are
  // set.
  if (auto* mask = blackMask.Get()) mask->SetActive(!preview);
  // Difficulty 1 takes element 0. A difficulty outside the list leaves the former icon in place.
  if (auto* sr = srLevelMap.Get(); sr && difficulty >= 1 && difficulty <= static_cast<int>(arr_SprLevelMap.size()))
    sr->sprite = arr_SprLevelMap[static_cast<size_t>(difficulty - 1)];
  if (auto* t = tex_BtnPlay.Get()) t->SetTex(Tex::Play());
  std::string name;
  if (Data_MapExpStar::isMapBranch) {
    name = Data_MapExpStar::nameMapBranch;
  } else {
    const std::string word = mode == 2 ? Tex::MAP_CASTLEDEFENSE() : mode == 1 ? Tex::MAP_PROTECTSHIP() : Tex::MAP();
    name = word + " " + std::to_string(map);
  }
  if (auto* t = tex_NameMap.Get()) t->SetTex(name);
  if (auto* t = texTip.Get()) {
    const std::vector<std::string> tips = Tex::lisT();
    if (!tips.empty()) t->SetTex(tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]);
  }
  if (auto* t = texNameGift.Get()) t->SetTex(Tex::Gift5Star());
  const Gift5StarTotals gift = ShowGift5Star(map, mode, uiShowItem.Get());
  totalExp = gift.exp;
  totalQuarn = gift.quarn;
  if (auto* t = texExp.Get()) t->SetTex(std::to_string(totalExp));
  if (auto* t = texQuarn.Get()) {
    t->SetTex(std::to_string(totalQuarn));
    const bool x = Data_MapExpStar::GetXQuarnMapGift8h() > 1;
    // The colour is written in both cases, so the tint from an earlier map does not stay on the
    // next one.
    t->SetColorText(x ? 1 : 1, x ? 0.85f : 1, x ? 0.3f : 1, 1);
  }
  // Stars belong to mode 0 outside branch maps. In the other cases the "win to receive" line takes
  // their place.
  const bool stars = !Data_MapExpStar::isMapBranch && mode == 0;
  if (auto* o = objStar.Get()) o->SetActive(stars);
  if (auto* t = textWinMapBrain.Get()) {
    t->gameObject->SetActive(!stars);
    t->SetTex(Tex::WinToReceive() + ":");
  }
}
