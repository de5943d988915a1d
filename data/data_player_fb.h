#pragma once
// The player's progress as the cloud sees it: the backup record built from the local stores of
// every subsystem and written back from a downloaded one; the local player profile (name, device
// id, the list of followed players) and the avatar picture file "avatar.png".
//
// Everything persistent is in local storage, read at each call; the follow list and the avatar are
// cached for the run once loaded. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "data/cloud_records.h"

class DataPlayerFB {
 public:
  // ---- Player name ----
  /// "NameUserPlayer", or the generated default name. The first read on a fresh install makes the
  /// default name ("User" + a whole number from 1 to 99999998) and stores it in "NameUserDefault".
  static std::string namePlayer();
  static void SetNamePlayer(const std::string& name);
  static std::string GetNamePlayerDefault();
  static void SetNamePlayerDefault(const std::string& name);

  // ---- Profile texts ----
  /// Difficulty 1: the stored highest unlocked map ("MapBrakmoorMax1", not limited by the map
  /// templates); 2 or 3: how many of maps 1 to that number have a star at that difficulty.
  static std::string GetStringMapMax(int difficulty);
  /// Owned heroes: hero 1, plus each hero 2 to 6 whose "CanUseHero" is not 0.
  static std::string GetNumberHero();

  // ---- Backup ----
  /// The most days of VIP a record carries.
  static constexpr int kMostVipDays = 36500;
  /// The record of the local progress: stars of maps 1 to the highest unlocked map at the three
  /// difficulties, heroes 1 to 6, items 1 to 8 (with the item store's defaults), cannon kinds 1 to
  /// 10, Quarn, exp, VIP level and whole days of VIP left, the rate-prompt map, the player name.
  /// Each subsystem reads its own parts (data/backup_fields.h).
  static UserBackUp GetUserBackUp();
  static std::vector<int> GetLisStarMap(int difficulty);

  /// True when the record can be applied as it is: three star lists of one length from 1 to 119
  /// with 0 to 5 stars, heroes 1 to 6 once each with values in their ranges (owned 0 or 1, level
  /// 1 to 30, upgrade levels 0 to 10, exp and points not negative), items 1 to 8 once each with
  /// counts not negative, 10 cannon levels from -1 to 4, Quarn, VIP level and rate-prompt map not
  /// negative, VIP days from 0 to 36500.
  static bool IsRestorable(const UserBackUp& record);
  /// Writes a downloaded record into local storage in one transaction (Quarn, exp, the highest
  /// unlocked map = the length of the normal star list, VIP level and VIP end, stars, cannon
  /// levels, heroes, items, rate-prompt map; each subsystem writes its own parts). A record that is
  /// not restorable is refused whole: false, nothing written.
  /// The record's user name is not applied; maps, heroes, items and kinds it does not mention keep
  /// their local values.
  static bool SetUpDataRestore(const UserBackUp& record);
  static void SetStarMap(const std::vector<int>& stars, int difficulty);

  // ---- Public score record and follow list ----
  static User GetUserForRank();
  /// This device's unique identifier.
  static std::string GetIdUser();
  /// The follow list (device ids), loaded at first use, with this device's id appended in memory
  /// when missing. The same list object every time.
  static std::vector<std::string>& GetLisFlow();
  /// Appends an id (no test for duplicates) and stores the list's new entry and count.
  static void AddFlow(const std::string& id);
  /// Removes the first occurrence of an id and stores the whole list again.
  static void RemoveFlow(const std::string& id);

  // ---- Avatar picture (PNG data) ----
  /// Keeps the picture and writes it to "avatar.png" in the data folder.
  static void SaveImage(const std::string& png);
  /// The kept picture, else the one in "avatar.png" (then kept); nullopt when there is none.
  static std::optional<std::string> LoadImage();

  static std::vector<std::string> lisIdFlow;
  static std::optional<std::string> textureIconPlayer;
  // Places in score lists, set and read by the social screens; -1 = none.
  static int pos;
  static int posToDay;
  static int posFriend;

  /// Forgets the run's caches (a new run in tests).
  static void ResetRunState();

 private:
  static void LisFlow();
  static void StoreFlow();
};
