/*
 * Builds the title scene from code. BuildStartGameContent runs the helpers in a fixed order, since
 * it looks up by name what an earlier step created. The boards built here follow one pattern: a
 * holder carries the controlling component, a sliding board beneath it carries the parts, and the
 * buttons call the component by method name. The language board is also built for the map screen
 * through AddLanguageEntry, so a change to it shows in both places.
 */
#include "scenes/start_game.h"

#include <string>

#include "app/flow/back_key.h"
#include "app/flow/system_bars.h"
#include "app/flow/title_scene.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/music_scheduler.h"
#include "app/ui/screen_fit.h"
#include "app/ui/event_button.h"
#include "data/load_map_from_resource.h"
#include "devtools/dev_switches.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "scenes/start_game_placeholder.h"
#include "scenes/title_widgets.h"
#include "screens/sub_board_exit_game.h"
#include "text/language_board.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::World;

// Orders decide which board covers which: update 70, language 76, quit 80. The quit board
// therefore draws over the other boards made here.
constexpr int kUpdateOrder = 70;
// Above the map screen's settings board (70 to 75), from which it also opens.
constexpr int kLanguageOrder = 76;
constexpr int kQuitOrder = 80;
// Smaller z is nearer the camera: boards at -2 lie in front of the title's settings board at -1
// and its buttons at -1.5.
constexpr float kBoardZ = -2;

GameObject* MakeObject(const std::string& name, GameObject* parent = nullptr) {
  return World::Get().CreateObject(name, parent);
}

// The background over the whole view, and the tap area in front of it (behind every button).
void AddBackgroundAndTap() {
  GameObject* bg = MakeObject("BG_StartGame");
  bg->transform.localPosition = {0, 0, 5};
  auto* sr = bg->AddComponent<engine::SpriteRenderer>();
  // A view 10 units high is about 17.8 wide at 16:9, so 18 by 10.2 covers it with a little to
  // spare.
  sr->size = {18, 10.2f};
  sr->sortingOrder = -10;
  auto* back = bg->AddComponent<BG_StartGame>();
  back->srThis = sr;
  back->lisSpr = {"BgStartGame1", "BgStartGame2", "BgStartGame3"};

  GameObject* tap = MakeObject("TapToPlay");
  tap->transform.localPosition = {0, 0, 1};
  tap->AddComponent<engine::BoxCollider2D>()->size = {18, 10.2f};
  auto* play = tap->AddComponent<Btn_TabToPlay>();
  auto* button = tap->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->myEvent = {{play, "TapToPlay", {}}};
}

// The settings button may be null or lack a Label child; texSeting is then left unset and the
// other labels are still made.
void AddLabels(GameObject* settingsButton) {
  auto* labels = MakeObject("TexSceneBegin")->AddComponent<TexSceneBegin>();
  labels->texStartGame = AddTitleText("TexStartGame", nullptr, {0, -1, 0}, 40, 10);
  // The settings button's label becomes a text widget, so it follows the language too.
  if (GameObject* label = settingsButton ? settingsButton->Find("Label") : nullptr)
    labels->texSeting = label->AddComponent<TextInObj>();
  GameObject* version = MakeObject("VersionCode");
  version->transform.localPosition = {-7.2f, -4.6f, 0};
  auto* t = version->AddComponent<engine::TextRenderer>();
  t->fontSize = 22;
  t->sortingOrder = 10;
  version->AddComponent<VersionCode>();
  FitToViewWidth(version);  // by the lower left corner on every screen
  MakeObject("CheckOpenNewMapStartGame")->AddComponent<CheckOpenNewMapStartGame>();
}

void AddUpdateBoard() {
  GameObject* holder = MakeObject("CheckVersionUpdate");
  auto* check = holder->AddComponent<CheckVersionUpdate>();
  // Created inactive, so the board under it stays hidden too, whatever its own state. The check is
  // given both this parent and the slide, one for showing the board and the other for moving it.
  GameObject* parent = World::Get().CreateObject("ParentBoardUpNewVersion", holder, false);
  GameObject* board =
      AddSlidingBoard("BoardUpNewVersion", parent, {0, 12, kBoardZ}, {0, 0, kBoardZ}, {8, 4.4f}, kUpdateOrder);
  GameObject* content = MakeObject("TexContent", board);
  content->transform.localPosition = {0, 0.6f, 0};
  auto* text = content->AddComponent<engine::TextRenderer>();
  text->fontSize = 34;
  text->sortingOrder = kUpdateOrder + 1;
  auto* typer = content->AddComponent<RunTex>();
  typer->tex = text;
  GameObject* close = AddTitleButton("BtnCloseUpdate", board, {0, -1.4f, 0}, {2.4f, 0.9f}, Tex::Ok(), kUpdateOrder + 1,
                                     {TypePobup::BoardUpNewVersion});
  close->GetComponent<Event_Button>()->myEvent = {{check, "OffBoard", {}}};
  check->moveBoardScript = board->GetComponent<MoveObjToPos>();
  check->objParentBoard = parent;
  check->texContent = typer;

  // The update button waits off screen; its checks bring it to its place once a newer version
  // is known.
  GameObject* spot = MakeObject("PosBtnUpdateVersion");
  spot->transform.localPosition = {6.9f, 4.3f, 0};
  GameObject* update = AddTitleButton("BtnUpdateVersion", nullptr, {0, -30, 0}, {3.4f, 0.8f}, Tex::ContentNewVersion(),
                                      12, {TypePobup::None});
  auto* updateButton = update->AddComponent<Btn_UpdateVersion>();
  updateButton->tra_PosDefault = spot;
  update->GetComponent<Event_Button>()->myEvent = {{updateButton, "ChooseThis", {}}};
}

// Builds a complete language board each time it is called. A null settingsBoard is allowed: the
// board is then made without an entry button. Both settings boards use the popup type
// BoardSetting, so one gate suits the title and the map.
void AddLanguageBoard(GameObject* settingsBoard) {
  GameObject* holder = MakeObject("LanguageControl");
  auto* control = holder->AddComponent<LanguageControl>();
  GameObject* board =
      AddSlidingBoard("BoardLanguage", holder, {0, 12, kBoardZ}, {0, 0, kBoardZ}, {9, 5.6f}, kLanguageOrder);
  control->moveObjToPos = board->GetComponent<MoveObjToPos>();
  // In the middle of the board's ribbon.
  control->texNameBoard = AddTitleText("TexNameBoard", board, {0, 1.92f, 0}, 44, kLanguageOrder + 1);
  const std::vector<TypePobup> gate{TypePobup::Language};
  GameObject* buttons = MakeObject("ParentBtnLanguage", board);
  // Each language is named in its own words, so a player can find it whatever language is set. The
  // place in this list is the number passed to SetLanguage: 0 English, 1 Vietnamese, 2 Russian.
  // Both arrays must keep the same order.
  const char* names[] = {"English", "Tiếng Việt", "Русский"};
  const char* objects[] = {"BtnEnglish", "BtnVietnamese", "BtnRussian"};
  for (int i = 0; i < 3; ++i) {
    GameObject* b = AddTitleButton(objects[i], buttons, {-2.8f + 2.8f * static_cast<float>(i), 0.4f, 0}, {2.5f, 0.9f},
                                   names[i], kLanguageOrder + 2, gate);
    b->GetComponent<Event_Button>()->myEvent = {{control, "SetLanguage", i}};
  }
  // The highlight sits just behind the chosen button.
  GameObject* highlight = MakeObject("BgChooseLanguage", buttons);
  auto* mark = highlight->AddComponent<engine::SpriteRenderer>();
  mark->sprite = "BgChooseLanguage";
  mark->size = {2.8f, 1.15f};
  mark->sortingOrder = kLanguageOrder + 1;
  control->tra_ParentBtn = buttons;
  control->tra_bgBtn = highlight;
  // The z of 0.05 is a little farther from the camera than the buttons' own depth. The sorting
  // orders agree with it: 77 for the mark, 78 for the buttons.
  control->posBg = {0, 0, 0.05f};
  GameObject* ok =
      AddTitleButton("BtnOkLanguage", board, {-1.5f, -1.8f, 0}, {2.4f, 0.9f}, Tex::Ok(), kLanguageOrder + 1, gate);
  ok->GetComponent<Event_Button>()->myEvent = {{control, "OkSetLanguage", {}}};
  GameObject* close =
      AddTitleButton("BtnCloseLanguage", board, {1.5f, -1.8f, 0}, {2.4f, 0.9f}, Tex::No(), kLanguageOrder + 1, gate);
  close->GetComponent<Event_Button>()->myEvent = {{control, "OffThis", {}}};

  // The settings board's entry to the language board.
  if (settingsBoard) {
    GameObject* open = AddTitleButton("BtnLanguage", settingsBoard, {0, 0.1f, -0.5f}, {3.2f, 0.9f}, Tex::Language(), 52,
                                      {TypePobup::BoardSetting});
    open->GetComponent<Event_Button>()->myEvent = {{control, "Appear", {}}};
  }
}

void AddQuitBoard() {
  GameObject* holder = MakeObject("Sub_BoardExitGame");
  auto* quit = holder->AddComponent<Sub_BoardExitGame>();
  GameObject* board =
      AddSlidingBoard("BoardExitGame", holder, {0, 12, kBoardZ}, {0, 0, kBoardZ}, {8, 4.4f}, kQuitOrder);
  quit->boardMove = board->GetComponent<MoveObjToPos>();
  quit->texNameBoard = AddTitleText("TexNameBoard", board, {0, 1.5f, 0}, 44, kQuitOrder + 1);
  quit->texQuestion = AddTitleText("TexQuestion", board, {0, 0.4f, 0}, 34, kQuitOrder + 1);
  // These buttons react while ExitGame is the top popup, and those of the boards beneath it stay
  // quiet.
  const std::vector<TypePobup> gate{TypePobup::ExitGame};
  GameObject* yes =
      AddTitleButton("BtnExitGame", board, {-1.5f, -1.3f, 0}, {2.4f, 0.9f}, Tex::Yes(), kQuitOrder + 1, gate);
  yes->GetComponent<Event_Button>()->myEvent = {{quit, "ExitGame", {}}};
  GameObject* no =
      AddTitleButton("BtnNotExitGame", board, {1.5f, -1.3f, 0}, {2.4f, 0.9f}, Tex::No(), kQuitOrder + 1, gate);
  no->GetComponent<Event_Button>()->myEvent = {{quit, "OffBoard", {}}};
}

void AddMusicAndDeveloperUnlock() {
  AddSceneMusic("MusicStartGame", 0.5f);
  auto* unlock = MakeObject("Test_Brakmoor")->AddComponent<Test_Brakmoor>();
  // Taken from the map data, so the unlock follows the number of normal maps; the other two values
  // are fixed.
  unlock->mapMax = LoadMapFromResource::GetNumberMapNormal();
  unlock->quarnTest = 5000;
  unlock->expTest = 200;
}

}  // namespace

void AddAppWideControls() {
  MakeObject("AutoSetLanguage")->AddComponent<AutoSetLanguage>();
  MakeObject("BackAndroid")->AddComponent<BackAndroid>();
  MakeObject("StatusBarHidden")->AddComponent<StatusBarHidden>();
  MakeObject("NotificationRuntime")->AddComponent<NotificationRuntime>();
}

void BuildStartGameContent(GameObject* camera) {
  AddBackgroundAndTap();
  // The settings board of the title, with its button and close button.
  AddStartGamePlaceholder(camera);
  // Found by the name given in AddStartGamePlaceholder, so that call must come first. A renamed
  // button gives null here, and the settings label silently stops following the language.
  GameObject* settingsButton = World::Get().Find("BtnPlaceholderBoard", true);
  AddLabels(settingsButton);
  AddUpdateBoard();
  // The board is created inactive, so the search is told to include hidden objects. With a null
  // result the language board would have no button to open it.
  AddLanguageBoard(World::Get().Find("BoardPlaceholder", true));
  AddQuitBoard();
  AddMusicAndDeveloperUnlock();
}

void AddLanguageEntry(GameObject* settingsBoard) { AddLanguageBoard(settingsBoard); }

void AddMapScreenBack() {
  // The label is a bare sign rather than a Tex text, so it is the same in every language.
  GameObject* back = AddTitleButton("BtnBack", nullptr, {-7.6f, 4.2f, 0}, {1.8f, 0.8f}, "<", 12, {TypePobup::None});
  auto* control = back->AddComponent<BtnBack>();
  back->GetComponent<Event_Button>()->myEvent = {{control, "ChooseThis", {}}};
}

}  // namespace scenes
