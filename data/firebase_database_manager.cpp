/*
 * Reads and writes cloud database nodes through one surviving instance that takes the database in
 * Awake. The public methods test their preconditions, answer a failure before returning, and
 * otherwise start one of two routines: Write for uploads and removals, Read for both kinds of
 * download. Each routine gets the root location anew for its request, so no prepared reference is
 * kept. Requests made before Awake has set `firebaseDatabase` fail at once.
 */
#include "data/firebase_database_manager.h"

#include "engine/device.h"
#include "engine/world.h"

engine::Ref<FirebaseDatabaseManager> FirebaseDatabaseManager::Instance;

void FirebaseDatabaseManager::ResetRunState() { Instance.Reset(); }

bool FirebaseDatabaseManager::CanActive() { return engine::Device::IsNetworkReachable(); }

void FirebaseDatabaseManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // A second instance removes its whole game object, including other components on it, and
    // returns before taking the database. The first instance stays registered.
    engine::Destroy(gameObject);
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject);
  firebaseDatabase = engine::CloudDatabase::DefaultInstance();
  if (CanActive()) firebaseDatabase->GoOnline();
}

void FirebaseDatabaseManager::UploadDatabse(const std::string& path, const std::string& jsonValue,
                                            std::function<void(bool)> onComplete) {
  if (!CanActive() || !firebaseDatabase) {
    if (onComplete) onComplete(false);
    return;
  }
  // The two flags are `raw` and `check`: JSON text is written as the structure it spells, after
  // the availability check. The plain upload and the removal pass false for both and go straight
  // to the write.
  StartCoroutine(Write(path, jsonValue, true, true, std::move(onComplete)));
}

void FirebaseDatabaseManager::UploadDatabseObj(const std::string& path, const nlohmann::json& obj,
                                               std::function<void(bool)> onComplete) {
  if (!CanActive() || !firebaseDatabase) {
    if (onComplete) onComplete(false);
    return;
  }
  StartCoroutine(Write(path, obj, false, false, std::move(onComplete)));
}

void FirebaseDatabaseManager::DeleteDatabse(const std::string& path, std::function<void(bool)> onComplete) {
  // The network is not tested here, unlike in the uploads; only a missing database fails at once.
  if (!firebaseDatabase) {
    if (onComplete) onComplete(false);
    return;
  }
  // The null pointer becomes a JSON null, and setting a node to null removes it, so Write needs no
  // separate branch for removal.
  StartCoroutine(Write(path, nullptr, false, false, std::move(onComplete)));
}

engine::Routine FirebaseDatabaseManager::Write(std::string path, nlohmann::json value, bool raw, bool check,
                                               std::function<void(bool)> onComplete) {
  if (check) {
    auto status = firebaseDatabase->CheckDependenciesAsync();
    auto checked = engine::WaitForTask(status);
    co_await checked;
    if (status.Result() != engine::DependencyStatus::Available) {
      if (onComplete) onComplete(false);
      co_return;
    }
  }
  auto at = firebaseDatabase->RootReference().Child(path);
  auto task = raw ? at.SetRawJsonValueAsync(value.get<std::string>()) : at.SetValueAsync(value);
  auto wait = engine::WaitForTask(task);
  co_await wait;
  if (onComplete) onComplete(!task.IsFaulted());
}

engine::RoutineHandle FirebaseDatabaseManager::DownloadDatabse(
    const std::string& path, std::function<void(const MyFirebase::Snapshot&)> onComplete) {
  // An empty property selects the plain read in Read; the limit of 0 is then not used.
  return DownloadDatabseQueryRank(path, "", 0, std::move(onComplete));
}

engine::RoutineHandle FirebaseDatabaseManager::DownloadDatabseQueryRank(
    const std::string& path, const std::string& property, int limited,
    std::function<void(const MyFirebase::Snapshot&)> onComplete) {
  if (!CanActive() || !firebaseDatabase) {
    if (onComplete) onComplete(std::nullopt);
    return {};
  }
  return StartCoroutine(Read(path, property, limited, std::move(onComplete)));
}

engine::Routine FirebaseDatabaseManager::Read(std::string path, std::string property, int limited,
                                              std::function<void(const MyFirebase::Snapshot&)> onComplete) {
  // The database read starts only after this check has passed, so a routine stopped during the
  // check sends no read.
  auto status = firebaseDatabase->CheckDependenciesAsync();
  auto checked = engine::WaitForTask(status);
  co_await checked;
  if (status.Result() != engine::DependencyStatus::Available) {
    if (onComplete) onComplete(std::nullopt);
    co_return;
  }
  auto at = firebaseDatabase->RootReference().Child(path);
  auto task = property.empty() ? at.GetValueAsync() : at.GetOrderedByChildLastAsync(property, limited);
  auto wait = engine::WaitForTask(task);
  co_await wait;
  // The callback is tested only now, so an empty one does not prevent the read itself.
  if (!onComplete) co_return;
  if (task.IsFaulted()) {
    onComplete(std::nullopt);
  } else {
    onComplete(task.Result());
  }
}
