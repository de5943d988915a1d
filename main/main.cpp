// The game executable: the SDL2 window, or the headless runner for tests and tools.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/services/time_in_game.h"
#include "engine/app_runner.h"
#include "engine/assets.h"
#include "engine/data_lock.h"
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
    "  --verbose           log debug lines too (as --set log.level=debug)\n"
    "  --help              show this text\n";

// The longest headless run: about 11 days of frames, far inside the frame counter's range.
constexpr double kMostSeconds = 1000000;

// A plain decimal number of seconds in range; "nan", "inf", "1e30", hex and trailing text are refused.
bool ParseSeconds(const std::string& text, float& seconds) {
  // strtod moves `end` to the first character it could not read and sets errno only on failure, so
  // errno is cleared first: a leftover ERANGE would refuse a good number.
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // "nan", "inf" and "0x10" fail here on their letters, and so does a leading space, which strtod
  // alone would skip. "1e30" passes and is refused by the range test below.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;  // no hex
  // Text made only of allowed characters can still be no number: for "5-3" strtod stops after the
  // 5, so `end` falls short of the text's end.
  if (end != text.c_str() + text.size() || errno == ERANGE) return false;
  if (!std::isfinite(value) || value < 0 || value > kMostSeconds) return false;
  seconds = static_cast<float>(value);
  return true;
}

// Reads the options from left to right, so a repeated option takes its last value, while the
// settings pile up in `sets` in the order given. False means the reason is already on stderr;
// --help does not return but ends the process with 0.
bool ParseArgs(int argc, char** argv, engine::RunOptions& opt, std::string& dataDir, std::vector<std::string>& sets) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument as the value and moves `i` past it, so the loop does not read
    // it as an option. Its look is not checked: "--data-dir --headless" names a folder
    // "--headless".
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
      if (!ParseSeconds(v, opt.seconds)) {
        std::fprintf(stderr, "--seconds needs a number of seconds from 0 to %.0f, not '%s'\n%s", kMostSeconds,
                     v.c_str(), kHelp);
        return false;
      }
    } else if (a == "--data-dir") {
      if (!next(dataDir)) return false;
    } else if (a == "--screenshot") {
      if (!next(opt.screenshot)) return false;
    } else if (a == "--verbose") {
      // Pushed as the same pair that --set gives, so ApplyCommandLine receives one format.
      sets.push_back("--set");
      sets.push_back("log.level=debug");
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

// Exit codes: 2 for a bad command line, 1 for a data folder that cannot be used or locked,
// otherwise what RunApp returns.
int main(int argc, char** argv) {
  engine::RunOptions options;
  std::string dataDir;
  std::vector<std::string> sets;
  if (!ParseArgs(argc, argv, options, dataDir, sets)) return 2;
  // ParseSeconds refuses negative numbers, so one found here means no --seconds was given. A
  // headless run then gets 10 seconds, which is 500 frames; "--seconds 0" stays 0.
  if (options.headless && options.seconds < 0) options.seconds = 10;

  if (!engine::Device::Init(dataDir)) {
    std::fprintf(stderr, "cannot use the data folder '%s'\n", dataDir.c_str());
    return 1;
  }
  const std::string dir = engine::Device::PersistentDataPath();
  // A second game on the same folder would overwrite this one's progress: it stops here instead.
  std::string holder;
  bool held = false;
  // The lock comes before the settings and the save file are opened, so a second game leaves
  // without touching either. `held` tells a running game from a lock file that could not be made.
  if (!engine::DataFolderLock::Acquire(dir, holder, &held)) {
    if (held)
      std::fprintf(stderr,
                   "The game is already running with the data folder '%s' (%s). Close it first, or start this one "
                   "with another --data-dir.\n",
                   dir.c_str(), holder.c_str());
    else
      std::fprintf(stderr, "The game cannot create the lock file in %s: %s. Start it with a --data-dir it may use.\n",
                   dir.c_str(), holder.c_str());
    return 1;
  }
  // The order matters: the command line is applied over the loaded file so that it wins, and the
  // log level and clock shift are taken up after both.
  engine::Settings::Load(dir);
  engine::Settings::ApplyCommandLine(sets);
  engine::UseLogLevelSetting();
  DeviceClock::UseShiftSetting();
  if (!engine::Storage::Open(dir + "/prefs.db"))
    engine::Log("the save file could not be opened; progress stays in memory");

  RegisterGameScenes();
  engine::SceneManager::LoadScene(kFirstScene);
  int rc = engine::RunApp(options);
  engine::Storage::Close();
  return rc;
}
