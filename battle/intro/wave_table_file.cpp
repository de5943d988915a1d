/*
 * Turns wave tables into JSON text, writes them to disk and reads them back. WriteWaveTableFile
 * puts the text of WaveTableJsonText in place by a rename, and LoadWaveTableFile hands the reading
 * to ScriptableMapBrakmoor::Load, then refuses a table with an enemy id that fails IsCallable.
 * Writing makes no such check. Failures come back as false or null with the reason in `error`.
 */
#include "battle/intro/wave_table_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "enemies/enemy_stats.h"
#include "engine/assets.h"

namespace {

// A float as the double its shortest decimal form reads as: 0.224f is written "0.224", not
// "0.2240000069141388", and the loader's float of that text is the same float again.
double ShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double out = value;
  std::from_chars(text, written.ptr, out);
  return out;
}

// The schedule leaves out a group it cannot call; a generated table should have none.
bool IsCallable(const ParameterSortEnemy& group) {
  return GetEnemyIdPrefix(group.enemyID) != EnemyIdPrefix::other && Data_Enemy_Save::IsEnemyIdKnown(group.enemyID);
}

}  // namespace

std::string WaveTableJsonText(const ScriptableMapBrakmoor& table) {
  // The ordered type keeps keys in the order written here, and starting from array() makes an
  // empty table or wave come out as [] and not null.
  nlohmann::ordered_json waves = nlohmann::ordered_json::array();
  for (const LisParaInWave& wave : table.lisWave) {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const ParameterSortEnemy& g : wave.lisParaEnemyInWave)
      groups.push_back({{"timeAppearTop", ShortestDouble(g.timeAppearTop)},
                        {"enemyID", g.enemyID},
                        {"numberEnemy", g.numberEnemy},
                        {"timeAppearEnemy", ShortestDouble(g.timeAppearEnemy)}});
    waves.push_back({{"lisParaEnemyInWave", std::move(groups)}});
  }
  nlohmann::ordered_json doc;
  doc["lisWave"] = std::move(waves);
  return doc.dump(2) + "\n";
}

bool WriteWaveTableFile(const std::string& path, const ScriptableMapBrakmoor& table, std::string& error) {
  // Written beside the target and moved over it, so a failed write never leaves half a table.
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
    out << WaveTableJsonText(table);
    // Closed before the test, since buffered data may fail only when flushed.
    out.close();
    if (!out) {
      error = "cannot write " + temp;
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot move " + temp + " to " + path + ": " + ec.message();
    // The message is built first because this call overwrites ec.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::shared_ptr<ScriptableMapBrakmoor> LoadWaveTableFile(const std::string& path, std::string& error) {
  const std::filesystem::path file(path);
  if (file.extension() != ".json") {
    error = "a wave table is a .json file";
    return nullptr;
  }
  std::error_code ec;
  // Made absolute so that a bare name has a folder: for map7.json it is the working directory,
  // with map7 as the name to load.
  const std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
  if (ec) {
    error = ec.message();
    return nullptr;
  }
  const std::string oldRoot = engine::Assets::Root();
  // The asset root is shared state, so it is swapped just for this load and put back before the
  // result is tested, whether or not a table came back.
  engine::Assets::SetRoot(folder.string());
  std::string why;
  auto table = ScriptableMapBrakmoor::Load(file.stem().string(), &why);
  engine::Assets::SetRoot(oldRoot);
  if (!table) {
    error = why;
    return nullptr;
  }
  for (size_t w = 0; w < table->lisWave.size(); ++w) {
    const auto& groups = table->lisWave[w].lisParaEnemyInWave;
    for (size_t g = 0; g < groups.size(); ++g)
      if (!IsCallable(groups[g])) {
        // Indexes count from 0: wave 0 group 2 is the third group of the first wave.
        error = "wave " + std::to_string(w) + " group " + std::to_string(g) + ": enemy id " +
                std::to_string(groups[g].enemyID) + " is not one a battle can call";
        return nullptr;
      }
  }
  return table;
}
