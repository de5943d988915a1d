#include "scenes/scenes.h"

#include "app/load_scene_start.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/common_objects.h"

namespace {

using engine::World;

// The first scene: the start-up selector and the display settings.
void BuildBoot() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  auto* start = World::Get().CreateObject("LoadSceneStart");
  start->AddComponent<TargetFrameRate>();
  start->AddComponent<VSyncCount>();
  start->AddComponent<LoadSceneStart>();
}

void BuildStartGame() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  scenes::AddLabel("Title", "BRAKMOOR", {0, 1, 0}, 72);
}

void BuildChooseMap() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  scenes::AddLabel("Title", "SELECT MAP", {0, 3.5f, 0}, 48);
}

void BuildPlayGame() {
  scenes::AddMainCamera();
  scenes::AddEventSystem();
  scenes::AddLabel("Title", "BATTLE", {0, 3.5f, 0}, 48);
}

}  // namespace

void RegisterGameScenes() {
  engine::SceneManager::Register(kFirstScene, BuildBoot);
  engine::SceneManager::Register("StartGame", BuildStartGame);
  engine::SceneManager::Register("ChooseMap", BuildChooseMap);
  engine::SceneManager::Register("PlayGame", BuildPlayGame);
}
