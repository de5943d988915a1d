#pragma once
// The castle-defense ranking: one best result per player of the running season, the season's
// set-up, the archive of the last ended season, and the weekly rollover.
//
// Cloud tree:
//   "Rank/CastleDefense/PlayerData/<player id>"  RankItemStruct, one per player of the season
//   "Rank/CastleDefense/Setup"                   RankSetup of the running season
//   "Rank/CastleDefense/LastResult"              rankCastleDefense::RankLastResult
// Date-times are ISO 8601 UTC texts of the form "2026-12-28T09:30:00Z". The first client that opens
// the tournament board while no set-up exists starts the first season, through the same guarded
// write as a rollover.
//
// Every record read from the cloud is outside input: a value of the wrong shape gives the zero
// record of its kind, a player entry with an id that is not a valid key (or not its own key) is
// left out, names are cut to kMaxNameBytes. Rules a hosted database needs: a client may write only
// "PlayerData/<its own signed-in id>"; Setup only through a guarded write (version check);
// LastResult only together with a Setup change. Scores are reported by the client itself and
// accepted as they come. Main thread only; answers come on the main thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/cloud_records.h"

/// The running season; both zero (the epoch of ticks) when there is none.
struct RankSetup {
  std::chrono::sys_seconds start{};
  std::chrono::sys_seconds end{};
  bool IsNone() const { return end == std::chrono::sys_seconds{}; }
};

namespace rankCastleDefense {
/// The archive of the last ended season that had players.
struct RankLastResult {
  std::string seasonId;  // the season's end as "yyyyMMddHHmmss"
  int64_t startTicks = 0;
  int64_t endTicks = 0;
  /// Keyed by player id; none when the archive is missing or unreadable.
  std::optional<std::map<std::string, RankItemStruct>> players;
};
}  // namespace rankCastleDefense

using PlayerMap = std::map<std::string, RankItemStruct>;

class Rank {
 public:
  static constexpr const char* path = "Rank/CastleDefense/PlayerData/";
  static constexpr const char* pathSetup = "Rank/CastleDefense/Setup/";
  static constexpr const char* pathLastResult = "Rank/CastleDefense/LastResult";
  static constexpr int kTopCount = 50;
  static constexpr size_t kMaxNameBytes = 64;
  static constexpr std::chrono::hours kSeasonLength{24 * 7};

  /// The signed-in game-service player's id and name (empty while nobody is signed in).
  static std::string playerID();
  static std::string playerName();

  /// Offers a result: written when it beats the stored one, kept (and true) when not. False for an
  /// empty id, an id that is not the signed-in player's or not a valid key, and without the cloud.
  /// A successful offer stamps the time and marks the running season as played.
  static void UpToRank(const RankItemStruct& item, std::function<void(bool)> done);
  /// Offers the castle-defense battle just ended (wave reached, enemies killed) under the signed-in
  /// player; the outcome is only logged ("Upload rank True" / "False").
  static void UpToRankBattleResult();
  /// The 50 highest waves plus the player's own record when outside them (unordered); none
  /// offline or when nothing is stored. Cancels an earlier call's pending reads.
  static void GetPlayerData(std::function<void(const std::optional<PlayerMap>&)> done);
  /// The running season; the zero set-up when there is none or nothing answers. With
  /// `cancelsEarlier` (the board's read) an earlier such read still pending is cancelled.
  static void GetSetup(std::function<void(const RankSetup&)> done, bool cancelsEarlier = true);
  /// The archive; the zeroed record when missing or offline.
  static void GetLastResult(std::function<void(const rankCastleDefense::RankLastResult&)> done);
  /// Ends the season `ended` (the zero set-up when none exists yet) and starts one of 7 days at
  /// `now`: archives its 50 best (an empty season keeps the old archive), writes the new set-up
  /// only while the stored one is still `ended` (another client's rollover wins and answers true),
  /// then removes the results it archived. Results offered meanwhile stay. False when the
  /// archive or the set-up could not be written; the stored set-up is then unchanged or new.
  static void ResetRank(const RankSetup& ended, std::chrono::sys_seconds now, std::function<void(bool)> done);
  /// The network UTC time, read on the HTTP worker (the device's clock when unreachable or
  /// unanswered); `done` runs on the main thread.
  static void NowAsync(std::function<void(std::chrono::sys_seconds)> done);

  /// Higher wave first, then more kills, then id (so ties order the same on every client).
  static bool RanksBefore(const RankItemStruct& a, const RankItemStruct& b);
  static std::vector<RankItemStruct> Ordered(const PlayerMap& players);
  static std::string SeasonId(std::chrono::sys_seconds end);
  /// 100-nanosecond units since 0001-01-01 00:00:00 UTC.
  static int64_t Ticks(std::chrono::sys_seconds t);
  static std::string FormatIso(std::chrono::sys_seconds t);
  /// "YYYY-MM-DDTHH:MM:SS" with an optional "Z"; none for anything else.
  static std::optional<std::chrono::sys_seconds> ParseIso(const std::string& text);
  static std::string SetupToJson(const RankSetup& s);
  static RankSetup SetupFromJson(const nlohmann::json& v);
  static std::string LastResultToJson(const rankCastleDefense::RankLastResult& r);
  static rankCastleDefense::RankLastResult LastResultFromJson(const nlohmann::json& v);
  /// A player entry as read from the cloud; an empty id when it cannot be used.
  static RankItemStruct ItemFromJson(const nlohmann::json& v);
  /// The usable entries of a PlayerData node (bad, foreign-keyed and repeated ids left out, logged).
  static PlayerMap PlayersFromJson(const nlohmann::json& node);

  static void ResetRunState();
};
