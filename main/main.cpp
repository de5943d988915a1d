// The game executable: the SDL2 window, or the headless runner for tests and tools.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app_runner.h"
#include "engine/assets.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

const char* kHelp =
    "Usage: game [options]\n"
    "  --headless          run without a window\n"
    "  --seconds N         stop after N seconds of frames (50 frames per second)\n"
    "  --data-dir DIR      keep the player's data (save file, settings) in DIR\n"
    "  --print-scene       print the active scene's name at exit\n"
    "  --screenshot FILE   write the last frame to FILE as PNG (works headless)\n"
    "  --set KEY=VALUE     override a setting of settings.ini in the data folder\n"
    "  --help              show this text\n";

bool ParseArgs(int argc, char** argv, engine::RunOptions& opt, std::string& dataDir, std::vector<std::string>& sets) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n%s", a.c_str(), kHelp);
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      std::exit(0);
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--print-scene") {
      opt.printScene = true;
    } else if (a == "--seconds") {
      if (!next(v)) return false;
      char* end = nullptr;
      opt.seconds = std::strtof(v.c_str(), &end);
      if (end == v.c_str() || *end || opt.seconds < 0) {
        std::fprintf(stderr, "--seconds needs a number of seconds, not '%s'\n", v.c_str());
        return false;
      }
    } else if (a == "--data-dir") {
      if (!next(dataDir)) return false;
    } else if (a == "--screenshot") {
      if (!next(opt.screenshot)) return false;
    } else if (a == "--set") {
      if (!next(v)) return false;
      sets.push_back("--set");
      sets.push_back(v);
    } else {
      std::fprintf(stderr, "unknown option '%s'\n%s", a.c_str(), kHelp);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::RunOptions options;
  std::string dataDir;
  std::vector<std::string> sets;
  if (!ParseArgs(argc, argv, options, dataDir, sets)) return 2;
  if (options.headless && options.seconds < 0) options.seconds = 10;

  if (!engine::Device::Init(dataDir)) {
    std::fprintf(stderr, "cannot use the data folder '%s'\n", dataDir.c_str());
    return 1;
  }
  const std::string dir = engine::Device::PersistentDataPath();
  engine::Settings::Load(dir);
  engine::Settings::ApplyCommandLine(sets);
  if (!engine::Storage::Open(dir + "/prefs.db")) engine::Log("the save file could not be opened; progress stays in memory");

  RegisterGameScenes();
  engine::SceneManager::LoadScene(kFirstScene);
  int rc = engine::RunApp(options);
  engine::Storage::Close();
  return rc;
}
