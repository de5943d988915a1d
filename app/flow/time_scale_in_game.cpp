/*
 * Picks the base game speed from a stored scene name, asking for the current map only in
 * "PlayGame".
 */
#include "app/flow/time_scale_in_game.h"

#include "data/data_map_exp_star.h"
#include "engine/world.h"

std::string TimeScaleInGame::nameScene;

float TimeScaleInGame::timeScaleDefault() {
  return nameScene == "PlayGame" && Data_MapExpStar::GetMapCurrent() < 6 ? 1.35f : 1.f;
}

void TimeScaleInGame::Awake() { nameScene = engine::SceneManager::ActiveSceneName(); }
