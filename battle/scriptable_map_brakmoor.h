#pragma once
// The wave table of one map: a packaged JSON asset loaded by path
// ("DataO_CallEnemy/<MapNormal|MapProtectShip|MapCastleDefense>/Map<n>"), a list of waves, each a
// list of enemy groups in calling order. assets/README.md describes the file.
#include <memory>
#include <string>
#include <vector>

/// One enemy group of a wave.
struct ParameterSortEnemy {
  ParameterSortEnemy() = default;
  ParameterSortEnemy(int id, int count, float gap, float top)
      : timeAppearTop(top), enemyID(id), numberEnemy(count), timeAppearEnemy(gap) {}

  float timeAppearTop = 0;    // seconds of game time before the group (not for a wave's first)
  int enemyID = 0;            // "11" land, "22" sea, "33" air, then the kind number
  int numberEnemy = 0;        // enemies the group calls
  float timeAppearEnemy = 0;  // base gap in seconds (land and air use 1.5 × it; sea its timing row)
};

/// One wave: its groups in calling order.
struct LisParaInWave {
  std::vector<ParameterSortEnemy> lisParaEnemyInWave;
};

class ScriptableMapBrakmoor {
 public:
  std::vector<LisParaInWave> lisWave;

  /// Loads the table at the asset path. A missing file, a file that is not JSON, or one whose
  /// fields do not have the form above gives none and the reason in `error` (when given); nothing
  /// is logged here.
  static std::shared_ptr<ScriptableMapBrakmoor> Load(const std::string& path, std::string* error = nullptr);
  /// Builds a table from parsed JSON text; none and the reason on a malformed document.
  static std::shared_ptr<ScriptableMapBrakmoor> FromJsonText(const std::string& text, std::string* error = nullptr);
};
