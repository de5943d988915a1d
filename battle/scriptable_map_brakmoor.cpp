/*
 * Reads a battle's wave table from JSON into a ScriptableMapBrakmoor. Load fetches the text and
 * FromJsonText walks it from waves to groups, handing each group to ReadGroup, which checks its
 * four values. The result is all or nothing: the first bad value ends the reading with a null
 * table and a reason that says where it was found. The limits at the top are tested before the
 * values they guard are used.
 */
#include "battle/scriptable_map_brakmoor.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets.h"

using nlohmann::json;

namespace {

// What a group may ask for. Far above any designed battle, and low enough that a broken table
// can neither hang the schedule nor flood the pools.
constexpr int kMostEnemiesInGroup = 1000;
constexpr double kMostGapSeconds = 100000;  // long enough to hold a battle for good
constexpr size_t kMostWaves = 1000;
constexpr size_t kMostGroupsInWave = 1000;

// Callers that do not want the reason may pass null.
void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Takes whole numbers as JSON writes them: 3 is read, while 3.0 and "3" are refused. On failure
// `out` keeps its value and `why` names the key.
bool ReadMapInt(const json& group, const char* key, int& out, std::string& why) {
  auto it = group.find(key);
  if (it == group.end() || !it->is_number_integer()) {
    why = std::string("\"") + key + "\" is missing or not a whole number";
    return false;
  }
  // Stored as int64 by the parser; anything outside int is a broken file, not a big group.
  auto v = it->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    why = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

// Seconds of a pause or gap: a finite number from 0 to kMostGapSeconds.
bool ReadSeconds(const json& group, const char* key, float& out, std::string& why) {
  auto it = group.find(key);
  if (it == group.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
    why = std::string("\"") + key + "\" is missing or not a number";
    return false;
  }
  const double seconds = it->get<double>();
  if (seconds < 0 || seconds > kMostGapSeconds) {
    // "%g" keeps even a huge value short, at most 13 characters such as "-1.23457e+308", so the
    // buffer is large enough.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    why = std::string("\"") + key + "\" is " + shown + ", outside 0 to " +
          std::to_string(static_cast<int>(kMostGapSeconds)) + " seconds";
    return false;
  }
  out = static_cast<float>(seconds);
  return true;
}

// Fields are read in order and the first failure stops the chain, so `why` describes that one.
// `out` may be partly filled by then; the caller drops it.
bool ReadGroup(const json& g, ParameterSortEnemy& out, std::string& why) {
  if (!g.is_object()) {
    why = "a group is not an object";
    return false;
  }
  if (!ReadSeconds(g, "timeAppearTop", out.timeAppearTop, why) || !ReadMapInt(g, "enemyID", out.enemyID, why) ||
      !ReadMapInt(g, "numberEnemy", out.numberEnemy, why) ||
      !ReadSeconds(g, "timeAppearEnemy", out.timeAppearEnemy, why))
    return false;
  // Zero enemies is accepted, so a group may consist of its times alone.
  if (out.numberEnemy < 0 || out.numberEnemy > kMostEnemiesInGroup) {
    why = "\"numberEnemy\" is " + std::to_string(out.numberEnemy) + ", outside 0 to " +
          std::to_string(kMostEnemiesInGroup);
    return false;
  }
  // Only the sign is checked here; whether an enemy with this ID exists is not.
  if (out.enemyID < 0) {
    why = "\"enemyID\" is negative";
    return false;
  }
  return true;
}

}  // namespace

// Waves and groups are counted from 0 in the messages: a fault in the first group of the second
// wave reads "wave 1 group 0: ...".
std::shared_ptr<ScriptableMapBrakmoor> ScriptableMapBrakmoor::FromJsonText(const std::string& text,
                                                                           std::string* error) {
  // The last argument turns exceptions off; broken text then comes back as a discarded value,
  // tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    SetError(error, "not valid JSON");
    return nullptr;
  }
  if (!doc.is_object() || !doc.contains("lisWave") || !doc["lisWave"].is_array()) {
    SetError(error, "no \"lisWave\" list");
    return nullptr;
  }
  auto table = std::make_shared<ScriptableMapBrakmoor>();
  const json& waves = doc["lisWave"];
  // Tested before the loop, so an oversized list costs no further work. An empty list passes and
  // gives a table without waves.
  if (waves.size() > kMostWaves) {
    SetError(error,
             "\"lisWave\" has " + std::to_string(waves.size()) + " waves, more than " + std::to_string(kMostWaves));
    return nullptr;
  }
  for (size_t w = 0; w < waves.size(); ++w) {
    const json& wave = waves[w];
    // The order matters: `wave` is const, and operator[] on a const object requires the key to
    // exist, so contains() has to come first.
    if (!wave.is_object() || !wave.contains("lisParaEnemyInWave") || !wave["lisParaEnemyInWave"].is_array()) {
      SetError(error, "wave " + std::to_string(w) + " has no \"lisParaEnemyInWave\" list");
      return nullptr;
    }
    LisParaInWave parsed;
    const json& groups = wave["lisParaEnemyInWave"];
    if (groups.size() > kMostGroupsInWave) {
      SetError(error, "wave " + std::to_string(w) + " has more than " + std::to_string(kMostGroupsInWave) + " groups");
      return nullptr;
    }
    for (size_t g = 0; g < groups.size(); ++g) {
      ParameterSortEnemy group;
      std::string why;
      if (!ReadGroup(groups[g], group, why)) {
        SetError(error, "wave " + std::to_string(w) + " group " + std::to_string(g) + ": " + why);
        return nullptr;
      }
      parsed.lisParaEnemyInWave.push_back(group);
    }
    // Reached only when all groups of the wave were read, so the table holds complete waves in
    // file order.
    table->lisWave.push_back(std::move(parsed));
  }
  return table;
}

// The existence check comes first to tell a wrong path ("no such asset") from an asset that cannot
// be loaded ("unreadable"). Faults in the content are reported by FromJsonText through the same
// `error`.
std::shared_ptr<ScriptableMapBrakmoor> ScriptableMapBrakmoor::Load(const std::string& path, std::string* error) {
  if (!engine::Assets::Exists(path)) {
    SetError(error, "no such asset");
    return nullptr;
  }
  std::string text;
  if (!engine::Assets::LoadText(path, text, ".json")) {
    SetError(error, "unreadable");
    return nullptr;
  }
  return FromJsonText(text, error);
}
