#pragma once
// The only component that talks to the cloud database (engine::CloudDatabase).
//
// It prepares the connection once per run when it wakes, and only when the network is reachable
// then: the database's start-up check runs and, when it reports "Available", the component is ready
// (`reference` set). A run that starts offline stays not ready. Every request is followed by a
// routine on this component that checks once per frame whether the database has answered, then
// calls the caller back on the main thread.
//
// No request waits for ever: a request that waits for the connection answers as failed (false or
// nullopt) once kRequestTimeout seconds of real time have passed without it becoming ready, or when
// the network is gone when its turn comes, and a read that faults answers nullopt. The database's
// own requests end with their time-outs. A read stopped through its handle never answers.
//
// It sits on the persistent object of the cloud facade Sub_FireBase. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cloud_records.h"
#include "engine/cloud_db.h"
#include "engine/object.h"

namespace MyFirebase {

/// A read's answer: nullopt when there is none (not ready, offline, failed).
using Snapshot = std::optional<engine::CloudSnapshot>;

class FBase : public engine::Component {
 public:
  /// Longest wait for the connection, in seconds of real time.
  static constexpr double kRequestTimeout = 10;

  /// The start-up has run in this run.
  bool isRunAwake = false;
  /// The connection has been prepared; false at start-up and after the component is destroyed.
  static bool isInitFbaseOK;
  /// The root location; set once, when the start-up check reports the database available.
  std::optional<engine::CloudReference> reference;
  std::shared_ptr<engine::CloudDatabase> firebaseDatabase;

  void Awake() override;
  void OnDestroy() override;

  /// Offline or not ready: false at once. Else checks the database again and writes the JSON text
  /// at `path`, replacing the node; true when it was written.
  void UploadDatabse(const std::string& path, const std::string& jsonValue, std::function<void(bool)> onComplete);
  /// The same with a plain value.
  void UploadDatabseObj(const std::string& path, const nlohmann::json& obj, std::function<void(bool)> onComplete);
  /// Offline or not ready: onComplete(nullopt) before returning, and no handle. Else reads the node
  /// and answers with its snapshot (nullopt when the read fails); the handle stops the read.
  engine::RoutineHandle DownloadDatabse(const std::string& path, std::function<void(const Snapshot&)> onComplete);
  /// As DownloadDatabse, on the `limited` last children of `path` ordered by their field `property`.
  engine::RoutineHandle DownloadDatabseQueryRank(const std::string& path, const std::string& property, int limited,
                                                 std::function<void(const Snapshot&)> onComplete);
  /// Not ready: false at once. Else removes the node; true when removed. No network test.
  /// `onComplete` may be empty.
  void DeleteDatabse(const std::string& path, std::function<void(bool)> onComplete);

  /// Waits for the connection, then writes the record's JSON at path/id; callback(true) when
  /// written, false otherwise (time-out, offline, write error).
  void UpDatasBackUp(const std::string& path, const std::string& id, const UserBackUp& userBackUp,
                     std::function<void(bool)> callback);
  /// The same with the record's own id as key.
  void UpDatas(const std::string& path, const User& user, std::function<void(bool)> callback);
  /// Writes `json` at path/uid once the connection is ready; offline at the call: false.
  void WriteNewUser(const std::string& path, const std::string& uid, const std::string& json,
                    std::function<void(bool)> callback);

  /// Waits for the connection, then the raw JSON texts of the node's children in the database's
  /// order (empty when it has none); nullopt when there is no answer. `callBack` may be empty.
  void LoadDatasList(const std::string& path,
                     std::function<void(const std::optional<std::vector<std::string>>&)> callBack);
  /// Waits for the connection, then the node's raw JSON text; nullopt when missing or no answer.
  void LoadDatas(const std::string& path, std::function<void(const std::optional<std::string>&)> callBack);
  /// Waits for the connection, then the text stored at "VersionIOS"; nullopt when missing or no answer.
  void LoadVersion(std::function<void(const std::optional<std::string>&)> callBack);
  /// Online: once ready, writes the version text at "VersionIOS" and logs the outcome.
  void UpVersion(const std::string& version);
  /// Fire-and-forget removal of a node, only when ready (else logs "Reference FBase Null").
  void RemoveDataIn(const std::string& path);

  void GoOffline();
  void GoOnline();
  bool FireBaseInitOk() const { return reference.has_value(); }
  static std::string texVersion() { return "VersionIOS"; }
  /// The network is reachable now.
  static bool CanActive();

  static void ResetRunState();

 private:
  void StartUp();
  engine::Routine IEUploadDatabse(std::string path, nlohmann::json value, bool raw,
                                  std::function<void(bool)> onComplete);
  engine::Routine IEDownloadDatabse(engine::CloudTask<engine::CloudSnapshot> task,
                                    std::function<void(const Snapshot&)> onComplete);
  engine::Routine IEDeleteDatabase(std::string path, std::function<void(bool)> onComplete);
  engine::Routine WriteNewUserControl(std::string path, std::string uid, std::string json,
                                      std::function<void(bool)> callback);
  engine::Routine DownloadDatas(std::string path, std::function<void(const Snapshot&)> answer);
  engine::Routine UpVersionControl(std::string version);
  /// Waits until ready or the time-out; true when ready.
  engine::Routine WaitReady(double deadline);
};

/// The analytics hook: sends an event only while the connection is prepared. Nothing calls it.
class FBaseEvent : public engine::Component {
 public:
  static void LogEventFibase(const std::string& name);
};

}  // namespace MyFirebase
