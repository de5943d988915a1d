// The season side of the ranking: date-time texts, the set-up and archive records, and the
// rollover.
#include <cstdio>
#include <memory>

#include "app/services/network_time.h"
#include "app/services/time_in_game.h"
#include "data/json_parse.h"
#include "data/sub_fire_base.h"
#include "engine/cloud_db.h"
#include "engine/device.h"
#include "engine/log.h"
#include "rewards/rank.h"

using namespace std::chrono;
using rankCastleDefense::RankLastResult;

namespace {
constexpr sys_days kTickEpoch = sys_days{year{1} / January / 1};

int64_t WholeOr0(const nlohmann::json& v, const char* key) {
  return v.contains(key) && v[key].is_number_integer() ? v[key].get<int64_t>() : 0;
}
}  // namespace

int64_t Rank::Ticks(sys_seconds t) { return duration_cast<seconds>(t - kTickEpoch).count() * 10'000'000; }

std::string Rank::SeasonId(sys_seconds end) {
  const auto day = floor<days>(end);
  const year_month_day ymd{day};
  const hh_mm_ss hms{end - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count()));
  return text;
}

std::string Rank::FormatIso(sys_seconds t) {
  const std::string id = SeasonId(t);
  return id.substr(0, 4) + "-" + id.substr(4, 2) + "-" + id.substr(6, 2) + "T" + id.substr(8, 2) + ":" +
         id.substr(10, 2) + ":" + id.substr(12, 2) + "Z";
}

std::optional<sys_seconds> Rank::ParseIso(const std::string& text) {
  if (text.size() != 19 && !(text.size() == 20 && text[19] == 'Z')) return std::nullopt;
  int y, mo, d, h, mi, s;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) < 6) return std::nullopt;
  const year_month_day ymd{year{y}, month(unsigned(mo)), day(unsigned(d))};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

std::string Rank::SetupToJson(const RankSetup& s) {
  nlohmann::ordered_json j;
  j["start"] = FormatIso(s.start);
  j["end"] = FormatIso(s.end);
  return j.dump();
}

RankSetup Rank::SetupFromJson(const nlohmann::json& v) {
  if (!v.is_object() || !v.contains("start") || !v.contains("end") || !v["start"].is_string() || !v["end"].is_string())
    return {};
  auto start = ParseIso(v["start"].get<std::string>());
  auto end = ParseIso(v["end"].get<std::string>());
  if (!start || !end) return {};
  return {*start, *end};
}

std::string Rank::LastResultToJson(const RankLastResult& r) {
  nlohmann::ordered_json j;
  j["seasonId"] = r.seasonId;
  j["startTicks"] = r.startTicks;
  j["endTicks"] = r.endTicks;
  nlohmann::ordered_json players = nlohmann::ordered_json::object();
  if (r.players)
    for (const auto& [id, item] : *r.players) players[id] = nlohmann::ordered_json::parse(JsonParse::ToJson(item));
  j["players"] = players;
  return j.dump();
}

RankLastResult Rank::LastResultFromJson(const nlohmann::json& v) {
  RankLastResult r;
  if (!v.is_object()) return r;
  if (v.contains("seasonId") && v["seasonId"].is_string()) r.seasonId = v["seasonId"].get<std::string>();
  // A season id is 14 digits; anything else is not a season this client could have played.
  if (r.seasonId.size() != 14 || r.seasonId.find_first_not_of("0123456789") != std::string::npos) return {};
  r.startTicks = WholeOr0(v, "startTicks");
  r.endTicks = WholeOr0(v, "endTicks");
  if (v.contains("players") && v["players"].is_object()) r.players = PlayersFromJson(v["players"]);
  return r;
}

void Rank::NowAsync(std::function<void(sys_seconds)> done) {
  if (!engine::Device::IsNetworkReachable()) return done(floor<seconds>(DeviceClock::Now()));
  const std::string url = TimeOnline::Url();
  // The device's clock is read now, on the main thread, as the answer when the server fails.
  const sys_seconds device = floor<seconds>(DeviceClock::Now());
  TimeOnline::ReadServerTimeAsync(
      url, [device, done = std::move(done)](std::optional<sys_seconds> server) { done(server.value_or(device)); });
}

// ---- The rollover ------------------------------------------------------------------------------

namespace {
struct Rollover {
  engine::CloudReference root;
  RankSetup ended;
  sys_seconds now;
  std::function<void(bool)> done;

  // A member routine, not a free one: clang 14 cannot assemble a free coroutine function with the
  // undefined-behaviour sanitizer's function check and the fuzzers' coverage together ("Cannot
  // represent a difference across sections"). `job` is this rollover, kept alive by the routine.
  engine::Routine Run(std::shared_ptr<Rollover> job);
};

engine::Routine Rollover::Run(std::shared_ptr<Rollover> job) {
  const engine::CloudReference setupRef = job->root.Child(Rank::pathSetup);
  const engine::CloudReference playersRef = job->root.Child(Rank::path);
  auto setupRead = setupRef.GetVersionedValueAsync();
  auto waitSetup = engine::WaitForTask(setupRead);
  co_await waitSetup;
  if (setupRead.IsFaulted()) co_return job->done(false);
  const RankSetup stored = Rank::SetupFromJson(setupRead.Result().Value());
  // Someone else has rolled the season over already: show theirs.
  if (stored.start != job->ended.start || stored.end != job->ended.end) co_return job->done(true);

  auto playersRead = playersRef.GetValueAsync();
  auto waitPlayers = engine::WaitForTask(playersRead);
  co_await waitPlayers;
  if (playersRead.IsFaulted()) co_return job->done(false);
  const nlohmann::json& node = playersRead.Result().Value();
  PlayerMap all = Rank::PlayersFromJson(node);

  if (!all.empty() && !job->ended.IsNone()) {
    RankLastResult archive{Rank::SeasonId(job->ended.end), Rank::Ticks(job->ended.start), Rank::Ticks(job->ended.end),
                           PlayerMap{}};
    auto ordered = Rank::Ordered(all);
    for (size_t i = 0; i < ordered.size() && i < size_t(Rank::kTopCount); ++i)
      (*archive.players)[ordered[i].id] = ordered[i];
    auto write = job->root.Child(Rank::pathLastResult).SetRawJsonValueAsync(Rank::LastResultToJson(archive));
    auto waitWrite = engine::WaitForTask(write);
    co_await waitWrite;
    // Without the archive the season's rewards would be lost: stop, and keep the results.
    if (write.IsFaulted()) {
      engine::Log("Rank: the season archive could not be written: " + write.Error());
      co_return job->done(false);
    }
  }

  const RankSetup next{job->now, job->now + Rank::kSeasonLength};
  auto guarded = setupRef.SetRawJsonValueIfUnchangedAsync(Rank::SetupToJson(next), setupRead.Result().Version());
  auto waitGuarded = engine::WaitForTask(guarded);
  co_await waitGuarded;
  if (guarded.IsFaulted()) {
    engine::Log("Rank: the new season could not be written: " + guarded.Error());
    co_return job->done(false);
  }
  if (!guarded.Result().written) co_return job->done(true);  // another client won the rollover
  // The first season keeps the results offered before it: they are its first entries.
  if (job->ended.IsNone()) co_return job->done(true);

  // Only the results read above go: one offered since then belongs to the new season.
  if (node.is_object() && !node.empty()) {
    nlohmann::json removals = nlohmann::json::object();
    for (auto it = node.begin(); it != node.end(); ++it)
      if (engine::CloudPath::IsValidKey(it.key())) removals[it.key()] = nullptr;
    auto remove = playersRef.UpdateChildrenAsync(removals.dump());
    auto waitRemove = engine::WaitForTask(remove);
    co_await waitRemove;
    if (remove.IsFaulted()) engine::Log("Rank: last season's results could not be removed: " + remove.Error());
  }
  job->done(true);
}
}  // namespace

void Rank::ResetRank(const RankSetup& ended, sys_seconds now, std::function<void(bool)> done) {
  MyFirebase::FBase* fb = Sub_FireBase::instan ? Sub_FireBase::instan->fBaseScript.Get() : nullptr;
  if (!fb || !fb->reference || !MyFirebase::FBase::CanActive()) {
    if (done) done(false);
    return;
  }
  auto job = std::make_shared<Rollover>(Rollover{*fb->reference, ended, now, [done](bool ok) {
                                                   if (done) done(ok);
                                                 }});
  fb->StartCoroutine(job->Run(job));
}
