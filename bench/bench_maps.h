// Map templates the benchmarks share.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/control_game_play.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace bench {

// Four winding roads across the map (about 24 units each: two on land, one at sea, one in the sky),
// 20 copies of each lane: the busiest road layout the benchmarks measure.
inline std::string FourRoadMap() {
  const char* kinds[] = {"land", "land", "sea", "sky"};
  std::string roads;
  for (int r = 0; r < 4; ++r) {
    std::string points;
    for (int i = 0; i <= 8; ++i) {
      const float x = -10 + 2.5f * static_cast<float>(i);
      const float y =
          -3 + 2 * static_cast<float>(r) + 1.5f * std::sin(static_cast<float>(i) * 0.9f + static_cast<float>(r));
      points += (i ? "," : "") + std::string(R"({"x":)") + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}";
    }
    roads += (r ? "," : "") + std::string(R"({"kind":")") + kinds[r] + R"(","points":[)" + points + "]}";
  }
  return R"({"roadController":{"numberPathEachRoad":20,"withOfLane":0.44},"roads":[)" + roads + "]}";
}

// The packaged assets (from `source`) copied to a temporary folder named by `tag` and the process,
// with campaign map 1 replaced by the four-road map and a wave table whose one enemy waits for good;
// the assets service reads from that folder afterwards. The folder goes when the process ends, as
// every run would otherwise leave a whole copy of the assets behind.
inline void UseFourRoadAssets(const std::string& tag, const std::string& source = GAME_SOURCE_ASSETS) {
  namespace fs = std::filesystem;
  struct Copy {
    fs::path root;
    void Remove() {
      std::error_code error;
      if (!root.empty()) fs::remove_all(root, error);
    }
    ~Copy() { Remove(); }
  };
  static Copy copy;
  const fs::path root = fs::temp_directory_path() / (tag + "-" + std::to_string(getpid()));
  if (copy.root != root) copy.Remove();
  copy.root = root;
  fs::remove_all(root);
  fs::copy(source, root, fs::copy_options::recursive);
  std::ofstream(root / "Map/MapNormal/Map1.json") << FourRoadMap();
  std::ofstream(root / "DataO_CallEnemy/MapNormal/Map1.json")
      << R"({"lisWave":[{"lisParaEnemyInWave":[{"timeAppearTop":100000,"enemyID":111,"numberEnemy":1,"timeAppearEnemy":1}]}]})";
  engine::Assets::SetRoot(root.string());
}

// A fresh run: world, storage and statics reset, the scenes registered again, logs silenced.
inline void FreshRun() {
  engine::SetLogSink([](const std::string&) {});
  engine::World::Get().Reset();
  engine::Storage::Close();
  engine::ResetRunStates();
  RegisterGameScenes();
}

// A fresh run that loads campaign map 1's battle and holds its wave schedule, so a benchmark calls
// the enemies it wants itself.
inline void StartHeldBattleOnMap1() {
  FreshRun();
  Sub_DataMapPlay::SetDataMapPlay(1);
  Data_MapExpStar::mapCurrent = 1;
  engine::SceneManager::LoadScene("PlayGame");
  engine::World::Get().RunFrames(1);
  if (auto* c = ControlGamePlay::instan.Get()) c->CancelInvoke("StartAppearEnemy");
}

}  // namespace bench
