/*
 * Exchanges player results, the season set-up and the last season's archive with the cloud
 * database and turns its JSON into checked records. An upload first reads the player's stored node
 * and leaves it alone if it is at least as good. The leaderboard read may chain into a second one
 * for the player's own record. Answers arrive through callbacks, and without a database wrapper
 * the caller gets a failure or an empty result at once.
 */
#include "rewards/rank.h"

#include <algorithm>
#include <cstdio>

#include "battle/sub_game_play.h"
#include "data/json_parse.h"
#include "data/login_google.h"
#include "data/sub_fire_base.h"
#include "engine/cloud_db.h"
#include "engine/log.h"
#include "rewards/rank_reward.h"

using namespace std::chrono;
using rankCastleDefense::RankLastResult;

namespace {
// `load` and `loadPlayer` are the two stages of GetPlayerData; `loadSetup` holds only the GetSetup
// reads that may be cancelled.
engine::RoutineHandle load, loadPlayer, loadSetup;

MyFirebase::FBase* Wrapper() { return Sub_FireBase::instan ? Sub_FireBase::instan->fBaseScript.Get() : nullptr; }

// The stored result stays when the new one is not better: a lower wave, or the same wave with no
// more kills.
bool StoredIsAtLeast(const RankItemStruct& stored, const RankItemStruct& item) {
  // A stored wave 12 with 80 kills stays against another 12 with 80, but gives way to 12 with 81
  // or to wave 13.
  return stored.wave > item.wave || (stored.wave == item.wave && stored.enemiesKill >= item.enemiesKill);
}

// Cuts a text to at most `bytes` bytes without splitting a UTF-8 character.
std::string CutUtf8(const std::string& s, size_t bytes) {
  if (s.size() <= bytes) return s;
  // `s[n]` is the first byte to be dropped. While it is a continuation byte the cut lies inside a
  // character, so n steps back: a two-byte letter after "a", cut to 2 bytes, leaves just "a".
  size_t n = bytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

}  // namespace

std::string Rank::playerID() {
  auto user = LoginGoogle::instan ? LoginGoogle::userLogin() : nullptr;
  return user ? user->id() : "";
}
std::string Rank::playerName() {
  auto user = LoginGoogle::instan ? LoginGoogle::userLogin() : nullptr;
  return user ? user->userName() : "";
}

// Equal records give false both ways, as std::sort requires of its comparison.
bool Rank::RanksBefore(const RankItemStruct& a, const RankItemStruct& b) {
  if (a.wave != b.wave) return a.wave > b.wave;
  if (a.enemiesKill != b.enemiesKill) return a.enemiesKill > b.enemiesKill;
  return a.id < b.id;
}

std::vector<RankItemStruct> Rank::Ordered(const PlayerMap& players) {
  std::vector<RankItemStruct> list;
  for (const auto& [id, r] : players) list.push_back(r);
  std::sort(list.begin(), list.end(), RanksBefore);
  return list;
}

RankItemStruct Rank::ItemFromJson(const nlohmann::json& v) {
  RankItemStruct r;
  auto text = [&](const char* k) { return v.contains(k) && v[k].is_string() ? v[k].get<std::string>() : ""; };
  auto whole = [&](const char* k) {
    if (!v.contains(k) || !v[k].is_number_integer()) return 0;
    const auto n = v[k].get<int64_t>();
    // Clamped while still 64 bits wide, so the cast to int can't overflow: -5 becomes 0 and
    // 5,000,000,000 becomes 1,000,000,000.
    return static_cast<int>(std::clamp<int64_t>(n, 0, 1'000'000'000));
  };
  if (!v.is_object()) return r;
  r.id = text("id");
  // A bad id discards the whole record, so callers need to test only for an empty id.
  if (!engine::CloudPath::IsValidKey(r.id)) return {};
  r.playerName = CutUtf8(text("playerName"), kMaxNameBytes);
  r.wave = whole("wave");
  r.enemiesKill = whole("enemiesKill");
  return r;
}

PlayerMap Rank::PlayersFromJson(const nlohmann::json& node) {
  PlayerMap map;
  if (!node.is_object()) return map;
  for (auto it = node.begin(); it != node.end(); ++it) {
    RankItemStruct r = ItemFromJson(it.value());
    // A record filed under another player's key is somebody writing for someone else.
    if (r.id.empty() || r.id != it.key() || map.count(r.id)) {
      engine::Log("Rank: bo qua ban ghi loi: " + CutUtf8(it.key(), 40));
      continue;
    }
    map[r.id] = r;
  }
  return map;
}

void Rank::UpToRankBattleResult() {
  RankItemStruct item;
  item.playerName = playerName();
  item.id = playerID();
  // The offered wave is one above the current index: 11 is sent as 12.
  item.wave = Sub_GamePlay::GetWaveCurrent() + 1;
  item.enemiesKill = Sub_GamePlay::countEnemiesDie;
  UpToRank(item, [](bool ok) { engine::LogDebug(std::string("Upload rank ") + (ok ? "True" : "False")); });
}

void Rank::UpToRank(const RankItemStruct& item, std::function<void(bool)> done) {
  // Captures `done` by reference because it serves only the immediate returns; the download
  // callback below outlives this call and copies it.
  auto answer = [&done](bool ok) {
    if (done) done(ok);
  };
  if (item.id.empty()) {
    engine::LogDebug("Id is null.");
    return answer(false);
  }
  MyFirebase::FBase* fb = Wrapper();
  // Only the signed-in player's own node is written, and an id is one level of the tree: anything
  // else could name another player's node.
  if (!fb || !engine::CloudPath::IsValidKey(item.id) || item.id != playerID()) return answer(false);
  const std::string node = path + item.id;
  engine::Ref<MyFirebase::FBase> wrapper(fb);
  fb->DownloadDatabse(node, [wrapper, node, item, done](const MyFirebase::Snapshot& snap) {
    auto offered = [done](bool ok) {
      // A stored result that was good enough also counts as a success, so the time is stamped in
      // that case too.
      if (ok) RankReward::SaveLastUpRankTime();
      if (done) done(ok);
    };
    if (snap && snap->Exists() && StoredIsAtLeast(ItemFromJson(snap->Value()), item)) return offered(true);
    if (!wrapper) return offered(false);
    RankItemStruct clean = item;
    // The same limit applies when records are read, so the stored name comes back uncut.
    clean.playerName = CutUtf8(clean.playerName, kMaxNameBytes);
    wrapper->UploadDatabse(node, JsonParse::ToJson(clean), offered);
  });
}

void Rank::GetPlayerData(std::function<void(const std::optional<PlayerMap>&)> done) {
  load.Stop();
  // An earlier call may already be in its second stage, so stopping `load` alone would let it
  // still answer.
  loadPlayer.Stop();
  MyFirebase::FBase* fb = Wrapper();
  if (!fb) return done(std::nullopt);
  engine::Ref<MyFirebase::FBase> wrapper(fb);
  load = fb->DownloadDatabseQueryRank(path, "wave", kTopCount, [wrapper, done](const MyFirebase::Snapshot& snap) {
    if (!snap || !snap->Exists()) return done(std::nullopt);
    PlayerMap map = PlayersFromJson(snap->Value());
    const std::string me = playerID();
    // The first query is the full answer when it already holds the player, or when there is no
    // usable id to look up.
    if (me.empty() || map.count(me) || !wrapper || !engine::CloudPath::IsValidKey(me)) return done(map);
    loadPlayer = wrapper->DownloadDatabse(path + me, [map, me, done](const MyFirebase::Snapshot& own) mutable {
      if (own && own->Exists()) {
        RankItemStruct r = ItemFromJson(own->Value());
        // An own record that is unusable or carries another id is left out, but the top list is
        // still delivered.
        if (r.id == me) map[me] = r;
      }
      done(map);
    });
  });
}

void Rank::GetSetup(std::function<void(const RankSetup&)> done, bool cancelsEarlier) {
  if (cancelsEarlier) loadSetup.Stop();
  MyFirebase::FBase* fb = Wrapper();
  if (!fb) return done(RankSetup{});
  auto handle = fb->DownloadDatabse(
      pathSetup, [done](const MyFirebase::Snapshot& snap) { done(snap ? SetupFromJson(snap->Value()) : RankSetup{}); });
  // Reads made without `cancelsEarlier` are not kept here, so a later board read can't stop them.
  if (cancelsEarlier) loadSetup = handle;
}

// No handle is kept, so overlapping calls each get their own answer.
void Rank::GetLastResult(std::function<void(const RankLastResult&)> done) {
  MyFirebase::FBase* fb = Wrapper();
  if (!fb) return done(RankLastResult{});
  fb->DownloadDatabse(pathLastResult, [done](const MyFirebase::Snapshot& snap) {
    done(snap ? LastResultFromJson(snap->Value()) : RankLastResult{});
  });
}

void Rank::ResetRunState() {
  load = {};
  loadPlayer = {};
  loadSetup = {};
}
