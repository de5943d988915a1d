// The embedded cloud database: the JSON tree kept in one SQLite file, one row per leaf value.
//
// A row holds the leaf's normalised path and its value as JSON text ("3", "\"abc\"", "true").
// Objects and lists exist only through their leaves, so removing a node is removing every row at
// or below its path; a write first removes the node and any leaf above it (a value replaced by a
// tree), then inserts the new leaves, all in one transaction. Every statement binds its values.
//
// A node's version tag is a hash of its value's compact JSON text; a guarded write reads, compares
// and writes inside one transaction, so no other writer can come between.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>

#include "engine/cloud_db.h"
#include "engine/http.h"
#include "engine/log.h"

namespace engine {

namespace {

using nlohmann::json;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
const char* const kTables = "SELECT name FROM sqlite_master WHERE type = 'table'";
const char* const kColumns = "SELECT name FROM pragma_table_info('nodes')";
const char* const kCheck = "PRAGMA quick_check";
// A node's rows: the node itself, and every path below it. Keys hold no '/', and '0' follows '/',
// so the children of "a" are exactly the paths from "a/" up to, not including, "a0".
const char* const kSelectNode = "SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)";
const char* const kSelectAll = "SELECT path, value FROM nodes";
const char* const kDeleteNode = "DELETE FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)";
const char* const kDeleteAll = "DELETE FROM nodes";
const char* const kDeleteOne = "DELETE FROM nodes WHERE path = ?1";
const char* const kInsert = "INSERT OR REPLACE INTO nodes(path, value) VALUES(?1, ?2)";

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return stmt != nullptr; }
  void Reset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  void Bind(int i, const std::string& text) {
    sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return sqlite3_step(stmt); }
  std::string Column(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, i))) : std::string();
  }
  std::string Error() const { return sqlite3_errmsg(db); }

 private:
  sqlite3* db;
  sqlite3_stmt* stmt = nullptr;
};

// Every key inside a value to be written must be a valid path segment.
bool KeysValid(const json& v) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (!CloudPath::IsValidKey(it.key()) || !KeysValid(*it)) return false;
  } else if (v.is_array()) {
    for (const auto& e : v)
      if (!KeysValid(e)) return false;
  }
  return true;
}

// A tree read back may sit below a path of its own depth: rows go that much deeper than a value.
constexpr int kMaxRowDepth = 2 * kCloudMaxDepth;

std::string ChildPrefix(const std::string& path) { return path + "/"; }
std::string ChildEnd(const std::string& path) { return path + "0"; }

// FNV-1a over the value's compact text: the same value always gives the same tag.
std::string VersionOf(const json& value) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : CloudDump(value)) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Rows the reader could not use: counted, and logged once per read with the first one's path.
struct Unreadable {
  int count = 0;
  std::string first;
  void Add(const std::string& path) {
    if (count++ == 0) first = path;
  }
  void LogIfAny(const std::string& file) const {
    if (count == 0) return;
    Log("cloud database " + file + ": " + std::to_string(count) +
        " stored row(s) could not be read and were left out (first at \"" + Http::SafeText(first, {}, 120) + "\")");
  }
};

class LocalBackend final : public CloudBackend {
 public:
  explicit LocalBackend(std::string file) : filePath(std::move(file)) {}
  ~LocalBackend() override { sqlite3_close(db); }

  DependencyStatus Check() override {
    return Open() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  }

  CloudResult Set(const std::string& path, const json& value) override {
    if (!Open()) return CloudResult::Fail(openError);
    if (std::string e = CheckValue(value); !e.empty()) return CloudResult::Fail(e);
    return InTransaction([&] { return Replace(path, value); });
  }

  CloudResult GetVersioned(const std::string& path) override {
    CloudResult r = Get(path);
    if (r.ok) r.version = VersionOf(r.value);
    return r;
  }

  CloudResult SetIfVersion(const std::string& path, const json& value, const std::string& version) override {
    if (!Open()) return CloudResult::Fail(openError);
    if (std::string e = CheckValue(value); !e.empty()) return CloudResult::Fail(e);
    CloudResult out = CloudResult::Ok();
    CloudResult done = InTransaction([&] {
      CloudResult now = Get(path);
      if (!now.ok) return now.error;
      if (VersionOf(now.value) != version) {
        out.conflict = true;
        out.version = VersionOf(now.value);
        out.value = std::move(now.value);
        return std::string();  // nothing written; the commit of an empty transaction is harmless
      }
      out.version = VersionOf(CloudRenderLists(value));
      return Replace(path, value);
    });
    return done.ok ? out : done;
  }

  CloudResult Update(const std::string& path, const json& changes) override {
    if (!Open()) return CloudResult::Fail(openError);
    if (!changes.is_object()) return CloudResult::Fail("an update needs a JSON object");
    if (CloudDepth(changes) > kCloudMaxDepth) return CloudResult::Fail("nested too deep");
    for (auto it = changes.begin(); it != changes.end(); ++it)
      if (CloudPath::Segments(it.key()).empty() || !CloudPath::IsValid(it.key()) || !KeysValid(*it))
        return CloudResult::Fail("invalid key in the update");
    return InTransaction([&] {
      for (auto it = changes.begin(); it != changes.end(); ++it) {
        std::string error = Replace(CloudPath::Join(path, it.key()), *it);
        if (!error.empty()) return error;
      }
      return std::string();
    });
  }

  CloudResult Get(const std::string& path) override {
    if (!Open()) return CloudResult::Fail(openError);
    Statement s(db, path.empty() ? kSelectAll : kSelectNode);
    if (!s.Ok()) return CloudResult::Fail(sqlite3_errmsg(db));
    if (!path.empty()) {
      s.Bind(1, path);
      s.Bind(2, ChildPrefix(path));
      s.Bind(3, ChildEnd(path));
    }
    json tree = nullptr;
    Unreadable unreadable;
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
      const std::string rowPath = s.Column(0);
      if (!AddRow(tree, path, rowPath, s.Column(1))) unreadable.Add(rowPath);
    }
    unreadable.LogIfAny(filePath);
    if (rc != SQLITE_DONE) return CloudResult::Fail(s.Error());
    return CloudResult::Ok(CloudRenderLists(std::move(tree)));
  }

  CloudResult QueryLast(const std::string& path, const std::string& child, int limit) override {
    CloudResult all = Get(path);
    if (!all.ok) return all;
    auto keys = CloudOrder::KeysByChild(all.value, child);
    json out = json::object();
    size_t first = keys.size() > static_cast<size_t>(limit) ? keys.size() - static_cast<size_t>(limit) : 0;
    for (size_t i = first; i < keys.size(); ++i) out[keys[i]] = CloudOrder::Member(all.value, keys[i]);
    return CloudResult::Ok(std::move(out));
  }

 private:
  // A row below `path` put into `tree`. False for a row this program did not write: a value that
  // is not JSON or nests too deep, a path too deep, or a leaf under another leaf.
  static bool AddRow(json& tree, const std::string& path, const std::string& rowPath, const std::string& text) {
    const std::string below = rowPath.size() > path.size() ? rowPath.substr(path.empty() ? 0 : path.size() + 1) : "";
    const auto segments = CloudPath::Segments(below);
    if (static_cast<int>(segments.size()) > kMaxRowDepth) return false;
    std::string error;
    json leaf = CloudParse(text, error);
    if (leaf.is_discarded() || static_cast<int>(segments.size()) + CloudDepth(leaf) > kMaxRowDepth) return false;
    json* at = &tree;
    for (const auto& seg : segments) {
      if (!at->is_null() && !at->is_object()) return false;
      at = &(*at)[seg];
    }
    *at = std::move(leaf);
    return true;
  }

  static std::string CheckValue(const json& value) {
    if (CloudDepth(value) > kCloudMaxDepth) return "nested too deep";
    if (!KeysValid(value)) return "invalid key in the value";
    return {};
  }

  bool Open() {
    if (db) return true;
    if (filePath.empty()) {
      openError = "no data folder for the cloud database";
      return false;
    }
    int rc = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 2000);
    std::string why = rc == SQLITE_OK ? CheckFile() : sqlite3_errstr(rc);
    if (why.empty() && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) why = sqlite3_errmsg(db);
    if (!why.empty()) {
      openError = "cannot use the cloud database file: " + why;
      Log(openError + " (" + filePath + "); the file is left as it is");
      sqlite3_close(db);
      db = nullptr;
      return false;
    }
    return true;
  }

  // Before anything is written: a damaged file, or another program's database, is not touched.
  std::string CheckFile() {
    bool hasNodes = false, hasOthers = false;
    {
      Statement tables(db, kTables);
      if (!tables.Ok()) return sqlite3_errmsg(db);
      int rc;
      while ((rc = tables.Step()) == SQLITE_ROW) (tables.Column(0) == "nodes" ? hasNodes : hasOthers) = true;
      if (rc != SQLITE_DONE) return tables.Error();
    }
    if (!hasNodes && hasOthers) return "it holds another program's tables";
    if (hasNodes) {
      Statement columns(db, kColumns);
      bool path = false, value = false;
      while (columns.Ok() && columns.Step() == SQLITE_ROW) {
        path = path || columns.Column(0) == "path";
        value = value || columns.Column(0) == "value";
      }
      if (!path || !value) return "its table of nodes has other columns";
    }
    Statement check(db, kCheck);
    if (!check.Ok()) return sqlite3_errmsg(db);
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return check.Error();
    if (check.Column(0) != "ok") return "it is damaged (" + Http::SafeText(check.Column(0), {}, 120) + ")";
    return {};
  }

  CloudResult InTransaction(const std::function<std::string()>& body) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return CloudResult::Fail(sqlite3_errmsg(db));
    std::string error = body();
    if (error.empty() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return CloudResult::Ok();
    if (error.empty()) error = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return CloudResult::Fail(error);
  }

  // Inside a transaction: the node at `path` becomes `value`. Returns an error text, "" when done.
  std::string Replace(const std::string& path, const json& value) {
    {
      Statement del(db, path.empty() ? kDeleteAll : kDeleteNode);
      if (!path.empty()) {
        del.Bind(1, path);
        del.Bind(2, ChildPrefix(path));
        del.Bind(3, ChildEnd(path));
      }
      if (!del.Ok() || del.Step() != SQLITE_DONE) return sqlite3_errmsg(db);
    }
    if (!path.empty()) {
      // A plain value above the node would hide the new tree: a write below a value replaces it.
      std::string ancestor;
      Statement one(db, kDeleteOne);
      if (!one.Ok()) return sqlite3_errmsg(db);
      auto segments = CloudPath::Segments(path);
      for (size_t i = 0; i < segments.size(); ++i) {
        one.Reset();
        one.Bind(1, ancestor);
        if (one.Step() != SQLITE_DONE) return one.Error();
        ancestor += (i ? "/" : "") + segments[i];
      }
    }
    return Insert(path, value);
  }

  std::string Insert(const std::string& path, const json& value) {
    if (value.is_null()) return {};
    if (value.is_object()) {
      for (auto it = value.begin(); it != value.end(); ++it) {
        std::string e = Insert(CloudPath::Join(path, it.key()), *it);
        if (!e.empty()) return e;
      }
      return {};
    }
    if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) {
        std::string e = Insert(CloudPath::Join(path, std::to_string(i)), value[i]);
        if (!e.empty()) return e;
      }
      return {};
    }
    Statement ins(db, kInsert);
    if (!ins.Ok()) return sqlite3_errmsg(db);
    ins.Bind(1, path);
    ins.Bind(2, CloudDump(value));
    if (ins.Step() != SQLITE_DONE) return ins.Error();
    return {};
  }

  std::string filePath;
  std::string openError;
  sqlite3* db = nullptr;
};

}  // namespace

std::unique_ptr<CloudBackend> MakeLocalCloudBackend(const std::string& filePath) {
  return std::make_unique<LocalBackend>(filePath);
}

}  // namespace engine
