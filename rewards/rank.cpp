#include "rewards/rank.h"

#include "engine/log.h"

// Nobody can be signed in yet: the game-service client and the cloud facade come with the cloud
// services, so the id is empty and an upload is refused.
std::string Rank::playerID() { return {}; }
std::string Rank::playerName() { return {}; }

void Rank::UpToRank(const RankItemStruct& item, std::function<void(bool)> done) {
  if (item.id.empty()) engine::Log("Id is null.");
  if (done) done(false);
}
