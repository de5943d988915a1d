/*
 * Passes the strip's moves on to the swipe control and runs the pieces around the strip: branch
 * buttons, repeating background and difficulty marker. A branch button does not move the target
 * itself but hands its own object to its campaign map's button. The background takes its reference
 * position when it wakes and works out its scroll from that in each update.
 */
#include "screens/map_strip.h"

#include <cmath>

#include "app/ui/swipe_map.h"
#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "screens/map_to_select.h"

namespace SeleceMap {

void SelectMap_UI::MoveMapsToPos(engine::GameObject* obj) { SwipeMapLarge::MoveToPosWhenSetOnStatic(obj); }
void SelectMap_UI::MoveMapToPos(const engine::Vector3& pos) { SwipeMapLarge::MoveToPosStatic(pos); }

void SelectMap_Manager::Awake() {
  if (!instan) instan = this;
}
void SelectMap_Manager::MoveMapsToPos(engine::GameObject* obj) { SwipeMapLarge::MoveToPosWhenSetOnStatic(obj); }
void SelectMap_Manager::MoveMapToPos(const engine::Vector3& pos) { SwipeMapLarge::MoveToPosStatic(pos); }

MapBranch::MapBranch() {
  RegisterMethod("ChooseMapBrach", [this] { ChooseMapBrach(); });
}

void MapBranch::Start() {
  MapToSelect* map = mapToSelectScript.Get();
  // A locked branch leaves before subscribing, so it never listens for the event below.
  if (map && map->mapIndex() > Data_MapExpStar::GetMapMax()) {
    gameObject->SetActive(false);
    return;
  }
  if (auto* mark = objSprPlay.Get()) mark->SetActive(false);
  // MapToSelect raises this event when the target changes, which puts out the play marks of all
  // subscribed branches.
  MapToSelect::deleOffSprPlayMapBranch.Add(this, [this] {
    if (auto* mark = objSprPlay.Get()) mark->SetActive(false);
  });
}

// The order matters. The branch flag must be set before SetPosAniEfxTarget, which reads it to
// recognise a second tap on a branch. The mark is lit last, because that call puts out every
// branch's mark on the way.
void MapBranch::ChooseMapBrach() {
  Data_MapExpStar::isMapBranch = true;
  if (auto* t = textNameThis.Get()) Data_MapExpStar::nameMapBranch = t->text;
  if (auto* map = mapToSelectScript.Get()) map->SetPosAniEfxTarget(gameObject);
  if (auto* mark = objSprPlay.Get()) mark->SetActive(true);
}

}  // namespace SeleceMap

void BgSelectMap3d::Awake() {
  if (auto* bg = traBG.Get()) posBGDefault = bg->transform.Position();
}

void BgSelectMap3d::Start() {
  const int d = Data_MapExpStar::typeLevelPlay();
  if (d < 1 || d > static_cast<int>(arrColor.size())) return;
  for (auto* r : {renderThis.Get(), renderNext.Get()})
    if (r) r->color = arrColor[static_cast<size_t>(d - 1)];
}

void BgSelectMap3d::Update() {
  engine::SpriteRenderer* r = renderThis.Get();
  engine::GameObject* bg = traBG.Get();
  if (!r || !bg) return;
  const float u = XDedault + speed * (bg->transform.Position().x - posBGDefault.x);
  // Taking off the floor keeps the offset from 0 up to 1 in both directions: 1.2 gives 0.2 and
  // -0.3 gives 0.7.
  offset = u - std::floor(u);
  // With a width of 10 and an offset of 0.25, the first copy goes to -2.5 and the second to 7.48.
  const float w = r->size.x;
  // Reading the picture from `offset` on shows it moved left by that part of its width.
  r->transform().localPosition.x = -offset * w;
  // The copy that follows starts a hair inside the first's right edge: meeting exactly, the two
  // edges' partly covered pixels leave a faint line down the screen where they meet.
  if (auto* next = renderNext.Get()) next->transform().localPosition.x = (1 - offset) * w - kTileOverlap;
}

void SetPosBtnNormalHardVeryHard::Start() {
  const int d = Data_MapExpStar::typeLevelPlay();
  if (d < 1 || d > static_cast<int>(arrTraLevelBtn.size())) return;
  if (engine::GameObject* b = arrTraLevelBtn[static_cast<size_t>(d - 1)].Get()) {
    const engine::Vector3 p = b->transform.Position();
    transform().SetPosition({p.x, p.y, p.z - 0.1f});
  }
}
