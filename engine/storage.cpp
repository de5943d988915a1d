/*
 * Keeps a key-value store in memory and carries its committed changes on to a SQLite file through
 * storage_file. A write lands in the pending set while a transaction is open, otherwise it goes
 * straight to Commit, which updates the cache first and the file second. Reads look at the pending
 * set and then the cache, never at the file. Changes the file refuses gather in one list that goes
 * along with the next write. All of this lives in one unlocked static State, so calls must not
 * overlap between threads.
 */
#include "engine/storage.h"

#include <utility>

#include "engine/log.h"
#include "engine/storage_file.h"

namespace engine {

namespace {

using storage_file::Changes;
using storage_file::OpenResult;
using storage_file::Value;

struct State {
  storage_file::File file;
  std::string path;
  // The values as the game sees them: the file's, plus every committed write, saved or not.
  storage_file::ValueMap cache;
  // Writes of the open transaction, not yet in the cache or the file.
  Changes pending;
  // Number of Transaction scopes now alive; at 0 a write commits at once.
  int depth = 0;
  // Committed writes the file refused; they go with the next write the file takes.
  Changes unsaved;
  Storage::Status status;
  std::uint64_t revision = 1;

  // Closing at exit lets SQLite fold the WAL back into the file; nothing is lost without it.
  ~State() { file.Close(); }
};

State& S() {
  static State state;
  return state;
}

// The episode count outlives Close, which resets only the problem, so a caller comparing episodes
// still sees a later file's problem as new.
void BeginProblem(Storage::Problem problem) {
  State& state = S();
  state.status.problem = problem;
  ++state.status.episode;
}

// Brings committed changes to memory, then to the file together with whatever the file refused
// before, in one commit. Only the first refusal of an episode is logged.
void Commit(Changes&& changes) {
  State& state = S();
  changes.ApplyTo(state.cache);
  // With no file open the change stops at the cache. It is not added to the unsaved list, which
  // would otherwise grow without ever being written.
  if (!state.file.db) return;
  // Merging keeps one entry per key: a refused value 5 followed by 7 leaves only 7 to write. The
  // list is emptied only after the file has taken it whole.
  state.unsaved.Merge(std::move(changes));
  std::string error;
  if (storage_file::WriteChanges(state.file, state.unsaved, error)) {
    state.unsaved = {};
    if (state.status.problem == Storage::Problem::WriteFailed) {
      state.status.problem = Storage::Problem::None;
      Log("storage " + state.path + ": saving works again; every unsaved change is written");
    }
    return;
  }
  if (state.status.problem == Storage::Problem::WriteFailed) return;
  BeginProblem(Storage::Problem::WriteFailed);
  Log("storage " + state.path + ": could not save (" + error +
      "); progress is kept in memory and saved as soon as the file takes writes again");
}

// An empty value means deletion. Inside a transaction it is stored as an entry too, so that it
// hides the cached value from reads and removes the key at commit.
void Write(const std::string& key, std::optional<Value> value) {
  State& state = S();
  ++state.revision;
  if (state.depth > 0) {
    state.pending.entries[key] = std::move(value);
    return;
  }
  Changes single;
  single.entries.emplace(key, std::move(value));
  Commit(std::move(single));
}

// The value a read sees: the open transaction's own write first, then the cache.
const Value* Lookup(const std::string& key) {
  State& state = S();
  if (state.depth > 0) {
    const auto written = state.pending.entries.find(key);
    if (written != state.pending.entries.end()) return written->second ? &*written->second : nullptr;
    // Entries are searched before this test because those present were written after the
    // DeleteAll, which emptied the set.
    if (state.pending.clearAll) return nullptr;
  }
  const auto found = state.cache.find(key);
  return found == state.cache.end() ? nullptr : &found->second;
}

// A stored value of another type counts as absent here: after SetInt of 3, GetFloat with default
// 1.5 gives 1.5, although HasKey is true.
template <typename T>
T Read(const std::string& key, const T& def) {
  const Value* value = Lookup(key);
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  return typed ? *typed : def;
}

void OpenCannotWrite(const std::string& filePath, const std::string& reason) {
  State& state = S();
  const bool read = storage_file::LoadReadOnly(filePath, state.cache);
  BeginProblem(Storage::Problem::Unreadable);
  Log("storage " + filePath + ": " + reason + "; the file is left as it is, " +
      (read ? "its progress is shown" : "it could not be read either") +
      ", and this run's progress stays in memory only");
}

}  // namespace

bool Storage::Open(const std::string& filePath) {
  Close();
  State& state = S();
  ++state.revision;
  storage_file::OpenOutcome outcome = storage_file::OpenFile(filePath, state.file, state.cache);
  if (outcome.result == OpenResult::BadFile) {
    std::string aside;
    if (!storage_file::MoveAside(filePath, aside)) {
      Log("storage " + filePath + ": " + outcome.reason +
          ", and it could not be moved aside; storage runs from memory");
      return false;
    }
    Log("storage " + filePath + ": " + outcome.reason + "; moved it to " + aside + " and started a fresh file");
    // Tried once more only; a second BadFile ends in the memory-only branch below.
    outcome = storage_file::OpenFile(filePath, state.file, state.cache);
  }
  if (outcome.result == OpenResult::CannotOpen) {
    OpenCannotWrite(filePath, outcome.reason);
    return false;
  }
  if (outcome.result != OpenResult::Ok) {
    Log("storage " + filePath + ": " + outcome.reason + "; storage runs from memory");
    return false;
  }
  // Set only on success, so Path() stays empty while storage runs from memory.
  state.path = filePath;
  return true;
}

// Gives refused writes a last try before dropping them. The depth is left alone, since Transaction
// objects still alive will lower it themselves.
void Storage::Close() {
  State& state = S();
  ++state.revision;
  if (state.file.db && !state.unsaved.Empty()) {
    std::string error;
    if (!storage_file::WriteChanges(state.file, state.unsaved, error)) {
      Log("storage " + state.path + ": closing with unsaved changes (" + error + ")");
    }
  }
  state.file.Close();
  state.cache.clear();
  state.pending = {};
  state.unsaved = {};
  state.path.clear();
  state.status.problem = Problem::None;
}

std::string Storage::Path() { return S().path; }

int Storage::GetInt(const std::string& key, int def) { return Read<int>(key, def); }

float Storage::GetFloat(const std::string& key, float def) { return Read<float>(key, def); }

std::string Storage::GetString(const std::string& key, const std::string& def) { return Read<std::string>(key, def); }

void Storage::SetInt(const std::string& key, int value) { Write(key, Value(value)); }

void Storage::SetFloat(const std::string& key, float value) { Write(key, Value(value)); }

void Storage::SetString(const std::string& key, const std::string& value) { Write(key, Value(value)); }

bool Storage::HasKey(const std::string& key) { return Lookup(key) != nullptr; }

std::uint64_t Storage::Revision() { return S().revision; }

void Storage::DeleteKey(const std::string& key) { Write(key, std::nullopt); }

void Storage::DeleteAll() {
  State& state = S();
  ++state.revision;
  if (state.depth > 0) {
    // Earlier writes of the scope are dropped and later ones go on top of the wipe: set a,
    // DeleteAll, set b commits a wipe plus b alone.
    state.pending = {};
    state.pending.clearAll = true;
    return;
  }
  Changes wipe;
  wipe.clearAll = true;
  Commit(std::move(wipe));
}

Storage::Transaction::Transaction() { ++S().depth; }

// Commits however the scope is left, an early return or an exception included; there is no way to
// roll back.
Storage::Transaction::~Transaction() {
  State& state = S();
  if (--state.depth > 0) return;
  ++state.revision;
  Changes changes = std::move(state.pending);
  // A move leaves the clearAll flag as it was, so without this reset the next transaction would
  // begin with a wipe.
  state.pending = {};
  if (!changes.Empty()) Commit(std::move(changes));
}

Storage::Status Storage::GetStatus() { return S().status; }

}  // namespace engine
