#pragma once
// The castle-defense season rewards: Quarn for the last season, once per season and player.
//
// Local keys, one pair per player id:
//   "ClaimedSeasonCastleDefense_<id>"    the season id whose reward was last claimed
//   "LastUpRankCastleDefense_<id>"       ticks of the network UTC time of the last successful offer
//   "LastUpRankSeasonCastleDefense_<id>" ids of the last seasons (up to 4, comma-separated) in
//                                        whose window a result was offered with success
// The claim state lives on the device, as the game has always kept it.
#include <functional>
#include <string>

#include "rewards/rank.h"

class RankReward {
 public:
  /// The reward of a player who played in a season but is not in its archived list.
  static constexpr int quarnOutTop = 500;

  static std::string KeyClaimed();
  static std::string KeyLastUpRank();
  static std::string KeyLastUpRankSeason();

  /// 5000, 3000, 2000 for places 1 to 3, 1500 to place 10, 1000 to 50, 500 beyond; 0 below 1.
  static int GetQuarnByRank(int place);
  /// The player offered a result in the archived season: its season mark, or a stamp from the
  /// season's start to 12 hours after its end.
  static bool IsPlayedInSeason(const rankCastleDefense::RankLastResult& result);
  /// Stamps the time of a successful offer and marks the running season as played.
  static void SaveLastUpRankTime();
  /// Signed in: reads the archive and, when its season is not claimed yet, marks it claimed and
  /// grants the place's Quarn (place 0: played outside the list), calling onClaimed(place, amount).
  static void CheckClaimReward(std::function<void(int place, int amount)> onClaimed);
};
