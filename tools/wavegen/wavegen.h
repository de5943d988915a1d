#pragma once
// The designer's wave generator as a command: settings from the command line, the waves of
// RandomEnemyAppearBrakmoor written as a wave-table file and read back through the battle's own
// loader before the command reports success. tools/wavegen/README.md lists the options.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct WaveGenOptions {
  std::string out;         // the .json file to write
  std::uint32_t seed = 1;  // the same seed and settings give the same file
  float land = 60, fly = 20, sea = 20;
  int difficulty = 2;
  int waves = 10;
  int biggerAndSmaller = 4;
  int map = 0;
  std::optional<std::string> name;  // "Map (12)": the map number taken from an editor-style name
  std::vector<int> bosses;          // boss indices 0 to 10
  bool force = false;               // may replace an existing file
};

/// Reads the options (argv without the program name). None and the reason in `error` on an
/// unknown option, a missing or malformed value, or a setting outside its range.
std::optional<WaveGenOptions> ParseWaveGenArgs(const std::vector<std::string>& args, std::string& error);

/// Generates, writes and checks the table; a summary goes to `out`, faults and warnings to `err`.
/// Returns the exit status: 0 written and checked, 1 nothing to write (no kinds ordered, or the
/// file exists without `force`), 2 the file could not be written or did not read back the same.
int RunWaveGen(const WaveGenOptions& options, std::ostream& out, std::ostream& err);

/// The usage text.
std::string WaveGenUsage();
