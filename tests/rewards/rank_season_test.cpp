// The castle-defense ranking: two players (two data folders sharing one cloud: the embedded
// file, or a REST server on 127.0.0.1) ranked against each other, the weekly rollover performed
// once with its rewards granted once, a rollover stopped by a refused archive write, and hostile
// cloud records refused.
#include <filesystem>

#include "app/services/time_in_game.h"
#include "data/data_money_game.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "rewards/rank.h"
#include "rewards/rank_reward.h"
#include "tests/data/cloud_flow_fixture.h"
#include "tests/support/cloud_test_server.h"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {
const sys_seconds kT0 = sys_days{year{2026} / December / 1} + hours{9};
}  // namespace

class RankSeason : public CloudFlow {
 protected:
  void SetUp() override {
    CloudFlow::SetUp();
    firstDir = dataDir;
    SetNow(kT0);
  }
  void TearDown() override {
    DeviceClock::Set({});
    if (dataDir != firstDir) {
      std::error_code ec;
      fs::remove_all(dataDir, ec);
      dataDir = firstDir;
    }
    CloudFlow::TearDown();
  }
  void SetNow(sys_seconds t) {
    now = t;
    DeviceClock::Set([this] { return system_clock::time_point(now); });
  }
  /// Starts the app signed in, with the network time falling back to the device clock at once.
  void StartSignedIn() {
    UseCloud();
    StartReturning();
    engine::Settings::Set("time.url", "http://127.0.0.1:1/");
    ASSERT_TRUE(SignInByHand());
    ASSERT_FALSE(Rank::playerID().empty());
  }
  /// The second player: another data folder whose cloud file is the first folder's.
  void SwitchToSecondFolder() {
    const std::string second = firstDir + "-second";
    fs::create_directories(second);
    fs::create_symlink(firstDir + "/cloud.db", second + "/cloud.db");
    dataDir = second;
    Restart();
  }
  void SwitchToFirstFolder() {
    std::error_code ec;
    const std::string second = dataDir;
    dataDir = firstDir;
    Restart();
    fs::remove_all(second, ec);
  }

  bool Offer(int wave, int kills) {
    std::optional<bool> answer;
    Rank::UpToRank({Rank::playerName(), Rank::playerID(), wave, kills}, [&](bool ok) { answer = ok; });
    Wait([&] { return answer.has_value(); });
    RunFrames(3);  // the stamp's time read and season read
    Wait([] { return false; }, 5);
    return answer.value_or(false);
  }
  std::optional<PlayerMap> Players() {
    std::optional<std::optional<PlayerMap>> answer;
    Rank::GetPlayerData([&](const std::optional<PlayerMap>& m) { answer = m; });
    Wait([&] { return answer.has_value(); });
    return answer.value_or(std::nullopt);
  }
  RankSetup ReadSetup() {
    std::optional<RankSetup> answer;
    Rank::GetSetup([&](const RankSetup& s) { answer = s; });
    Wait([&] { return answer.has_value(); });
    return answer.value_or(RankSetup{});
  }
  bool Roll(const RankSetup& ended) {
    std::optional<bool> answer;
    Rank::ResetRank(ended, now, [&](bool ok) { answer = ok; });
    Wait([&] { return answer.has_value(); });
    return answer.value_or(false);
  }
  /// The claim's grant: {place, amount}, or {-1, 0} when nothing was granted.
  std::pair<int, int> Claim() {
    std::pair<int, int> got{-1, 0};
    RankReward::CheckClaimReward([&](int place, int amount) { got = {place, amount}; });
    Wait([] { return false; }, 5);
    return got;
  }

  /// Chooses the cloud of the run about to start; the embedded file by default.
  virtual void UseCloud() {}
  void TwoPlayersRankAndTheSeasonRollsOverOnce();

  std::string firstDir;
  sys_seconds now;
};

/// The same, with both folders' cloud on one REST server on 127.0.0.1.
class RankSeasonRest : public RankSeason {
 protected:
  static constexpr const char* kToken = "rank-test-token";
  void SetUp() override {
    RankSeason::SetUp();
    server = std::make_unique<CloudTestServer>(firstDir + "/server.db", kToken);
    ASSERT_FALSE(server->BaseUrl().empty());
  }
  void TearDown() override {
    RankSeason::TearDown();
    server.reset();
  }
  void UseCloud() override {
    engine::Settings::Set("cloud.url", server->BaseUrl() + "/");
    engine::Settings::Set("cloud.auth", kToken);
  }
  std::unique_ptr<CloudTestServer> server;
};

void RankSeason::TwoPlayersRankAndTheSeasonRollsOverOnce() {
  StartSignedIn();
  const std::string ann = Rank::playerID();
  ASSERT_TRUE(Roll(RankSetup{}));  // the first season starts with the first board opening
  const RankSetup first = ReadSetup();
  EXPECT_EQ(first.start, kT0);
  EXPECT_EQ(first.end, kT0 + days{7});
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/Setup"), R"({"end":"2026-12-08T09:00:00Z","start":"2026-12-01T09:00:00Z"})");
  SetNow(kT0 + hours{1});
  EXPECT_TRUE(Offer(5, 40));

  SwitchToSecondFolder();
  StartSignedIn();
  const std::string bob = Rank::playerID();
  ASSERT_NE(bob, ann);
  EXPECT_TRUE(Offer(7, 3));
  auto players = Players();
  ASSERT_TRUE(players.has_value());
  auto ordered = Rank::Ordered(*players);
  ASSERT_EQ(ordered.size(), 2u);
  EXPECT_EQ(ordered[0].id, bob);
  EXPECT_EQ(ordered[1].id, ann);
  EXPECT_EQ(ordered[1].wave, 5);

  // Both open the board after the end with the same ended set-up: one rollover.
  SetNow(kT0 + days{8});
  const int bobQuarn = Data_MoneyGame::GetQuarn();
  ASSERT_TRUE(Roll(first));
  const std::string archive = ReadCloud("Rank/CastleDefense/LastResult");
  const RankSetup second = ReadSetup();
  EXPECT_EQ(second.start, kT0 + days{8});
  EXPECT_EQ(second.end, kT0 + days{15});
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/PlayerData"), "<missing>");
  EXPECT_EQ(Claim(), std::make_pair(1, 5000));
  EXPECT_EQ(Claim(), std::make_pair(-1, 0));  // once per season
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), bobQuarn + 5000);

  SwitchToFirstFolder();
  StartSignedIn();
  EXPECT_EQ(Rank::playerID(), ann);
  SetNow(kT0 + days{8} + hours{1});
  EXPECT_TRUE(Offer(2, 1));  // offered in the new season, before Ann's board sees the end
  ASSERT_TRUE(Roll(first));  // the stale set-up: the rollover already happened
  EXPECT_EQ(ReadSetup().start, second.start);
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/LastResult"), archive);
  EXPECT_EQ(Players().value_or(PlayerMap{}).size(), 1u);  // the new season's result stays
  const int annQuarn = Data_MoneyGame::GetQuarn();
  EXPECT_EQ(Claim(), std::make_pair(2, 3000));
  EXPECT_EQ(Claim(), std::make_pair(-1, 0));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), annQuarn + 3000);

  // The next rollover archives the new season, whose reward can be claimed again.
  SetNow(kT0 + days{16});
  ASSERT_TRUE(Roll(second));
  EXPECT_EQ(Claim(), std::make_pair(1, 5000));
}

TEST_F(RankSeason, TwoPlayersRankThroughOneCloudAndTheSeasonRollsOverOnceWithItsRewards) {
  TwoPlayersRankAndTheSeasonRollsOverOnce();
}

TEST_F(RankSeasonRest, TwoPlayersRankThroughOneServerAndTheSeasonRollsOverOnceWithItsRewards) {
  TwoPlayersRankAndTheSeasonRollsOverOnce();
  // Every request went to the server: nothing was kept in an embedded file.
  EXPECT_FALSE(fs::exists(firstDir + "/cloud.db"));
  EXPECT_FALSE(server->Requests().empty());
}

// A rollover whose archive cannot be written stops there: the season, its results and its
// rewards stay as they were, and the next opening rolls it over once the write goes through.
TEST_F(RankSeasonRest, ARefusedArchiveWriteStopsTheRolloverAndLosesNothing) {
  StartSignedIn();
  ASSERT_TRUE(Roll(RankSetup{}));
  const RankSetup first = ReadSetup();
  SetNow(kT0 + hours{2});
  ASSERT_TRUE(Offer(6, 12));
  const std::string results = ReadCloud("Rank/CastleDefense/PlayerData");
  const int quarn = Data_MoneyGame::GetQuarn();

  SetNow(kT0 + days{8});
  server->RefuseWritesAt("Rank/CastleDefense/LastResult");
  EXPECT_FALSE(Roll(first));
  EXPECT_EQ(ReadSetup().start, first.start);
  EXPECT_EQ(ReadSetup().end, first.end);
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/PlayerData"), results);
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/LastResult"), "<missing>");
  EXPECT_EQ(Claim(), std::make_pair(-1, 0));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn);

  server->RefuseWritesAt("");
  ASSERT_TRUE(Roll(first));
  EXPECT_EQ(ReadSetup().start, kT0 + days{8});
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/PlayerData"), "<missing>");
  EXPECT_EQ(Claim(), std::make_pair(1, 5000));
}

TEST_F(RankSeason, PlayersOutsideTheArchiveGetTheirRewardOnlyWhenTheyPlayedInTheSeason) {
  StartSignedIn();
  const std::string me = Rank::playerID();
  ASSERT_TRUE(Roll(RankSetup{}));
  const RankSetup first = ReadSetup();
  // 50 others above the player, who reaches only wave 1.
  for (int i = 0; i < 50; ++i) {
    const std::string id = "other" + std::to_string(i);
    WriteCloud(std::string(Rank::path) + id,
               R"({"playerName":"P","id":")" + id + R"(","wave":)" + std::to_string(10 + i) + R"(,"enemiesKill":1})");
  }
  EXPECT_TRUE(Offer(1, 0));
  auto players = Players();
  ASSERT_TRUE(players.has_value());
  EXPECT_EQ(players->size(), 51u);  // the 50 best and the player's own record
  SetNow(kT0 + days{9});
  ASSERT_TRUE(Roll(first));
  EXPECT_EQ(Claim(), std::make_pair(0, 500));

  // Outside the archive with a stamp 11 hours after the end: 500; 13 hours after: nothing, and
  // the season still counts as claimed.
  for (auto [late, reward] : std::vector<std::pair<int, int>>{{11, 500}, {13, 0}}) {
    const RankSetup season = ReadSetup();
    SetNow(season.end + hours{late});
    EXPECT_TRUE(Offer(1, 0));
    engine::Storage::SetString(RankReward::KeyLastUpRankSeason(), "");  // only the stamp decides
    auto remove = Cloud(std::string(Rank::path) + me).RemoveValueAsync();
    Wait([&] { return remove.IsCompleted(); });
    WriteCloud(std::string(Rank::path) + "top", R"({"playerName":"T","id":"top","wave":99,"enemiesKill":1})");
    ASSERT_TRUE(Roll(season));
    EXPECT_EQ(Claim(), reward ? std::make_pair(0, reward) : std::make_pair(-1, 0)) << late;
    EXPECT_EQ(engine::Storage::GetString(RankReward::KeyClaimed()), Rank::SeasonId(season.end));
  }

  // Played in a season, then again in the next one before claiming: the season's mark keeps the 500.
  const RankSetup played = ReadSetup();
  SetNow(played.start + hours{1});
  EXPECT_TRUE(Offer(1, 0));
  auto remove = Cloud(std::string(Rank::path) + me).RemoveValueAsync();
  Wait([&] { return remove.IsCompleted(); });
  WriteCloud(std::string(Rank::path) + "top", R"({"playerName":"T","id":"top","wave":99,"enemiesKill":1})");
  SetNow(played.end + hours{1});
  ASSERT_TRUE(Roll(played));
  SetNow(played.end + days{3});
  EXPECT_TRUE(Offer(1, 1));
  EXPECT_EQ(Claim(), std::make_pair(0, 500));
}

TEST(RankRecords, DisplayTextsRewardsAndTheSeasonWindow) {
  RankItemStruct r{"Fifteen chars!!", "id", 9, 340};
  EXPECT_EQ(r.GetWaveString(), "Wave: 09");
  EXPECT_EQ(r.GetKillEnemiesString(), "Kill: 340");
  EXPECT_EQ(r.GetDisplayName(), "Fifteen chars!!");
  r.wave = 10;
  r.playerName = "Sixteen chars!!!";
  EXPECT_EQ(r.GetWaveString(), "Wave: 10");
  EXPECT_EQ(r.GetDisplayName(), "Sixteen chars!...");
  r.playerName = "Người chơi Việt Nam";  // cut on characters, not bytes
  EXPECT_EQ(r.GetDisplayName(), "Người chơi Việ...");
  for (auto [place, quarn] : std::vector<std::pair<int, int>>{
           {0, 0}, {1, 5000}, {2, 3000}, {3, 2000}, {4, 1500}, {10, 1500}, {11, 1000}, {50, 1000}, {51, 500}})
    EXPECT_EQ(RankReward::GetQuarnByRank(place), quarn) << place;
  const sys_seconds end = sys_days{year{2026} / 12 / 8} + hours{9};
  EXPECT_EQ(Rank::SeasonId(end), "20261208090000");
  EXPECT_EQ(Rank::ParseIso(Rank::FormatIso(end)), end);
  EXPECT_EQ(Rank::ParseIso("2026-12-08T09:00:00"), end);
  for (const char* bad : {"", "2026-13-08T09:00:00Z", "2026-12-08 09:00:00Z", "2026-12-08T09:00:00+07:00",
                          "2026-02-30T09:00:00Z", "x026-12-08T09:00:00Z"})
    EXPECT_FALSE(Rank::ParseIso(bad).has_value()) << bad;
  EXPECT_EQ(Rank::Ticks(sys_seconds{}), 621355968000000000);  // 1970 in ticks since year 1
}

TEST_F(RankSeason, HostileCloudRecordsAreRefusedWithoutHarm) {
  StartSignedIn();
  const std::string me = Rank::playerID();
  WriteCloud("Rank/CastleDefense/Setup", R"({"start":5,"end":"soon"})");
  EXPECT_TRUE(ReadSetup().IsNone());
  WriteCloud("Rank/CastleDefense/Setup", R"(["2026-12-01T09:00:00Z"])");
  EXPECT_TRUE(ReadSetup().IsNone());
  WriteCloud(std::string(Rank::path) + "a", R"({"id":"b","playerName":"forged","wave":999,"enemiesKill":1})");
  WriteCloud(std::string(Rank::path) + "c", R"({"id":"c","playerName":5,"wave":"high","enemiesKill":[1]})");
  WriteCloud(std::string(Rank::path) + "d", R"("just text")");
  WriteCloud(std::string(Rank::path) + "e",
             R"({"id":"e","playerName":")" + std::string(5000, 'x') + R"(","wave":99999999999,"enemiesKill":-4})");
  auto players = Players();
  ASSERT_TRUE(players.has_value());
  EXPECT_FALSE(players->count("a"));
  EXPECT_FALSE(players->count("b"));
  EXPECT_FALSE(players->count("d"));
  ASSERT_TRUE(players->count("c"));
  EXPECT_EQ(players->at("c").wave, 0);
  EXPECT_EQ(players->at("c").playerName, "");
  ASSERT_TRUE(players->count("e"));
  EXPECT_EQ(players->at("e").playerName.size(), Rank::kMaxNameBytes);
  EXPECT_EQ(players->at("e").wave, 1'000'000'000);
  EXPECT_EQ(players->at("e").enemiesKill, 0);

  // A forged archive: a season id that is no date, players that are not records.
  const int quarn = Data_MoneyGame::GetQuarn();
  for (const std::string& archive : std::vector<std::string>{
           R"({"seasonId":"../../x","startTicks":0,"endTicks":1,"players":{}})",
           R"({"seasonId":"20261208090000","startTicks":"a","endTicks":{},"players":[1,2]})",
           R"({"seasonId":"20261208090000","players":{"zz":{"id":")" + me + R"(","wave":1}}})", R"(42)"}) {
    WriteCloud("Rank/CastleDefense/LastResult", archive);
    EXPECT_EQ(Claim(), std::make_pair(-1, 0)) << archive;
  }
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn);
}
