#pragma once
// The cloud realtime database: one JSON tree addressed by slash-separated paths.
//
// Two backends sit behind one asynchronous front:
//  - a REST client for a hosted realtime-database service (GET, PUT, PATCH, DELETE on
//    "<base>/<path>.json", auth token as the `auth` query parameter), chosen when the setting
//    "cloud.url" is set, with the token from "cloud.auth";
//  - the embedded default: the tree kept in the SQLite file "cloud.db" in the data folder, so that
//    backup, restore and the ranking work on one machine with no server.
//
// Every request returns a CloudTask at once. The request runs on the database's worker thread, in
// the order requests were made; its result is handed to the main thread through engine::MainThread
// and the task reads as completed from the next frame's input phase on. Tasks are read and
// continued on the main thread only.
//
// Paths: "/" separates levels; empty segments are dropped, so "Setup/", "/Setup" and "Setup" name
// one node and "" is the root. A segment must be a valid key (CloudPath::IsValidKey); a request on
// a path with an invalid segment, or writing a value holding an invalid key, faults.
//
// Lists are stored as objects keyed "0", "1", ...; a read renders an object as a list again when
// all its keys are whole numbers and more than half of the places up to the largest one are
// filled. Null members are not stored, and a node left without values disappears.
//
// Trees nest at most kCloudMaxDepth levels: deeper JSON text, values, answers or stored rows are
// refused, so no step that walks a tree (copying, writing out, ordering) can exhaust the stack.
//
// Guarded writes: a versioned read gives the node's value and a version tag; a write that names
// that tag replaces the node only while it still holds what was read (the REST protocol's entity
// tag with an if-match request; one transaction in the embedded file), and otherwise answers with
// the node as it is now, so the caller can merge and try again.
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/http.h"
#include "engine/routine.h"

namespace engine {

/// The deepest nesting of objects and lists the database reads or writes.
inline constexpr int kCloudMaxDepth = 64;

/// Parses JSON text of at most kCloudMaxDepth levels. On failure `error` says why ("not JSON
/// text", "nested deeper than 64 levels") and the result is discarded.
nlohmann::json CloudParse(const std::string& text, std::string& error);
/// The nesting depth of a value (a plain value is 0, [] and {} are 1), counted without recursion.
int CloudDepth(const nlohmann::json& value);

class CloudPath {
 public:
  CloudPath() = delete;
  /// The path's segments, empty ones dropped.
  static std::vector<std::string> Segments(const std::string& path);
  /// The segments joined by "/" ("" for the root).
  static std::string Normalize(const std::string& path);
  /// `a` and `b` joined by one "/", normalised.
  static std::string Join(const std::string& a, const std::string& b);
  /// True when `text` may be one path segment: not empty, valid UTF-8, and none of "/", ".", "#",
  /// "$", "[", "]" or a control character. Outside text (player ids, names) must pass this before
  /// it becomes part of a path.
  static bool IsValidKey(const std::string& text);
  /// True when every segment of the path is a valid key; the root is valid.
  static bool IsValid(const std::string& path);
};

/// Status of the database's start-up check.
enum class DependencyStatus { Available, UnavailableInvalid, UnavailableOther };
const char* ToString(DependencyStatus status);

/// A read's answer: a node's key and value, and its children in the database's order.
class CloudSnapshot {
 public:
  CloudSnapshot() = default;
  /// `childOrder` fixes the order of Children (a query's order); empty gives the key order.
  CloudSnapshot(std::string key, nlohmann::json value, std::vector<std::string> childOrder = {},
                std::string version = "");

  /// The node's own key (the last segment of its path; "" for the root).
  const std::string& Key() const { return key; }
  /// True when the node holds a value.
  bool Exists() const { return !value.is_null(); }
  /// The value; null when the node is missing.
  const nlohmann::json& Value() const { return value; }
  /// The value as compact JSON text; nullopt when the node is missing.
  std::optional<std::string> GetRawJsonValue() const;
  /// Child nodes: a query's order, else key order (whole-number keys first, by number, then the
  /// others by their bytes). A node without children gives none.
  std::vector<CloudSnapshot> Children() const;
  size_t ChildrenCount() const;
  /// The version tag of a versioned read, for a guarded write; "" for other reads.
  const std::string& Version() const { return version; }

 private:
  std::string key;
  nlohmann::json value;
  std::vector<std::string> childOrder;
  std::string version;
};

/// The orders children are listed in, shared by both backends and by servers that speak the protocol.
class CloudOrder {
 public:
  CloudOrder() = delete;
  /// Keys of an object's members or a list's places, in key order.
  static std::vector<std::string> Keys(const nlohmann::json& node);
  /// Keys ordered by the value at the child path `child` of each member: missing first, then
  /// false, true, numbers, texts, objects; equal values by key order.
  static std::vector<std::string> KeysByChild(const nlohmann::json& node, const std::string& child);
  /// The member (or list place) under `key`; null when missing.
  static const nlohmann::json& Member(const nlohmann::json& node, const std::string& key);
};

/// Renders stored objects as lists where they look like lists (see the top of this file).
nlohmann::json CloudRenderLists(nlohmann::json value);

/// Compact JSON text; text that is not valid UTF-8 is replaced, never thrown on.
std::string CloudDump(const nlohmann::json& value);

/// The value of a write that has no result.
struct CloudDone {};

/// The answer of a guarded write.
struct CloudGuardedWrite {
  /// True when the node still held what was read and now holds the new value.
  bool written = false;
  /// When not written: the node as it is now, with its version tag for the next try.
  CloudSnapshot current;
};

/// An asynchronous answer. Completed (with a result) or faulted (with an error text) on the main
/// thread, at most once.
template <class T>
class CloudTask {
 public:
  CloudTask() : state(std::make_shared<State>()) {}

  bool IsCompleted() const { return state->completed; }
  bool IsFaulted() const { return state->completed && state->faulted; }
  /// The error of a faulted task ("" otherwise). Never holds an auth token.
  const std::string& Error() const { return state->error; }
  /// The result of a completed task that has not faulted (a default value otherwise).
  const T& Result() const { return state->result; }

  /// Calls `fn` on the main thread once the task has completed; at once when it already has.
  void ContinueWith(std::function<void(const CloudTask&)> fn) const {
    if (state->completed) {
      fn(*this);
    } else {
      state->continuations.push_back(std::move(fn));
    }
  }
  /// As above, for an answer owned by `owner` (a component or scene object): once the owner has
  /// been destroyed `fn` is never called.
  void ContinueWith(const Object& owner, std::function<void(const CloudTask&)> fn) const {
    ContinueWith([token = owner.Token(), fn = std::move(fn)](const CloudTask& t) {
      if (token->alive) fn(t);
    });
  }

  // Used by the database, on the main thread.
  void Complete(T result) const {
    if (state->completed) return;
    state->result = std::move(result);
    Finish();
  }
  void Fault(std::string error) const {
    if (state->completed) return;
    state->faulted = true;
    state->error = std::move(error);
    Finish();
  }

 private:
  struct State {
    bool completed = false;
    bool faulted = false;
    std::string error;
    T result{};
    std::vector<std::function<void(const CloudTask&)>> continuations;
  };
  void Finish() const {
    state->completed = true;
    auto fns = std::move(state->continuations);
    state->continuations.clear();
    for (auto& fn : fns) fn(*this);
  }
  std::shared_ptr<State> state;
};

/// A routine's wait until `task` has completed, checked once per frame. Bind it to a local and await
/// that: `auto wait = WaitForTask(task); co_await wait;`. GCC 12 destroys the temporaries of a
/// co_await expression twice, and a wait built inside the expression would release its copy of the
/// task twice.
template <class T>
detail::WaitAwaiter WaitForTask(const CloudTask<T>& task) {
  return WaitUntil([task] { return task.IsCompleted(); });
}

/// What a backend answers: a value, or an error text.
struct CloudResult {
  bool ok = false;
  std::string error;
  nlohmann::json value;
  /// The node's version tag (versioned reads and guarded writes).
  std::string version;
  /// A guarded write found the node changed: `value` and `version` are the node as it is now.
  bool conflict = false;
  /// A query's child order, worked out on the worker.
  std::vector<std::string> order;
  static CloudResult Ok(nlohmann::json v = nullptr) { return {true, "", std::move(v), "", false, {}}; }
  static CloudResult Fail(std::string e) { return {false, std::move(e), nullptr, "", false, {}}; }
};

/// The blocking side of a database, run on one worker thread. Paths reach it normalised and valid.
class CloudBackend {
 public:
  virtual ~CloudBackend() = default;
  /// Prepares the backend (opens the file, checks the address); safe to call again.
  virtual DependencyStatus Check() = 0;
  /// Replaces the node at `path` with `value`; null removes it.
  virtual CloudResult Set(const std::string& path, const nlohmann::json& value) = 0;
  /// Replaces each member of the object `changes` below `path` (member names may be paths).
  virtual CloudResult Update(const std::string& path, const nlohmann::json& changes) = 0;
  /// The node's value, lists rendered; null when missing.
  virtual CloudResult Get(const std::string& path) = 0;
  /// The `limit` last children of the node ordered by their child `child` (CloudOrder::KeysByChild),
  /// as an object (its member order does not matter).
  virtual CloudResult QueryLast(const std::string& path, const std::string& child, int limit) = 0;
  /// The node's value, as Get, and its version tag in `version`.
  virtual CloudResult GetVersioned(const std::string& path) = 0;
  /// Replaces the node with `value` (null removes it) only while its version tag is `version`.
  /// A changed node is no error: ok, with `conflict` set and the node as it is now.
  virtual CloudResult SetIfVersion(const std::string& path, const nlohmann::json& value,
                                   const std::string& version) = 0;
  /// Asks a running request to stop soon (any thread). The requests after it fail at once.
  virtual void Cancel() {}
};

/// The embedded tree in the SQLite file at `filePath` (created when missing). A file that is not
/// the database's, or fails SQLite's check, is unavailable, logged and left as it is.
std::unique_ptr<CloudBackend> MakeLocalCloudBackend(const std::string& filePath);
/// The REST client for `baseUrl` ("https://host[/prefix]"; plain "http" only for this machine's
/// loopback address). `authToken` goes to the server as the `auth` parameter and is never logged.
/// `limits` bound each request's time and answer size.
std::unique_ptr<CloudBackend> MakeRestCloudBackend(const std::string& baseUrl, const std::string& authToken,
                                                   const HttpLimits& limits = {});

class CloudDatabase;

/// A location in the tree.
class CloudReference {
 public:
  CloudReference() = default;
  CloudReference(std::shared_ptr<CloudDatabase> db, std::string path);

  /// The location `path` below this one.
  CloudReference Child(const std::string& path) const;
  /// The normalised path ("" for the root).
  const std::string& Path() const { return path; }
  bool IsValid() const { return db != nullptr; }

  /// Writes JSON text as a tree, replacing the node; text that is not JSON faults.
  CloudTask<CloudDone> SetRawJsonValueAsync(const std::string& json) const;
  /// Writes a plain value (text, number, bool; null removes), replacing the node.
  CloudTask<CloudDone> SetValueAsync(const nlohmann::json& value) const;
  /// Replaces only the members named in the JSON object `jsonObject`.
  CloudTask<CloudDone> UpdateChildrenAsync(const std::string& jsonObject) const;
  /// Removes the node and everything below it.
  CloudTask<CloudDone> RemoveValueAsync() const;
  /// Reads the node.
  CloudTask<CloudSnapshot> GetValueAsync() const;
  /// Reads the `limitToLast` last children ordered by their child field `child`, in that order.
  CloudTask<CloudSnapshot> GetOrderedByChildLastAsync(const std::string& child, int limitToLast) const;
  /// Reads the node with its version tag (CloudSnapshot::Version), for a guarded write.
  CloudTask<CloudSnapshot> GetVersionedValueAsync() const;
  /// Replaces the node with the JSON text `json` only while it still holds what the versioned
  /// read that gave `version` saw. Not JSON, or a path or key that is not valid, faults.
  CloudTask<CloudGuardedWrite> SetRawJsonValueIfUnchangedAsync(const std::string& json,
                                                               const std::string& version) const;
  /// The same with a value (null removes the node).
  CloudTask<CloudGuardedWrite> SetValueIfUnchangedAsync(const nlohmann::json& value, const std::string& version) const;

 private:
  std::shared_ptr<CloudDatabase> db;
  std::string path;
};

class CloudDatabase : public std::enable_shared_from_this<CloudDatabase> {
 public:
  /// A database served by its own worker thread. Main thread only.
  static std::shared_ptr<CloudDatabase> Create(std::unique_ptr<CloudBackend> backend);

  /// The game's database, made at the first call: REST when the setting "cloud.url" is set, else
  /// the embedded file "cloud.db" in the data folder. Main thread only.
  static std::shared_ptr<CloudDatabase> DefaultInstance();
  /// Forgets the game's database (the next DefaultInstance makes a new one) once the requests
  /// already made have been served. For a new run in tests.
  static void ResetDefault();
  /// At exit: shuts the game's database down (Shutdown) and forgets it. Main thread only.
  static void ShutdownDefault();

  /// Blocks until every request made so far has been served and its answer posted to the main
  /// thread (it arrives at the next drain), or until `limit` of wall time has passed; true when
  /// idle. Lets a test that steps frames get each answer at the same frame however busy the
  /// machine is. Main thread only.
  bool WaitUntilIdle(std::chrono::milliseconds limit);
  /// WaitUntilIdle on the game's database; true at once when none has been made.
  static bool WaitForDefaultIdle(std::chrono::milliseconds limit);

  /// Runs the backend's start-up check on the worker.
  CloudTask<DependencyStatus> CheckDependenciesAsync();
  CloudReference RootReference();

  /// Offline, new requests fault ("offline") instead of reaching the backend; requests already
  /// made finish. Online again, requests go through.
  void GoOffline();
  void GoOnline();
  bool IsOnline() const;

  /// Drops the requests still waiting (they are never answered), stops the running one as soon
  /// as its backend can, and joins the worker; later requests fault ("shut down"). Main thread only.
  void Shutdown();

  /// As Shutdown: the requests still waiting are dropped unanswered and the running one stops as
  /// soon as its backend can.
  ~CloudDatabase();
  CloudDatabase(const CloudDatabase&) = delete;
  CloudDatabase& operator=(const CloudDatabase&) = delete;

 private:
  friend class CloudReference;
  struct Worker;
  explicit CloudDatabase(std::unique_ptr<CloudBackend> backend);
  /// Runs `op` on the worker and hands its result to `onMain` on the main thread (to move from).
  void Submit(std::function<CloudResult(CloudBackend&)> op, std::function<void(CloudResult&)> onMain);
  void Post(std::function<void(CloudBackend&)> job);

  std::unique_ptr<CloudBackend> backend;
  std::unique_ptr<Worker> worker;
};

}  // namespace engine
