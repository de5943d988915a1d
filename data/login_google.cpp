/*
 * Keeps one sign-in object alive across scenes and answers who the local player is, either from
 * the game service or from a device-based test user. The three sign-in methods take a callback,
 * and LoginAsking chains the silent Login to the interactive LoginManually. A successful
 * authentication reports the map achievements before the caller hears of it, and an answer that
 * arrives after the object is gone is dropped.
 */
#include "data/login_google.h"

#include "data/sub_achivement.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "engine/world.h"

engine::Ref<LoginGoogle> LoginGoogle::instan;

namespace {

class ClientUser final : public GameServiceUser {
 public:
  std::string id() const override { return engine::GameService::Get().UserId(); }
  std::string userName() const override { return engine::GameService::Get().UserName(); }
  bool authenticated() const override { return engine::GameService::Get().IsAuthenticated(); }
  void Authenticate(std::function<void(bool)> done) override {
    engine::GameService::Get().AuthenticateSilently(std::move(done));
  }
};

void ReportAchievements() {
  if (Sub_Achivement::instan) Sub_Achivement::instan->ReportMapAchivementsFromSave();
}

}  // namespace

std::string LoginGoogle::LocalUserTest::id() const { return engine::Device::UniqueIdentifier(); }
std::string LoginGoogle::LocalUserTest::userName() const { return engine::Device::DeviceName(); }

bool LoginGoogle::UsesTestUser() {
#if GAME_DEVELOPER_BUILD
  return engine::Device::IsEditor() || engine::Device::CompanyName() == "Test";
#else
  return false;
#endif
}

std::shared_ptr<GameServiceUser> LoginGoogle::userLogin() {
  if (UsesTestUser()) return std::make_shared<LocalUserTest>();
  // One wrapper serves the whole process. It holds no state and asks the game service on each
  // call, so ResetRunState has nothing to clear in it.
  static const auto client = std::make_shared<ClientUser>();
  return client;
}

bool LoginGoogle::isLoginSuccess() { return userLogin()->authenticated(); }

void LoginGoogle::ResetRunState() {
  instan.Reset();
  engine::GameService::Get().Reset();
}

void LoginGoogle::Awake() {
  // A later copy destroys itself, so instan keeps pointing at the object that outlives scene
  // changes.
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
}

void LoginGoogle::Start() {
  engine::GameService::Get().Activate();
  if (!isLoginSuccess()) Login();
}

void LoginGoogle::Login(std::function<void(std::shared_ptr<GameServiceUser>)> callBack) {
  if (!engine::Device::IsNetworkReachable()) {
    if (callBack) callBack(nullptr);
    return;
  }
  if (isLoginSuccess()) {
    if (callBack) callBack(userLogin());
    return;
  }
  // The answer comes a frame later; a service destroyed meanwhile (the app ending) drops it.
  engine::Ref<LoginGoogle> self(this);
  userLogin()->Authenticate([self, callBack](bool ok) {
    if (!self) return;
    if (ok) ReportAchievements();
    if (callBack) callBack(ok ? userLogin() : nullptr);
  });
}

void LoginGoogle::LoginAsking(std::function<void(std::shared_ptr<GameServiceUser>)> callBack) {
  engine::Ref<LoginGoogle> self(this);
  Login([self, callBack](std::shared_ptr<GameServiceUser> user) {
    // Login gives null when offline as well as when nobody was found, so the network is tested
    // again before the player is asked.
    if (user || !self || !engine::Device::IsNetworkReachable()) {
      if (callBack) callBack(user);
      return;
    }
    self->LoginManually([callBack](bool ok) {
      if (callBack) callBack(ok ? userLogin() : nullptr);
    });
  });
}

void LoginGoogle::LoginManually(std::function<void(bool)> callBack) {
  const bool online = engine::Device::IsNetworkReachable();
  if (online && !isLoginSuccess()) {
    engine::Ref<LoginGoogle> self(this);
    engine::GameService::Get().SignInInteractive([self, callBack](const std::string& status) {
      if (!self) return;
      // Any status text other than this exact one counts as a failed sign-in.
      const bool ok = status == "success";
      if (ok) ReportAchievements();
      if (callBack) callBack(ok);
    });
    return;
  }
  // Reached online only when already signed in, which answers true; offline answers false even for
  // a signed-in player.
  if (callBack) callBack(online && isLoginSuccess());
}

void IconLogin::Start() {
  if (sr) sr->sprite = iconGoogle;
}
