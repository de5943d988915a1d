/*
 * Holds the connection to the cloud database and runs reads, writes and removals against it.
 * StartUp asks the database once whether it is usable, and its continuation sets `reference`,
 * which the other methods take as the sign of readiness. One group of requests fails at once
 * without it; the other calls StartUp and lets a routine wait for it up to a deadline. After that
 * wait the routine tests the state again, starts the database task, waits for it and hands the
 * outcome to the callback.
 */
#include "data/fbase.h"

#include "data/json_parse.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/world.h"

namespace MyFirebase {

using engine::CloudDone;
using engine::CloudSnapshot;
using engine::CloudTask;
using engine::Time;

bool FBase::isInitFbaseOK = false;

void FBase::ResetRunState() {
  isInitFbaseOK = false;
  engine::CloudDatabase::ResetDefault();
}

bool FBase::CanActive() { return engine::Device::IsNetworkReachable(); }

void FBase::Awake() { StartUp(); }

// The flag is static and outlives the component, so it has to be lowered here. The `self` test in
// StartUp keeps a check that finishes later from raising it again.
void FBase::OnDestroy() { isInitFbaseOK = false; }

void FBase::StartUp() {
  // Awake and the waiting requests both come here, so the first one prepares the connection and
  // later calls return. The mark is set before the network test: after an offline start
  // `reference` stays empty, and waiting requests run to their deadline even if the network
  // returns.
  if (isRunAwake) return;
  isRunAwake = true;
  isInitFbaseOK = false;
  if (!CanActive()) return;  // not tried again in this run
  auto db = engine::CloudDatabase::DefaultInstance();
  // The check may finish after this component is gone, so the continuation holds a Ref and tests
  // it before touching any member.
  engine::Ref<FBase> self(this);
  db->CheckDependenciesAsync().ContinueWith([self, db](const CloudTask<engine::DependencyStatus>& t) {
    if (!self) return;
    if (t.Result() == engine::DependencyStatus::Available) {
      isInitFbaseOK = true;
      // `firebaseDatabase` is set together with `reference`; code that has tested `reference` may
      // therefore use the database pointer without a test of its own.
      self->firebaseDatabase = db;
      self->reference = db->RootReference();
    } else {
      engine::Log(std::string("Could not resolve all cloud database dependencies: ") + engine::ToString(t.Result()));
    }
  });
}

// Ends on readiness or at the deadline without telling which, so callers must test `reference`
// afterwards. The deadline is a point in unscaled time, not a duration: a call at 42 with the 10
// second limit passes 52.
engine::Routine FBase::WaitReady(double deadline) {
  auto wait = engine::WaitUntil([this, deadline] { return reference.has_value() || Time::unscaledTime >= deadline; });
  co_await wait;
}

// ---- Requests answered at once when the connection is not there ----

void FBase::UploadDatabse(const std::string& path, const std::string& jsonValue, std::function<void(bool)> onComplete) {
  if (!CanActive() || !reference) {
    if (onComplete) onComplete(false);
    return;
  }
  // The text is wrapped as a JSON string value so that both uploads can share one routine; `raw`
  // tells it to take the text out again.
  nlohmann::json text = jsonValue;
  StartCoroutine(IEUploadDatabse(path, std::move(text), true, std::move(onComplete)));
}

void FBase::UploadDatabseObj(const std::string& path, const nlohmann::json& obj, std::function<void(bool)> onComplete) {
  if (!CanActive() || !reference) {
    if (onComplete) onComplete(false);
    return;
  }
  StartCoroutine(IEUploadDatabse(path, obj, false, std::move(onComplete)));
}

// The parameters are taken by value because the routine goes on after the caller's references may
// have ended.
engine::Routine FBase::IEUploadDatabse(std::string path, nlohmann::json value, bool raw,
                                       std::function<void(bool)> onComplete) {
  auto check = firebaseDatabase->CheckDependenciesAsync();
  auto checked = engine::WaitForTask(check);
  co_await checked;
  if (check.Result() != engine::DependencyStatus::Available) {
    if (onComplete) onComplete(false);
    co_return;
  }
  auto at = reference->Child(path);
  // Raw text is written as the JSON it spells, so {"a":1} becomes a node with a child; the plain
  // call stores the value as it is given.
  auto task = raw ? at.SetRawJsonValueAsync(value.get<std::string>()) : at.SetValueAsync(value);
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (onComplete) onComplete(!task.IsFaulted());
}

engine::RoutineHandle FBase::DownloadDatabse(const std::string& path, std::function<void(const Snapshot&)> onComplete) {
  if (!CanActive() || !reference) {
    if (onComplete) onComplete(std::nullopt);
    return {};
  }
  // The read is started here, before the routine runs. The handle stops the routine that waits for
  // the answer, and with it the call of `onComplete`.
  return StartCoroutine(IEDownloadDatabse(reference->Child(path).GetValueAsync(), std::move(onComplete)));
}

engine::RoutineHandle FBase::DownloadDatabseQueryRank(const std::string& path, const std::string& property, int limited,
                                                      std::function<void(const Snapshot&)> onComplete) {
  if (!CanActive() || !reference) {
    if (onComplete) onComplete(std::nullopt);
    return {};
  }
  auto task = reference->Child(path).GetOrderedByChildLastAsync(property, limited);
  return StartCoroutine(IEDownloadDatabse(std::move(task), std::move(onComplete)));
}

engine::Routine FBase::IEDownloadDatabse(CloudTask<CloudSnapshot> task,
                                         std::function<void(const Snapshot&)> onComplete) {
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (!onComplete) co_return;
  if (task.IsFaulted()) {
    onComplete(std::nullopt);
  } else {
    onComplete(task.Result());
  }
}

void FBase::DeleteDatabse(const std::string& path, std::function<void(bool)> onComplete) {
  if (!reference) {
    if (onComplete) onComplete(false);
    return;
  }
  StartCoroutine(IEDeleteDatabase(path, std::move(onComplete)));
}

engine::Routine FBase::IEDeleteDatabase(std::string path, std::function<void(bool)> onComplete) {
  auto task = reference->Child(path).RemoveValueAsync();
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (onComplete) onComplete(!task.IsFaulted());
}

// ---- Requests that wait for the connection ----

void FBase::UpDatasBackUp(const std::string& path, const std::string& id, const UserBackUp& userBackUp,
                          std::function<void(bool)> callback) {
  StartUp();
  WriteNewUser(path, id, JsonParse::ToJson(userBackUp), std::move(callback));
}

void FBase::UpDatas(const std::string& path, const User& user, std::function<void(bool)> callback) {
  StartUp();
  WriteNewUser(path, user.id, JsonParse::ToJson(user), std::move(callback));
}

void FBase::WriteNewUser(const std::string& path, const std::string& uid, const std::string& json,
                         std::function<void(bool)> callback) {
  // Offline fails here at once instead of spending the whole wait.
  if (!CanActive()) {
    if (callback) callback(false);
    return;
  }
  StartCoroutine(WriteNewUserControl(path, uid, json, std::move(callback)));
}

engine::Routine FBase::WriteNewUserControl(std::string path, std::string uid, std::string json,
                                           std::function<void(bool)> callback) {
  auto ready = WaitReady(Time::unscaledTime + kRequestTimeout);
  // The wait can also end by time-out, and the network can go while it lasts, so both are tested
  // again before the write.
  co_await ready;
  // The uid is one level: it must not reach another player's node through a '/'.
  if (!reference || !CanActive() || !engine::CloudPath::IsValidKey(uid)) {
    if (callback) callback(false);
    co_return;
  }
  auto task = reference->Child(path).Child(uid).SetRawJsonValueAsync(json);
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (!task.IsFaulted()) {
    if (callback) callback(true);
  } else {
    engine::Log("Cloud write failed: " + task.Error());
    if (callback) callback(false);
  }
}

engine::Routine FBase::DownloadDatas(std::string path, std::function<void(const Snapshot&)> answer) {
  // One deadline covers both waits below. With a call at 100 and readiness at 109.95, the short
  // delay ends by 110, not at 110.05.
  const double deadline = Time::unscaledTime + kRequestTimeout;
  auto ready = WaitReady(deadline);
  co_await ready;
  const double start = Time::time;
  // The delay counts in Time::time, which can stand still while unscaled time runs on; the
  // deadline test ends the wait in that case.
  auto delay =
      engine::WaitUntil([start, deadline] { return Time::time >= start + 0.1 || Time::unscaledTime >= deadline; });
  co_await delay;
  if (!reference || !CanActive()) {
    // `answer` is called without a test for empty: the callers pass their own lambda, which tests
    // the user's callback.
    answer(std::nullopt);
    co_return;
  }
  auto task = reference->Child(path).GetValueAsync();
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (task.IsFaulted()) {
    answer(std::nullopt);
  } else {
    answer(task.Result());
  }
}

void FBase::LoadDatasList(const std::string& path,
                          std::function<void(const std::optional<std::vector<std::string>>&)> callBack) {
  StartUp();
  StartCoroutine(DownloadDatas(path, [callBack](const Snapshot& s) {
    if (!callBack) return;
    // No answer gives nullopt, while a node without children gives an empty list. A child without
    // JSON text becomes "null", so the list keeps one entry per child.
    if (!s) return callBack(std::nullopt);
    std::vector<std::string> texts;
    for (const auto& child : s->Children()) texts.push_back(child.GetRawJsonValue().value_or("null"));
    callBack(texts);
  }));
}

void FBase::LoadDatas(const std::string& path, std::function<void(const std::optional<std::string>&)> callBack) {
  StartUp();
  StartCoroutine(DownloadDatas(path, [callBack](const Snapshot& s) {
    if (!callBack) return;
    // A failed read and a node without a value both arrive as nullopt; the caller can't tell them
    // apart here.
    callBack(s ? s->GetRawJsonValue() : std::nullopt);
  }));
}

void FBase::LoadVersion(std::function<void(const std::optional<std::string>&)> callBack) {
  StartUp();
  StartCoroutine(DownloadDatas(texVersion(), [callBack](const Snapshot& s) {
    if (!callBack) return;
    if (!s || !s->Exists()) return callBack(std::nullopt);
    const auto& v = s->Value();
    // A stored string is passed on without JSON quotes; another type, such as the number 12, is
    // turned into text by CloudDump.
    callBack(v.is_string() ? v.get<std::string>() : engine::CloudDump(v));
  }));
}

void FBase::UpVersion(const std::string& version) {
  StartUp();
  if (!CanActive()) return;
  StartCoroutine(UpVersionControl(version));
}

engine::Routine FBase::UpVersionControl(std::string version) {
  auto ready = WaitReady(Time::unscaledTime + kRequestTimeout);
  co_await ready;
  // There is no callback, so a time-out shows in the log alone; a network lost during the wait
  // ends the routine silently.
  if (!reference) {
    engine::Log("Up Version not ok: " + version + " the cloud connection is not ready");
    co_return;
  }
  if (!CanActive()) co_return;
  auto task = reference->Child(texVersion()).SetValueAsync(version);
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (task.IsFaulted()) {
    engine::Log("Up Version not ok: " + version + " " + task.Error());
  } else {
    engine::LogDebug("Up Version: " + version);
  }
}

void FBase::RemoveDataIn(const std::string& path) {
  if (!reference) {
    engine::LogDebug("Reference FBase Null");
    return;
  }
  // No routine follows this removal. The continuation captures nothing, so it does not depend on
  // the component still being there.
  reference->Child(path).RemoveValueAsync().ContinueWith([](const CloudTask<CloudDone>& t) {
    if (t.IsFaulted()) {
      engine::Log("RemoveDataIn not ok" + t.Error());
    } else {
      engine::LogDebug("RemoveData ok");
    }
  });
}

void FBase::GoOffline() {
  if (reference) firebaseDatabase->GoOffline();
}

void FBase::GoOnline() {
  if (reference) firebaseDatabase->GoOnline();
}

void FBaseEvent::LogEventFibase(const std::string&) {
  // The desktop build carries no analytics client; while the connection is prepared an event would
  // go to it, and otherwise nothing happens.
  if (!FBase::isInitFbaseOK) return;
}

}  // namespace MyFirebase
