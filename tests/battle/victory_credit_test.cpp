// A victory's credit reaches the save whole: a process killed in the middle of it keeps every key
// of the victory or none of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::Storage;

class VictoryCredit : public EndFixture {};

TEST_F(VictoryCredit, AKillDuringTheCreditLeavesTheSaveAsBeforeTheVictory) {
  Data_MapExpStar::SetMapMax(2);
  Storage::SetInt("FirstInstallApp", 1);
  Data_MoneyGame::SetQuarn(100);
  StartBattle(2);
  RunFrames(5);
  const int items = Data_Item::GetNumberItem(1);

  // The child process wins the battle and dies at the first Quarn gift, after the star gifts'
  // items and exp have been added but before the stars and win counters.
  Storage::Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!Storage::Open(StoragePath())) _exit(3);
    Data_MoneyGame::WhenChangeQuarnChooseMap.Set(nullptr, [](int) { raise(SIGKILL); });
    WinWith(20);
    _exit(4);  // the victory never began
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  ASSERT_TRUE(Storage::Open(StoragePath()));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 100);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(Data_Item::GetNumberItem(1), items);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 0);
  EXPECT_EQ(Int("NumberWinThisDay"), 0);
  EXPECT_EQ(Int("MapExpHeroOked"), 0);

  // Without the kill the same victory credits every key.
  Data_MoneyGame::WhenChangeQuarnChooseMap.Clear();
  ASSERT_GE(WinWith(20), 0);
  Restart();
  EXPECT_GT(Data_MoneyGame::GetQuarn(), 100);
  EXPECT_GT(Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 5);
  EXPECT_EQ(Int("NumberWinThisDay"), 1);
  EXPECT_EQ(Int("MapExpHeroOked"), 2);
}

}  // namespace
