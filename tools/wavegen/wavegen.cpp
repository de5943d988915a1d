/*
 * Turns command-line options into a checked wave-table file. ParseWaveGenArgs fills a
 * WaveGenOptions through ReadOption, whose helpers check syntax and range, and gives up at the
 * first error. RunWaveGen then seeds the shared random source, copies the options into the
 * generator, runs its Awake and Start, writes the generated table and loads it back for
 * comparison. The summary is printed only once both tables match.
 */
#include "tools/wavegen/wavegen.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "battle/intro/random_enemy_appear_brakmoor.h"
#include "battle/intro/wave_table_file.h"
#include "engine/random.h"

namespace {

// The settings' ranges, as the designer's editor offers them.
struct IntRange {
  int lo, hi;
};
constexpr IntRange kWaves{5, 18};
constexpr IntRange kDifficulty{2, 20};
constexpr IntRange kBiggerSmaller{1, 40};
constexpr IntRange kMap{0, 1000};
constexpr float kMostLand = 86, kMostFlyOrSea = 68;

// Succeeds only when the whole text is one number: "12x" stops before the end, and a leading space
// or plus sign is refused by from_chars. The long long result lets callers range-check values too
// big for int, such as a seed of 4294967295.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && !text.empty();
}

bool ParseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  // from_chars accepts "nan", which would pass both comparisons in ReadShare because each is false
  // for it; out == out is false only for NaN and turns it away.
  return r.ec == std::errc() && r.ptr == end && !text.empty() && out == out;
}

bool ReadInt(const std::string& key, const std::string& text, IntRange range, int& out, std::string& error) {
  long long v = 0;
  if (!ParseInt(text, v) || v < range.lo || v > range.hi) {
    error = key + " takes a whole number from " + std::to_string(range.lo) + " to " + std::to_string(range.hi) +
            ", not \"" + text + "\"";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool ReadShare(const std::string& key, const std::string& text, float most, float& out, std::string& error) {
  if (!ParseFloat(text, out) || out < 0 || out > most) {
    std::ostringstream s;
    s << key << " takes a number from 0 to " << most << ", not \"" << text << "\"";
    error = s.str();
    return false;
  }
  return true;
}

// A boss by its index (0 to 10) or its enemy id (1116, ..., 3310).
bool ReadBosses(const std::string& text, std::vector<int>& out, std::string& error) {
  // Starting empty means a repeated --bosses replaces the earlier list instead of adding to it.
  out.clear();
  if (text == "none") return true;
  const DataEnemySetUp table;
  const int count = static_cast<int>(table.lisDataEnemyLandBoss.size());
  if (text == "all") {
    for (int b = 0; b < count; ++b) out.push_back(b);
    return true;
  }
  std::stringstream list(text);
  std::string item;
  // An empty item, as between the commas of "1,,2", fails ParseInt and is reported; a trailing
  // comma yields no extra item.
  while (std::getline(list, item, ',')) {
    long long v = -1;
    int index = -1;
    if (ParseInt(item, v)) {
      // Indices win over ids: with 11 bosses, 3 is taken as index 3, while 1116 is past the last
      // index and is searched for among the enemy ids.
      if (v >= 0 && v < count) index = static_cast<int>(v);
      for (int b = 0; b < count && index < 0; ++b)
        if (table.lisDataEnemyLandBoss[b]->enemyID == v) index = b;
    }
    if (index < 0) {
      error = "--bosses takes none, all, or boss indices 0 to 10 or boss ids (1116, ..., 3310), not \"" + item + "\"";
      return false;
    }
    out.push_back(index);
  }
  return true;
}

bool ReadOption(WaveGenOptions& o, const std::string& key, const std::string& value, std::string& error) {
  if (key == "--out") {
    o.out = value;
    return true;
  }
  if (key == "--seed") {
    long long v = 0;
    if (!ParseInt(value, v) || v < 0 || v > 0xFFFFFFFFll) {
      error = "--seed takes a whole number from 0 to 4294967295, not \"" + value + "\"";
      return false;
    }
    o.seed = static_cast<std::uint32_t>(v);
    return true;
  }
  if (key == "--land") return ReadShare(key, value, kMostLand, o.land, error);
  if (key == "--fly") return ReadShare(key, value, kMostFlyOrSea, o.fly, error);
  if (key == "--sea") return ReadShare(key, value, kMostFlyOrSea, o.sea, error);
  if (key == "--difficulty") return ReadInt(key, value, kDifficulty, o.difficulty, error);
  if (key == "--waves") return ReadInt(key, value, kWaves, o.waves, error);
  if (key == "--bigger-smaller") return ReadInt(key, value, kBiggerSmaller, o.biggerAndSmaller, error);
  if (key == "--map") return ReadInt(key, value, kMap, o.map, error);
  if (key == "--name") {
    o.name = value;
    return true;
  }
  if (key == "--bosses") return ReadBosses(value, o.bosses, error);
  error = "unknown option " + key;
  return false;
}

// Compares waves and groups in order, with times matched exactly and no tolerance, so the file
// must carry them without rounding.
bool SameTable(const ScriptableMapBrakmoor& a, const ScriptableMapBrakmoor& b) {
  if (a.lisWave.size() != b.lisWave.size()) return false;
  for (size_t w = 0; w < a.lisWave.size(); ++w) {
    const auto& ga = a.lisWave[w].lisParaEnemyInWave;
    const auto& gb = b.lisWave[w].lisParaEnemyInWave;
    if (ga.size() != gb.size()) return false;
    for (size_t g = 0; g < ga.size(); ++g)
      if (ga[g].enemyID != gb[g].enemyID || ga[g].numberEnemy != gb[g].numberEnemy ||
          ga[g].timeAppearEnemy != gb[g].timeAppearEnemy || ga[g].timeAppearTop != gb[g].timeAppearTop)
        return false;
  }
  return true;
}

void Configure(RandomEnemyAppearBrakmoor& gen, const WaveGenOptions& o) {
  gen.persendAppearLand = o.land;
  gen.persendAppearFly = o.fly;
  gen.persendAppearSea = o.sea;
  gen.levelDifficult = o.difficulty;
  gen.numberWaveInMap = o.waves;
  gen.biggerAndSmaller = o.biggerAndSmaller;
  gen.indexMap = o.map;
  // Runs after indexMap is set, so the name is applied on top of --map whichever came first on the
  // command line.
  if (o.name) gen.SetIndexMapFromName(*o.name);
  for (int b : o.bosses) gen.SetBossAllowed(b, true);
}

void PrintSummary(const RandomEnemyAppearBrakmoor& gen, const WaveGenOptions& o, std::ostream& out) {
  // The map comes from the generator, not the options, because a name can have changed it.
  out << "wrote " << o.out << ": " << gen.generated.lisWave.size() << " waves (seed " << o.seed << ", map "
      << gen.indexMap << ")\nkinds in order:";
  for (const auto* row : gen.lisDataEnemy) out << ' ' << row->enemyID;
  out << '\n';
  for (size_t w = 0; w < gen.generated.lisWave.size(); ++w) {
    out << "wave " << w + 1 << ':';
    for (const auto& g : gen.generated.lisWave[w].lisParaEnemyInWave) out << ' ' << g.enemyID << 'x' << g.numberEnemy;
    out << '\n';
  }
}

}  // namespace

std::string WaveGenUsage() {
  return "usage: wavegen --out FILE.json [--seed N] [--land L] [--fly F] [--sea S] [--difficulty D]\n"
         "               [--waves N] [--bosses none|all|LIST] [--bigger-smaller B] [--map N | --name NAME]\n"
         "               [--force]\n";
}

std::optional<WaveGenOptions> ParseWaveGenArgs(const std::vector<std::string>& args, std::string& error) {
  WaveGenOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--force") {
      o.force = true;
      continue;
    }
    // Every option but --force takes the next argument as its value, whatever that looks like, so
    // such an option cannot be the last argument.
    if (i + 1 >= args.size()) {
      error = args[i].rfind("--", 0) == 0 ? args[i] + " needs a value" : "unknown option " + args[i];
      return std::nullopt;
    }
    if (!ReadOption(o, args[i], args[i + 1], error)) return std::nullopt;
    ++i;
  }
  if (o.out.empty()) {
    error = "--out is required";
    return std::nullopt;
  }
  if (std::filesystem::path(o.out).extension() != ".json") {
    error = "--out must name a .json file (the game reads wave tables as .json)";
    return std::nullopt;
  }
  return o;
}

int RunWaveGen(const WaveGenOptions& o, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // The error_code overload reports through ec instead of throwing: if the check itself fails it
  // gives false, and the run goes on to the write.
  if (!o.force && std::filesystem::exists(o.out, ec)) {
    err << "wavegen: " << o.out << " exists; pass --force to replace it\n";
    return 1;
  }
  // Must precede the generator's work, or the same seed would not give the same waves.
  engine::Random::Seed(o.seed);
  // The generator's own lifecycle: the ordering when it wakes, the waves when it starts.
  RandomEnemyAppearBrakmoor gen;
  Configure(gen, o);
  gen.Awake();
  gen.Start();
  for (const std::string& w : gen.warnings) err << "wavegen: " << w << "\n";
  // Returning before the write leaves a file that --force would replace untouched.
  if (gen.generated.lisWave.empty()) {
    err << "wavegen: nothing written\n";
    return 1;
  }
  std::string error;
  if (!WriteWaveTableFile(o.out, gen.generated, error)) {
    err << "wavegen: " << error << "\n";
    return 2;
  }
  const auto loaded = LoadWaveTableFile(o.out, error);
  // The order matters: *loaded may be read only once !loaded is false. The loader's reason is
  // appended only when loading failed, as a mismatch has none.
  if (!loaded || !SameTable(*loaded, gen.generated)) {
    err << "wavegen: " << o.out << " does not read back as written" << (loaded ? "" : ": " + error) << "\n";
    return 2;
  }
  PrintSummary(gen, o, out);
  return 0;
}
