// The first battle's "I SAVED THE DATA BEFORE" button on a fresh install, through the running app.
#include <filesystem>

#include "cannons/data_item.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/player_old.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "tests/data/cloud_flow_fixture.h"
#include "text/tex.h"

using engine::Storage;

namespace {

UserBackUp CloudRecord() {
  std::vector<DataHeroFBase> heroes;
  for (int h = 1; h <= 6; ++h) heroes.emplace_back(h, h <= 2 ? 1 : 0, h == 1 ? 7 : 1, 0, 0, 1, 0, 0);
  std::vector<DataItemFBase> items;
  for (int i = 1; i <= 8; ++i) items.emplace_back(i, 3);
  return UserBackUp("Old", 2500, 80, heroes, items, {2, 1, -1, -1, -1, -1, -1, -1, -1, -1}, {3, 3, 2}, {0, 0, 0},
                    {0, 0, 0}, 0, 0, 5);
}

}  // namespace

class FirstInstallRestore : public CloudFlow {
 protected:
  // A brand-new install goes straight into its first battle.
  void StartFresh() {
    StartApp();
    ASSERT_TRUE(Wait([] { return Scene() == "PlayGame" && PlayerOld::instan; }, 200));
    ASSERT_TRUE(Wait([] { return CloudReady(); }));
  }
  std::string Status() { return Text("TexStatus"); }
  bool StatusShown() { return Find("StatusPlayerOld")->activeSelf(); }
};

TEST_F(FirstInstallRestore, SignedInPlayerRestoresWithOneTapAndGoesToTheTitle) {
  StartFresh();
  ASSERT_TRUE(SignInByHand());
  WriteCloud("UserBackUp/" + LoginGoogle::userLogin()->id(), JsonParse::ToJson(CloudRecord()));
  Tap("BtnPlayerOld");
  ASSERT_TRUE(Wait([] { return Scene() == "StartGame"; }));
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), 2500);
  EXPECT_EQ(Storage::GetInt("MapBrakmoorMax1"), 4);  // 3 restored, then the next map opened
  EXPECT_EQ(Data_Item::GetNumberItem(1), 3);
  EXPECT_EQ(Storage::GetInt("LevelHero1"), 7);
  EXPECT_EQ(Storage::GetInt("FirstInstallApp"), 1);
  EXPECT_EQ(Storage::GetInt("FaceBookEvent"), -1);
  EXPECT_EQ(Storage::GetInt("CheckTutorial"), 1);
  EXPECT_EQ(Storage::GetInt("TickitWhell", -5), 0);
  EXPECT_GT(Storage::GetInt("dateIdTimeTargetDailyGift"), 0);  // the next daily gift is set

  // The next start no longer goes into the first battle.
  Restart();
  StartApp();
  ASSERT_TRUE(Wait([] { return Scene() == "StartGame"; }, 200));
}

TEST_F(FirstInstallRestore, OfflineTapShowsTheNetworkMessageAndSignsNothingIn) {
  StartFresh();
  engine::Device::SetNetworkReachable(false);
  EXPECT_FALSE(StatusShown());
  Tap("BtnPlayerOld");
  RunFrames(3);
  EXPECT_TRUE(StatusShown());
  EXPECT_EQ(Status(), Tex::YouConnectInternet());
  EXPECT_FALSE(engine::GameService::Get().IsAuthenticated());
  std::string account;
  EXPECT_FALSE(engine::Device::ReadFile("game_service.json", account));
  EXPECT_EQ(Scene(), "PlayGame");
}

TEST_F(FirstInstallRestore, OnAFreshDesktopTheTapSignsInAsTheProfileBoardDoes) {
  StartFresh();
  std::string account;
  ASSERT_FALSE(engine::Device::ReadFile("game_service.json", account));  // nobody ever signed in here
  Tap("BtnPlayerOld");  // the silent sign-in finds nobody: the player is asked, and the account is made
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::False(); }));  // no backup yet
  EXPECT_TRUE(engine::Device::ReadFile("game_service.json", account));
  EXPECT_FALSE(LoginGoogle::userLogin()->id().empty());
  EXPECT_EQ(Scene(), "PlayGame");
  EXPECT_EQ(Storage::GetInt("FirstInstallApp"), 0);
}

TEST_F(FirstInstallRestore, LoginFalseOnlyWhenSigningInFails) {
  // The account file cannot be written (a folder stands in its place): signing in fails.
  std::filesystem::create_directory(dataDir + "/game_service.json");
  StartFresh();
  Tap("BtnPlayerOld");
  ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::LoginFalse(); }));
  EXPECT_EQ(Scene(), "PlayGame");
}

TEST_F(FirstInstallRestore, MissingOrBrokenBackUpShowsFalseAndTheBattleGoesOn) {
  StartFresh();
  ASSERT_TRUE(SignInByHand());
  const std::string path = "UserBackUp/" + LoginGoogle::userLogin()->id();
  UserBackUp shortHeroes = CloudRecord();
  shortHeroes.lisDataHero.resize(2);
  for (const std::string& stored : {std::string(), std::string(R"({"quarn":99999})"), JsonParse::ToJson(shortHeroes)}) {
    if (!stored.empty()) WriteCloud(path, stored);
    Find("TexStatus")->GetComponent<TextInObj>()->SetTex("");
    Tap("BtnPlayerOld");
    ASSERT_TRUE(Wait([&] { return Status() == Tex::StatusRestore() + ":\n" + Tex::False(); })) << stored;
    EXPECT_EQ(Data_MoneyGame::GetQuarn(), 0) << stored;
    EXPECT_EQ(Storage::GetInt("FirstInstallApp"), 0);
    EXPECT_EQ(Scene(), "PlayGame");
  }
  EXPECT_TRUE(Find("BtnPlayerOld")->ActiveInHierarchy());  // the button stays usable
}

TEST_F(FirstInstallRestore, HiddenOnceTheFirstInstallIsDone) {
  Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_TRUE(Wait([] { return Scene() == "StartGame"; }, 200));
  engine::SceneManager::LoadScene("PlayGame");
  RunFrames(3);
  EXPECT_FALSE(Find("PlayerOld")->activeSelf());
  EXPECT_FALSE(PlayerOld::instan);
}
