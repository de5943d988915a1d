#pragma once
// A second cloud-database wrapper with the operations of MyFirebase::FBase. It takes the database
// when it wakes and runs the database's check before each upload and read. Nothing in the game
// calls it. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "data/fbase.h"
#include "engine/cloud_db.h"
#include "engine/handle.h"
#include "engine/object.h"

class FirebaseDatabaseManager : public engine::Component {
 public:
  static engine::Ref<FirebaseDatabaseManager> Instance;
  std::shared_ptr<engine::CloudDatabase> firebaseDatabase;

  /// Takes the database and, when the network is reachable, tells it to go online.
  void Awake() override;
  static bool CanActive();

  /// Offline: false. Else checks the database (not available: false) and writes the JSON text.
  void UploadDatabse(const std::string& path, const std::string& jsonValue, std::function<void(bool)> onComplete);
  /// Offline: false. Else writes the plain value.
  void UploadDatabseObj(const std::string& path, const nlohmann::json& obj, std::function<void(bool)> onComplete);
  /// Offline: nullopt at once and no handle. Else checks (not available: nullopt), reads, answers.
  engine::RoutineHandle DownloadDatabse(const std::string& path,
                                        std::function<void(const MyFirebase::Snapshot&)> onComplete);
  engine::RoutineHandle DownloadDatabseQueryRank(const std::string& path, const std::string& property, int limited,
                                                 std::function<void(const MyFirebase::Snapshot&)> onComplete);
  /// Removes the node; true when removed.
  void DeleteDatabse(const std::string& path, std::function<void(bool)> onComplete);

  static void ResetRunState();

 private:
  engine::Routine Write(std::string path, nlohmann::json value, bool raw, bool check,
                        std::function<void(bool)> onComplete);
  engine::Routine Read(std::string path, std::string property, int limited,
                       std::function<void(const MyFirebase::Snapshot&)> onComplete);
};
