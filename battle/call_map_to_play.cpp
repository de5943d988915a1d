#include "battle/call_map_to_play.h"

#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/log.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"

namespace {

// Entry map − 1 of the list, or "" when the number lies outside it or the entry is empty.
std::string EntryOf(const std::vector<std::string>& list, int map) {
  if (map < 1 || map > static_cast<int>(list.size())) return "";
  return list[static_cast<size_t>(map - 1)];
}

}  // namespace

std::string CallMapToPlay::GetNameMapToPlay() const {
  const int map = Sub_DataMapPlay::GetLevelMapPlay();
  std::string name;
  if (Data_MapExpStar::isMapBranch) {
    for (const MapBranch& b : lisObjMapBranch)
      if (b.mapIndex == map) {
        name = b.objMap;
        break;
      }
  } else {
    switch (Sub_ChooseMode::modeIndex) {
      case 2: name = EntryOf(lisObjMapCastleDefense, map); break;
      case 1: name = EntryOf(lisObjMapCaimpain, map); break;
      case 0: name = EntryOf(lisObjMapNormal, map); break;
      default: break;
    }
  }
  if (name.empty()) name = EntryOf(lisObjMapNormal, map);
  if (name.empty() && !lisObjMapNormal.empty()) {
    // A stored number with no template would index past the list; the first campaign map keeps
    // the battle playable and the log says what was asked for.
    engine::Log("map " + std::to_string(map) + " of mode " + std::to_string(Sub_ChooseMode::modeIndex) +
                " has no template; playing campaign map 1");
    name = lisObjMapNormal.front();
  }
  return name;
}

void CallMapToPlay::Awake() {
  const std::string name = GetNameMapToPlay();
  if (name.empty()) {
    engine::Log("no map templates in the battle scene");
    return;
  }
  objMapInScene = engine::Prefabs::Instantiate(name);
}

void MapCheckScene::OnLandInSceneChooseMap() {
  for (size_t i = 0; i < arrObjLand.size() && i < 2; ++i)
    if (arrObjLand[i]) arrObjLand[i]->SetActive(false);
  const size_t shown = Data_MapExpStar::GetTypeLand() ? 1 : 0;
  if (shown < arrObjLand.size() && arrObjLand[shown]) {
    arrObjLand[shown]->SetActive(true);
    arrObjLand[shown]->transform.localPosition = {0, 0, -0.5f};
  }
}

void MapCheckScene::Start() {
  if (engine::SceneManager::ActiveSceneName() != "ChooseMap") return;
  if (objOffSceneChooseMap) objOffSceneChooseMap->SetActive(false);
  for (auto& sr : arrSr)
    if (auto* r = sr.Get()) {
      r->sortingOrder = 0;
      r->transform().localPosition = {0, 0, 0};
    }
}
