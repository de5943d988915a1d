// The maker's other games on the map screen: the more-games button (it hides itself), the board
// of two games, the row of four games above the last maps of the strip (from map 55 on), and the
// more-games popup with its banner and page-dot prefabs, opened from the settings board.
#include "scenes/more_games_prefabs.h"

#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/more_games.h"
#include "rewards/more_games_board.h"
#include "rewards/more_games_snap.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/map_boards.h"
#include "scenes/prefab_parts.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

// In front of the settings board (70 at -4) that opens it, beside the avatar chooser (85 at -5).
constexpr int kMoreGamesOrder = 88;
constexpr float kMoreGamesDepth = -5.5f;
constexpr float kBannerW = 7.2f, kBannerH = 3.4f;
// Banners stand a screen apart, so only the shown one is ever under the pointer.
constexpr float kBannerStep = 18;
const std::vector<TypePobup> kMoreGamesGate{TypePobup::MoreGame};

GameObject* AddAction(GameObject* b, engine::Component* target, const std::string& action, engine::CallArg arg = {}) {
  b->GetComponent<Event_Button>()->myEvent = {{target, action, arg}};
  return b;
}

// One banner: frame, picture (hidden until it has come), loading sign, title and close button.
GameObject* BuildBanner(GameObject* parent) {
  GameObject* banner = AddTapTarget("MoreGameBanner", parent, "UI/MoreGameBanner", {0, 0, -0.05f}, {kBannerW, kBannerH},
                                    kMoreGamesOrder + 3, kMoreGamesGate);
  auto* item = banner->AddComponent<moreGame::BannerItem>();
  AddAction(banner, item, "Select");
  auto* image = AddSprite("Image", banner, "UI/MoreGameLoading", {0, 0.25f, -0.02f}, {6.6f, 2.5f}, kMoreGamesOrder + 4);
  image->gameObject->SetActive(false);
  item->image = image;
  item->loading =
      AddSprite("Loading", banner, "UI/MoreGameLoading", {0, 0.25f, -0.03f}, {0.9f, 0.9f}, kMoreGamesOrder + 5)
          ->gameObject;
  TextInObj* title = AddText("Title", banner, {0, -1.32f, -0.03f}, 26, kMoreGamesOrder + 6);
  item->titleText = title->GetComponent<engine::TextRenderer>();
  GameObject* exit = AddTapTarget("BtnExit", banner, "UI/BtnClose", {3.35f, 1.45f, -0.06f}, {0.55f, 0.55f},
                                  kMoreGamesOrder + 7, kMoreGamesGate);
  AddAction(exit, item, "Exit");
  ClipToWindow(banner);
  return banner;
}

// One page dot with its current-page marker as first child.
GameObject* BuildPageDot(GameObject* parent) {
  GameObject* dot =
      AddSprite("PageDot", parent, "UI/PageDot", {0, 0, -0.02f}, {0.3f, 0.3f}, kMoreGamesOrder + 3)->gameObject;
  AddSprite("Current", dot, "UI/PageDotOn", {0, 0, -0.01f}, {0.3f, 0.3f}, kMoreGamesOrder + 4)
      ->gameObject->SetActive(false);
  return dot;
}

void AddMoreGamesPopup() {
  GameObject* holder = World::Get().CreateObject("TessvaneMoreGame");
  holder->transform.localPosition = {0, 0, kMoreGamesDepth};
  auto* popup = holder->AddComponent<moreGame::TessvaneMoreGame>();
  GameObject* board = map_boards::AddBoardFace("BoardMoreGames", holder, "UI/BoardMoreGames", {0, -0.2f, 0}, {9, 6.2f},
                                               kMoreGamesOrder);
  AddText("Title", board, {0, 2.33f, -0.02f}, 32, kMoreGamesOrder + 2, Tex::MoreGame());
  GameObject* snapObj = World::Get().CreateObject("Snap", board);
  snapObj->transform.localPosition = {0, 0.1f, -0.02f};
  snapObj->AddComponent<engine::SpriteMask>()->size = {kBannerW + 0.1f, kBannerH + 0.1f};
  GameObject* content = World::Get().CreateObject("Content", snapObj);
  GameObject* dots = World::Get().CreateObject("Dots", snapObj);
  dots->transform.localPosition = {0, -2.15f, -0.02f};
  auto* pageNode = dots->AddComponent<moreGame::PageNode>();
  pageNode->nodeSource = "MoreGamePageDot";
  auto* snap = snapObj->AddComponent<moreGame::ScrollRectSnap>();
  snap->content = content;
  snap->dragSize = {kBannerW, kBannerH};
  snap->onlyUnder = TypePobup::MoreGame;
  popup->bannerItemSource = "MoreGameBanner";
  popup->bannerItemParent = content;
  popup->bannerStep = {kBannerStep, 0, 0};
  popup->loadingObj =
      AddSprite("LoadingList", board, "UI/MoreGameLoading", {0, 0.1f, -0.05f}, {1.1f, 1.1f}, kMoreGamesOrder + 2)
          ->gameObject;
  popup->loadingObj->SetActive(false);
  AddAction(AddTapTarget("BtnPrevious", board, "UI/MoreGameArrowLeft", {-4.05f, 0.1f, -0.05f}, {0.7f, 0.9f},
                         kMoreGamesOrder + 3, kMoreGamesGate),
            snap, "Previos");
  AddAction(AddTapTarget("BtnNext", board, "UI/MoreGameArrowRight", {4.05f, 0.1f, -0.05f}, {0.7f, 0.9f},
                         kMoreGamesOrder + 3, kMoreGamesGate),
            snap, "Next");
  AddAction(AddTapTarget("BtnClose", board, "UI/BtnClose", {4.2f, 2.8f, -0.05f}, {0.8f, 0.8f}, kMoreGamesOrder + 3,
                         kMoreGamesGate),
            popup, "Close");
  holder->SetActive(false);
  // The settings board's more-games entry opens it.
  if (GameObject* settings = World::Get().Find("BoardSetting", true)) {
    // Beside the language entry, on the board's bottom row.
    GameObject* entry = map_boards::AddBoardButton("BtnMoreGame", settings, "UI/BtnBoardBlue", {1.7f, -2.35f, -0.02f},
                                                   {2.6f, 0.8f}, 73, TypePobup::BoardSetting);
    AddText("Label", entry, {0, 0.04f, 0}, 22, 75, Tex::MoreGame());
    AddAction(entry, popup, "Open");
  }
}

// The more-games button of the menu hides itself at start; the board of two games has no opener
// on screen (the buttons that would open it are hidden on every scene load).
void AddButtonAndTwoGameBoard() {
  GameObject* holder = World::Get().CreateObject("MoreGameManager");
  auto* manager = holder->AddComponent<moreGame::MoreGameManager>();
  // Under its own holder: hiding it leaves no gap for the menu to close.
  GameObject* button =
      map_boards::AddMenuEntry("BtnMoreGame", holder, "UI/MenuMoreGame", {-8.0f, -2.9f, 0}, Tex::MoreGame());
  AddAction(button, manager, "OpenBoardMoreGame");
  manager->buttonMoreGame = button;
  GameObject* boardHolder = World::Get().CreateObject("BoardMoreGame");
  boardHolder->transform.localPosition = {0, 0, kMoreGamesDepth};
  auto* two = boardHolder->AddComponent<moreGame::BoardMoreGame>();
  GameObject* board =
      map_boards::AddBoardFace("Board", boardHolder, "UI/BoardMoreGames", {0, 0, 0}, {9, 6.2f}, kMoreGamesOrder);
  AddText("Title", board, {0, 2.33f, -0.02f}, 32, kMoreGamesOrder + 2, Tex::MoreGame());
  for (int g = 1; g <= 2; ++g) {
    GameObject* b = AddTapTarget("Game" + std::to_string(g), board, "UI/MoreGameIcon" + std::to_string(g),
                                 {g == 1 ? -2.0f : 2.0f, -0.1f, -0.05f}, {2.6f, 2.6f}, kMoreGamesOrder + 3);
    AddAction(b, two, "SelectGame" + std::to_string(g));
  }
  manager->boardMoreGame = boardHolder;
  boardHolder->SetActive(false);
}

// Four games above the last two maps, at the strip's end, clear of the screen's title; they move
// with the strip.
void AddGameOther() {
  GameObject* strip = World::Get().Find("SelectMap_Manager", true);
  GameObject* last = nullptr;  // the strip's last map button
  if (strip)
    for (int i = strip->transform.ChildCount() - 1; i >= 0 && !last; --i)
      if (strip->transform.GetChild(i)->name.rfind("Map", 0) == 0) last = strip->transform.GetChild(i);
  GameObject* row = World::Get().CreateObject("GameOther", strip);
  const float x = last ? last->transform.localPosition.x - 0.5f : 0;
  row->transform.localPosition = {x, 2.95f, -0.05f};
  auto* other = row->AddComponent<moreGame::GameOther>();
  AddSprite("Back", row, "UI/GameOtherBack", {0, 0, 0.02f}, {4.3f, 1.1f}, 11);
  for (int g = 1; g <= 4; ++g) {
    GameObject* b = AddTapTarget("Game" + std::to_string(g), row, "UI/MoreGameIcon" + std::to_string(g),
                                 {-1.5f + 1.0f * static_cast<float>(g - 1), 0.03f, -0.02f}, {0.85f, 0.85f}, 13);
    AddAction(b, other, "OpenGame", g);
  }
}

}  // namespace

void BuildMoreGames() {
  moreGame::Downloader::CreateInstance();
  engine::Prefabs::Register("MoreGameBanner", &BuildBanner);
  engine::Prefabs::Register("MoreGamePageDot", &BuildPageDot);
  AddButtonAndTwoGameBoard();
  AddGameOther();
  AddMoreGamesPopup();
}

}  // namespace scenes
