// Sign-in states through the running app: the local game-service account, silent and interactive
// sign-in, the developer test user, and the achievements reported on sign-in.
#include <memory>

#include "data/data_map_exp_star.h"
#include "data/login_google.h"
#include "data/sub_achivement.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "engine/settings.h"
#include "rewards/rank.h"
#include "tests/support/game_fixture.h"

namespace {

engine::GameService& Client() { return engine::GameService::Get(); }

}  // namespace

class SignIn : public GameFixture {
 protected:
  // Starts the app and lets the services wake and start.
  void Start() {
    StartApp();
    RunFrames(3);
    ASSERT_TRUE(LoginGoogle::instan);
  }
  bool SignInByHand() {
    std::optional<bool> answer;
    LoginGoogle::instan->LoginManually([&](bool ok) { answer = ok; });
    RunUntil([&] { return answer.has_value(); }, 10);
    return answer.value_or(false);
  }
};

TEST_F(SignIn, FreshInstallIsSignedOutUntilTheFirstInteractiveSignIn) {
  Start();
  EXPECT_TRUE(Client().IsActivated());
  EXPECT_FALSE(LoginGoogle::isLoginSuccess());
  EXPECT_EQ(LoginGoogle::userLogin()->id(), "");  // backup and restore rely on the empty id
  EXPECT_EQ(Rank::playerID(), "");

  std::shared_ptr<GameServiceUser> user = std::make_shared<LoginGoogle::LocalUserTest>();
  bool answered = false;
  LoginGoogle::instan->Login([&](std::shared_ptr<GameServiceUser> u) {
    answered = true;
    user = u;
  });
  EXPECT_FALSE(answered);  // the client answers a frame later, on the main thread
  RunUntil([&] { return answered; }, 10);
  EXPECT_TRUE(answered);
  EXPECT_EQ(user, nullptr);

  ASSERT_TRUE(SignInByHand());
  const std::string id = LoginGoogle::userLogin()->id();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(Rank::playerID(), id);
  EXPECT_EQ(Rank::playerName(), LoginGoogle::userLogin()->userName());

  // Next start: the silent sign-in at start finds the account.
  Restart();
  Start();
  RunUntil([] { return LoginGoogle::isLoginSuccess(); }, 10);
  EXPECT_TRUE(LoginGoogle::isLoginSuccess());
  EXPECT_EQ(LoginGoogle::userLogin()->id(), id);
}

TEST_F(SignIn, OfflineAnswersAtOnceAndTriesNothing) {
  Start();
  ASSERT_TRUE(SignInByHand());
  Restart();
  engine::Device::SetNetworkReachable(false);
  Start();
  RunFrames(20);
  EXPECT_FALSE(LoginGoogle::isLoginSuccess());  // no attempt at start while offline

  bool answered = false;
  std::shared_ptr<GameServiceUser> user = std::make_shared<LoginGoogle::LocalUserTest>();
  LoginGoogle::instan->Login([&](std::shared_ptr<GameServiceUser> u) {
    answered = true;
    user = u;
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(user, nullptr);
  std::optional<bool> manual;
  LoginGoogle::instan->LoginManually([&](bool ok) { manual = ok; });
  EXPECT_EQ(manual, false);

  engine::Device::SetNetworkReachable(true);
  answered = false;
  LoginGoogle::instan->Login([&](std::shared_ptr<GameServiceUser> u) {
    answered = true;
    user = u;
  });
  RunUntil([&] { return answered; }, 10);
  ASSERT_NE(user, nullptr);
  EXPECT_FALSE(user->id().empty());

  // Signed in but offline: the interactive sign-in answers false.
  engine::Device::SetNetworkReachable(false);
  manual.reset();
  LoginGoogle::instan->LoginManually([&](bool ok) { manual = ok; });
  EXPECT_EQ(manual, false);
}

TEST_F(SignIn, TestCompanyUsesTheLocalTestUserAtOnce) {
  engine::Settings::Set("company", "Test");
  Start();
  ASSERT_TRUE(LoginGoogle::UsesTestUser());
  EXPECT_TRUE(LoginGoogle::isLoginSuccess());
  std::shared_ptr<GameServiceUser> user;
  LoginGoogle::instan->Login([&](std::shared_ptr<GameServiceUser> u) { user = u; });
  ASSERT_NE(user, nullptr);  // answered before Login returned
  EXPECT_EQ(user->id(), engine::Device::UniqueIdentifier());
  EXPECT_EQ(user->userName(), engine::Device::DeviceName());
  EXPECT_FALSE(Client().IsAuthenticated());  // the game service was never asked
  EXPECT_EQ(Rank::playerID(), engine::Device::UniqueIdentifier());
}

TEST_F(SignIn, SigningInReportsTheFiveStarMapsAlreadyWon) {
  Data_MapExpStar::SetStarMap(3, 5, 3);
  Data_MapExpStar::SetStarMap(7, 5, 1);
  Data_MapExpStar::SetStarMap(1, 4, 1);   // not 5 stars
  Data_MapExpStar::SetStarMap(16, 5, 1);  // maps above 15 are not looked at
  Start();
  ASSERT_TRUE(SignInByHand());
  RunFrames(2);
  auto progress = [](int index) { return Client().AchievementProgress(Sub_Achivement::GetIdAchivement(index)); };
  EXPECT_EQ(progress(33), 100);
  EXPECT_EQ(progress(71), 100);
  EXPECT_EQ(progress(2), 0);
  EXPECT_EQ(Sub_Achivement::GetIdAchivement(11), "");  // map 1 at normal is index 2, not 11
  EXPECT_EQ(Sub_Achivement::GetIdAchivement(161), "");
  EXPECT_EQ(Sub_Achivement::GetIndexAchivementWinMap(1, 1), 2);
  EXPECT_EQ(Sub_Achivement::GetIndexAchivementWinMap(5, 1), 8);
  EXPECT_EQ(Sub_Achivement::GetIndexAchivementWinMap(5, 2), 52);
  int withId = 0;
  for (int i = 0; i <= 10000; ++i) withId += Sub_Achivement::GetIdAchivement(i).empty() ? 0 : 1;
  EXPECT_EQ(withId, 51);
}

TEST_F(SignIn, AchievementsViewNeedsASignedInPlayer) {
  Start();
  engine::Device::SetNetworkReachable(false);
  Sub_Achivement::instan->ShowAchivement();
  RunFrames(3);
  EXPECT_EQ(Client().ViewsShown(), 0);  // signed out and offline: the sign-in answers false
  engine::Device::SetNetworkReachable(true);
  Sub_Achivement::instan->ShowAchivement();  // signs in by hand, then opens the view
  RunFrames(3);
  EXPECT_TRUE(LoginGoogle::isLoginSuccess());
  EXPECT_EQ(Client().ViewsShown(), 1);
  Sub_Achivement::instan->ShowAchivement();
  EXPECT_EQ(Client().ViewsShown(), 2);
}

TEST_F(SignIn, AnAccountNameOfAnyBytesIsMadeSafe) {
  const char* saved = std::getenv("USER");
  const std::string old = saved ? saved : "";
  const std::pair<std::string, std::string> cases[] = {
      {"anh\xff\xfe", "anh??"},    // stray bytes
      {"\xc3\x28x", "?(x"},        // a cut two-byte sequence
      {"\xed\xa0\x80", "???"},     // a surrogate
      {"a\nb\x1b[0m", "a?b?[0m"},  // control characters
      {"Trần", "Trần"},            // well-formed text is kept
      {std::string(100, 'z'), std::string(64, 'z')},
      {"\x01", "?"},
  };
  for (const auto& [user, shown] : cases) {
    SCOPED_TRACE(shown);
    setenv("USER", user.c_str(), 1);
    Restart();
    std::remove((dataDir + "/game_service.json").c_str());
    Start();
    ASSERT_TRUE(SignInByHand());
    EXPECT_EQ(LoginGoogle::userLogin()->userName(), shown);
  }
  if (saved) {
    setenv("USER", old.c_str(), 1);
  } else {
    unsetenv("USER");
  }
}
