#include "rewards/rank.h"

#include "data/json_parse.h"
#include "data/login_google.h"
#include "data/sub_fire_base.h"
#include "engine/cloud_db.h"
#include "engine/log.h"
#include "rewards/rank_reward.h"

namespace {
const char* const kPlayerData = "Rank/CastleDefense/PlayerData/";

// The stored result stays when the new one is not better: a lower wave, or the same wave with no
// more kills.
bool StoredIsAtLeast(const RankItemStruct& stored, const RankItemStruct& item) {
  return stored.wave > item.wave || (stored.wave == item.wave && stored.enemiesKill >= item.enemiesKill);
}
}  // namespace

std::string Rank::playerID() { return LoginGoogle::userLogin()->id(); }
std::string Rank::playerName() { return LoginGoogle::userLogin()->userName(); }

void Rank::UpToRank(const RankItemStruct& item, std::function<void(bool)> done) {
  if (item.id.empty()) {
    if (done) done(false);
    engine::LogDebug("Id is null.");
    return;
  }
  MyFirebase::FBase* fb = Sub_FireBase::instan ? Sub_FireBase::instan->fBaseScript.Get() : nullptr;
  // An id is one level of the tree; anything else could name another player's node.
  if (!fb || !engine::CloudPath::IsValidKey(item.id)) {
    if (done) done(false);
    return;
  }
  const std::string path = kPlayerData + item.id;
  engine::Ref<MyFirebase::FBase> wrapper(fb);
  fb->DownloadDatabse(path, [wrapper, path, item, done](const MyFirebase::Snapshot& snap) {
    if (snap && snap->Exists() && StoredIsAtLeast(JsonParse::FromJson<RankItemStruct>(snap->GetRawJsonValue()), item)) {
      RankReward::SaveLastUpRankTime();
      if (done) done(true);
      return;
    }
    if (!wrapper) {
      if (done) done(false);
      return;
    }
    wrapper->UploadDatabse(path, JsonParse::ToJson(item), [done](bool ok) {
      if (ok) RankReward::SaveLastUpRankTime();
      if (done) done(ok);
    });
  });
}
