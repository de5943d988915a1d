/*
 * Carries requests from the main thread to a blocking CloudBackend and brings the answers back. A
 * CloudReference method makes a CloudTask, checks its path and gives Submit two functions: one
 * calls the backend on the worker thread, the other completes or faults the task on the main
 * thread. Submit wraps them in a job for Post, and Worker::Run serves the queue one job at a time,
 * so requests do not overlap in the backend. Jobs hold raw pointers to the backend and the worker,
 * so Shutdown joins the thread before either is destroyed.
 */
#include "engine/cloud_db.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/device.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/settings.h"

namespace engine {

using nlohmann::json;

// ---- The asynchronous front ----

struct CloudDatabase::Worker {
  // Guards jobs, running and stop. The two atomics are also read without it.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;  // told when a job ends
  std::deque<std::function<void()>> jobs;
  bool running = false;  // a job is out of the queue and not yet done
  bool stop = false;
  // Set by Shutdown: waiting jobs are dropped and a finishing one posts no answer.
  std::atomic<bool> shutDown{false};
  std::atomic<bool> online{true};
  std::thread thread;

  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stop || !jobs.empty(); });
        if (jobs.empty() || shutDown) return;  // stopping, and every request made has been served
        job = std::move(jobs.front());
        jobs.pop_front();
        // Set under the lock that takes the job out, so WaitUntilIdle cannot see an empty queue
        // and take the last job for done.
        running = true;
      }
      // Runs without the lock: a request may block for long, and Post needs the mutex on the main
      // thread.
      job();
      {
        std::lock_guard<std::mutex> lock(mutex);
        running = false;
      }
      idle.notify_all();
    }
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    wake.notify_one();
    // Shutdown and later the destructor both come here; joining a second time would throw, and the
    // test makes that call do nothing.
    if (thread.joinable()) thread.join();
  }
};

CloudDatabase::CloudDatabase(std::unique_ptr<CloudBackend> b)
    : backend(std::move(b)), worker(std::make_unique<Worker>()) {
  MainThread::Install();
  worker->thread = std::thread([w = worker.get()] { w->Run(); });
}

// Whoever lets the last handle go (the game at exit, a test) does not wait for what is queued:
// the waiting requests are dropped and the running one stopped as soon as its backend can.
CloudDatabase::~CloudDatabase() { Shutdown(); }

void CloudDatabase::Shutdown() {
  {
    // Post tests shutDown under the same lock, so a job is either queued before the clear and
    // dropped by it, or refused.
    std::lock_guard<std::mutex> lock(worker->mutex);
    worker->shutDown = true;
    worker->jobs.clear();
  }
  // Comes before Stop, whose join would otherwise wait for the running request to end by itself.
  // The embedded backend keeps the empty Cancel, so there the join does wait for it.
  backend->Cancel();
  worker->Stop();
}

// The constructor is private, which rules out make_shared. A shared_ptr must own the database, as
// RootReference calls shared_from_this.
std::shared_ptr<CloudDatabase> CloudDatabase::Create(std::unique_ptr<CloudBackend> backend) {
  return std::shared_ptr<CloudDatabase>(new CloudDatabase(std::move(backend)));
}

namespace {
std::shared_ptr<CloudDatabase>& DefaultSlot() {
  static std::shared_ptr<CloudDatabase> db;
  return db;
}
}  // namespace

std::shared_ptr<CloudDatabase> CloudDatabase::DefaultInstance() {
  // The main-thread queue must outlive the database, whose worker may still be ending a request
  // at exit. Statics are destroyed in reverse order of construction.
  MainThread::Install();
  auto& db = DefaultSlot();
  if (db) return db;
  const std::string url = Settings::Get("cloud.url");
  if (!url.empty()) {
    LogDebug("cloud database: REST service at " + Http::SafeOrigin(url));
    db = Create(MakeRestCloudBackend(url, Settings::Get("cloud.auth"), HttpLimits::FromSettings()));
  } else {
    const std::string dir = Device::PersistentDataPath();
    // Without a data folder the path stays empty, which the embedded backend refuses to open:
    // requests then fault instead of creating "/cloud.db".
    db = Create(MakeLocalCloudBackend(dir.empty() ? "" : dir + "/cloud.db"));
  }
  return db;
}

void CloudDatabase::ResetDefault() {
  auto& db = DefaultSlot();
  // A new run starts from everything the old one asked for: its requests are served first.
  while (db && !db->WaitUntilIdle(std::chrono::seconds(1))) {
  }
  // Lets go of this handle only. A CloudReference still held elsewhere keeps the old database and
  // its worker alive.
  db.reset();
}

bool CloudDatabase::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(worker->mutex);
  // A stopped worker serves nothing more: waiting on it would only run out the limit.
  return worker->idle.wait_for(lock, limit, [&] {
    // An empty queue is not enough, as the last job may still be running. A job posts its answer
    // before running turns false, so idle means the answers are posted too.
    return (worker->jobs.empty() && !worker->running) || worker->shutDown || !worker->thread.joinable();
  });
}

bool CloudDatabase::WaitForDefaultIdle(std::chrono::milliseconds limit) {
  auto& db = DefaultSlot();
  return !db || db->WaitUntilIdle(limit);
}

void CloudDatabase::ShutdownDefault() {
  auto& db = DefaultSlot();
  // References may still share the database, so dropping the handle alone might leave its worker
  // running.
  if (db) db->Shutdown();
  db.reset();
}

// After Shutdown a job is dropped silently; Submit tests shutDown beforehand so that its caller
// gets a fault.
void CloudDatabase::Post(std::function<void(CloudBackend&)> job) {
  {
    std::lock_guard<std::mutex> lock(worker->mutex);
    if (worker->shutDown) return;
    worker->jobs.push_back([b = backend.get(), job = std::move(job)] { job(*b); });
  }
  worker->wake.notify_one();
}

// The online flag counts when the request is made: one queued before GoOffline still reaches the
// backend.
void CloudDatabase::Submit(std::function<CloudResult(CloudBackend&)> op, std::function<void(CloudResult&)> onMain) {
  if (!worker->online || worker->shutDown) {
    const char* why = worker->shutDown ? "the database has shut down" : "the database is offline";
    MainThread::Post([onMain, why] {
      CloudResult r = CloudResult::Fail(why);
      onMain(r);
    });
    return;
  }
  Post([op = std::move(op), onMain = std::move(onMain), w = worker.get()](CloudBackend& b) {
    CloudResult r;
    // An exception leaving the thread's function would end the program, so it becomes a failed
    // result.
    try {
      r = op(b);
    } catch (const std::exception& e) {
      r = CloudResult::Fail(e.what());
    }
    if (w->shutDown) return;
    // Moved, never copied, on its way: a copy of a large tree on the main thread is what freezes it.
    MainThread::Post([onMain, r = std::move(r)]() mutable { onMain(r); });
  });
}

CloudTask<DependencyStatus> CloudDatabase::CheckDependenciesAsync() {
  CloudTask<DependencyStatus> task;
  // Uses Post, not Submit, so the check also runs while offline. If Check throws, the status stays
  // UnavailableOther.
  Post([task, w = worker.get()](CloudBackend& b) {
    DependencyStatus s = DependencyStatus::UnavailableOther;
    try {
      s = b.Check();
    } catch (const std::exception&) {
    }
    if (!w->shutDown) MainThread::Post([task, s] { task.Complete(s); });
  });
  return task;
}

CloudReference CloudDatabase::RootReference() { return CloudReference(shared_from_this(), ""); }

void CloudDatabase::GoOffline() { worker->online = false; }
void CloudDatabase::GoOnline() { worker->online = true; }
bool CloudDatabase::IsOnline() const { return worker->online; }

// ---- References ----

CloudReference::CloudReference(std::shared_ptr<CloudDatabase> d, std::string p)
    : db(std::move(d)), path(CloudPath::Normalize(p)) {}

// Refuses nothing: an invalid segment shows only when a request on the reference faults.
CloudReference CloudReference::Child(const std::string& p) const {
  return CloudReference(db, CloudPath::Join(path, p));
}

namespace {

template <class T>
bool Refuse(const CloudTask<T>& task, std::string why) {
  // With no database behind the reference, nothing else may have installed the queue yet.
  MainThread::Install();
  MainThread::Post([task, why = std::move(why)] { task.Fault(why); });
  return true;
}

template <class T>
bool RefuseBadPath(const std::shared_ptr<CloudDatabase>& db, const std::string& path, const CloudTask<T>& task) {
  // True means the task is going to fault and the caller must return it without submitting. A
  // default-made reference has no database and ends here.
  if (db && CloudPath::IsValid(path)) return false;
  return Refuse(task, db ? "invalid path" : "no database");
}

// Checked before the value is copied for the worker: copying walks the tree recursively.
template <class T>
bool RefuseDeep(const json& value, const CloudTask<T>& task) {
  // Depth 64 passes and 65 is refused; {"a":[1]} has depth 2.
  if (CloudDepth(value) <= kCloudMaxDepth) return false;
  return Refuse(task, "nested deeper than " + std::to_string(kCloudMaxDepth) + " levels");
}

// The captured task is a handle on the same state as the caller's copy, so completing it here
// completes that one.
std::function<void(CloudResult&)> Done(const CloudTask<CloudDone>& task) {
  return [task](CloudResult& r) {
    if (r.ok) {
      task.Complete({});
    } else {
      task.Fault(std::move(r.error));
    }
  };
}

// Called on the worker, which keeps the parsing of long text off the main thread. The text "null"
// parses well and removes the node.
CloudResult ParseThen(const std::string& text, const std::function<CloudResult(const json&)>& then) {
  std::string error;
  json v = CloudParse(text, error);
  if (v.is_discarded()) return CloudResult::Fail(error);
  return then(v);
}

// Expects a normalised path: "a/b" gives "b", "a" gives "a" and the root "" gives "".
std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::function<void(CloudResult&)> Snapshot(const CloudTask<CloudSnapshot>& task, std::string key) {
  return [task, key = std::move(key)](CloudResult& r) {
    if (!r.ok) {
      task.Fault(std::move(r.error));
      return;
    }
    task.Complete(CloudSnapshot(key, std::move(r.value), std::move(r.order), std::move(r.version)));
  };
}

// A conflict completes the task with written false; only a failed request faults it. After a
// successful write `current` stays empty and carries no version tag.
std::function<void(CloudResult&)> Guarded(const CloudTask<CloudGuardedWrite>& task, std::string key) {
  return [task, key = std::move(key)](CloudResult& r) {
    if (!r.ok) {
      task.Fault(std::move(r.error));
      return;
    }
    CloudGuardedWrite w;
    w.written = !r.conflict;
    if (r.conflict) w.current = CloudSnapshot(key, std::move(r.value), {}, std::move(r.version));
    task.Complete(std::move(w));
  };
}

}  // namespace

CloudTask<CloudDone> CloudReference::SetRawJsonValueAsync(const std::string& text) const {
  CloudTask<CloudDone> task;
  if (RefuseBadPath(db, path, task)) return task;
  // The inner lambda may capture by reference because ParseThen calls it before returning.
  db->Submit([p = path, text](CloudBackend& b) { return ParseThen(text, [&](const json& v) { return b.Set(p, v); }); },
             Done(task));
  return task;
}

CloudTask<CloudDone> CloudReference::SetValueAsync(const json& value) const {
  CloudTask<CloudDone> task;
  // The || stops at the first refusal, so the depth is not measured for a bad path.
  if (RefuseBadPath(db, path, task) || RefuseDeep(value, task)) return task;
  db->Submit([p = path, value](CloudBackend& b) { return b.Set(p, value); }, Done(task));
  return task;
}

// Members not named keep their values, and a null member is removed: {"a":1,"b/c":null} writes "a"
// and removes "b/c" below this node.
CloudTask<CloudDone> CloudReference::UpdateChildrenAsync(const std::string& text) const {
  CloudTask<CloudDone> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit(
      [p = path, text](CloudBackend& b) { return ParseThen(text, [&](const json& v) { return b.Update(p, v); }); },
      Done(task));
  return task;
}

CloudTask<CloudDone> CloudReference::RemoveValueAsync() const { return SetValueAsync(nullptr); }

CloudTask<CloudSnapshot> CloudReference::GetValueAsync() const {
  CloudTask<CloudSnapshot> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit([p = path](CloudBackend& b) { return b.Get(p); }, Snapshot(task, LastSegment(path)));
  return task;
}

// The order is ascending: scores 10, 30 and 20 with a limit of 2 give 20, then 30. For the highest
// first, read the children backwards.
CloudTask<CloudSnapshot> CloudReference::GetOrderedByChildLastAsync(const std::string& child, int limitToLast) const {
  CloudTask<CloudSnapshot> task;
  if (RefuseBadPath(db, path, task)) return task;
  // IsValid accepts the root, so a child of "" or "/" needs the test for empty segments.
  if (limitToLast <= 0 || CloudPath::Segments(child).empty() || !CloudPath::IsValid(child)) {
    Refuse(task, "invalid query");
    return task;
  }
  db->Submit(
      [p = path, child, limitToLast](CloudBackend& b) {
        CloudResult r = b.QueryLast(p, child, limitToLast);
        // Servers answer a query with an object whose member order means nothing: order it
        // here, on the worker, as large answers take long to order.
        if (r.ok) r.order = CloudOrder::KeysByChild(r.value, child);
        // Turned into null so that Exists is false when no child was found, as for a missing node.
        if (r.ok && r.value.empty()) r.value = nullptr;
        return r;
      },
      Snapshot(task, LastSegment(path)));
  return task;
}

// In the embedded backend a missing node has a tag too, that of null, so a guarded write can
// create a node only while it is still missing.
CloudTask<CloudSnapshot> CloudReference::GetVersionedValueAsync() const {
  CloudTask<CloudSnapshot> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit([p = path](CloudBackend& b) { return b.GetVersioned(p); }, Snapshot(task, LastSegment(path)));
  return task;
}

// If two callers read the same tag and the other one writes a different value first, this write
// changes nothing and answers with that value and its tag. The embedded tag depends on the value
// alone, so a node changed and then changed back counts as unchanged.
CloudTask<CloudGuardedWrite> CloudReference::SetRawJsonValueIfUnchangedAsync(const std::string& text,
                                                                             const std::string& version) const {
  CloudTask<CloudGuardedWrite> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit(
      [p = path, text, version](CloudBackend& b) {
        return ParseThen(text, [&](const json& v) { return b.SetIfVersion(p, v, version); });
      },
      Guarded(task, LastSegment(path)));
  return task;
}

CloudTask<CloudGuardedWrite> CloudReference::SetValueIfUnchangedAsync(const json& value,
                                                                      const std::string& version) const {
  CloudTask<CloudGuardedWrite> task;
  // Checks the depth here because the value is copied into the job; the text form above leaves
  // that to the parser.
  if (RefuseBadPath(db, path, task) || RefuseDeep(value, task)) return task;
  db->Submit([p = path, value, version](CloudBackend& b) { return b.SetIfVersion(p, value, version); },
             Guarded(task, LastSegment(path)));
  return task;
}

}  // namespace engine
