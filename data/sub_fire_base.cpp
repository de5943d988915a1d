/*
 * Static calls that check their input, build a path and pass the request to the database wrapper
 * held by one persistent component. A load or upload that cannot be sent answers its callback at
 * once with false or nullopt, so callers need no check of their own for a missing facade. The day
 * key rests on a time cached in a static field, which Awake may fill early and ResetRunState
 * clears.
 */
#include "data/sub_fire_base.h"

#include "data/data_player_fb.h"
#include "data/login_google.h"
#include "engine/cloud_db.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "engine/log.h"
#include "engine/world.h"

engine::Ref<Sub_FireBase> Sub_FireBase::instan;
IntityTime Sub_FireBase::timeThisDay;

// Statics outlive a run, so both are cleared here; the zero year makes the next day key take the
// time again.
void Sub_FireBase::ResetRunState() {
  instan.Reset();
  timeThisDay = IntityTime();
}

// Null when there is no facade and also when the facade has no wrapper, so callers test one result
// for both.
MyFirebase::FBase* Sub_FireBase::Wrapper() { return instan ? instan->fBaseScript.Get() : nullptr; }

std::string Sub_FireBase::GetPath(typeLoadData type) {
  switch (type) {
    case typeLoadData::allData:
      return "AllUserNew";
    case typeLoadData::today:
      return "DailyNew/" + thisDay();
    case typeLoadData::backUp:
      return "UserBackUp";
  }
  return "";
}

std::string Sub_FireBase::thisDay() {
  // Year 0 means no time taken yet. Once taken it is kept, so a run that passes midnight goes on
  // with its first day. 9 May 2031 gives "203159".
  if (timeThisDay.year == 0) timeThisDay = TimeInGame::GetTimeNow();
  return std::to_string(timeThisDay.year) + std::to_string(timeThisDay.month) + std::to_string(timeThisDay.date);
}

void Sub_FireBase::Awake() {
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
  if (!fBaseScript) fBaseScript = GetComponent<MyFirebase::FBase>();
  // With any other system language the time is not taken here but by the first call of thisDay.
  if (engine::Device::SystemLanguage() != "Vietnamese") return;
  timeThisDay = TimeInGame::GetTimeNow();
  // The removal runs only from 00:00 to 00:29 and not when the time is unknown (year 0).
  if (fBaseScript && timeThisDay.year != 0 && timeThisDay.hour == 0 && timeThisDay.minute <= 29) {
    fBaseScript->RemoveDataIn("DailyNew");
    const int day = timeThisDay.date;
    if (day == 1 || day == 10 || day == 20) fBaseScript->RemoveDataIn("AllUserNew");
  }
}

void Sub_FireBase::Start() {
  engine::LogDebug("RemoveDataLeaderboardOld");
  if (!fBaseScript) return;
  fBaseScript->RemoveDataIn(GetPath(typeLoadData::allData));
  // Building this path takes the time if Awake has not done so.
  fBaseScript->RemoveDataIn(GetPath(typeLoadData::today));
}

void Sub_FireBase::UpDataUserBackUp(const std::string& id, std::function<void(bool)> callBack) {
  auto* fb = Wrapper();
  if (!fb || !engine::CloudPath::IsValidKey(id)) {
    if (callBack) callBack(false);
    return;
  }
  fb->UpDatasBackUp(GetPath(typeLoadData::backUp), id, DataPlayerFB::GetUserBackUp(), std::move(callBack));
}

void Sub_FireBase::LoadUser(typeLoadData type, const std::string& userId,
                            std::function<void(const std::optional<std::string>&)> callback) {
  auto* fb = Wrapper();
  const std::string path = GetPath(type);
  // An unknown list type gives an empty path; it is refused like a bad id, so no request starts at
  // the root.
  if (!fb || path.empty() || !engine::CloudPath::IsValidKey(userId)) {
    if (callback) callback(std::nullopt);
    return;
  }
  fb->LoadDatas(path + "/" + userId, std::move(callback));
}

void Sub_FireBase::LoadVersion(std::function<void(const std::optional<std::string>&)> callBack) {
  auto* fb = Wrapper();
  if (!fb) {
    if (callBack) callBack(std::nullopt);
    return;
  }
  fb->LoadVersion(std::move(callBack));
}

void Sub_FireBase::UpDatas(const User& user, std::function<void(bool)> callback) {
  auto* fb = Wrapper();
  if (!fb || !engine::CloudPath::IsValidKey(user.id)) {
    if (callback) callback(false);
    return;
  }
  // Two writes share one callback, so it is copied: moving it into the first would leave the
  // second with no one to answer.
  fb->UpDatas(GetPath(typeLoadData::allData), user, callback);
  fb->UpDatas(GetPath(typeLoadData::today), user, callback);
}

void Sub_FireBase::LoadDatas(typeLoadData type,
                             std::function<void(const std::optional<std::vector<std::string>>&)> callBack) {
  auto* fb = Wrapper();
  const std::string path = GetPath(type);
  if (!fb || path.empty()) {
    if (callBack) callBack(std::nullopt);
    return;
  }
  fb->LoadDatasList(path, std::move(callBack));
}

void Sub_FireBase::GoOffline() {
  if (auto* fb = Wrapper()) fb->GoOffline();
}

void Sub_FireBase::GoOnline() {
  if (auto* fb = Wrapper()) fb->GoOnline();
}

void Sub_FireBase::UpNewVersion(const std::string& version) {
  if (auto* fb = Wrapper()) fb->UpVersion(version);
}

void Sub_FireBase::UpLeaderBoardGoogle(long long score, const std::string& leaderboardId) {
  if (!LoginGoogle::instan || !LoginGoogle::isLoginSuccess()) return;
  // The values are captured by copy because the answer may come after this call has returned. The
  // line is logged whatever the result was.
  engine::GameService::Get().ReportScore(score, leaderboardId, [leaderboardId, score](bool) {
    engine::LogDebug("UP SCORE ID: " + leaderboardId + " SCORE: " + std::to_string(score));
  });
}
