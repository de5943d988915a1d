// The cloud facade's other operations on the embedded database: paths and day keys, the version
// read, the castle-defense upload, and the followed players' loader.
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/player_flow.h"
#include "engine/device.h"
#include "rewards/rank.h"
#include "scenes/cloud_services.h"
#include "tests/data/cloud_flow_fixture.h"

// Exercises the game's own cloud calls on the embedded database: day keys and node paths, the
// version read, the ranking upload, the loader of followed players and the single instance of each
// service. Answers arrive through callbacks, so tests store them in an optional and let the
// fixture's Wait run until it is filled. Apart from the path checks, each test calls
// StartReturning() first, and the upload also needs a sign-in for its player id.
TEST_F(CloudFlow, PathsAndDayKeys) {
  Sub_FireBase::timeThisDay = IntityTime(2024, 1, 5, 10, 0, 0);
  EXPECT_EQ(Sub_FireBase::thisDay(), "202415");
  Sub_FireBase::timeThisDay = IntityTime(2024, 1, 15, 0, 0, 0);
  // Month and day are joined without padding, so 15 January and 5 November both give "2024115".
  const std::string a = Sub_FireBase::thisDay();
  Sub_FireBase::timeThisDay = IntityTime(2024, 11, 5, 0, 0, 0);
  EXPECT_EQ(Sub_FireBase::thisDay(), a);  // the key form lets two days share a key
  EXPECT_EQ(Sub_FireBase::GetPath(typeLoadData::allData), "AllUserNew");
  EXPECT_EQ(Sub_FireBase::GetPath(typeLoadData::backUp), "UserBackUp");
  EXPECT_EQ(Sub_FireBase::GetPath(typeLoadData::today), "DailyNew/" + a);
  // A default-constructed time makes thisDay() use the current game time instead.
  Sub_FireBase::timeThisDay = IntityTime();
  const IntityTime now = TimeInGame::GetTimeNow();
  EXPECT_EQ(Sub_FireBase::thisDay(), std::to_string(now.year) + std::to_string(now.month) + std::to_string(now.date));
}

TEST_F(CloudFlow, VersionRead) {
  StartReturning();
  auto version = [&] {
    // The outer optional tells whether the callback ran, the inner one whether a version is
    // stored. An empty inner value is therefore an answer, not a timeout.
    std::optional<std::optional<std::string>> answer;
    Sub_FireBase::LoadVersion([&](const std::optional<std::string>& v) { answer = v; });
    Wait([&] { return answer.has_value(); });
    return answer;
  };
  auto none = version();
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  WriteCloud("VersionIOS", R"("1.4.2")");
  EXPECT_EQ(version().value().value_or(""), "1.4.2");
}

TEST_F(CloudFlow, CastleDefenseUploadKeepsTheBetterResult) {
  StartReturning();
  ASSERT_TRUE(SignInByHand());
  const std::string me = Rank::playerID();
  ASSERT_FALSE(me.empty());
  // Uploads one result under the player's own id unless another is given. If the callback never
  // runs, the returned optional stays empty and matches neither true nor false.
  auto offer = [&](int wave, int kills, const std::string& id = "") {
    std::optional<bool> answer;
    Rank::UpToRank({"Ann", id.empty() ? me : id, wave, kills}, [&](bool ok) { answer = ok; });
    Wait([&] { return answer.has_value(); });
    return answer;
  };
  const std::string path = "Rank/CastleDefense/PlayerData/" + me;
  EXPECT_EQ(offer(5, 40), true);
  EXPECT_EQ(ReadCloud(path), R"({"enemiesKill":40,"id":")" + me + R"(","playerName":"Ann","wave":5})");
  // Another player's node is never written from here.
  EXPECT_EQ(offer(50, 40, "someoneElse"), false);
  EXPECT_EQ(ReadCloud("Rank/CastleDefense/PlayerData/someoneElse"), "<missing>");
  // True means the upload was settled, not that the node changed. Wave is compared before kills,
  // so 900 kills can't make up for wave 4 against 5.
  EXPECT_EQ(offer(4, 900), true);  // lower wave: kept
  EXPECT_EQ(offer(5, 40), true);   // equal: kept
  EXPECT_EQ(JsonParse::FromJson<RankItemStruct>(ReadCloud(path)).enemiesKill, 40);
  // With equal waves the kills decide, and 41 beats 40.
  EXPECT_EQ(offer(5, 41), true);
  EXPECT_EQ(JsonParse::FromJson<RankItemStruct>(ReadCloud(path)).enemiesKill, 41);
  // A higher wave wins even with a single kill against 41.
  EXPECT_EQ(offer(6, 1), true);
  EXPECT_EQ(JsonParse::FromJson<RankItemStruct>(ReadCloud(path)).wave, 6);

  // Wave 9 would beat the stored 6, so the unchanged node below shows that nothing was written
  // without a network.
  engine::Device::SetNetworkReachable(false);
  EXPECT_EQ(offer(9, 9), false);
  engine::Device::SetNetworkReachable(true);
  EXPECT_EQ(JsonParse::FromJson<RankItemStruct>(ReadCloud(path)).wave, 6);
}

TEST_F(CloudFlow, FollowedPlayersLoaderSkipsWhatDoesNotAnswer) {
  StartReturning();
  const std::string self = engine::Device::UniqueIdentifier();
  User me(self, "Me", 5, {{"firebase1", 2}});
  WriteCloud("AllUserNew/" + self, JsonParse::ToJson(me));
  WriteCloud("AllUserNew/friendA", R"({"id":"friendA","username":"A","quarn":1,"scores":{}})");
  DataPlayerFB::AddFlow("friendA");
  DataPlayerFB::AddFlow("ghost");  // nothing stored
  // A slash would split the id into two path segments, so it can't name a single player's node.
  DataPlayerFB::AddFlow("bad/id");
  std::optional<std::vector<std::string>> texts;
  PlayerFlow::instan->LoadFriend([&](const std::vector<std::string>& t) { texts = t; });
  ASSERT_TRUE(Wait([&] { return texts.has_value(); }));
  auto users = PlayerFlow::GetLisUserFromLisObject(*texts);
  // Only friendA and the player remain; the two ids without a usable record are skipped and do not
  // fail the load. The player's own record comes last.
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].id, "friendA");
  EXPECT_EQ(users[1], me);

  // Text that does not parse is dropped, while a record holding only an id is accepted, so three
  // texts give two users.
  EXPECT_EQ(PlayerFlow::GetLisUserFromLisObject({JsonParse::ToJson(me), "{oops", R"({"id":"b"})"}).size(), 2u);
}

TEST_F(CloudFlow, LaterCopiesOfTheServicesDestroyThemselves) {
  StartReturning();
  // These references are taken before the scene load, so the checks below can tell whether the
  // original objects survived or were replaced.
  engine::Ref<Sub_FireBase> facade = Sub_FireBase::instan;
  engine::Ref<LoginGoogle> login = LoginGoogle::instan;
  engine::SceneManager::Register("WithServices", [] { scenes::AddCloudServices(); });
  engine::SceneManager::LoadScene("WithServices");
  // Gives the copies made by the new scene time to notice the existing instances and destroy
  // themselves.
  RunFrames(2);
  EXPECT_TRUE(facade && Sub_FireBase::instan == facade.Get());
  EXPECT_TRUE(login && LoginGoogle::instan == login.Get());
  int facades = 0;
  // Objects already marked for destruction are left out, since they may still be listed.
  for (const auto& o : engine::World::Get().Objects()) facades += o->name == "Sub_FireBase" && !o->IsDestroyPending();
  EXPECT_EQ(facades, 1);
  EXPECT_TRUE(CloudReady());
}
