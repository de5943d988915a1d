#pragma once
// The mid-battle save string: the records of one saved wave, the storage key of a wave and the
// text form written into local storage. Pure functions, no engine state: the writer and reader of
// the battle (battle/save/save_scene.h) and the fuzz target use them.
//
// Value: fields joined by ';':
//   1 free bombs ready, 2 free air-strike charge (percent), 3 battle money, 4 hearts,
//   5 hero position "x_y_z" (0_0_0 without a hero),
//   6 cannon records joined by '/' (may be empty),
//   7 item records joined by '/', present only when at least one item is written.
// Cannon record: kind:x_y_z:level:health:autoFire:targetCode:landSlot:upgrading (booleans "True" /
// "False"). Item record: kind:x_y_z. Floats are written in the general format with at most 7
// significant digits, always with '.'; the reader takes any float text.
#include <string>
#include <vector>

#include "engine/math.h"

struct IntityCannonSave {
  /// Cannon kind: 1..10, or 106 for the cannon battle item 6 places.
  int index = 0;
  int level = 0;
  float heartCannon = 0;
  engine::Vector3 posCannon;
  bool isAutoHellfire = false;
  /// 1 nearest, 2 nearest to the exit, 3 strongest, 4 weakest (another code changes nothing).
  int typeTarget = 1;
  /// Index in the battle's land-slot list; −1 = none.
  int idLandParent = -1;
  /// A level-up was running when the wave started.
  bool isUpLeving = false;
};

struct IntityItemSave {
  /// Battle item kind: 1, 2, 7, 8 or 111 (the items that stay on the map).
  int index = 0;
  engine::Vector3 posItem;
};

struct IntityWaveSave {
  int numberItemBoomFree = 0;
  int numberItemFlyFree = 0;
  /// Wave number counted from 1.
  int wave = 0;
  int money = 0;
  int heartWave = 0;
  engine::Vector3 posHeroAppear;
  std::vector<IntityCannonSave> lisIntityCannon;
  std::vector<IntityItemSave> lisIntityItemSave;
};

namespace SaveScene {

/// The prefix of every save key.
inline constexpr const char* kKeyPrefix = "PKVRT";

/// "PKVRT" + difficulty + map (+ "Mode" + mode when the mode is not 0) + "_" + wave. The separator
/// keeps (map 2, wave 13) and (map 21, wave 3) apart; difficulty and mode are single digits.
std::string SaveKey(int difficulty, int map, int mode, int wave);

/// Cannon and item kinds a save may hold.
bool IsSavedCannonKind(int kind);
bool IsSavedItemKind(int kind);

/// The text form of a save (its `wave` is not written: the key holds it).
std::string WriteSaveString(const IntityWaveSave& save);

/// Reads and checks a whole save string. Returns false, with the reason in `error`, when the save
/// must be refused: an empty string, other than 6 or 7 fields, a field 1..5 that is not a number
/// in its range (free bombs 0..100, air-strike charge 0..100, money 0..9999, hearts 1..9999, hero
/// coordinates within 10000 of the origin). A save of 0 hearts is refused too (it is never offered). A cannon or item
/// record that does not read (too few or too many sub-fields, an unknown kind, a bad number or
/// boolean, a level outside 0..4, health not above 0, a land slot below −1) is left out and its
/// reason added to `skipped`; the rest of the save stands. `out` is only written on success, with
/// `wave` = `wave`.
bool ParseSaveString(const std::string& text, int wave, IntityWaveSave& out, std::string& error,
                     std::vector<std::string>& skipped);

}  // namespace SaveScene
