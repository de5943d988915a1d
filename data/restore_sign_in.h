#pragma once
// The sign-in step a restore goes through before it loads the player's backup.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

/// How a restore signs in a player who is not signed in: silently only, or asking the player when
/// the silent sign-in finds nobody (LoginGoogle::LoginAsking).
enum class RestoreSignIn { Silent, Asking };

/// Puts the signed-in player's id into `idUserFBase` and runs `onSignedIn`. Without a signed-in
/// player it signs in first (through LoginGoogle; with no LoginGoogle the sign-in fails) and runs
/// `onSignedIn` on success or `onLoginFalse` on failure, neither of them once `owner` is gone.
/// `idUserFBase` is a static of the caller's class (it is written after sign-in). Main thread only.
void SignInForRestore(std::string& idUserFBase, engine::Ref<engine::Component> owner, std::function<void()> onSignedIn,
                      std::function<void()> onLoginFalse, RestoreSignIn how);
