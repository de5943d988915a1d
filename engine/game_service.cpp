/*
 * Keeps one local account, with its id, name, achievement progress and best scores, in a JSON file
 * and in memory. Signing in fills the memory copy from the file or creates both; a report changes
 * that copy and rewrites the whole file when a value improves. Reports need both Activate and a
 * sign-in, while signing in works without Activate. Each result is worked out at once but
 * delivered by a posted callback.
 */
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

// The length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one (a stray byte,
// a cut sequence, an overlong form, a surrogate or a value past U+10FFFF).
size_t Utf8SequenceAt(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // Leads 0x80 to 0xC1 and 0xF5 upwards fall to the last branch. The four narrowed ranges reject
  // what the lead alone cannot: 0xE0 0x80 is overlong and fails because 0x80 is under 0xA0; 0xED
  // 0xA0 starts a surrogate and fails because 0xA0 is over 0x9F.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, so the bytes read after it lie inside text.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// The account name comes from the environment, which may hold any bytes: the name is stored as
// JSON, sent to the cloud and drawn, so it keeps only well-formed UTF-8 without control
// characters (others become '?'), at most 64 bytes.
std::string SanitizedUserName(const std::string& raw) {
  constexpr size_t kMostBytes = 64;
  std::string name;
  for (size_t i = 0; i < raw.size();) {
    const size_t length = Utf8SequenceAt(raw, i);
    const bool control = length == 1 && (static_cast<unsigned char>(raw[i]) < 0x20 || raw[i] == 0x7F);
    const std::string piece = length == 0 || control ? "?" : raw.substr(i, length);
    // Stops before a character that does not fit instead of cutting it: with 63 bytes kept, a
    // 2-byte character would make 65, so the name ends at 63.
    if (name.size() + piece.size() > kMostBytes) break;
    name += piece;
    // A bad byte is stepped over alone, since the next one may start a good character: 0xC3
    // followed by 'A' gives "?A".
    i += length == 0 ? 1 : length;
  }
  return name;
}

std::string LocalUserName() {
  const char* user = std::getenv("USER");
  const std::string name = user ? SanitizedUserName(user) : "";
  return name.empty() ? "Player" : name;
}

// Only id and name are required; achievements and scores may be missing or of another type, which
// the methods that use them handle. The type tests precede get, which throws on a mismatch.
bool ValidAccount(const json& a) {
  return a.is_object() && a.contains("id") && a["id"].is_string() && !a["id"].get<std::string>().empty() &&
         a.contains("name") && a["name"].is_string();
}

// Completions go through here even when the result is already known, so a caller's callback does
// not run inside its own call.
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

// Returns a reference, so the signed-out case needs an empty string that outlives the call.
const std::string& GameService::UserId() const {
  static const std::string none;
  return authenticated ? id : none;
}

const std::string& GameService::UserName() const {
  static const std::string none;
  return authenticated ? name : none;
}

// The members change only after the file has been read and checked, so a failed load leaves them
// as they were.
bool GameService::LoadAccount() {
  std::string text;
  if (!Device::ReadFile(kAccountFile, text)) return false;
  // The last argument turns off exceptions: bad JSON comes back as a discarded value.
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

// Never creates an account. When already signed in, the file is not read again.
void GameService::AuthenticateSilently(std::function<void(bool)> done) {
  bool ok = authenticated || LoadAccount();
  authenticated = ok;
  Later([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

// A missing and a damaged file are treated alike: both lead to a new account, with a new id, that
// replaces the file.
void GameService::SignInInteractive(std::function<void(const std::string&)> done) {
  std::string status = "success";
  if (!authenticated && !LoadAccount()) {
    account = json{
        {"id", NewPlayerId()}, {"name", LocalUserName()}, {"achievements", json::object()}, {"scores", json::object()}};
    if (SaveAccount()) {
      id = account["id"].get<std::string>();
      name = account["name"].get<std::string>();
    } else {
      // Drops the account that could not be saved, so a later attempt starts afresh.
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
    // With 40 recorded, a report of 30 writes nothing and still answers true, while 150 is stored
    // as 100.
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
    // The first score is stored whatever its value, even a negative one. After that only a higher
    // one is written; a lower or equal score still answers true.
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
  LogDebug("Achievements: " + std::to_string(done) + " unlocked");
}

void GameService::ShowLeaderboardUI() {
  if (!activated) return;
  ++viewsShown;
  size_t boards = authenticated && account.contains("scores") ? account["scores"].size() : 0;
  LogDebug("Leaderboards: " + std::to_string(boards) + " with a score");
}

// The account file stays on disk, so a silent sign-in can succeed again afterwards.
void GameService::Reset() {
  activated = false;
  authenticated = false;
  viewsShown = 0;
  id.clear();
  name.clear();
  account = nullptr;
}

}  // namespace engine
