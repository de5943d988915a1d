#pragma once
// The persistent cloud facade: names the game's cloud paths, uploads the player's backup, loads a
// stored record as JSON text, reads the newest app version and removes old public score nodes at
// start-up. Every request goes through the database wrapper MyFirebase::FBase on its own object.
//
// Cloud tree:
//   "UserBackUp/<player id>"        one UserBackUp per game-service player
//   "VersionIOS"                    the newest app version (plain text)
//   "AllUserNew/<device id>"        User records of the all-time score list
//   "DailyNew/<day key>/<device id>" User records of a daily score list
//   "Rank/CastleDefense/..."        the castle-defense ranking
// An id from outside (player or device id) becomes a path segment only when it is a valid key
// (engine::CloudPath::IsValidKey); a request with any other id answers as failed at once.
// Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/services/time_in_game.h"
#include "data/cloud_records.h"
#include "data/fbase.h"
#include "engine/handle.h"
#include "engine/object.h"

/// Which list GetPath names.
enum class typeLoadData : int { allData = 0, today = 1, backUp = 2 };

class Sub_FireBase : public engine::Component {
 public:
  static engine::Ref<Sub_FireBase> instan;
  /// The wrapper on this object (found when the facade wakes, unless the scene set it).
  engine::Ref<MyFirebase::FBase> fBaseScript;
  /// Prefix of the score keys of User.
  static constexpr const char* strS = "firebase";
  /// The local time taken for the day key; all zero until first needed, then kept for the run.
  static IntityTime timeThisDay;

  /// allData "AllUserNew", today "DailyNew/" + thisDay, backUp "UserBackUp"; else "".
  static std::string GetPath(typeLoadData type);
  /// The day key: year, month and day of timeThisDay as decimal numbers without separators.
  static std::string thisDay();

  /// Writes the backup record of the local progress at "UserBackUp/<id>" once the connection is
  /// ready; callBack(true) when written, false otherwise (bad id, no facade, time-out, error).
  static void UpDataUserBackUp(const std::string& id, std::function<void(bool)> callBack);
  /// Reads GetPath(type) + "/" + userId: the raw JSON text, nullopt when missing or not answered.
  static void LoadUser(typeLoadData type, const std::string& userId,
                       std::function<void(const std::optional<std::string>&)> callback);
  /// The text at "VersionIOS"; nullopt when missing or not answered.
  static void LoadVersion(std::function<void(const std::optional<std::string>&)> callBack);
  /// Does nothing (called after a victory and when the ranking board starts).
  static void UpDataUser() {}

  // Nothing in the game calls these; they complete the facade.
  /// Writes the record at "AllUserNew/<id>" and at today's daily list (the callback answers twice).
  static void UpDatas(const User& user, std::function<void(bool)> callback);
  static void LoadDatas(typeLoadData type,
                        std::function<void(const std::optional<std::vector<std::string>>&)> callBack);
  static void GoOffline();
  static void GoOnline();
  static void UpNewVersion(const std::string& version);
  /// Signed in: reports the score to the game-service leaderboard and logs the report.
  static void UpLeaderBoardGoogle(long long score, const std::string& leaderboardId);

  void Awake() override;
  /// Removes the old public score lists (only when the connection is already ready).
  void Start() override;

  static void ResetRunState();

 private:
  static MyFirebase::FBase* Wrapper();
};
