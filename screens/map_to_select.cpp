/*
 * Runs the campaign's map buttons: which look locked, open or targeted, how their star panels
 * grow, and what a tap or a long press does. Each button compares its number with the highest
 * unlocked map at the start; the map just before the newest may first play its star run and then
 * pass the target on. Taps lead through SetPosAniEfxTarget, and picking a difficulty leads through
 * ChoseMode to the pre-battle board. All buttons share one marker, one list of enlarged panels and
 * one event for the branches' play marks. The information board watches presses separately in its
 * own update.
 */
#include "screens/map_to_select.h"

#include <algorithm>

#include "app/flow/control_click_pobup.h"
#include "app/ui/swipe_map.h"
#include "data/data_map_exp_star.h"
#include "data/load_map_from_resource.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "screens/map_strip.h"
#include "screens/show_info_map.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Event<> MapToSelect::deleOffSprPlayMapBranch;

namespace {
// The stored value tells whether this map's star run has been played. Appear reads it for the map
// itself and for the map before the newest one.
std::string EfxKey(int map) { return "MapSelectRunEfx" + std::to_string(map); }
int Stars(int map, int d) { return Data_MapExpStar::GetStarMap(map, d); }
bool AllFive(int map) { return Stars(map, 1) >= 5 && Stars(map, 2) >= 5 && Stars(map, 3) >= 5; }
}  // namespace

// ---- Star row ----

void DisplayNumberStar::DisplayStarNow(int n) {
  // Stars are only lit here: a smaller n leaves those already lit as they are.
  for (int i = 0; i < n && i < static_cast<int>(arrSrStar.size()); ++i)
    if (auto* sr = arrSrStar[static_cast<size_t>(i)].Get()) sr->sprite = sprStar;
}

void DisplayNumberStar::DisplayStarStepByStep(int n, std::function<void()> callBack) {
  // An inactive row takes its final state at once instead of starting a routine. The callback
  // still runs, because the caller continues its sequence there.
  if (!gameObject->ActiveInHierarchy()) {
    DisplayStarNow(n);
    if (callBack) callBack();
    return;
  }
  StartCoroutine(StepByStep(n, std::move(callBack)));
}

engine::Routine DisplayNumberStar::StepByStep(int n, std::function<void()> callBack) {
  // With the waits added up, the first star lights after about 0.6 seconds and the fifth after
  // about 1.0.
  co_await engine::WaitForSeconds(0.5f);
  for (int i = 0; i < n && i < static_cast<int>(arrSrStar.size()); ++i) {
    co_await engine::WaitForSeconds(0.1f);
    if (auto* sr = arrSrStar[static_cast<size_t>(i)].Get()) sr->sprite = sprStar;
  }
  if (callBack) callBack();
}

// ---- Stars panel ----

void DisplayStarInMapSelect::Awake() {
  SetOnOffBox(false, -1);
  if (auto* t = texNormal.Get()) t->SetTex(Tex::Normal());
  if (auto* t = texHard.Get()) t->SetTex(Tex::Hard());
  if (auto* t = texVeryHard.Get()) t->SetTex(Tex::VeryHard());
}

void DisplayStarInMapSelect::Start() {
  if (Data_MapExpStar::GetMapMax() == 1) DisplayStar(1);
}

// This tells whether the given difficulty has been won, which is what opens the one after it.
// Callers therefore pass the difficulty below: hard is open when IsUnlock(map, 1) holds.
bool DisplayStarInMapSelect::IsUnlock(int map, int difficulty) { return Stars(map, difficulty) > 0; }

void DisplayStarInMapSelect::DisplayStar(int map) {
  // Both lookups return null past the end of their lists, so a panel built with fewer rows or
  // locks still works.
  auto row = [this](size_t i) { return i < arrDisplayNumberStar.size() ? arrDisplayNumberStar[i].Get() : nullptr; };
  auto lock = [this](size_t i) { return i < arrObjLock.size() ? arrObjLock[i].Get() : nullptr; };
  if (auto* r = row(0)) r->DisplayStarNow(Stars(map, 1));
  const bool hard = IsUnlock(map, 1), veryHard = IsUnlock(map, 2);
  if (auto* l = lock(0)) l->SetActive(!hard);
  // For a map with 3 stars on normal and none on hard, the first lock goes and the hard row
  // appears without new stars, while the second lock stays and the very hard row is hidden.
  if (auto* r = row(1)) {
    r->gameObject->SetActive(hard);
    if (hard) r->DisplayStarNow(Stars(map, 2));
  }
  if (auto* l = lock(1)) l->SetActive(!veryHard);
  if (auto* r = row(2)) {
    r->gameObject->SetActive(veryHard);
    if (veryHard) r->DisplayStarNow(Stars(map, 3));
  }
}

void DisplayStarInMapSelect::DisplayStarStepByStep(int map, std::function<void()> callBack) {
  DisplayStar(map);
  const int d = Data_MapExpStar::typeLevelPlay();
  const size_t i = static_cast<size_t>(std::clamp(d, 1, 3) - 1);
  DisplayNumberStar* r = i < arrDisplayNumberStar.size() ? arrDisplayNumberStar[i].Get() : nullptr;
  // Without a row the callback must still run: Appear uses it to store the mark and to pass the
  // target to the next map.
  if (!r) {
    if (callBack) callBack();
    return;
  }
  r->DisplayStarStepByStep(Stars(map, d), std::move(callBack));
}

void DisplayStarInMapSelect::ScaleBigger(int map) {
  // A scaling still under way is stopped first, otherwise growing and shrinking would pull at the
  // same scale.
  corScale.Stop();
  if (!gameObject->ActiveInHierarchy()) return;
  // The boxes open only when the growth has finished. If ScaleFlowDefault stops it midway, this
  // callback does not run and the boxes stay shut.
  corScale = StartCoroutine(ScaleTo(scaleBigger, [this, map] {
    SetOnOffBox(true, 0);
    if (IsUnlock(map, 1)) SetOnOffBox(true, 1);
    if (IsUnlock(map, 2)) SetOnOffBox(true, 2);
    SetSpriteBGBtn(map);
  }));
}

void DisplayStarInMapSelect::ScaleFlowDefault() {
  corScale.Stop();
  if (!gameObject->ActiveInHierarchy()) return;
  // The boxes shut before the shrinking begins, so a panel on its way down takes no more taps.
  SetOnOffBox(false, -1);
  corScale = StartCoroutine(ScaleTo(scaleSmall, nullptr));
}

engine::Routine DisplayStarInMapSelect::ScaleTo(float target, std::function<void()> done) {
  float s = transform().localScale.x;
  // The tolerance equals one step, so the scale cannot swing to and fro around the target. From
  // 0.5 to 1 it takes six steps to 0.98, and the line after the loop then sets exactly 1.
  while (std::abs(s - target) > 0.08f) {
    s += s < target ? 0.08f : -0.08f;
    transform().localScale = {s, s, 1};
    co_await engine::NextFrame();
  }
  transform().localScale = {target, target, 1};
  if (done) done();
}

void DisplayStarInMapSelect::SetOnOffBox(bool on, int box) {
  // Shutting any box also hides the tutorial pointer; SetSpriteBGBtn brings it back.
  if (!on)
    if (auto* p = tra_TutoClick.Get()) p->SetActive(false);
  for (size_t i = 0; i < lisBox.size(); ++i) {
    // A negative box number means all boxes.
    if (box >= 0 && static_cast<int>(i) != box) continue;
    if (auto* c = lisBox[i].Get()) c->SetEnabled(on);
    if (i < arrSr.size())
      if (auto* sr = arrSr[i].Get()) {
        // Shutting restores the plain background. Opening changes only the colour, so the
        // highlighted background is left to SetSpriteBGBtn.
        if (!on && !arrSprBG.empty()) sr->sprite = arrSprBG[0];
        sr->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.6f, 0.6f, 1};
      }
  }
}

void DisplayStarInMapSelect::SetSpriteBGBtn(int map) {
  // The first difficulty short of five stars is highlighted: stars 5, 3, 0 give index 1, which is
  // hard. When all three have five, very hard is taken.
  const size_t next = Stars(map, 1) < 5 ? 0 : Stars(map, 2) < 5 ? 1 : 2;
  if (next < arrSr.size() && arrSprBG.size() > 1)
    if (auto* sr = arrSr[next].Get()) {
      sr->sprite = arrSprBG[1];
      if (auto* p = tra_TutoClick.Get()) {
        // The pointer hangs on the highlighted button, so it moves and scales with the panel.
        p->transform.SetParent(sr->gameObject, false);
        p->transform.localPosition = {0.55f, -0.2f, -0.1f};
        p->SetActive(true);
      }
    }
}

// ---- Map button ----

MapToSelect::MapToSelect() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
  RegisterMethod("ChoseMode", [this](const engine::CallArg& a) {
    // An argument that is not an integer is ignored.
    if (const int* d = std::get_if<int>(&a)) ChoseMode(*d);
  });
}

// These statics outlive the scene's buttons, so they are emptied here rather than left with
// entries from an earlier run.
void MapToSelect::ResetRunState() {
  deleOffSprPlayMapBranch.Clear();
  lisScale.clear();
  aniEfxTarget.Reset();
}

void MapToSelect::Awake() {
  // Every visit of the map screen begins at normal.
  Data_MapExpStar::SetTypeLevelPlay(1);
}

void MapToSelect::Start() {
  // The connector stays hidden until DisplayStarAndTraConnectNow or RunTraConnect shows it.
  if (auto* c = traConnectScale.Get()) c->SetActive(false);
  const int d = Data_MapExpStar::typeLevelPlay();
  // The strip's shared faces, when it has them, else the button's own.
  const SeleceMap::SelectMap_UI* ui = GetComponentInParent<SeleceMap::SelectMap_UI>();
  const std::vector<std::string>& faces = ui && !ui->arrSprLevelMap.empty() ? ui->arrSprLevelMap : arrSprLevelMap;
  if (auto* sr = srStateThis.Get(); sr && d >= 1 && d <= static_cast<int>(faces.size()))
    sr->sprite = faces[static_cast<size_t>(d - 1)];
  if (auto* t = texNameThis.Get()) t->SetTex(std::to_string(mapIndex()));
  // With only map 1 unlocked there is no earlier star run to wait for and no star gate to check,
  // so it becomes the target at once.
  if (Data_MapExpStar::GetMapMax() == 1 && mapIndex() == 1) {
    if (auto* l = objLock.Get()) l->SetActive(false);
    if (auto* sr = srStateThis.Get(); sr && arrSprState.size() > 1) sr->sprite = arrSprState[1];
    SetMapTarget();
    return;
  }
  Appear();
}

// The buttons are children in map order, so map 1 is child 0. Null means there is no such map in
// the strip, which callers use to detect its end.
MapToSelect* MapToSelect::Sibling(int map) const {
  engine::GameObject* parent = transform().Parent();
  if (!parent || map < 1 || map > parent->transform.ChildCount()) return nullptr;
  return parent->transform.GetChild(map - 1)->GetComponent<MapToSelect>();
}

// Sorts the button by its number. With 5 as the highest unlocked map, 6 and up are locked, 1 to 3
// show their stars at once, 4 may play its star run, and 5 is the newest and decides where the
// target goes.
void MapToSelect::Appear() {
  const int max = Data_MapExpStar::GetMapMax(), n = mapIndex();
  DisplayStarInMapSelect* panel = displayStarScript.Get();
  if (n > max) {
    if (panel) panel->gameObject->SetActive(false);
    if (auto* l = objLock.Get()) l->SetActive(true);
    return;
  }
  if (auto* l = objLock.Get()) l->SetActive(false);
  if (auto* sr = srStateThis.Get(); sr && arrSprState.size() > 1) sr->sprite = arrSprState[1];
  if (n == max - 1) {
    if (engine::Storage::GetInt(EfxKey(n), 0) == 0 && panel) {
      SwipeMapLarge::MoveToPosWhenSetOnStatic(gameObject);
      panel->DisplayStarStepByStep(n, [this, n] {
        // The mark is stored when the stars are done, before the connector grows, so leaving
        // during the growth does not bring the run back.
        engine::Storage::SetInt(EfxKey(n), 1);
        StartCoroutine(RunTraConnect());
      });
    } else {
      DisplayStarAndTraConnectNow();
    }
    return;
  }
  if (n < max - 1) {
    DisplayStarAndTraConnectNow();
    return;
  }
  // The newest map.
  if (n > 1 && engine::Storage::GetInt(EfxKey(n - 1), 0) == 0) return;
  // Holds only if every unlocked map has five stars on all three difficulties.
  bool everyFive = true;
  for (int k = 1; k <= max; ++k) everyFive = everyFive && AllFive(k);
  if (ConditionOpenNewMap::IsOpenNewMap() || everyFive) {
    SetMapTarget();
    if (panel) panel->DisplayStar(n);
    return;
  }
  // The way on is not open yet, so the target goes to the lowest map that still lacks stars,
  // through the same path as a tap. If maps 1 and 2 are complete and 3 is not, map 3 is chosen.
  for (int k = 1; k <= max; ++k) {
    if (AllFive(k)) continue;
    if (MapToSelect* b = Sibling(k)) b->ChooseThis();
    break;
  }
  DisplayStarAndTraConnectNow();
}

void MapToSelect::DisplayStarAndTraConnectNow() {
  if (auto* panel = displayStarScript.Get()) panel->DisplayStar(mapIndex());
  // The last map of the strip has nothing to connect to, so its connector stays hidden.
  if (auto* c = traConnectScale.Get(); c && Sibling(mapIndex() + 1)) {
    c->SetActive(true);
    if (c->transform.ChildCount() > 0) c->transform.GetChild(0)->transform.localScale = {1, 1, 1};
  }
}

// Grows the connector over about a hundred frames, then shows the next map's stars and makes it
// the target. That last part also happens when there is no connector to grow.
engine::Routine MapToSelect::RunTraConnect() {
  engine::GameObject* c = traConnectScale.Get();
  engine::GameObject* grow = c && c->transform.ChildCount() > 0 ? c->transform.GetChild(0) : nullptr;
  if (c && grow && Sibling(mapIndex() + 1)) {
    grow->transform.localScale = {0, 1, 1};
    c->SetActive(true);
    float x = 0;
    while (x < 1) {
      // Close to the end x is set to exactly 1, so rounding in the repeated additions cannot leave
      // the connector slightly off full length.
      x = x > 0.99f ? 1 : x + 0.01f;
      grow->transform.localScale = {x, 1, 1};
      co_await engine::NextFrame();
    }
  }
  if (MapToSelect* next = Sibling(mapIndex() + 1)) {
    if (auto* panel = next->displayStarScript.Get()) panel->DisplayStar(mapIndex() + 1);
    next->SetMapTarget();
  }
}

void MapToSelect::ChooseThis() {
  // Cleared before the call, because SetPosAniEfxTarget reads this flag when the marker already
  // stands on the tapped object.
  Data_MapExpStar::isMapBranch = false;
  Data_MapExpStar::isPlayMapGift = false;
  SetPosAniEfxTarget(gameObject);
}

// Handles taps on the map's own button and on its branches. The object is what was tapped, while
// the map number is always this button's.
void MapToSelect::SetPosAniEfxTarget(engine::GameObject* obj) {
  Data_MapExpStar::isPlayMapGift = false;
  const int n = mapIndex();
  // A locked map does not take the marker; its information board opens instead.
  if (n > Data_MapExpStar::GetMapMax()) {
    if (auto* info = MapToSelect_TouchDisplayInfo::instan.Get()) info->OnOffBoardInfo(true, obj, n, true);
    return;
  }
  engine::GameObject* marker = aniEfxTarget.Get();
  const engine::Vector3 p = obj->transform.Position();
  if (marker) {
    const engine::Vector3 m = marker->transform.Position();
    // The marker already standing here means a second tap. Only x and y are compared, since the
    // marker keeps its own depth. A branch then opens the pre-battle board; a campaign map does
    // nothing more, as it is started through ChoseMode.
    if (std::abs(m.x - p.x) < 0.01f && std::abs(m.y - p.y) < 0.01f) {
      if (Data_MapExpStar::isMapBranch) {
        Data_MapExpStar::mapCurrent = n;
        Sub_ChooseMode::modeIndex = 0;
        Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(n, 0.15f);
      }
      return;
    }
    marker->transform.SetPosition({p.x, p.y, m.z});
    marker->SetActive(true);
  }
  if (n >= 4) {
    SwipeMapLarge::MoveToPosWhenSetOnStatic(obj);
  } else {
    SwipeMapLarge::MoveToPosStatic(p);
  }
  // A branch shrinks the enlarged panels without enlarging this one. Either way the event for the
  // play marks is raised, so MapBranch lights its own mark only after this call.
  if (obj == gameObject) {
    ScaleStar();
  } else {
    OffAffScaleStar();
  }
}

// Targets this map without a tap: it gives the button its target face and leaves the branch and
// gift flags as they are.
void MapToSelect::SetMapTarget() {
  if (auto* sr = srStateThis.Get(); sr && arrSprState.size() > 2) sr->sprite = arrSprState[2];
  SwipeMapLarge::MoveToPosWhenSetOnStatic(gameObject);
  if (auto* marker = aniEfxTarget.Get()) {
    const engine::Vector3 p = transform().Position();
    marker->transform.SetPosition({p.x, p.y, marker->transform.Position().z});
    marker->SetActive(true);
  }
  ScaleStar();
}

void MapToSelect::ScaleStar() {
  // If this panel is already enlarged, it is first told to shrink; ScaleBigger then stops that
  // routine and grows it again.
  OffAffScaleStar();
  if (auto* panel = displayStarScript.Get()) {
    lisScale.emplace_back(panel);
    panel->ScaleBigger(mapIndex());
  }
}

void MapToSelect::OffAffScaleStar() {
  // The entries are handles, so panels that no longer exist are passed over.
  for (auto& r : lisScale)
    if (auto* p = r.Get()) p->ScaleFlowDefault();
  lisScale.clear();
  deleOffSprPlayMapBranch.Invoke();
}

void MapToSelect::ChoseMode(int levelGamePlay) {
  // Difficulty, map, flags and mode are all set before the pre-battle board is asked for.
  Data_MapExpStar::SetTypeLevelPlay(levelGamePlay);
  if (auto* marker = aniEfxTarget.Get()) marker->SetActive(false);
  Data_MapExpStar::mapCurrent = mapIndex();
  Data_MapExpStar::isPlayMapGift = false;
  Data_MapExpStar::isMapBranch = false;
  Sub_ChooseMode::modeIndex = 0;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(mapIndex(), 0.15f);
}

// ---- Map information board ----

void MapToSelect_TouchDisplayInfo::Awake() {
  if (!instan) instan = this;
  if (auto* b = traBoardInforMapSelect.Get()) b->SetActive(false);
}

std::string MapToSelect_TouchDisplayInfo::GetTexForMapSelect(int map) {
  // The campaign ends with its last map template; maps past it are still to come (a fixed
  // English text in every language).
  if (map > LoadMapFromResource::GetNumberMapNormal() || map > kLastMap) return "Coming soon";
  const int normal = Stars(map, 1), hard = Stars(map, 2), veryHard = Stars(map, 3);
  const std::string m = std::to_string(map);
  auto sentence = [&m](const std::string& level) {
    return Tex::YouNeedWin5Star() + " " + m + " " + Tex::level() + " " + level;
  };
  // The cases run from the star counts down to the locks, and their order matters. Stars 5, 2, 0
  // ask for five on hard, and 5, 5, 2 for five on very hard. A newest map without stars asks for
  // normal.
  if (normal >= 5 && hard < 5) return sentence(Tex::Hard());
  if (normal >= 5 && hard >= 5 && veryHard >= 5) return Tex::Congratulations();
  if (normal >= 5 && hard >= 5) return sentence(Tex::VeryHard());
  if (normal > 0 || map == Data_MapExpStar::GetMapMax()) return sentence(Tex::Normal());
  // A map without stars whose predecessor is not won on normal names that predecessor: map 7 asks
  // for a win on map 6.
  if (map > 1 && Stars(map - 1, 1) == 0) return Tex::YouNeedWin() + " " + std::to_string(map - 1);
  // The star gate counted is that of the map after the highest unlocked one: name that map.
  const int k = ConditionOpenNewMap::GetNumberStarToNextMap();
  if (k == 0) return Tex::COOMINGSOON();
  if (auto* info = instan.Get())
    if (auto* f = info->flickStar.Get()) f->SetActive(true);
  return Tex::YouNeed() + " " + std::to_string(k) + " " + Tex::StarToUnlockMap() + " " +
         std::to_string(Data_MapExpStar::GetMapMax() + 1);
}

void MapToSelect_TouchDisplayInfo::OnOffBoardInfo(bool on, engine::GameObject* button, int map, bool fromButton) {
  // The release that ends a long press can also arrive as a tap. The press time has then reached
  // the limit, so the board already opened by holding is left alone.
  if (on && fromButton && timeTouch >= timeTouchDisplayInfo) return;
  // A tap opens the board at its release, which counts: the next tap's release closes it.
  indexClick = on && fromButton ? 1 : 0;
  engine::GameObject* board = traBoardInforMapSelect.Get();
  if (!board) return;
  board->SetActive(on);
  if (!on) return;
  // Switched off before the text is built, because GetTexForMapSelect switches it on again when
  // stars are what is missing.
  if (auto* f = flickStar.Get()) f->SetActive(false);
  if (auto* t = texInfo.Get()) t->SetTex(GetTexForMapSelect(map));
  // The board hangs on the button, so it scrolls with the strip, drawn at half its built size.
  if (button) {
    const engine::Vector3 p = button->transform.Position();
    board->transform.SetParent(button, true);
    // The height is kept between 0 and 2, so a button at y = 3 gets its board at 2 and one at y =
    // -3 gets it at 0. Position and scale are set after the new parent, so they hold under it.
    board->transform.SetPosition({std::min(p.x + 4, kBoardMaxX), std::clamp(p.y + 1, 0.f, 2.f), p.z});
    board->transform.localScale = {0.5f, 0.5f, 0.5f};
  }
  const std::optional<std::string> preview = LoadMapCache::LoadPreview(map);
  if (auto* sr = mapPreviewRenderer.Get(); sr && preview) sr->sprite = *preview;
  // Without a preview the renderer keeps its last picture, and the mask is switched on.
  if (auto* mask = blackMask.Get()) mask->SetActive(!preview);
}

void MapToSelect_TouchDisplayInfo::Update() {
  engine::GameObject* board = traBoardInforMapSelect.Get();
  // While a popup is displayed the board is hidden and presses are not followed at all.
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::None) {
    if (board) board->SetActive(false);
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) timeTouch = 0;
  if (engine::Input::GetMouseButton(0)) {
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
      const engine::Vector3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
      engine::Collider2D* hit = engine::Physics2D::PickAtPoint({w.x, w.y});
      MapToSelect* button = hit ? hit->gameObject->GetComponent<MapToSelect>() : nullptr;
      if (button) {
        // Time counts only while the pointer is over a map button. Sliding off pauses the count
        // rather than clearing it, and the button under the pointer when the limit is reached is
        // the one shown.
        timeTouch += engine::Time::deltaTime;
        // The flag keeps a continued hold from opening the board again in every frame.
        if (timeTouch >= timeTouchDisplayInfo && !isDisplayBoardInfo) {
          OnOffBoardInfo(true, button->gameObject, button->mapIndex(), false);
          isDisplayBoardInfo = true;
        }
      }
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    // A board opened by holding starts the count at 0: the release of that hold makes it 1, and
    // the release of the next press makes it 2 and closes the board.
    if (++indexClick >= 2) {
      indexClick = 0;
      timeTouch = 0;
      isDisplayBoardInfo = false;
      if (board) board->SetActive(false);
    }
  }
}
