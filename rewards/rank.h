#pragma once
// The castle-defense leaderboard upload.
#include <functional>
#include <string>

/// One castle-defense result.
struct RankItemStruct {
  std::string playerName;
  std::string id;
  int wave = 0;  // 1-based wave reached
  int enemiesKill = 0;
};

class Rank {
 public:
  /// The signed-in game-service player's id and name (empty while nobody is signed in).
  static std::string playerID();
  static std::string playerName();
  /// Uploads a result when it beats the stored one; answers through `done`. An empty id answers
  /// false; so does a run without the cloud facade.
  static void UpToRank(const RankItemStruct& item, std::function<void(bool)> done);
};
