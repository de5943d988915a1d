// Every claim of the reward boards reaches the save whole: a process killed at any moment of a
// press keeps the claim's mark and its reward together, or neither.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/ui/event_button.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "rewards/control_whell.h"
#include "rewards/daily_play_data.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_quest.h"
#include "tests/rewards/reward_fixture.h"
#include "tests/support/kill_check.h"

namespace {

// Kills a process at many points of a claim and checks that the save holds either the whole claim
// or nothing of it. Each test prepares the save, opens the map screen and, where the claim needs
// one, its board, then hands the claim to ExpectWhole, which passes it on to KillDuringAction with
// the storage path and a seed. Press runs a button's bound actions without the pointer, so the
// kills fall into the claim itself and not into a tap.
constexpr int kKills = 120;

class ClaimKill : public RewardFixture {
 protected:
  void ExpectWhole(const std::string& what, const std::function<void()>& action, unsigned seed) {
    SCOPED_TRACE(what);
    RunSeconds(2);  // what earlier presses started (flights, slides) has ended
    const KillReport r = KillDuringAction(StoragePath(), action, kKills, seed);
    EXPECT_EQ(KillFailures(r), "");
    // Without this count, a run that made fewer kills than asked for could pass with little tried.
    EXPECT_EQ(r.kills, kKills);
    std::printf("%s: %d writes, %d kills: %d before, %d after\n", what.c_str(), r.writes, r.kills, r.before, r.after);
  }
  /// What a tap on the button does once it counts: its bound actions, in order.
  void Press(const std::string& path, int frames = 2) {
    engine::GameObject* o = FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    auto* button = o->GetComponent<Event_Button>();
    ASSERT_NE(button, nullptr) << path;
    // An action whose target no longer exists is skipped; the others still run, in their order.
    for (const BoundAction& a : button->myEvent)
      if (engine::Component* target = a.target.Get()) target->CallMethod(a.methodName, a.arg);
    // These frames are part of the action under test, so writes that a claim makes a frame later
    // come within reach of the kills too.
    RunFrames(frames);
  }
};

TEST_F(ClaimKill, StarGiftsAndTheWheel) {
  Data_DailyGift::SetNextTimeReceiveGift();  // today's gift is taken: its board stays shut
  Data_MapExpStar::SetMapMax(3);
  for (int map = 1; map <= 3; ++map)
    for (int d = 1; d <= 3; ++d) Data_MapExpStar::SetStarMap(map, 4, d);
  Data_MoneyGame::SetQuarn(100000);
  OpenMapScreen();
  TapNamed("MenuRewards/BtnGiftStar", 40);
  ExpectWhole("a star gift", [this] { Press("BoardGiftStar/Gift0/BtnReceive"); }, 11);
  TapNamed("BoardGiftStar/BtnClose", 60);
  TapNamed("MenuRewards/BtnCircleWhell", 40);
  ExpectWhole("a wheel ticket for Quarn", [this] { Press("BoardCircleWhell/BtnQuarn"); }, 12);
  ExpectWhole("the free wheel ticket", [this] { Press("BoardCircleWhell/BtnFree"); }, 13);
  auto* wheel = engine::World::Get().FindObjectOfType<ControlWhell>(true);
  ASSERT_NE(wheel, nullptr);
  for (int slot : {1, 4, 7}) {
    const WhellPrize p = ControlWhell::GetPrize(slot);
    // A slot that grants no exp, no Quarn and no item has no reward that could be parted from its
    // mark.
    if (int(p.exp > 0) + int(p.quarn > 0) + int(p.item > 0) == 0) continue;
    // Enters at the end of the spin, with no ticket and no turning first; the seeds come to 15, 18
    // and 21.
    ExpectWhole("the wheel's prize of slot " + std::to_string(slot), [wheel, slot] { wheel->WhenFinishWhell(slot); },
                14 + static_cast<unsigned>(slot));
  }
}

TEST_F(ClaimKill, DailyGiftPlayGiftsAndQuests) {
  SetClock(2026, 3, 30, 20, 0, 0);
  Data_MapExpStar::SetMapMax(2);
  Data_MapExpStar::SetStarMap(1, 5, 1);
  OpenMapScreen();  // starts the quests and both win periods
  RunSeconds(1);
  TapNamed("MenuRewards/BtnDailyGift", 40);
  ASSERT_EQ(Top(), TypePobup::BoardDailyGift);
  ExpectWhole("the daily gift", [this] { Press("BoardDailyGift/BtnReceive"); }, 21);
  // Sets the mark of the first press by hand, so that the same button now claims the bonus,
  // whatever the kill run before left in the save.
  engine::Storage::SetInt("DailyGiftReceiveBase", 1);
  ExpectWhole("the daily gift's bonus", [this] { Press("BoardDailyGift/BtnReceive"); }, 22);

  // The wins are recorded before the map screen is opened again, so the board under test is opened
  // with them already in place.
  for (int i = 0; i < 4; ++i) DailyPlay_Data::AddNumberWin();
  OpenMapScreen();
  TapNamed("MenuRewards/BtnDailyPlay", 40);
  ASSERT_EQ(Top(), TypePobup::DailyPlay);
  ExpectWhole("a win gift", [this] { Press("BoardDailyPlay/Gift2"); }, 23);

  Data_MapExpStar::SetStarMap(2, 5, 1);  // quest 1 (map 2) played and won
  OpenMapScreen();
  TapNamed("MenuRewards/BtnQuest", 40);
  ASSERT_EQ(Top(), TypePobup::Quest);
  // The action below goes through this static pointer without a check of its own.
  ASSERT_TRUE(Quest_Manager::instan);
  ExpectWhole("a quest's reward", [] { Quest_Manager::instan->ReceiveGift(1); }, 24);
}

TEST_F(ClaimKill, VipAndTheStarterOffer) {
  Data_DailyGift::SetNextTimeReceiveGift();
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  TapNamed("MenuRewards/BtnVip", 40);
  ASSERT_EQ(Top(), TypePobup::BoardVIP);
  ExpectWhole("a VIP tier", [this] { Press("BoardVip/Tier3/BtnGet"); }, 31);
  TapNamed("BoardVip/BtnClose", 60);
  OpenMapScreen();
  TapNamed("MenuRewards/BtnStarter", 40);
  ASSERT_EQ(Top(), TypePobup::BoardGiftFirstInapp);
  ExpectWhole("a starter pack", [this] { Press("BoardGiftFirstInapp/Pack2/BtnTake"); }, 32);
}

}  // namespace
