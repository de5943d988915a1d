#pragma once
// The campaign progress store: stars per map and difficulty, the highest unlocked map, the exp pool
// and the chosen difficulty in local storage; the map being played and the run's flags in statics.
// Every read goes to storage at the moment of the call, every write at once.
#include <array>
#include <string>

#include "engine/events.h"

class Data_MapExpStar {
 public:
  // ---- Difficulty ----
  /// The temporary difficulty while set, else the stored "TypeLevelPlayBrakmoor" (default 1).
  static int typeLevelPlay();
  /// Stores the difficulty and ends any temporary difficulty.
  static void SetTypeLevelPlay(int difficulty);
  static void SetTypeLevelPlayTemporary(int difficulty);
  static void UseLevelPlayExactly();
  /// True at very hard (the map screen's land switch).
  static bool GetTypeLand();

  // ---- Unlocked maps ----
  /// The stored highest unlocked map, never above the number of campaign map templates.
  static int GetMapMax();
  static int GetMapMax(int difficultyUnused);
  /// Stores the highest unlocked map as given (restore, developer unlock).
  static void SetMapMax(int map);
  /// Opens the next map when the highest one has a star at normal and the star gate is reached.
  static void CheckOpenNewMap();
  /// After a won protect-ship battle: opens the stage after the one played.
  static void CheckOpenNewMapProtect();

  // ---- Stars ----
  /// Stars of a map at a difficulty (−1 = the current difficulty).
  static int GetStarMap(int map, int difficulty);
  /// Stores the stars at the current difficulty.
  static void SetStarMap(int map, int star);
  static void SetStarMap(int map, int star, int difficulty);
  static int TotalStarInTypeMap(int difficulty);
  /// Stars of every unlocked map at every difficulty.
  static int GetTotalStar();
  /// First unlocked map with fewer than 5 stars at the difficulty (−1 = current); GetMapMax when none.
  static int GetMapNotEnough5Star(int difficulty);

  // ---- Exp pool ----
  static int GetExp();
  /// Adds (or with a negative amount takes) exp, then tells WhenChangeExp the new total. A debit
  /// that would leave the pool below 0 is refused: nothing changes and the answer is false.
  static bool AddExp(int amount);
  static void SetExp(int exp);

  // ---- Run flags and factors ----
  static void SetMapBranch(bool value) { isMapBranch = value; }
  static bool GetIsMapBranch() { return isMapBranch; }
  static void SetPlayMapGift(bool value) { isPlayMapGift = value; }
  static bool GetIsPlayMapGift() { return isPlayMapGift; }
  static void SetMapCurrent(int map) { mapCurrent = map; }
  static int GetMapCurrent() { return mapCurrent; }
  /// 5 on a gift map, else 1.
  static int GetXQuarnMapGift8h();
  /// The enemy hit-point factor of the battle being played.
  static float RateHeartEnemyDefault();
  /// Hands a finished castle-defense battle to the leaderboard (through the uploader below).
  static void CheckOpenNewMapCastleDefense();
  /// What hands the battle's result to the leaderboard; the rankings register it when the program
  /// starts (rewards/frame_hooks.cpp). Without one a result goes nowhere.
  static void SetCastleDefenseUploader(void (*upload)());

  /// Storage key of a map's stars ("Map" + map + difficulty).
  static std::string StarKey(int map, int difficulty);

  static engine::Handler<int> WhenChangeExp;
  static bool isMapBranch;
  static std::string nameMapBranch;
  static bool isPlayMapGift;
  static bool isSetLvPlayTemporary;
  static int levelPlayTemporary;
  static int mapCurrent;

  /// Puts the run's statics back to their values at app start (a new run in tests).
  static void ResetRunState();
};

/// The star gates: stars needed in total before the map after the highest unlocked one opens.
class ConditionOpenNewMap {
 public:
  static constexpr int kGateCount = 120;
  static const std::array<int, kGateCount> arrToCheck;
  /// Stars still missing for the next map (0 when none or no gate).
  static int GetNumberStarToNextMap();
  static bool IsOpenNewMap();
};
