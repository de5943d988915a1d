#pragma once
// The persistent sign-in service over the game-service client (engine::GameService).
//
// When it starts it activates the client and, when nobody is signed in, tries a silent sign-in.
// Login signs in silently; LoginManually asks the player. The local user's id keys the player's
// cloud backup and, with the user name, identifies the player in the castle-defense ranking.
// Every successful sign-in reports the map achievements already earned.
//
// In developer builds running as the editor or with the company name "Test", a local test user
// (the device's id and name, always signed in) takes the place of the game-service user.
// Main thread only; answers come on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

/// The signed-in player as the game sees it.
class GameServiceUser {
 public:
  virtual ~GameServiceUser() = default;
  /// Empty while nobody is signed in.
  virtual std::string id() const = 0;
  virtual std::string userName() const = 0;
  virtual bool authenticated() const = 0;
  /// Silent authentication; `done` answers whether a player is now signed in.
  virtual void Authenticate(std::function<void(bool)> done) = 0;
};

class LoginGoogle : public engine::Component {
 public:
  /// The developer stand-in: always signed in as this device; its authentication never answers.
  class LocalUserTest : public GameServiceUser {
   public:
    std::string id() const override;        // the device's unique identifier
    std::string userName() const override;  // the device's name
    bool authenticated() const override { return true; }
    void Authenticate(std::function<void(bool)>) override {}
  };

  static engine::Ref<LoginGoogle> instan;

  /// The local user: a new LocalUserTest under the developer switch, else the client's user.
  static std::shared_ptr<GameServiceUser> userLogin();
  /// The local user is signed in.
  static bool isLoginSuccess();
  /// True under the developer switch (developer builds only).
  static bool UsesTestUser();

  /// Silent sign-in: offline answers nullptr; signed in answers the user at once; else the client
  /// tries and answers the user or nullptr. `callBack` may be empty.
  void Login(std::function<void(std::shared_ptr<GameServiceUser>)> callBack);
  void Login() { Login(nullptr); }
  /// The boards' sign-in: silent first and, when that finds nobody while online, the interactive
  /// sign-in that asks the player (on the desktop it creates the local account on first use).
  /// Answers the signed-in user, or nullptr when signing in failed. `callBack` may be empty.
  void LoginAsking(std::function<void(std::shared_ptr<GameServiceUser>)> callBack);
  /// Interactive sign-in when online and signed out (true on "success"); otherwise answers at once:
  /// true when online and signed in, false offline. `callBack` may be empty.
  void LoginManually(std::function<void(bool)> callBack);

  void Awake() override;
  void Start() override;

  static void ResetRunState();
};

/// Sign-in buttons: shows the game-service icon.
class IconLogin : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sr;
  std::string iconGoogle;
  std::string iconIOSGame;  // shown nowhere
  void Start() override;
};
