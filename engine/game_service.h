#pragma once
// The game-service client: the platform's account service for games (sign-in, the player's id and
// name, achievements, leaderboards and their views).
//
// The desktop build has no hosted service, so the client is embedded: a local account kept in the
// data folder file "game_service.json". An interactive sign-in creates the account when there is
// none and signs it in; a silent sign-in succeeds once an account exists (the player has signed in
// interactively once on this machine). Achievement progress and best scores are kept in the same
// file. The signed-in state lasts for the run.
//
// Every completion is called on the main thread, at the next frame's input phase (never inside the
// call that asked). Main thread only.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameService {
 public:
  /// The app's client.
  static GameService& Get();

  /// Makes the client the app's social platform: reports and views go to it from now on. Once per
  /// run; later calls do nothing.
  void Activate();
  bool IsActivated() const { return activated; }

  /// The local user: id and name are empty while nobody is signed in.
  bool IsAuthenticated() const { return authenticated; }
  const std::string& UserId() const;
  const std::string& UserName() const;

  /// Signs in without asking the player: true when an account exists on this machine.
  void AuthenticateSilently(std::function<void(bool)> done);
  /// Signs the player in, creating the local account when there is none. The status is "success"
  /// when signed in; any other status is a failure (the account file could not be written, say).
  void SignInInteractive(std::function<void(const std::string&)> done);

  /// Records progress (percent, 0 to 100; never lowered) of an achievement of the signed-in player.
  /// False while nobody is signed in or before Activate.
  void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done);
  /// Records a score on a leaderboard (the best one is kept). False while nobody is signed in.
  void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done);
  /// Progress recorded for an achievement of the signed-in player (0 when none).
  double AchievementProgress(const std::string& achievementId) const;

  /// Opens the achievements / leaderboard view: on the desktop, a summary in the log.
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  /// How many times a view was opened in this run (for tools and tests).
  int ViewsShown() const { return viewsShown; }

  /// Signed out, not activated: a new run in tests.
  void Reset();

 private:
  GameService() = default;
  bool LoadAccount();
  bool SaveAccount() const;

  bool activated = false;
  bool authenticated = false;
  int viewsShown = 0;
  std::string id;
  std::string name;
  nlohmann::json account;  // the account file's content while signed in
};

}  // namespace engine
