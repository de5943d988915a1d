#pragma once
// The social facade. This build has no social network: the share answers false at once, so a
// caller waiting for it goes on; the user and friend reads answer that there is nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// A user of the social network: name, avatar sprite and id (all empty here).
struct InfoUser {
  std::string nameUser;
  std::string avatar;
  std::string id;
};

/// A list of social friends.
struct LisInfoFriend {
  std::vector<InfoUser> lisInfoUse;
  LisInfoFriend() = default;
  explicit LisInfoFriend(std::vector<InfoUser> users) : lisInfoUse(std::move(users)) {}
};

class Sub_FaceBook {
 public:
  /// The answers of a social sign-in's first reads; nothing calls them in this build.
  static inline std::function<void()> WhenInitGetInforUserSuccess, WhenInitGetLisFriendSuccess,
      WhenInitGetInforUserFalse, WhenInitGetLisFriendFalse;

  /// The signed-in user: answers at once whether it has an avatar (never) and gives the empty user.
  static InfoUser GetInfoUserStatic(const std::function<void(bool)>& hasAvatar) {
    if (hasAvatar) hasAvatar(false);
    return {};
  }
  /// The user's friends: answers at once whether there are any (never) and gives the empty list.
  static LisInfoFriend GetLisInfoFriendStatic(const std::function<void(bool)>& hasFriends) {
    if (hasFriends) hasFriends(false);
    return {};
  }
  /// Whether the social data could be loaded: never.
  static bool LoadInfoStatic() { return false; }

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
