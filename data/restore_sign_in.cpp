/*
 * Finds the id of the player to restore, signing in first if none is known, and then continues
 * with success or failure.
 */
#include "data/restore_sign_in.h"

#include <memory>

#include "data/login_google.h"
#include "engine/game_service.h"

void SignInForRestore(std::string& idUserFBase, engine::Ref<engine::Component> owner, std::function<void()> onSignedIn,
                      std::function<void()> onLoginFalse, RestoreSignIn how) {
  idUserFBase = LoginGoogle::userLogin()->id();
  if (!idUserFBase.empty()) {
    onSignedIn();
    return;
  }
  auto onUser = [&idUserFBase, owner, onSignedIn = std::move(onSignedIn),
                 onLoginFalse = std::move(onLoginFalse)](std::shared_ptr<GameServiceUser> user) {
    if (!owner) return;
    if (user) {
      idUserFBase = user->id();
      onSignedIn();
    } else {
      onLoginFalse();
    }
  };
  if (!LoginGoogle::instan) {
    // Without a LoginGoogle object, the null user takes the same failure path as an unsuccessful
    // sign-in.
    onUser(nullptr);
  } else if (how == RestoreSignIn::Asking) {
    LoginGoogle::instan->LoginAsking(onUser);
  } else {
    LoginGoogle::instan->Login(onUser);
  }
}
