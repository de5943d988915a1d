// The map screen: the background, the Quarn, exp and star counters, the campaign map strip (one
// button per map template, in order), the map information board and the preview lists.
#include "scenes/choose_map.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/flow/time_scale_in_game.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/screen_fit.h"
#include "app/ui/event_button.h"
#include "app/ui/swipe_map.h"
#include "data/load_map_from_resource.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"
#include "scenes/rank_prefabs.h"
#include "scenes/ranking_prefabs.h"
#include "scenes/reward_boards.h"
#include "screens/map_strip.h"
#include "screens/map_to_select.h"
#include "screens/show_info_map.h"
#include "screens/ui_choose_map.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {

namespace choose_map {

engine::SpriteRenderer* AddSprite(const std::string& name, GameObject* parent, const std::string& sprite,
                                  engine::Vector3 pos, engine::Vector2 size, int order) {
  GameObject* o = World::Get().CreateObject(name, parent);
  o->transform.localPosition = pos;
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return sr;
}

TextInObj* AddText(const std::string& name, GameObject* parent, engine::Vector3 pos, int fontSize, int order,
                   const std::string& text) {
  GameObject* o = World::Get().CreateObject(name, parent);
  o->transform.localPosition = {pos.x, pos.y, pos.z == 0 ? -0.01f : pos.z};
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingOrder = order;
  t->text = text;
  auto* widget = o->AddComponent<TextInObj>();
  widget->typeFixSizeTex = TextInObj::TypeFixSize::none;
  return widget;
}

GameObject* AddTapTarget(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                         engine::Vector2 size, int order, std::vector<TypePobup> allowed) {
  engine::SpriteRenderer* sr = AddSprite(name, parent, sprite, pos, size, order);
  GameObject* o = sr->gameObject;
  o->AddComponent<engine::BoxCollider2D>()->size = size;
  auto* button = o->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->arrCanTypeClick = std::move(allowed);
  button->srThis = sr;
  return o;
}

}  // namespace choose_map

namespace {

using namespace choose_map;

constexpr int kStrip = 10;
// The maps and their difficulty boxes also take taps while the map-screen tutorial leads there.
const std::vector<TypePobup> kMapTaps{TypePobup::None, TypePobup::Tutorial};
constexpr const char* kBranchList = "Map/MapBranches";

void AddCounters() {
  GameObject* bar = World::Get().CreateObject("Counters");
  bar->transform.localPosition = {0, 4.4f, 0};
  auto* ui = bar->AddComponent<UIChooseMap>();
  AddSprite("IconQuarn", bar, "UI/IconQuarn", {-4.6f, 0, 0}, {0.5f, 0.5f}, 20);
  ui->texQuarn = AddText("TexQuarn", bar, {-3.7f, 0, 0}, 30, 21, "0");
  AddSprite("IconExp", bar, "UI/IconExp", {-1.8f, 0, 0}, {0.6f, 0.6f}, 20);
  ui->texExp = AddText("TexExp", bar, {-0.9f, 0, 0}, 30, 21, "0");
  AddSprite("IconStar", bar, "UI/StarCampaign", {1.0f, 0, 0}, {0.55f, 0.55f}, 20);
  ui->texStar = AddText("TexStar", bar, {1.8f, 0, 0}, 30, 21, "0");
  auto clips = [](std::initializer_list<const char*> names) {
    SoundInGame::Clips list;
    for (const char* n : names) list.push_back(engine::AudioClips::Get(n));
    return list;
  };
  ui->arrClipQuarnPlus = clips({"QuarnTickUp1", "QuarnTickUp2"});
  ui->arrClipQuarnMinus = clips({"QuarnTickDown"});
  ui->arrClipExpPlus = clips({"ExpTickUp1", "ExpTickUp2"});
  ui->arrClipExpMinus = clips({"ExpTickDown"});
  // The three difficulties, the current one marked.
  GameObject* marker = AddSprite("LevelMarker", bar, "UI/LevelMarker", {0, 0, -0.1f}, {0.7f, 0.7f}, 22)->gameObject;
  auto* level = marker->AddComponent<SetPosBtnNormalHardVeryHard>();
  for (int d = 1; d <= 3; ++d)
    level->arrTraLevelBtn.emplace_back(AddSprite("Level" + std::to_string(d), bar, "UI/LevelMap" + std::to_string(d),
                                                 {3.2f + 0.75f * (d - 1), 0, 0}, {0.5f, 0.5f}, 21)
                                           ->gameObject);
}

// The middle of a difficulty box's stars (and of its lock), right of its caption.
constexpr float kStarRowX = 0.6f;

// One row of five empty stars in a difficulty box.
DisplayNumberStar* AddStarRow(GameObject* box) {
  GameObject* row = World::Get().CreateObject("Stars", box);
  row->transform.localPosition = {kStarRowX, 0, -0.01f};
  auto* stars = row->AddComponent<DisplayNumberStar>();
  for (int i = 0; i < 5; ++i)
    stars->arrSrStar.emplace_back(AddSprite("Star" + std::to_string(i), row, "UI/StarEmpty", {-0.52f + 0.26f * i, 0, 0},
                                            {0.25f, 0.25f}, kStrip + 4));
  return stars;
}

DisplayStarInMapSelect* AddStarsPanel(GameObject* button, MapToSelect* map, GameObject* pointer) {
  GameObject* panel = World::Get().CreateObject("DisplayStar", button);
  panel->transform.localPosition = {0, -1.55f, -0.1f};
  auto* stars = panel->AddComponent<DisplayStarInMapSelect>();
  stars->tra_TutoClick = pointer;
  for (int d = 1; d <= 3; ++d) {
    GameObject* box = AddTapTarget("BoxLevel" + std::to_string(d), panel, "UI/BoxLevel", {0, 0.55f - 0.55f * d, 0},
                                   {2.6f, 0.5f}, kStrip + 2, kMapTaps);
    box->GetComponent<Event_Button>()->myEvent = {{map, "ChoseMode", d}};
    stars->lisBox.emplace_back(box->GetComponent<engine::BoxCollider2D>());
    stars->arrSr.emplace_back(box->GetComponent<engine::SpriteRenderer>());
    // The caption has the box's left part, up to the stars: longer names shrink to stay inside.
    TextInObj* caption = AddText("Caption", box, {-0.66f, 0, 0}, 16, kStrip + 4);
    FitToWidth(caption, 1.1f);
    (d == 1 ? stars->texNormal : d == 2 ? stars->texHard : stars->texVeryHard) = caption;
    stars->arrDisplayNumberStar.emplace_back(AddStarRow(box));
    if (d > 1) {
      auto* lock =
          AddSprite("Lock", panel, "UI/LockSmall", {kStarRowX, 0.55f - 0.55f * d, -0.05f}, {0.32f, 0.38f}, kStrip + 5);
      stars->arrObjLock.emplace_back(lock->gameObject);
    }
  }
  return stars;
}

// Map n's button; the strip's children are the maps in order.
void AddMapButton(GameObject* strip, int n, engine::Vector3 pos, engine::Vector3 next, GameObject* pointer) {
  GameObject* b =
      AddTapTarget("Map" + std::to_string(n), strip, "UI/MapButtonLocked", pos, {1.5f, 1.5f}, kStrip, kMapTaps);
  auto* map = b->AddComponent<MapToSelect>();
  b->GetComponent<Event_Button>()->myEvent = {{map, "ChooseThis", {}}};
  map->srStateThis = b->GetComponent<engine::SpriteRenderer>();
  map->arrSprState = {"UI/MapButtonLocked", "UI/MapButton", "UI/MapButtonTarget"};
  map->arrSprLevelMap = {"UI/MapButtonLocked", "UI/MapButtonLocked", "UI/MapButtonLocked"};
  map->texNameThis = AddText("Number", b, {0, 0, 0}, 40, kStrip + 2);
  map->objLock = AddSprite("Lock", b, "UI/Lock", {0.45f, 0.45f, -0.05f}, {0.6f, 0.7f}, kStrip + 3)->gameObject;
  // The connector toward the next map: its child grows from this map.
  GameObject* connect = World::Get().CreateObject("Connect", b, false);
  connect->transform.localPosition = {0, 0, 0.05f};
  const float dx = next.x - pos.x, dy = next.y - pos.y;
  connect->transform.localRotationZ = std::atan2(dy, dx) * 57.2958f;
  GameObject* grow = World::Get().CreateObject("Line", connect);
  const float length = std::sqrt(dx * dx + dy * dy) - 1.5f;
  AddSprite("Dots", grow, "UI/MapConnect", {0.75f + length / 2, 0, 0}, {length, 0.16f}, kStrip - 1);
  map->traConnectScale = connect;
  map->displayStarScript = AddStarsPanel(b, map, pointer);
}

void AddMapInfoBoard() {
  GameObject* holder = World::Get().CreateObject("MapToSelect_TouchDisplayInfo");
  auto* info = holder->AddComponent<MapToSelect_TouchDisplayInfo>();
  // Built at twice the size it is seen at: the board is drawn at scale 0.5 on the button it
  // tells about.
  GameObject* board =
      AddSprite("BoardInforMapSelect", holder, "UI/BoardInfoMap", {0, 0, -1}, {14, 6.8f}, 40)->gameObject;
  info->traBoardInforMapSelect = board;
  info->mapPreviewRenderer = AddSprite("Preview", board, "Map/MapNormal1", {-4.2f, -0.6f, -0.02f}, {4.8f, 2.7f}, 41);
  info->blackMask = AddSprite("BlackMask", board, "UI/Dim", {-4.2f, -0.6f, -0.04f}, {4.8f, 2.7f}, 42)->gameObject;
  info->texInfo = AddText("TexInfo", board, {2.6f, -0.6f, 0}, 44, 43);
  info->flickStar = AddSprite("Star", board, "UI/StarCampaign", {5.8f, 1.6f, -0.04f}, {1, 1}, 43)->gameObject;
}

void AddPreviews() {
  auto* cache = World::Get().CreateObject("LoadMapCache")->AddComponent<LoadMapCache>();
  for (int n = 1; n <= LoadMapFromResource::GetNumberMapNormal(); ++n)
    cache->maps.push_back("Map/MapNormal" + std::to_string(n));
  // A special-mode map's preview is its land art, one per template of the mode.
  for (int n = 1; n <= engine::Assets::CountInFolder("Map/MapProtectShip"); ++n)
    cache->mapPreviewModeProtectShip.push_back("Map/MapProtectShip" + std::to_string(n));
  for (int n = 1; n <= engine::Assets::CountInFolder("Map/MapCastleDefense"); ++n)
    cache->mapPreviewCastleDefense.push_back("Map/MapCastleDefense" + std::to_string(n));
}

// The background scrolls with the strip, tinted by difficulty.
void AddMapBackground(GameObject* strip) {
  GameObject* root = World::Get().CreateObject("BgSelectMap");
  root->transform.localPosition = {0, 0, 5};
  auto* bg = root->AddComponent<BgSelectMap3d>();
  bg->renderThis = AddSprite("Picture", root, "UI/BgChooseMap", {0, 0, 0}, {17.8f, 10}, 0);
  bg->renderNext = AddSprite("PictureNext", root, "UI/BgChooseMap", {17.8f, 0, 0}, {17.8f, 10}, 0);
  bg->traBG = strip;
  bg->speed = 0.02f;
  bg->arrColor = {{1, 1, 1, 1}, {1, 0.88f, 0.8f, 1}, {0.95f, 0.75f, 0.75f, 1}};
}

// Branch maps: "Map/MapBranches.json" lists [{"map": n, "name": "..."}]; each hangs a branch
// button above its campaign map. No file: no branches.
void AddBranches(GameObject* strip) {
  if (!engine::Assets::Exists(kBranchList)) return;
  nlohmann::json list;
  if (!engine::Assets::LoadJson(kBranchList, list) || !list.is_array()) {
    engine::Log(std::string("\"") + kBranchList + "\" is not a list of branches; no branch maps");
    return;
  }
  for (const nlohmann::json& e : list) {
    const int map = e.is_object() && e.contains("map") && e["map"].is_number_integer() ? e["map"].get<int>() : 0;
    if (map < 1 || map > strip->transform.ChildCount()) {
      engine::Log("a branch map without a campaign map of its number is left out");
      continue;
    }
    GameObject* button = strip->transform.GetChild(map - 1);
    auto* owner = button->GetComponent<MapToSelect>();
    if (!owner) continue;
    GameObject* b =
        AddTapTarget("MapBranch", button, "UI/MapBranch", {0.95f, 0.95f, -0.1f}, {0.75f, 0.75f}, kStrip + 3);
    auto* branch = b->AddComponent<SeleceMap::MapBranch>();
    b->GetComponent<Event_Button>()->myEvent = {{branch, "ChooseMapBrach", {}}};
    branch->mapToSelectScript = owner;
    branch->objSprPlay =
        AddSprite("Play", b, "UI/BranchPlay", {0, 0.6f, -0.05f}, {0.45f, 0.45f}, kStrip + 5)->gameObject;
    GameObject* name = World::Get().CreateObject("Name", b);
    name->transform.localPosition = {0, -0.5f, -0.01f};
    auto* t = name->AddComponent<engine::TextRenderer>();
    t->text = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : std::string();
    t->fontSize = 18;
    t->sortingOrder = kStrip + 5;
    branch->textNameThis = t;
  }
}

// The swipe of a strip wider than the view: the content moves between its two soft limits (the
// first map at the left edge, the last at the right edge) and glides a targeted map to the middle.
void AddStripSwipe(GameObject* strip, float width) {
  constexpr float kView = 11;
  if (width <= kView) return;
  auto marker = [](const std::string& name, float x) {
    GameObject* o = World::Get().CreateObject(name);
    o->transform.localPosition = {x, 0, 0};
    return o;
  };
  auto* body = strip->AddComponent<engine::Rigidbody2D>();
  body->drag = 3;
  GameObject* holder = World::Get().CreateObject("SwipeMapLarge");
  auto* swipe = holder->AddComponent<SwipeMapLarge>();
  swipe->selectMapObject = strip;
  swipe->posMoveLeft = marker("PosMoveLeft", kView - width);
  swipe->posMoveRight = marker("PosMoveRight", 0);
  swipe->posAnchorLeft = marker("PosAnchorLeft", kView - width - 4);
  swipe->posAnchorRight = marker("PosAnchorRight", 4);
  swipe->posWhenOn = marker("PosWhenOn", 0);
}

void AddMapStrip(GameObject* strip, int count) {
  strip->AddComponent<SeleceMap::SelectMap_Manager>()->selectMapUIScript =
      strip->AddComponent<SeleceMap::SelectMap_UI>();
  GameObject* pointer =
      AddSprite("TapHere", nullptr, "UI/TapHint", {0, 0, -0.2f}, {0.5f, 0.5f}, kStrip + 8)->gameObject;
  pointer->SetActive(false);
  // The maps wind left to right, spread over the view while they fit, 2.75 apart beyond.
  const float spacing = count > 1 ? std::max(2.75f, 11.f / static_cast<float>(count - 1)) : 0;
  std::vector<engine::Vector3> places;
  for (int n = 0; n < count; ++n)
    places.push_back({count > 1 ? -5.5f + spacing * static_cast<float>(n) : 0, n % 2 == 0 ? 0.9f : 1.7f, 0});
  for (int n = 1; n <= count; ++n)
    AddMapButton(strip, n, places[static_cast<size_t>(n - 1)],
                 n < count ? places[static_cast<size_t>(n)] : places.back(), pointer);
  // The target marker moves with the strip; it comes after the maps, whose places are their numbers.
  GameObject* marker = AddSprite("EfxTarget", strip, "UI/MapTarget", {0, 0, 0.02f}, {2, 2}, kStrip - 1)->gameObject;
  MapToSelect::aniEfxTarget = marker;
  AddBranches(strip);
  AddBossMap30OnMapStrip(strip);
  AddStripSwipe(strip, spacing * static_cast<float>(count - 1));
}

// The strip scrolls between the menu columns at the view's left and right edges (their buttons
// stand 8 from the middle, their captions 1.5 wide): it shows only through a window between them,
// and a tap on a column that misses its buttons stops there instead of reaching a map hidden under it.
constexpr float kColumnInner = 7.2f;
constexpr float kWindowBottom = -3.4f, kWindowTop = 3.25f;

// The columns move with the view's width (FitMapScreenToWindow), and the window with them.
float ColumnInner() { return kColumnInner * screen_fit::ViewWidthRatio(); }

GameObject* AddStripWindow() {
  GameObject* window = World::Get().CreateObject("StripWindow");
  window->transform.localPosition = {0, (kWindowBottom + kWindowTop) / 2, 0};
  window->AddComponent<engine::SpriteMask>()->size = {2 * ColumnInner(), kWindowTop - kWindowBottom};
  return window;
}

// Made after the strip and before the menu columns: at the same depth a tap finds the newest
// shape, so the columns' buttons come first, then these, then the maps.
void ShowStripInWindow(GameObject* strip) {
  for (engine::Renderer* r : strip->GetComponentsInChildren<engine::Renderer>(true)) r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  for (float side : {-1.f, 1.f}) {
    GameObject* column = World::Get().CreateObject(side < 0 ? "ColumnLeft" : "ColumnRight");
    const float width = 9.5f * screen_fit::ViewWidthRatio() - ColumnInner();
    column->transform.localPosition = {side * (ColumnInner() + width / 2), (kWindowBottom + kWindowTop) / 2, 0};
    column->AddComponent<engine::BoxCollider2D>()->size = {width, kWindowTop - kWindowBottom};
  }
}

constexpr float kViewHalfHeight = 5;  // the camera's size

// How far from the middle of the view a board's pictures reach once its panels have slid in.
float HalfWidthAtRest(GameObject* board) {
  float reach = 0;
  for (auto* sr : board->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (sr->sprite == "UI/Dim" || sr->sprite.empty()) continue;
    float x = sr->transform().Position().x;
    for (GameObject* o = sr->gameObject; o && o != board->transform.Parent(); o = o->transform.Parent())
      if (auto* slide = o->GetComponent<MoveObjToPos>()) {
        x += slide->posTarget.x - o->transform.Position().x;
        break;
      }
    reach = std::max(reach, std::fabs(x) + sr->size.x * std::fabs(sr->transform().LossyScale().x) / 2);
  }
  return reach;
}

}  // namespace

void FitMapScreenToWindow() {
  // The menus' buttons by the side edges; the strip's buttons fit with its window instead.
  for (const char* menu : {"MenuChooseMap", "MenuRanking", "MenuRewards"})
    if (GameObject* m = World::Get().Find(menu, true))
      for (GameObject* button : m->transform.Children())
        if (button->GetComponent<Event_Button>()) FitToViewWidth(button);
  for (const char* name : {"BtnBack", "BtnChooseMode", "BtnOpenBackUp"}) {
    GameObject* button = World::Get().Find(name, true);
    if (!button) continue;
    FitToViewWidth(button);
    // A button that slides in: its resting place moves with it.
    if (auto* slide = button->GetComponent<MoveObjToPos>()) slide->posTarget.x *= screen_fit::ViewWidthRatio();
  }
  // A board (the holder of a dimming veil) too wide for the view shrinks on narrower screens.
  std::vector<GameObject*> boards;
  for (const auto& o : World::Get().Objects()) {
    auto* sr = o->GetComponent<engine::SpriteRenderer>();
    GameObject* board = o->transform.Parent();
    if (sr && sr->sprite == "UI/Dim" && board && std::find(boards.begin(), boards.end(), board) == boards.end())
      boards.push_back(board);
  }
  const bool narrow = screen_fit::Aspect() < screen_fit::kAspect169;
  for (GameObject* board : boards) {
    if (HalfWidthAtRest(board) <= kViewHalfHeight * screen_fit::Aspect()) continue;  // fits as it is
    // Its sliding panels wait where they waited (off the view), and those that slide in side by
    // side come to rest as much nearer the middle.
    std::vector<std::pair<MoveObjToPos*, engine::Vector3>> slides;
    for (auto* slide : board->GetComponentsInChildren<MoveObjToPos>(true))
      slides.emplace_back(slide, slide->transform().Position());
    board->AddComponent<AnchorPointsNew>()->SetAnchor(CondisionAnchor::small169, CondisionAnchor::none);
    if (!narrow) continue;
    for (auto& [slide, waiting] : slides) {
      if (slide->gameObject != board) slide->transform().SetPosition(waiting);
      slide->posTarget.x *= screen_fit::ViewWidthRatio();
    }
  }
}

void BuildChooseMapContent(GameObject* camera, int mapCount) {
  // The scene's name for the base game speed: the battle's faster speed never reaches the menus.
  World::Get().CreateObject("TimeScaleInGame")->AddComponent<TimeScaleInGame>();
  TimeScaleInGame::nameScene = "ChooseMap";
  engine::Time::timeScale = TimeScaleInGame::timeScaleDefault();
  GameObject* window = AddStripWindow();
  GameObject* strip = World::Get().CreateObject("SelectMap_Manager", window);
  AddMapBackground(strip);
  AddCounters();
  AddPreviews();
  AddMapStrip(strip, mapCount > 0 ? mapCount : std::max(1, LoadMapFromResource::GetNumberMapNormal()));
  ShowStripInWindow(strip);
  AddMapInfoBoard();
  BuildModeBoards();
  BuildTournamentBoard();
  BuildRankingBoard();
  BuildPreBattleBoard(camera);
  BuildRewardDisplays();
  BuildRewardBoards();
}

}  // namespace scenes
