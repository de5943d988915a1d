#include "engine/storage.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The type column's values. They are part of the file format: never renumber.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// The variant's index is the stored type, so the alternatives follow ValueType's order.
using Value = std::variant<int, float, std::string>;
template <ValueType type>
using Alternative = std::variant_alternative_t<static_cast<size_t>(type), Value>;
static_assert(std::is_same_v<Alternative<ValueType::Int>, int>);
static_assert(std::is_same_v<Alternative<ValueType::Float>, float>);
static_assert(std::is_same_v<Alternative<ValueType::String>, std::string>);

const char* const kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
const char* const kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
const char* const kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* const kDeleteAll = "DELETE FROM prefs";

struct State {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::string path;
  std::unordered_map<std::string, Value> cache;

  // Closing at exit lets SQLite fold the WAL back into the file; nothing is lost without it.
  ~State() { CloseFile(); }

  void CloseFile() {
    for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
  }
};

State& S() {
  static State state;
  return state;
}

// How an attempt to open the file ended. Only a file that is itself bad is moved aside; a busy,
// full or failing disk leaves the player's file untouched for the next start.
enum class OpenResult { Ok, BadFile, Failed };

struct OpenError {
  OpenResult result = OpenResult::Ok;
  std::string reason;
};

OpenError Classify(int code, const std::string& what, sqlite3* db) {
  std::string reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return {OpenResult::BadFile, reason};
    default:
      return {OpenResult::Failed, reason};
  }
}

// Runs sql and hands back the first column of its first row ("" when no rows).
int QueryText(sqlite3* db, const char* sql, std::string& firstValue) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  firstValue.clear();
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      if (text) firstValue = reinterpret_cast<const char*>(text);
      code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
      code = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return code;
}

// The prefs table must have exactly the columns key (the primary key), type and value. A file
// with other tables and no prefs table belongs to something else and is not ours to write into.
OpenError CheckSchema(sqlite3* db, bool& needsTable) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
  if (code != SQLITE_OK) return Classify(code, "reading the schema", db);
  std::string columns;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(statement, 1);
    columns += std::string(name ? reinterpret_cast<const char*>(name) : "") + ":" +
               std::to_string(sqlite3_column_int(statement, 5)) + " ";
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_DONE) return Classify(code, "reading the schema", db);
  if (columns == "key:1 type:0 value:0 ") return {};
  if (!columns.empty()) return {OpenResult::BadFile, "the prefs table has other columns"};

  std::string tableCount;
  code = QueryText(db, "SELECT count(*) FROM sqlite_master", tableCount);
  if (code != SQLITE_OK) return Classify(code, "reading the schema", db);
  if (tableCount != "0") return {OpenResult::BadFile, "the file holds other tables and no prefs table"};
  needsTable = true;
  return {};
}

OpenError Configure(sqlite3* db) {
  // The first statement reads the header, so a file that is not a database fails here.
  std::string mode;
  int code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
  if (code != SQLITE_OK) return Classify(code, "setting the journal mode", db);
  if (mode != "wal") return {OpenResult::Failed, "the file refuses WAL journaling (" + mode + ")"};
  // In WAL mode NORMAL syncs at checkpoints only: a killed process keeps every committed write
  // (they are in the WAL), and commits stay in the microseconds.
  std::string ignored;
  code = QueryText(db, "PRAGMA synchronous=NORMAL", ignored);
  if (code != SQLITE_OK) return Classify(code, "setting the sync mode", db);
  std::string check;
  code = QueryText(db, "PRAGMA integrity_check", check);
  if (code != SQLITE_OK) return Classify(code, "checking integrity", db);
  if (check != "ok") return {OpenResult::BadFile, "integrity check failed"};
  return {};
}

OpenError Prepare(State& state) {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {kUpsert, &state.upsert}, {kDelete, &state.remove}, {kDeleteAll, &state.removeAll}};
  for (const auto& [sql, statement] : statements) {
    const int code = sqlite3_prepare_v3(state.db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return Classify(code, "preparing statements", state.db);
  }
  return {};
}

OpenError LoadValues(State& state) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(state.db, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
  if (code != SQLITE_OK) return Classify(code, "reading values", state.db);
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(statement, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    switch (static_cast<ValueType>(sqlite3_column_int(statement, 1))) {
      case ValueType::Int:
        state.cache[key] = sqlite3_column_int(statement, 2);
        break;
      case ValueType::Float:
        state.cache[key] = static_cast<float>(sqlite3_column_double(statement, 2));
        break;
      case ValueType::String: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        state.cache[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
        break;
      }
      default:
        Log("storage " + state.path + ": key " + key + " has an unknown type; ignored");
    }
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_DONE) return Classify(code, "reading values", state.db);
  return {};
}

// SQLite resets a -wal file it cannot use as soon as it opens the database, which would lose
// bytes that belong with a damaged file; so a file without the SQLite header is turned away
// before SQLite sees it. An empty file is a fresh database.
bool HasDatabaseHeader(const std::string& path) {
  static const char header[] = "SQLite format 3";  // 16 bytes with the terminating zero
  std::ifstream file(path, std::ios::binary);
  char start[sizeof header] = {};
  file.read(start, sizeof start);
  return file.gcount() == 0 || (file.gcount() == sizeof start && std::memcmp(start, header, sizeof start) == 0);
}

OpenError TryOpen(State& state, const std::string& path) {
  state.path = path;
  const bool existed = fs::is_regular_file(path);
  if (existed && !HasDatabaseHeader(path)) {
    state.path.clear();
    return {OpenResult::BadFile, "not a storage database"};
  }
  int code = sqlite3_open_v2(path.c_str(), &state.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenError error;
  bool needsTable = false;
  if (code != SQLITE_OK) {
    error = Classify(code, "opening", state.db);
    // A path whose folder is missing cannot open either, but then there is no file to move.
    if (!existed) error.result = OpenResult::Failed;
  } else if (sqlite3_db_readonly(state.db, "main") == 1) {
    error = {OpenResult::BadFile, "the file cannot be written"};
  } else {
    sqlite3_extended_result_codes(state.db, 1);
    sqlite3_busy_timeout(state.db, 2000);
    error = Configure(state.db);
    if (error.result == OpenResult::Ok) error = CheckSchema(state.db, needsTable);
    if (error.result == OpenResult::Ok && needsTable) {
      code = sqlite3_exec(state.db, kCreateTable, nullptr, nullptr, nullptr);
      if (code != SQLITE_OK) error = Classify(code, "creating the table", state.db);
    }
    if (error.result == OpenResult::Ok) error = Prepare(state);
    if (error.result == OpenResult::Ok) error = LoadValues(state);
  }
  if (error.result != OpenResult::Ok) {
    state.CloseFile();
    state.cache.clear();
    state.path.clear();
  }
  return error;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames the file, and its -wal and -shm so that SQLite can still open the kept copy, to a name
// no earlier copy holds. Nothing is ever deleted: the player's data may be recoverable.
bool MoveAside(const std::string& path, std::string& aside) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  aside = base;
  for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
  }
  return true;
}

void Commit(sqlite3_stmt* statement, const std::string& key) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) {
    Log("storage " + S().path + ": could not save key " + key + ": " + sqlite3_errmsg(S().db));
  }
  sqlite3_reset(statement);
  // The bindings point into the caller's strings; drop them before those go away.
  sqlite3_clear_bindings(statement);
}

void Write(const std::string& key, Value value) {
  State& state = S();
  if (state.db) {
    sqlite3_stmt* statement = state.upsert;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
      sqlite3_bind_double(statement, 3, *real);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    Commit(statement, key);
  }
  state.cache[key] = std::move(value);
}

template <typename T>
T Read(const std::string& key, const T& def) {
  const auto& cache = S().cache;
  const auto found = cache.find(key);
  if (found == cache.end()) return def;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : def;
}

}  // namespace

bool Storage::Open(const std::string& filePath) {
  Close();
  State& state = S();
  OpenError error = TryOpen(state, filePath);
  if (error.result == OpenResult::BadFile) {
    std::string aside;
    if (!MoveAside(filePath, aside)) {
      Log("storage " + filePath + ": " + error.reason + ", and it could not be moved aside; storage runs from memory");
      return false;
    }
    Log("storage " + filePath + ": " + error.reason + "; moved it to " + aside + " and started a fresh file");
    error = TryOpen(state, filePath);
  }
  if (error.result != OpenResult::Ok) {
    Log("storage " + filePath + ": " + error.reason + "; storage runs from memory");
    return false;
  }
  return true;
}

void Storage::Close() {
  S().CloseFile();
  S().cache.clear();
  S().path.clear();
}

std::string Storage::Path() { return S().path; }

int Storage::GetInt(const std::string& key, int def) { return Read<int>(key, def); }

float Storage::GetFloat(const std::string& key, float def) { return Read<float>(key, def); }

std::string Storage::GetString(const std::string& key, const std::string& def) { return Read<std::string>(key, def); }

void Storage::SetInt(const std::string& key, int value) { Write(key, value); }

void Storage::SetFloat(const std::string& key, float value) { Write(key, value); }

void Storage::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool Storage::HasKey(const std::string& key) { return S().cache.count(key) != 0; }

void Storage::DeleteKey(const std::string& key) {
  State& state = S();
  if (state.db) {
    sqlite3_bind_text(state.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Commit(state.remove, key);
  }
  state.cache.erase(key);
}

void Storage::DeleteAll() {
  State& state = S();
  if (state.db) Commit(state.removeAll, "(all keys)");
  state.cache.clear();
}

}  // namespace engine
