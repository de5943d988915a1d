// The player's profile and backup record as the local stores give them: name, profile texts, star
// lists, VIP days, the follow list and the avatar file.
#include <chrono>
#include <ctime>

#include "app/services/time_in_game.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/load_map_from_resource.h"
#include "data/stored_time_point.h"
#include "engine/device.h"
#include "tests/support/game_fixture.h"

using engine::Storage;

namespace {
constexpr long long kDaySeconds = 24 * 60 * 60;
}

// Fixes the number of normal maps at 60, because the highest unlocked map is limited to that count
// when read. A test that reads it after Restart sets the count again.
class PlayerProfile : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMapFromResource::numberMapNormal = 60;
  }
};

TEST_F(PlayerProfile, FirstReadMakesAndKeepsTheDefaultName) {
  EXPECT_EQ(Storage::GetString("NameUserDefault"), "");
  const std::string name = DataPlayerFB::namePlayer();
  // Searching backwards from position 0 can match at the very start alone, so this is a prefix
  // test. The number then begins at index 4, and stol throws if no digits follow.
  ASSERT_EQ(name.rfind("User", 0), 0u);
  const long n = std::stol(name.substr(4));
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 99999998);
  EXPECT_EQ(Storage::GetString("NameUserDefault"), name);
  EXPECT_EQ(DataPlayerFB::namePlayer(), name);
  // After the restart the name has to come from storage, which shows that the first read saved it
  // and did not just remember it.
  Restart();
  EXPECT_EQ(DataPlayerFB::namePlayer(), name);
  DataPlayerFB::SetNamePlayer("Zed");
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Zed");
  EXPECT_EQ(DataPlayerFB::GetNamePlayerDefault(), name);
}

TEST_F(PlayerProfile, ProfileTexts) {
  Data_MapExpStar::SetMapMax(5);
  Data_MapExpStar::SetStarMap(1, 2, 2);
  Data_MapExpStar::SetStarMap(3, 1, 2);
  Data_MapExpStar::SetStarMap(7, 3, 2);  // beyond the highest unlocked map
  // At difficulty 2 the text is a count of maps with stars: maps 1 and 3 give "2". It is neither
  // the star sum, 3, nor the highest such map, and map 7 is left out because the maximum is 5.
  EXPECT_EQ(DataPlayerFB::GetStringMapMax(2), "2");
  EXPECT_EQ(DataPlayerFB::GetStringMapMax(3), "0");
  LoadMapFromResource::numberMapNormal = 3;
  EXPECT_EQ(DataPlayerFB::GetStringMapMax(1), "5");  // the stored number, not limited by the templates

  EXPECT_EQ(DataPlayerFB::GetNumberHero(), "1");
  Storage::SetInt("CanUseHero4", 1);
  Storage::SetInt("CanUseHero6", 1);
  Storage::SetInt("CanUseHero1", 0);  // hero 1 always counts
  EXPECT_EQ(DataPlayerFB::GetNumberHero(), "3");
}

TEST_F(PlayerProfile, StarListsCoverTheUnlockedMapsAndRestoreSetsTheMax) {
  Data_MapExpStar::SetMapMax(12);
  Data_MapExpStar::SetStarMap(12, 4, 3);
  UserBackUp r = DataPlayerFB::GetUserBackUp();
  EXPECT_EQ(r.lisStarMapNormal.size(), 12u);
  EXPECT_EQ(r.lisStarMapHard.size(), 12u);
  ASSERT_EQ(r.lisStarMapVeryHard.size(), 12u);
  // The lists hold one entry per unlocked map, starting at index 0, so map 12 is found at index
  // 11.
  EXPECT_EQ(r.lisStarMapVeryHard[11], 4);
  EXPECT_EQ(r.lisDataHero.size(), 6u);
  // On a new save hero 1 is usable and the others are not, which is the second value of the
  // record; the first is the hero's number.
  EXPECT_EQ(r.lisDataHero[0], DataHeroFBase(1, 1, 1, 0, 0, 1, 0, 0));
  EXPECT_EQ(r.lisDataHero[5], DataHeroFBase(6, 0, 1, 0, 0, 1, 0, 0));
  EXPECT_EQ(r.mapPopRate, 3);
  ASSERT_TRUE(DataPlayerFB::IsRestorable(r));

  Restart();
  LoadMapFromResource::numberMapNormal = 60;
  ASSERT_TRUE(DataPlayerFB::SetUpDataRestore(r));
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 12);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(12, 3), 4);
}

TEST_F(PlayerProfile, VipDaysAreTheWholeDaysLeftAndNeverRevive) {
  struct Case {
    int vip;
    long long secondsLeft;  // < 0: the timer has passed
    int days;
  };
  // Part days are cut off: 64 days and 5 hours give 64, 3 days less 10 seconds give 2, and 5 hours
  // give 0. Tier 0 gives 0 even with 20 days on the timer, and a timer that has passed gives 0,
  // not a negative count.
  for (const Case c : {Case{0, 20 * kDaySeconds, 0}, Case{1, 64 * kDaySeconds + 5 * 3600, 64},
                       Case{2, 3 * kDaySeconds - 10, 2}, Case{1, 5 * 3600, 0}, Case{1, -kDaySeconds, 0}}) {
    Data_MoneyGame::SetVip(c.vip);
    StoredTimePoint::WriteFromNow("idTimeBuyVip", c.secondsLeft);
    UserBackUp r = DataPlayerFB::GetUserBackUp();
    EXPECT_EQ(r.timeDayVip, c.days) << c.secondsLeft;

    // Restored on a fresh device: the timer ends that many whole days from now, never later.
    TimeInGame::SetTimeTarget("idTimeBuyVip", IntityTime());
    ASSERT_TRUE(DataPlayerFB::SetUpDataRestore(r));
    const long long left = StoredTimePoint::SecondsLeft("idTimeBuyVip");
    if (c.vip == 0) {
      EXPECT_EQ(TimeInGame::GetIntityTimeStatic("idTimeBuyVip"), IntityTime());  // left alone
    } else {
      // The upper bound is exact, while the lower one allows 60 seconds for the test's own running
      // time. For 2 days the remaining time must lie between 172740 and 172800 seconds.
      EXPECT_LE(left, c.days * kDaySeconds);
      EXPECT_GE(left, c.days * kDaySeconds - 60);
    }
  }
  // A backup/restore cycle never lengthens VIP.
  Data_MoneyGame::SetVip(1);
  StoredTimePoint::WriteFromNow("idTimeBuyVip", 10 * kDaySeconds + 100);
  // A backup keeps whole days alone, so the extra 100 seconds are lost in the first cycle. Just
  // the upper bound is checked, because further cycles may round down again.
  for (int cycle = 0; cycle < 3; ++cycle) ASSERT_TRUE(DataPlayerFB::SetUpDataRestore(DataPlayerFB::GetUserBackUp()));
  EXPECT_LE(StoredTimePoint::SecondsLeft("idTimeBuyVip"), 10 * kDaySeconds + 100);
}

TEST_F(PlayerProfile, VipDaysCountTheCalendarNotThirtyDayMonths) {
  // 10 January 2024, noon; the VIP ends 2 months, 3 days and 5 hours later by the fields.
  std::tm noon{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024. The -1 in tm_isdst
  // lets mktime work out daylight saving for the local zone.
  noon.tm_year = 124;
  noon.tm_mon = 0;
  noon.tm_mday = 10;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  const auto now = std::chrono::system_clock::from_time_t(std::mktime(&noon));
  // The clock stands still, so backup and restore count from the same instant and the end can be
  // compared exactly.
  DeviceClock::Set([now] { return now; });
  // The destructor gives the real clock back even when a failed ASSERT leaves the test early;
  // otherwise later tests would run in January 2024.
  struct RestoreClock {
    ~RestoreClock() { DeviceClock::Set(nullptr); }
  } restoreClock;
  Data_MoneyGame::SetVip(1);
  TimeInGame::SetTimeTarget("idTimeBuyVip", IntityTime(2024, 3, 13, 17, 0, 0));
  const UserBackUp r = DataPlayerFB::GetUserBackUp();
  EXPECT_EQ(r.timeDayVip, 63);  // 21 + 29 + 13 days; the 5 hours are not counted
  ASSERT_TRUE(DataPlayerFB::SetUpDataRestore(r));
  // The restored end is 63 days after noon, so the hour is 12 and not the original 17.
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("idTimeBuyVip"), IntityTime(2024, 3, 13, 12, 0, 0));
}

TEST_F(PlayerProfile, RefusedRecordWritesNothing) {
  Data_MoneyGame::SetQuarn(12);
  UserBackUp r = DataPlayerFB::GetUserBackUp();
  r.quarn = 999;
  // One missing cannon level makes the record unacceptable. The changed Quarn would show a partial
  // write, so the check has to cover the whole record before the first value is stored.
  r.lisLevelCannon.pop_back();
  EXPECT_FALSE(DataPlayerFB::SetUpDataRestore(r));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 12);
}

TEST_F(PlayerProfile, FollowList) {
  const std::string self = engine::Device::UniqueIdentifier();
  // Loaded by RemoveFlow itself: removing the only entry stores an empty list.
  Storage::SetString("FlowPlayer1", "friendA");
  Storage::SetInt("NumberFlow", 1);
  DataPlayerFB::RemoveFlow("friendA");
  // The default of 1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(Storage::GetInt("NumberFlow", 1), 0);

  // After GetLisFlow this device's id is in the list and is stored by the next change.
  Restart();
  Storage::SetString("FlowPlayer1", "friendA");
  Storage::SetInt("NumberFlow", 1);
  auto& list = DataPlayerFB::GetLisFlow();
  EXPECT_EQ(list, (std::vector<std::string>{"friendA", self}));
  // The same object is returned again, so the list is held in memory between calls.
  EXPECT_EQ(&DataPlayerFB::GetLisFlow(), &list);
  DataPlayerFB::RemoveFlow("friendA");
  EXPECT_EQ(Storage::GetInt("NumberFlow"), 1);
  // Entries are stored under numbers from 1 without gaps: once friendA is removed, this device's
  // id moves from second place to FlowPlayer1.
  EXPECT_EQ(Storage::GetString("FlowPlayer1"), self);

  DataPlayerFB::AddFlow("friendB");
  DataPlayerFB::AddFlow("friendB");  // no duplicate test
  EXPECT_EQ(Storage::GetInt("NumberFlow"), 3);
  EXPECT_EQ(Storage::GetString("FlowPlayer3"), "friendB");
  DataPlayerFB::RemoveFlow("nobody");
  EXPECT_EQ(Storage::GetInt("NumberFlow"), 3);
}

TEST_F(PlayerProfile, PublicScoreRecord) {
  Data_MapExpStar::SetMapMax(7);
  Data_MoneyGame::SetQuarn(31);
  DataPlayerFB::SetNamePlayer("Kim");
  User u = DataPlayerFB::GetUserForRank();
  // All three map entries carry the highest unlocked map, 7, whatever the difficulty; no stars
  // were set here.
  EXPECT_EQ(
      u, User(engine::Device::UniqueIdentifier(), "Kim", 31, {{"firebase1", 7}, {"firebase2", 7}, {"firebase3", 7}}));
}

TEST_F(PlayerProfile, AvatarFile) {
  EXPECT_FALSE(DataPlayerFB::LoadImage().has_value());
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";
  DataPlayerFB::SaveImage(png);
  Restart();
  // The text after the PNG signature is no real image data and is still returned, so LoadImage
  // does not depend on a full decode. Bytes without the signature are refused below.
  EXPECT_EQ(DataPlayerFB::LoadImage().value_or(""), png);
  Restart();
  WriteFile(dataDir + "/avatar.png", "not a picture");
  EXPECT_FALSE(DataPlayerFB::LoadImage().has_value());
}
