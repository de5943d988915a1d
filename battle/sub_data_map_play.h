#pragma once
// The map data of one battle: title, hearts, start money and wave table for the mode, map and
// difficulty in force, made anew on every request from the stored map number ("LevelMapToPlay"),
// the difficulty and the game mode.
#include <memory>
#include <optional>
#include <string>

#include "battle/scriptable_map_brakmoor.h"

/// The map data of one battle (a plain record, made anew on every request).
struct IntityDataMapPlay {
  IntityDataMapPlay() = default;
  /// Stores the three values, loads the wave table of the mode and stored map, then sets `levelMap`
  /// to the stored map number.
  IntityDataMapPlay(std::string title, int hearts, int money);

  std::string nameTypeMap;
  int heartMax = 0;
  int moneyBegin = 0;
  /// The wave table; none when it is missing or malformed (then `errorDataCallEnemy` says why).
  std::shared_ptr<ScriptableMapBrakmoor> dataCallEnemy;
  int levelMap = 0;
  /// The asset path tried for the wave table and, when it failed, the reason.
  std::string pathDataCallEnemy;
  std::string errorDataCallEnemy;

  /// Loads the wave table "DataO_CallEnemy/<mode folder>/Map<levelMap>" (levelMap 0 first takes the
  /// stored map number); none when missing or malformed. Logs nothing.
  std::shared_ptr<ScriptableMapBrakmoor> GetDataCallEnemy();
};

/// The wave-table folder of a game mode: "MapNormal" (0), "MapProtectShip" (1),
/// "MapCastleDefense" (2), "" for any other mode.
std::string GetFolderDataCallEnemy(int mode);

/// The per-mode map data.
class Data_MapPlay_Parent {
 public:
  virtual ~Data_MapPlay_Parent() = default;
  virtual IntityDataMapPlay GetIntityDataMapPlay() = 0;
  /// The stored map number ("LevelMapToPlay", 1 when absent).
  static int GetLevelMapToPlay();
};

/// Campaign: 20 hearts (1 on a branch map); money by map and difficulty (map 55: difficulty × 9999).
class Data_MapNormal : public Data_MapPlay_Parent {
 public:
  IntityDataMapPlay GetIntityDataMapPlay() override;
};

/// Protect ship: 5 hearts; campaign money except 1080 on stage 1 at difficulty 1.
class Data_MapProtectShip : public Data_MapPlay_Parent {
 public:
  IntityDataMapPlay GetIntityDataMapPlay() override;
};

/// Castle defense: 10 hearts and 600 money on every map and difficulty.
class Data_MapTournament : public Data_MapPlay_Parent {
 public:
  IntityDataMapPlay GetIntityDataMapPlay() override;
};

class Sub_DataMapPlay {
 public:
  /// Stores the map number of the next battle ("LevelMapToPlay").
  static void SetDataMapPlay(int map);
  /// The stored map number ("LevelMapToPlay", 1 when absent).
  static int GetLevelMapPlay();
  /// A new map-data object of the current mode (2 castle defense, 1 protect ship, else campaign).
  static std::unique_ptr<Data_MapPlay_Parent> GetScriptDataMap();
  /// A new record for the current mode, stored map number and difficulty (always made; a missing
  /// wave table shows as an empty `dataCallEnemy`).
  static std::optional<IntityDataMapPlay> GetIntityMapPlay();
};
