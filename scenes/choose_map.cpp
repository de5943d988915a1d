// The map screen: the background, the Quarn, exp and star counters, the campaign map strip (one
// button per map template, in order), the map information board and the preview lists.
#include "scenes/choose_map.h"

#include "app/ui/event_button.h"
#include "battle/load_map_from_resource.h"
#include "battle/time_scale_in_game.h"
#include "engine/assets.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "screens/map_to_select.h"
#include "screens/show_info_map.h"
#include "screens/special_mode.h"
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
}

// One row of five empty stars in a difficulty box.
DisplayNumberStar* AddStarRow(GameObject* box) {
  GameObject* row = World::Get().CreateObject("Stars", box);
  row->transform.localPosition = {0.45f, 0, -0.01f};
  auto* stars = row->AddComponent<DisplayNumberStar>();
  for (int i = 0; i < 5; ++i)
    stars->arrSrStar.emplace_back(AddSprite("Star" + std::to_string(i), row, "UI/StarEmpty", {-0.6f + 0.3f * i, 0, 0},
                                            {0.28f, 0.28f}, kStrip + 4));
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
    TextInObj* caption = AddText("Caption", box, {-0.75f, 0, 0}, 16, kStrip + 4);
    (d == 1 ? stars->texNormal : d == 2 ? stars->texHard : stars->texVeryHard) = caption;
    stars->arrDisplayNumberStar.emplace_back(AddStarRow(box));
    if (d > 1) {
      auto* lock =
          AddSprite("Lock", panel, "UI/LockSmall", {0.45f, 0.55f - 0.55f * d, -0.05f}, {0.32f, 0.38f}, kStrip + 5);
      stars->arrObjLock.emplace_back(lock->gameObject);
    }
  }
  return stars;
}

// Map n's button; the strip's children are the maps in order.
void AddMapButton(GameObject* strip, int n, engine::Vector3 pos, engine::Vector3 next, GameObject* pointer) {
  GameObject* b = AddTapTarget("Map" + std::to_string(n), strip, "UI/MapButtonLocked", pos, {1.5f, 1.5f}, kStrip,
                               kMapTaps);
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
  GameObject* board =
      AddSprite("BoardInforMapSelect", holder, "UI/BoardInfoMap", {0, 0, -1}, {7, 3.4f}, 40)->gameObject;
  info->traBoardInforMapSelect = board;
  info->mapPreviewRenderer = AddSprite("Preview", board, "Map/MapNormal1", {-2.1f, -0.3f, -0.01f}, {2.4f, 1.35f}, 41);
  info->blackMask = AddSprite("BlackMask", board, "UI/Dim", {-2.1f, -0.3f, -0.02f}, {2.4f, 1.35f}, 42)->gameObject;
  info->texInfo = AddText("TexInfo", board, {1.3f, -0.3f, 0}, 22, 43);
  info->flickStar = AddSprite("Star", board, "UI/StarCampaign", {2.9f, 0.8f, -0.02f}, {0.5f, 0.5f}, 43)->gameObject;
}

void AddPreviews() {
  auto* cache = World::Get().CreateObject("LoadMapCache")->AddComponent<LoadMapCache>();
  for (int n = 1; n <= LoadMapFromResource::GetNumberMapNormal(); ++n)
    cache->maps.push_back("Map/MapNormal" + std::to_string(n));
  cache->mapPreviewModeProtectShip = {"Map/MapProtectShip1"};
  cache->mapPreviewCastleDefense = {"Map/MapCastleDefense1"};
}

// A button of a mode board: it reacts only while its board is on top.
GameObject* AddBoardTap(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                        engine::Vector2 size, TypePobup board, engine::Component* target, const std::string& action) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, 45, {board});
  b->GetComponent<Event_Button>()->myEvent = {{target, action, {}}};
  return b;
}

void AddModeBoards() {
  GameObject* holder = World::Get().CreateObject("ModeBoards");
  auto* choose = holder->AddComponent<Board_ChooseMode>();
  auto* special = holder->AddComponent<Board_SpecialMode>();
  // The mode-choice board: the protect-ship card.
  GameObject* modes = AddSprite("BoardChooseMode", holder, "BoardPlaceholder", {0, 0, -3}, {9, 5.5f}, 44)->gameObject;
  modes->AddComponent<engine::BoxCollider2D>()->size = {9, 5.5f};
  choose->parentBoard = modes;
  choose->texHeader = AddText("Header", modes, {0, 1.95f, 0}, 40, 46);
  AddText("Card", modes, {0, 0.9f, 0}, 32, 46, Tex::HeaderModeProtectShip());
  AddText("Mission", modes, {0, -0.1f, 0}, 22, 46,
          "- " + Tex::MissionModeProtectShip1() + "\n- " + Tex::MissionModeProtectShip2() + "\n- " +
              Tex::MissionModeProtectShip3());
  GameObject* ok = AddBoardTap("BtnProtectShip", modes, "UI/BtnUp", {0, -1.6f, -0.1f}, {2.4f, 0.8f},
                               TypePobup::BoardChooseMode, choose, "OffBoard");
  ok->GetComponent<Event_Button>()->myEvent.push_back({special, "OnBoard", {}});
  AddText("Label", ok, {0, 0.03f, 0}, 26, 47, Tex::Ok());
  AddBoardTap("BtnCloseMode", modes, "UI/BtnClose", {4.0f, 2.25f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardChooseMode,
              choose, "OffBoard");
  modes->SetActive(false);
  // The protect-ship stage board.
  GameObject* stages = AddSprite("BoardProtectShip", holder, "BoardPlaceholder", {0, 0, -3}, {9, 5.5f}, 44)->gameObject;
  stages->AddComponent<engine::BoxCollider2D>()->size = {9, 5.5f};
  special->parent = stages;
  special->texHeader = AddText("Header", stages, {0, 1.95f, 0}, 40, 46);
  special->textStage = AddText("Stage", stages, {1.6f, 0.9f, 0}, 30, 46);
  special->texMission = AddText("Mission", stages, {1.6f, -0.1f, 0}, 20, 46);
  special->effectSelect = AddSprite("Select", stages, "UI/MapTarget", {0, 0, -0.1f}, {1.6f, 1.6f}, 45)->gameObject;
  special->effectSelect->SetActive(false);
  const int count = std::max(1, engine::Assets::CountInFolder("Map/MapProtectShip"));
  for (int n = 1; n <= count; ++n) {
    GameObject* b = AddBoardTap("Stage" + std::to_string(n), stages, "UI/MapButton",
                                {-3.2f + 1.3f * ((n - 1) % 3), 0.6f - 1.3f * ((n - 1) / 3), -0.1f}, {1.1f, 1.1f},
                                TypePobup::BoardProtectShip, nullptr, "");
    auto* stage = b->AddComponent<ButtonStageProtectShip>();
    b->GetComponent<Event_Button>()->myEvent = {{stage, "SelectStage", {}}};
    stage->map = n;
    stage->board_ProtectShip = special;
    stage->mapText = AddText("Number", b, {0, 0, 0}, 30, 47);
    stage->lockObj = AddSprite("Lock", b, "UI/LockSmall", {0.35f, 0.35f, -0.05f}, {0.32f, 0.38f}, 47)->gameObject;
  }
  GameObject* fight = AddBoardTap("BtnFight", stages, "UI/BtnUp", {1.6f, -1.7f, -0.1f}, {2.4f, 0.8f},
                                  TypePobup::BoardProtectShip, special, "OnPressedButtonPlay");
  special->texBtnPlay = AddText("Label", fight, {0, 0.03f, 0}, 26, 47);
  AddBoardTap("BtnCloseStages", stages, "UI/BtnClose", {4.0f, 2.25f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardProtectShip,
              special, "OffBoard");
  stages->SetActive(false);
  // The map screen's mode button.
  GameObject* mode = AddTapTarget("BtnChooseMode", nullptr, "UI/BtnMode", {-6.2f, -4.1f, 0}, {3.0f, 0.9f}, 20);
  mode->GetComponent<Event_Button>()->myEvent = {{choose, "OnBoard", {}}};
  AddText("Label", mode, {0, 0.03f, 0}, 26, 21, Tex::CHOOSEMODE());
}

}  // namespace

void BuildChooseMapContent(GameObject* camera) {
  // The scene's name for the base game speed: the battle's faster speed never reaches the menus.
  World::Get().CreateObject("TimeScaleInGame")->AddComponent<TimeScaleInGame>();
  TimeScaleInGame::nameScene = "ChooseMap";
  engine::Time::timeScale = TimeScaleInGame::timeScaleDefault();
  AddSprite("BgSelectMap", nullptr, "UI/BgChooseMap", {0, 0, 5}, {17.8f, 10}, 0);
  AddCounters();
  AddPreviews();
  GameObject* marker = AddSprite("EfxTarget", nullptr, "UI/MapTarget", {0, 0, 0.02f}, {2, 2}, kStrip - 1)->gameObject;
  MapToSelect::aniEfxTarget = marker;
  GameObject* pointer =
      AddSprite("TapHere", nullptr, "UI/TapHint", {0, 0, -0.2f}, {0.5f, 0.5f}, kStrip + 8)->gameObject;
  pointer->SetActive(false);
  GameObject* strip = World::Get().CreateObject("SelectMap_Manager");
  const int count = std::max(1, LoadMapFromResource::GetNumberMapNormal());
  // The maps wind across the view, left to right.
  std::vector<engine::Vector3> places;
  for (int n = 0; n < count; ++n)
    places.push_back({-5.5f + 11.f * (count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) : 0.5f),
                      n % 2 == 0 ? 0.9f : 1.7f, 0});
  for (int n = 1; n <= count; ++n)
    AddMapButton(strip, n, places[static_cast<size_t>(n - 1)],
                 n < count ? places[static_cast<size_t>(n)] : places.back(), pointer);
  AddMapInfoBoard();
  AddModeBoards();
  BuildPreBattleBoard(camera);
}

}  // namespace scenes
