#include "scenes/scenes.h"

#include "app/flow/load_scene_start.h"
#include "app/flow/scene_teardown.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/face_book_event.h"
#include "rewards/hide_social_buttons.h"
#include "scenes/app_services.h"
#include "scenes/backup_board.h"
#include "scenes/battle_board_prefabs.h"
#include "scenes/battle_builders.h"
#include "scenes/cannon_builders.h"
#include "scenes/choose_map.h"
#include "scenes/cloud_services.h"
#include "scenes/common_objects.h"
#include "scenes/hero_builders.h"
#include "scenes/loading_door_prefab.h"
#include "scenes/map_boards.h"
#include "scenes/more_games_prefabs.h"
#include "scenes/player_old_button.h"
#include "scenes/pop_notices.h"
#include "scenes/start_game.h"
#include "text/tex.h"

namespace {

using engine::World;

// What every named scene carries: the black overlay, button sounds, the teardown and floating notices.
void AddSceneFlow() {
  scenes::AddDarkNight();
  scenes::AddButtonSounds();
  World::Get().CreateObject("WhenReLoadScene")->AddComponent<WhenReLoadScene>();
  scenes::AddPopNotices();
}

// The first scene: the start-up selector and the display settings.
void BuildBoot() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  auto* start = World::Get().CreateObject("LoadSceneStart");
  start->AddComponent<TargetFrameRate>();
  start->AddComponent<VSyncCount>();
  start->AddComponent<LoadSceneStart>();
  // Decides the analytics marker once the selector has counted this start.
  start->AddComponent<FaceBookEvent>();
  // The app's loading door: shown closed from the start, it survives every scene change.
  scenes::AddLoadingDoor();
  // Sound and fonts for the whole run; they too survive every scene change.
  scenes::AddSoundService();
  scenes::AddFontService();
  // Cloud database, sign-in, achievements and followed players, for the whole run.
  scenes::AddCloudServices();
  // The advertising facade: no ad network here, so it only answers that no video is ready.
  scenes::AddAdServices();
  // Back key, system bars, reminders and the first-run language, for the whole run.
  scenes::AddAppWideControls();
  // Tells the player when progress cannot reach the save file.
  scenes::AddSaveProblemNotice();
  // The game has no social pages, feedback mail or more-games board: their buttons are hidden.
  HideFacebookButtons::Init();
}

void BuildStartGame() {
  auto* camera = scenes::AddMainCamera();
  scenes::AddEventSystem();
  AddSceneFlow();
  scenes::AddAppWideControls();
  engine::GameObject* title = scenes::AddLabel("Title", "BRAKMOOR", {0, 1, 0}, 72);
  auto* banner = World::Get().CreateObject("TitleBanner", title)->AddComponent<engine::SpriteRenderer>();
  banner->sprite = "TitleBanner";
  banner->size = {8, 1.7f};
  banner->sortingOrder = 9;
  scenes::BuildStartGameContent(camera);
  scenes::FitLabelsToBoxes();
}

void BuildChooseMap() {
  auto* camera = scenes::AddMainCamera();
  scenes::AddEventSystem();
  AddSceneFlow();
  scenes::AddBackground("BgChooseMap");
  scenes::AddLabel("Title", Tex::SelectMap(), {0, 3.5f, 0}, 48);
  scenes::BuildChooseMapContent(camera);
  scenes::AddBackUpBoard(camera);
  scenes::AddMapScreenBack();
  scenes::AddWatchVideoBoard(nullptr, false);
  scenes::BuildMapScreenBoards(camera);
  scenes::BuildMoreGames();
  scenes::BuildRatePrompt();
  scenes::AddSceneMusic("MusicChooseMap", 0.5f);
  scenes::FitMapScreenToWindow();
  scenes::FitLabelsToBoxes();
}

void BuildPlayGame() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  AddSceneFlow();
  scenes::BuildPlayGameContent();
  scenes::AddPlayerOldButton();
  scenes::FitLabelsToBoxes();
}

}  // namespace

void RegisterGameScenes() {
  scenes::RegisterLoadingDoorPrefab();
  scenes::RegisterPopNoticePrefab();
  scenes::RegisterMapTemplatePrefabs();
  scenes::RegisterEnemyPrefabs();
  scenes::RegisterCannonPrefabs();
  scenes::RegisterHeroPrefabs();
  engine::SceneManager::Register(kFirstScene, BuildBoot);
  engine::SceneManager::Register("StartGame", BuildStartGame);
  engine::SceneManager::Register("ChooseMap", BuildChooseMap);
  engine::SceneManager::Register("PlayGame", BuildPlayGame);
}
