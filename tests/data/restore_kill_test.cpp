// A restore from a backup record reaches the save whole: a process killed at any moment of it keeps
// the old progress or the restored one, never a mix.
#include <gtest/gtest.h>

#include <chrono>

#include "app/services/time_in_game.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "tests/support/game_fixture.h"
#include "tests/support/kill_check.h"

namespace {

class RestoreKill : public GameFixture {
 protected:
  void TearDown() override {
    DeviceClock::Set({});
    GameFixture::TearDown();
  }
};

TEST_F(RestoreKill, ARestoreKeepsTheOldProgressOrTheWholeRecord) {
  const auto now = std::chrono::system_clock::now();
  DeviceClock::Set([now] { return now; });  // the VIP days restored count from one instant
  // The record of a further player: more Quarn, maps, stars and a VIP tier.
  Data_MoneyGame::SetQuarn(4200);
  Data_MapExpStar::SetExp(900);
  Data_MapExpStar::SetMapMax(4);
  for (int map = 1; map <= 4; ++map) Data_MapExpStar::SetStarMap(map, 3, 1);
  Data_MoneyGame::SetVip(2);
  UserBackUp record = DataPlayerFB::GetUserBackUp();
  record.timeDayVip = 5;
  ASSERT_TRUE(DataPlayerFB::IsRestorable(record));
  // This device's own, smaller progress.
  engine::Storage::DeleteAll();
  Data_MoneyGame::SetQuarn(10);
  Data_MapExpStar::SetMapMax(1);

  const KillReport r =
      KillDuringAction(StoragePath(), [&record] { ASSERT_TRUE(DataPlayerFB::SetUpDataRestore(record)); }, 150, 41);
  EXPECT_EQ(KillFailures(r), "");
  EXPECT_EQ(r.kills, 150);
  EXPECT_GT(r.changedKeys.size(), 20u);
}

}  // namespace
