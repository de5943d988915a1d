#pragma once
// The social share. This build has no social network: the share answers false at once, so a
// caller waiting for it goes on.
#include <functional>
#include <string>

class Sub_FaceBook {
 public:
  static void ShareFaceBook(const std::string& /*link*/, const std::function<void(bool)>& completion) {
    if (completion) completion(false);
  }
  static bool IsLoggedIn() { return false; }
  /// The name of the signed-in social user; empty (nobody signs in here).
  static std::string UserName() { return {}; }
  /// Sign-in and sign-out of the ranking panel's social button: nothing, and no answer ever comes.
  static void LoginFacebookStatic(const std::function<void(bool)>& /*done*/) {}
  static void LogoutFacebookStatic() {}
};
