// Battle money, Quarn and VIP through the currency store.
#include <gtest/gtest.h>

#include <climits>

#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

using M = Data_MoneyGame;

namespace {

class CurrencyTest : public GameFixture {};

TEST_F(CurrencyTest, BattleMoneyAdditionsCapAndRefuse) {
  struct Case {
    int start, add, after;
    bool ok;
  };
  // The cap applies to the sum: 9990 + 20 = 10010 becomes 9999, and 12000 - 1 = 11999 does too. A
  // sum below zero is refused and leaves the money alone, while exactly zero is accepted. The
  // INT_MAX and INT_MIN rows would overflow or reach the limit of plain int arithmetic.
  const Case cases[] = {{9990, 20, 9999, true}, {50, -60, 50, false}, {50, -50, 0, true}, {12000, -1, 9999, true},
                        {INT_MAX, INT_MAX, 9999, true}, {0, INT_MIN, 0, false}};
  for (const Case& c : cases) {
    M::SetMoney(c.start);
    int events = 0;
    // Subscribed after SetMoney, so only the addition is counted. One event is expected for a
    // refused addition as well.
    auto id = M::deleWhenChangeMoney.Add(nullptr, [&] { ++events; });
    // Starts as the opposite of the expected answer, so a callback that does not run fails the
    // test.
    bool answer = !c.ok;
    M::AddMoney(c.add, [&](bool ok) { answer = ok; });
    EXPECT_EQ(M::GetMoney(), c.after) << c.start << " + " << c.add;
    EXPECT_EQ(answer, c.ok);
    EXPECT_EQ(events, 1);
    // The handler has no owner and refers to this pass's local counter, so it must be removed
    // before the counter goes out of scope.
    M::deleWhenChangeMoney.Remove(id);
  }
  M::SetMoney(12000);
  EXPECT_EQ(M::GetMoney(), 12000);  // no cap on set
}

TEST_F(CurrencyTest, FirstUseTakesTheStartMoneyOfTheMapData) {
  struct Case {
    int mode, map, difficulty;
    bool gift;
    int money;
  };
  const Case cases[] = {{0, 1, 1, false, 500}, {0, 1, 2, false, 700}, {0, 1, 2, true, 3500}, {0, 55, 3, false, 9999},
                        {0, 12, 2, false, 800}, {1, 1, 1, false, 1080}, {1, 12, 2, false, 800},
                        {2, 33, 3, false, 600}};
  for (const Case& c : cases) {
    // Clears the previous case's money so that GetMoney derives it again from the mode, map,
    // difficulty and gift flag set below. The gift row gives 3500 where the same map without it
    // gives 700.
    M::ResetRunState();
    Sub_ChooseMode::modeIndex = c.mode;
    Sub_DataMapPlay::SetDataMapPlay(c.map);
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    Data_MapExpStar::isPlayMapGift = c.gift;
    EXPECT_EQ(M::GetMoney(), c.money) << "mode " << c.mode << " map " << c.map << " difficulty " << c.difficulty;
  }
}

TEST_F(CurrencyTest, AdditionsBeforeTheFirstSetAreRefused) {
  bool answer = true;
  M::AddMoney(500, [&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
  // The refused addition must also leave the unset marker in place, so that the start money can
  // still be taken later.
  EXPECT_EQ(M::moneyGame, M::kMoneyUnset);
}

TEST_F(CurrencyTest, MoneyEventOutlivesScenesButSkipsDestroyedSubscribers) {
  auto* button = engine::World::Get().CreateObject("BuyButton");
  int calls = 0;
  M::deleWhenChangeMoney.Add(button, [&] { ++calls; });
  M::SetMoney(10);
  engine::Destroy(button);
  // A destroy takes effect at the end of the frame, so one frame must pass before the second
  // SetMoney. The count then stays at 1.
  RunFrames(1);
  M::SetMoney(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(CurrencyTest, QuarnIsStoredRefusedBelowZeroAndSaturates) {
  EXPECT_EQ(M::GetQuarn(), 0);
  EXPECT_EQ(M::GetVip(), 0);
  auto* screen = engine::World::Get().CreateObject("MapScreen");
  int told = -1;
  M::WhenChangeQuarnChooseMap.Set(screen, [&](int q) { told = q; });
  M::AddQuarn(30, nullptr);
  bool answer = true;
  // 30 - 31 would be -1, so it is refused and both the balance and the last value told to the
  // screen stay at 30.
  M::AddQuarn(-31, [&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(M::GetQuarn(), 30);
  EXPECT_EQ(told, 30);
  M::SetQuarn(INT_MAX - 5);
  M::AddQuarn(100, [&](bool ok) { answer = ok; });
  EXPECT_TRUE(answer);
  EXPECT_EQ(M::GetQuarn(), INT_MAX);  // saturated, never wrapped negative
  // Reads the saved value after a restart to show that the saturated amount was stored, not only
  // held in memory.
  Restart();
  EXPECT_EQ(Int("QuarnInGameBrakmoor"), INT_MAX);
}

TEST_F(CurrencyTest, VipFactor) {
  M::SetVip(3);
  EXPECT_EQ(M::GetXQuarnVip(), 5);
  M::SetVip(0);
  EXPECT_EQ(M::GetXQuarnVip(), 1);
}

}  // namespace
