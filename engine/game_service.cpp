#include "engine/game_service.h"

#include <cstdlib>
#include <random>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/main_thread.h"

namespace engine {

namespace {

using nlohmann::json;

const char* const kAccountFile = "game_service.json";

// A player id is used as a cloud path segment by the game, so it is kept to letters and digits.
std::string NewPlayerId() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id = "p";
  for (int i = 0; i < 24; ++i) id += hex[rd() % 16];
  return id;
}

std::string LocalUserName() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

bool ValidAccount(const json& a) {
  return a.is_object() && a.contains("id") && a["id"].is_string() && !a["id"].get<std::string>().empty() &&
         a.contains("name") && a["name"].is_string();
}

template <class F>
void Later(F fn) {
  MainThread::Install();
  MainThread::Post(std::move(fn));
}

}  // namespace

GameService& GameService::Get() {
  static GameService service;
  return service;
}

void GameService::Activate() {
  if (activated) return;
  activated = true;
  MainThread::Install();
}

const std::string& GameService::UserId() const {
  static const std::string none;
  return authenticated ? id : none;
}

const std::string& GameService::UserName() const {
  static const std::string none;
  return authenticated ? name : none;
}

bool GameService::LoadAccount() {
  std::string text;
  if (!Device::ReadFile(kAccountFile, text)) return false;
  json a = json::parse(text, nullptr, false);
  if (a.is_discarded() || !ValidAccount(a)) {
    Log("the game-service account file is damaged; sign in again to make a new one");
    return false;
  }
  account = std::move(a);
  id = account["id"].get<std::string>();
  name = account["name"].get<std::string>();
  return true;
}

bool GameService::SaveAccount() const { return Device::WriteFile(kAccountFile, account.dump(2)); }

void GameService::AuthenticateSilently(std::function<void(bool)> done) {
  bool ok = authenticated || LoadAccount();
  authenticated = ok;
  Later([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void GameService::SignInInteractive(std::function<void(const std::string&)> done) {
  std::string status = "success";
  if (!authenticated && !LoadAccount()) {
    account = json{
        {"id", NewPlayerId()}, {"name", LocalUserName()}, {"achievements", json::object()}, {"scores", json::object()}};
    if (SaveAccount()) {
      id = account["id"].get<std::string>();
      name = account["name"].get<std::string>();
    } else {
      account = nullptr;
      status = "failed";
    }
  }
  authenticated = status == "success";
  Later([done = std::move(done), status] {
    if (done) done(status);
  });
}

void GameService::ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) {
  bool ok = activated && authenticated && !achievementId.empty();
  if (ok) {
    json& list = account["achievements"];
    if (!list.is_object()) list = json::object();
    double before =
        list.contains(achievementId) && list[achievementId].is_number() ? list[achievementId].get<double>() : 0;
    if (percent > before) {
      list[achievementId] = std::min(percent, 100.0);
      ok = SaveAccount();
    }
  }
  Later([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void GameService::ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) {
  bool ok = activated && authenticated && !leaderboardId.empty();
  if (ok) {
    json& list = account["scores"];
    if (!list.is_object()) list = json::object();
    if (!list.contains(leaderboardId) || !list[leaderboardId].is_number() ||
        score > list[leaderboardId].get<long long>()) {
      list[leaderboardId] = score;
      ok = SaveAccount();
    }
  }
  Later([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

double GameService::AchievementProgress(const std::string& achievementId) const {
  if (!authenticated || !account.is_object() || !account.contains("achievements")) return 0;
  const json& list = account["achievements"];
  auto it = list.find(achievementId);
  return it != list.end() && it->is_number() ? it->get<double>() : 0;
}

void GameService::ShowAchievementsUI() {
  if (!activated) return;
  ++viewsShown;
  size_t done = 0;
  if (authenticated && account.contains("achievements"))
    for (const auto& p : account["achievements"])
      if (p.is_number() && p.get<double>() >= 100) ++done;
  Log("Achievements: " + std::to_string(done) + " unlocked");
}

void GameService::ShowLeaderboardUI() {
  if (!activated) return;
  ++viewsShown;
  size_t boards = authenticated && account.contains("scores") ? account["scores"].size() : 0;
  Log("Leaderboards: " + std::to_string(boards) + " with a score");
}

void GameService::Reset() {
  activated = false;
  authenticated = false;
  viewsShown = 0;
  id.clear();
  name.clear();
  account = nullptr;
}

}  // namespace engine
