#include "engine/storage_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine::storage_file {

namespace {

namespace fs = std::filesystem;

enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

const char* const kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
const char* const kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
const char* const kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* const kDeleteAll = "DELETE FROM prefs";

OpenOutcome Classify(int code, const std::string& what, sqlite3* db) {
  std::string reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {OpenResult::BadFile, reason};
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return {OpenResult::CannotOpen, reason};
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
// This is the first statement on the file, so a file that is not a database fails here.
OpenOutcome CheckSchema(sqlite3* db, bool& needsTable) {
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

OpenOutcome CheckIntegrity(sqlite3* db) {
  std::string check;
  const int code = QueryText(db, "PRAGMA integrity_check", check);
  if (code != SQLITE_OK) return Classify(code, "checking integrity", db);
  if (check != "ok") return {OpenResult::BadFile, "integrity check failed"};
  return {};
}

// Only for a file that passed its checks: switching to WAL rewrites the header.
OpenOutcome Configure(sqlite3* db) {
  std::string mode;
  int code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
  if (code != SQLITE_OK) return Classify(code, "setting the journal mode", db);
  if (mode != "wal") return {OpenResult::Failed, "the file refuses WAL journaling (" + mode + ")"};
  // In WAL mode NORMAL syncs at checkpoints only: a killed process keeps every committed write
  // (they are in the WAL), and commits stay in the microseconds.
  std::string ignored;
  code = QueryText(db, "PRAGMA synchronous=NORMAL", ignored);
  if (code != SQLITE_OK) return Classify(code, "setting the sync mode", db);
  return {};
}

OpenOutcome Prepare(File& file) {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {kUpsert, &file.upsert}, {kDelete, &file.remove}, {kDeleteAll, &file.removeAll}};
  for (const auto& [sql, statement] : statements) {
    const int code = sqlite3_prepare_v3(file.db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return Classify(code, "preparing statements", file.db);
  }
  return {};
}

// Ints are read in 64 bits: a value another program (or an older build) wrote beyond the int
// range is clamped to it, never cut to its low bits.
int ClampedInt(sqlite3_stmt* statement, int column, const std::string& key) {
  const sqlite3_int64 wide = sqlite3_column_int64(statement, column);
  if (wide >= INT_MIN && wide <= INT_MAX) return static_cast<int>(wide);
  Log("storage: key " + key + " holds " + std::to_string(wide) + ", beyond the int range; clamped");
  return wide < 0 ? INT_MIN : INT_MAX;
}

float ClampedFloat(sqlite3_stmt* statement, int column) {
  const double wide = sqlite3_column_double(statement, column);
  if (wide > FLT_MAX) return FLT_MAX;
  if (wide < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(wide);
}

OpenOutcome LoadValues(sqlite3* db, ValueMap& values) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
  if (code != SQLITE_OK) return Classify(code, "reading values", db);
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    const void* keyBytes = sqlite3_column_blob(statement, 0);
    std::string key(keyBytes ? static_cast<const char*>(keyBytes) : "",
                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    switch (sqlite3_column_int(statement, 1)) {
      case kInt:
        values[key] = ClampedInt(statement, 2, key);
        break;
      case kFloat:
        values[key] = ClampedFloat(statement, 2);
        break;
      case kString: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
        break;
      }
      default:
        Log("storage: key " + key + " has an unknown type; ignored");
    }
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_DONE) return Classify(code, "reading values", db);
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

// Whether this process may write the file, its journal files and its folder (SQLite creates the
// -wal and -shm beside the file). Asked of the system first, because SQLite quietly falls back to
// read-only and its later refusals would read like a damaged file.
bool MayWrite(const std::string& path, std::string& reason) {
  for (const std::string& name : {path, path + "-wal", path + "-shm"}) {
    if (name != path && !fs::exists(name)) continue;
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
      ::close(fd);
      continue;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS) {
      reason = name + " cannot be opened for writing: " + std::strerror(errno);
      return false;
    }
  }
  const fs::path folder = fs::path(path).parent_path();
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
    reason = "the folder of " + path + " cannot be written: " + std::strerror(errno);
    return false;
  }
  return true;
}

OpenOutcome CheckAndLoad(File& file, ValueMap& values) {
  sqlite3_extended_result_codes(file.db, 1);
  sqlite3_busy_timeout(file.db, 2000);
  bool needsTable = false;
  OpenOutcome outcome = CheckSchema(file.db, needsTable);
  if (outcome.result == OpenResult::Ok) outcome = CheckIntegrity(file.db);
  if (outcome.result == OpenResult::Ok) outcome = Configure(file.db);
  if (outcome.result == OpenResult::Ok && needsTable) {
    const int code = sqlite3_exec(file.db, kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) outcome = Classify(code, "creating the table", file.db);
  }
  if (outcome.result == OpenResult::Ok) outcome = Prepare(file);
  if (outcome.result == OpenResult::Ok) outcome = LoadValues(file.db, values);
  return outcome;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool Step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  // The bindings point into the caller's strings; drop them before those go away.
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

bool WriteEntry(File& file, const std::string& key, const std::optional<Value>& value) {
  if (!value) {
    sqlite3_bind_text(file.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(file.remove);
  }
  sqlite3_stmt* statement = file.upsert;
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
  if (const int* number = std::get_if<int>(&*value)) {
    sqlite3_bind_int(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&*value)) {
    sqlite3_bind_double(statement, 3, *real);
  } else {
    const std::string& text = std::get<std::string>(*value);
    sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Step(statement);
}

}  // namespace

void Changes::Merge(Changes&& later) {
  if (later.clearAll) {
    entries.clear();
    clearAll = true;
  }
  for (auto& [key, value] : later.entries) entries[key] = std::move(value);
}

void Changes::ApplyTo(ValueMap& values) const {
  if (clearAll) values.clear();
  for (const auto& [key, value] : entries) {
    if (value) {
      values[key] = *value;
    } else {
      values.erase(key);
    }
  }
}

void File::Close() {
  for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db);
  db = nullptr;
}

OpenOutcome OpenFile(const std::string& path, File& file, ValueMap& values) {
  values.clear();
  const bool existed = fs::is_regular_file(path);
  std::string reason;
  // A missing file in a folder this process may not write cannot be made either: the same case.
  const fs::path folder = fs::path(path).parent_path();
  const bool folderExists = fs::is_directory(folder.empty() ? fs::path(".") : folder);
  if ((existed || folderExists) && !MayWrite(path, reason)) return {OpenResult::CannotOpen, reason};
  if (existed && !HasDatabaseHeader(path)) return {OpenResult::BadFile, "not a storage database"};
  const int code = sqlite3_open_v2(path.c_str(), &file.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenOutcome outcome;
  if (code != SQLITE_OK) {
    outcome = Classify(code, "opening", file.db);
    // A path whose folder is missing cannot open either, but then there is no file to keep.
    if (!existed) outcome.result = OpenResult::Failed;
  } else if (sqlite3_db_readonly(file.db, "main") == 1) {
    outcome = {OpenResult::CannotOpen, "the file cannot be written"};
  } else {
    outcome = CheckAndLoad(file, values);
  }
  if (outcome.result != OpenResult::Ok) {
    file.Close();
    values.clear();
  }
  return outcome;
}

bool LoadReadOnly(const std::string& path, ValueMap& values) {
  values.clear();
  if (!HasDatabaseHeader(path)) return false;
  // "immutable" makes SQLite read the file alone, creating no -shm or -wal beside it. With a WAL
  // left by an unclean exit, a plain read-only open (which may make the -shm) reads its changes
  // too; immutable is then the fallback, at the cost of those changes.
  std::vector<const char*> attempts{"?mode=ro&immutable=1"};
  if (fs::exists(path + "-wal")) attempts.insert(attempts.begin(), "?mode=ro");
  for (const char* options : attempts) {
    char* uri = sqlite3_mprintf("file:%s%s", path.c_str(), options);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_free(uri);
    bool needsTable = false;
    if (code == SQLITE_OK && CheckSchema(db, needsTable).result == OpenResult::Ok && !needsTable &&
        LoadValues(db, values).result == OpenResult::Ok) {
      sqlite3_close(db);
      return true;
    }
    values.clear();
    sqlite3_close(db);
  }
  return false;
}

bool WriteChanges(File& file, const Changes& changes, std::string& error) {
  if (sqlite3_exec(file.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(file.db);
    return false;
  }
  bool ok = !changes.clearAll || Step(file.removeAll);
  for (auto entry = changes.entries.begin(); ok && entry != changes.entries.end(); ++entry)
    ok = WriteEntry(file, entry->first, entry->second);
  if (ok) ok = sqlite3_exec(file.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    error = sqlite3_errmsg(file.db);
    // A failed COMMIT may leave the transaction open; roll back so the next attempt starts clean.
    if (!sqlite3_get_autocommit(file.db)) sqlite3_exec(file.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

bool MoveAside(const std::string& path, std::string& aside) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  aside = base;
  for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return false;
  // The -wal and -shm go along so that SQLite can still open the kept copy.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
  }
  return true;
}

}  // namespace engine::storage_file
