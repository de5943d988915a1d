// Backup and restore through the map screen's boards, on the embedded cloud database: a round trip,
// refused records, hostile ids, the sign-in that makes the local account, the automatic backup and
// the answers of a connection never ready.
#include <filesystem>

#include "app/services/time_in_game.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "data/board_profile_appear.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/stored_time_point.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "rewards/rank.h"
#include "rewards/rate_auto_popup.h"
#include "tests/data/cloud_flow_fixture.h"
#include "text/tex.h"

using engine::Storage;

namespace {

constexpr long long kDay = 24 * 60 * 60;

void SetSomeProgress() {
  Data_MoneyGame::SetQuarn(1500);
  Data_MapExpStar::SetExp(220);
  Data_MapExpStar::SetMapMax(4);
  Data_MapExpStar::SetStarMap(1, 3, 1);
  Data_MapExpStar::SetStarMap(2, 5, 1);
  Data_MapExpStar::SetStarMap(1, 1, 2);
  Storage::SetInt("CanUseHero2", 1);
  Storage::SetInt("LevelHero2", 5);
  Data_Item::SetNumberItem(1, 9);
  Sub_DataCannon::SetLevelCannon(3, 2);
  Data_MoneyGame::SetVip(1);
  StoredTimePoint::WriteFromNow("idTimeBuyVip", 10 * kDay + 5 * 3600);
  RateAutoPopup::SetMapPop(7);
}

// Several local values a refused restore must leave alone.
std::vector<int> LocalSnapshot() {
  return {Data_MoneyGame::GetQuarn(),        Data_MapExpStar::GetExp(),          Storage::GetInt("MapBrakmoorMax1", 1),
          Data_MapExpStar::GetStarMap(1, 1), Data_Item::GetNumberItem(1),        Sub_DataCannon::GetLevelCannon(3),
          Storage::GetInt("LevelHero2", 1),  Storage::GetInt("FirstInstallApp"), Data_MoneyGame::GetVip()};
}

}  // namespace

class BackUpBoard : public CloudFlow {
 protected:
  void OpenBoard(bool waitForCloud = true) {
    StartReturning(waitForCloud);
    GoToMapScreen();
    Tap("BtnOpenBackUp");
    RunFrames(40);
    ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardBackUp);
  }
  std::string Status() { return Text("TexStatus"); }
  void BackUpByTaps() {
    Tap("BtnBackUpCloud");
    ASSERT_TRUE(Wait([] { return ControlClickPobup::GetPobupDisplaying() == TypePobup::BackUpConfirm; }, 20));
    RunFrames(30);
    Tap("BtnOkBackUp");
  }
  std::string Id() const { return LoginGoogle::userLogin()->id(); }
};

TEST_F(BackUpBoard, BackUpAndRestoreRoundTrip) {
  SetSomeProgress();
  OpenBoard();
  EXPECT_EQ(Text("TexMap"), "4");
  EXPECT_EQ(Text("TexMap1"), "1");
  EXPECT_EQ(Text("TexNumberQuarn"), "1500");
  EXPECT_EQ(Text("TexNumberHero"), "2");
  EXPECT_EQ(Status(), Tex::StatusBackUp());
  // The board's automatic backup runs 2 s after the board starts; let it pass now, while no backup
  // has succeeded, so that it cannot upload the changed progress below between the change and the
  // restore (which made this test fail now and then under load).
  RunSeconds(2.5f);
  ASSERT_TRUE(SignInByHand());

  BackUpByTaps();
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::Success(); }));
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardBackUp);  // the confirmation closed
  EXPECT_EQ(Storage::GetInt("BackUpOKOKOKOKOKOK"), 1);
  EXPECT_EQ(Storage::GetString("DayBackUp"), TimeInGame::GetStrTimeToday());
  EXPECT_EQ(Text("TexDateBackUp"), TimeInGame::GetStrTimeToday());
  EXPECT_EQ(Text("TexNameConnectAs"), LoginGoogle::userLogin()->userName());

  auto stored = JsonParse::FromJson<UserBackUp>(ReadCloud("UserBackUp/" + Id()));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->quarn, 1500);
  EXPECT_EQ(stored->lisStarMapNormal, (std::vector<int>{3, 5, 0, 0}));
  EXPECT_EQ(stored->timeDayVip, 10);  // whole days left; the part day is not added
  // Items never bought keep the store's starter counts.
  std::vector<DataItemFBase> items = {{1, 9}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
  EXPECT_EQ(stored->lisDataItem, items);
  EXPECT_EQ(stored->lisLevelCannon, (std::vector<int>{0, -1, 2, -1, -1, -1, -1, -1, -1, -1}));

  // The board's automatic backup (2 s of game time after it started) goes first: after the changes
  // below it would upload them over the backup. How soon it comes depends on how long the cloud took.
  RunFrames(110);
  // Progress changes, then the backup comes back.
  Data_MoneyGame::SetQuarn(3);
  Data_MapExpStar::SetStarMap(2, 0, 1);
  Data_Item::SetNumberItem(1, 0);
  Storage::SetInt("LevelHero2", 9);
  TimeInGame::SetTimeTarget("idTimeBuyVip", IntityTime());
  const int installs = Storage::GetInt("FirstInstallApp");
  engine::Ref<engine::GameObject> board(Find("BoardBackUp"));
  Tap("BtnRestoreCloud");
  ASSERT_TRUE(Wait([&] { return !board && Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1500);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(2, 1), 5);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 9);
  EXPECT_EQ(Data_Item::GetNumberItem(2), 2);
  EXPECT_EQ(Storage::GetInt("LevelHero2"), 5);
  EXPECT_EQ(RateAutoPopup::GetMapPop(), 7);
  // Raised by the restore and again by the map screen it reloads.
  EXPECT_EQ(Storage::GetInt("FirstInstallApp"), installs + 2);
  EXPECT_EQ(Storage::GetInt("CheckTutorial"), 1);
  EXPECT_EQ(Storage::GetInt("CanClickRestoreBtn"), -1);
  EXPECT_EQ(Storage::GetInt("TickitWhell", -5), 0);
  const long long vipLeft = StoredTimePoint::SecondsLeft("idTimeBuyVip");
  EXPECT_LE(vipLeft, 10 * kDay);
  EXPECT_GT(vipLeft, 10 * kDay - 60);
}

TEST_F(BackUpBoard, CorruptRecordsAreRefusedAndChangeNothing) {
  SetSomeProgress();
  OpenBoard();
  ASSERT_TRUE(SignInByHand());
  UserBackUp good = DataPlayerFB::GetUserBackUp();
  auto with = [&](auto change) {
    UserBackUp r = good;
    change(r);
    return JsonParse::ToJson(r);
  };
  const std::vector<std::string> corrupt = {
      R"({"username":"x","quarn":5})",  // every list missing
      "[1,2,3]",
      with([](UserBackUp& r) { r.lisStarMapHard.pop_back(); }),
      with([](UserBackUp& r) { r.lisStarMapNormal[0] = 9; }),
      with([](UserBackUp& r) { r.lisDataHero.pop_back(); }),
      with([](UserBackUp& r) { r.lisDataHero[1].indexHero = 1; }),
      with([](UserBackUp& r) { r.lisDataHero[0].levelHero = 99; }),
      with([](UserBackUp& r) { r.lisDataItem[2].indexItem = 40; }),
      with([](UserBackUp& r) { r.lisDataItem[0].numberItem = -3; }),
      with([](UserBackUp& r) { r.lisLevelCannon[4] = 12; }),
      with([](UserBackUp& r) { r.quarn = -1; }),
      with([](UserBackUp& r) { r.timeDayVip = 1000000; }),
      with([](UserBackUp& r) { r.lisStarMapNormal.assign(200, 1); }),
  };
  Data_MoneyGame::SetQuarn(77);
  const auto before = LocalSnapshot();
  for (const auto& record : corrupt) {
    WriteCloud("UserBackUp/" + Id(), record);
    Find("TexStatus")->GetComponent<TextInObj>()->SetTex("");
    Tap("BtnRestoreCloud");
    ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::False(); })) << record;
    EXPECT_EQ(LocalSnapshot(), before) << record;
    EXPECT_EQ(Scene(), "ChooseMap");
  }
  EXPECT_FALSE(BoardProfileAppear::isOkBackUpSuccess);
}

TEST_F(BackUpBoard, NoBackUpStoredAnswersFalse) {
  OpenBoard();
  ASSERT_TRUE(SignInByHand());
  const auto before = LocalSnapshot();
  Tap("BtnRestoreCloud");
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::False(); }));
  EXPECT_EQ(LocalSnapshot(), before);
}

TEST_F(BackUpBoard, OnAFreshDesktopTheBoardsSignInMakesTheLocalAccount) {
  SetSomeProgress();
  OpenBoard();
  std::string account;
  ASSERT_FALSE(engine::Device::ReadFile("game_service.json", account));  // nobody ever signed in here
  BackUpByTaps();  // the sign-in asks for the account and makes it
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::Success(); }));
  EXPECT_TRUE(engine::Device::ReadFile("game_service.json", account));
  EXPECT_FALSE(Id().empty());
  EXPECT_EQ(Text("TexNameConnectAs"), LoginGoogle::userLogin()->userName());
  EXPECT_TRUE(JsonParse::FromJson<UserBackUp>(ReadCloud("UserBackUp/" + Id())).has_value());

  // The next run signs in silently and restores with one tap.
  Restart();
  Data_MoneyGame::SetQuarn(3);
  OpenBoard();
  engine::Ref<engine::GameObject> board(Find("BoardBackUp"));
  Tap("BtnRestoreCloud");
  ASSERT_TRUE(Wait([&] { return !board && Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 1500);
}

TEST_F(BackUpBoard, LoginFalseOnlyWhenSigningInFails) {
  // The account file cannot be written (a folder stands in its place): signing in fails.
  std::filesystem::create_directory(dataDir + "/game_service.json");
  OpenBoard();
  Tap("BtnBackUpCloud");
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::LoginFalse(); }));
  EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::BackUpConfirm);
  Tap("BtnRestoreCloud");
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::LoginFalse(); }));
}

TEST_F(BackUpBoard, SignedOutAndOfflineShowsLoginFalse) {
  OpenBoard();
  engine::Device::SetNetworkReachable(false);
  Tap("BtnBackUpCloud");
  RunFrames(2);
  EXPECT_EQ(Status(), Tex::StatusBackUp() + ":\n" + Tex::LoginFalse());
  EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::BackUpConfirm);
  Tap("BtnRestoreCloud");
  RunFrames(2);
  EXPECT_EQ(Status(), Tex::StatusRestore() + ":\n" + Tex::LoginFalse());
}

TEST_F(BackUpBoard, HostileAccountIdNeverBecomesAPath) {
  // An account file edited by hand: its id would climb out of "UserBackUp".
  WriteFile(dataDir + "/game_service.json", R"({"id":"../VersionIOS","name":"Eve"})");
  WriteCloud("VersionIOS", R"("1.0.0")");
  OpenBoard();
  ASSERT_TRUE(SignInByHand());
  ASSERT_EQ(Id(), "../VersionIOS");
  BackUpByTaps();
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::False(); }));
  EXPECT_EQ(ReadCloud("VersionIOS"), R"("1.0.0")");
  EXPECT_EQ(ReadCloud("UserBackUp"), "<missing>");
  EXPECT_EQ(Storage::GetInt("BackUpOKOKOKOKOKOK"), 0);
}

TEST_F(BackUpBoard, HostileIdsAnswerAsFailedAtOnce) {
  StartReturning();
  for (const std::string id : {"", "a/b", "..", "x.y", "#", "$", "[0]", "\n"}) {
    std::optional<bool> wrote;
    Sub_FireBase::UpDataUserBackUp(id, [&](bool ok) { wrote = ok; });
    EXPECT_EQ(wrote, false) << id;
    bool answered = false;
    Sub_FireBase::LoadUser(typeLoadData::backUp, id, [&](const std::optional<std::string>& t) {
      answered = true;
      EXPECT_FALSE(t.has_value());
    });
    EXPECT_TRUE(answered) << id;
    std::optional<bool> ranked;
    Rank::UpToRank({"Eve", id, 3, 4}, [&](bool ok) { ranked = ok; });
    EXPECT_EQ(ranked, false) << id;
  }
  RunFrames(5);
  EXPECT_EQ(ReadCloud(""), "<missing>");
}

TEST_F(BackUpBoard, AutoBackUpOnlyAfterASuccessInThisRun) {
  Storage::SetInt("BackUpOKOKOKOKOKOK", 1);  // a backup succeeded in an earlier run
  SetSomeProgress();
  OpenBoard();
  ASSERT_TRUE(SignInByHand());
  WriteCloud("UserBackUp/" + Id(), R"({"username":"newer","quarn":1})");  // not restorable
  Tap("BtnRestoreCloud");
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::False(); }));
  // A later board start in this run must not overwrite the cloud with the older local progress.
  GoToMapScreen();
  Tap("BtnOpenBackUp");
  RunSeconds(3);
  EXPECT_EQ(ReadCloud("UserBackUp/" + Id() + "/username"), R"("newer")");

  BackUpByTaps();
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::Success(); }));
  Data_MoneyGame::SetQuarn(4321);
  GoToMapScreen();
  Tap("BtnOpenBackUp");
  RunSeconds(2.5f);
  ASSERT_TRUE(Wait([&] { return ReadCloud("UserBackUp/" + Id() + "/quarn") == "4321"; }, 100));
}

TEST_F(BackUpBoard, ConnectionNeverReadyAnswersFalseAfterTheTimeOut) {
  engine::Device::SetNetworkReachable(false);  // the run starts offline: the connection is never prepared
  OpenBoard(false);
  engine::Device::SetNetworkReachable(true);
  ASSERT_TRUE(SignInByHand());
  BackUpByTaps();
  RunSeconds(2);
  EXPECT_EQ(Status(), Tex::StatusBackUp());  // still waiting for the connection
  RunSeconds(9);
  EXPECT_EQ(Status(), Tex::StatusBackUp() + ":\n" + Tex::False());
  Tap("BtnRestoreCloud");
  RunSeconds(11);
  EXPECT_EQ(Status(), Tex::StatusRestore() + ":\n" + Tex::False());

  // The ranking's reads answer at once instead.
  bool answered = false;
  auto handle = Sub_FireBase::instan->fBaseScript->DownloadDatabse("Rank", [&](const MyFirebase::Snapshot& s) {
    answered = true;
    EXPECT_FALSE(s.has_value());
  });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(BackUpBoard, PlayerOnTheGeneratedNameTakesTheAccountName) {
  const std::string generated = DataPlayerFB::namePlayer();
  OpenBoard();
  ASSERT_TRUE(SignInByHand());
  BackUpByTaps();
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusBackUp() + ":\n" + Tex::Success(); }));
  EXPECT_NE(generated, LoginGoogle::userLogin()->userName());
  EXPECT_EQ(DataPlayerFB::namePlayer(), LoginGoogle::userLogin()->userName());
  EXPECT_EQ(Text("TexBtnName"), LoginGoogle::userLogin()->userName());

  DataPlayerFB::SetNamePlayer("Chosen");
  RunFrames(40);  // the confirmation slides away
  BackUpByTaps();
  ASSERT_TRUE(Wait([&] { return ReadCloud("UserBackUp/" + Id() + "/username") == R"("Chosen")"; }));
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Chosen");
}
