#pragma once
// The SQLite side of Storage: opening and checking the file, loading its values, writing a set of
// changes in one commit, and keeping a bad file aside. Used by engine/storage.cpp only.
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage_file {

// The variant's index is the stored type column, so the alternatives follow the file format's
// numbering: 0 int, 1 float, 2 string. Never reorder.
using Value = std::variant<int, float, std::string>;
using ValueMap = std::unordered_map<std::string, Value>;

// Writes not yet in the file: an optional wipe of every key, then values (nullopt = deleted).
struct Changes {
  bool clearAll = false;
  std::unordered_map<std::string, std::optional<Value>> entries;

  bool Empty() const { return !clearAll && entries.empty(); }
  // Takes later changes over these ones.
  void Merge(Changes&& later);
  void ApplyTo(ValueMap& values) const;
};

struct File {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  void Close();
};

// How an attempt to open the file ended. Only a file that opens and fails its checks is BadFile
// and may be moved aside; a file that cannot be opened for writing, or a failing disk, leaves the
// player's file untouched.
enum class OpenResult { Ok, BadFile, CannotOpen, Failed };

struct OpenOutcome {
  OpenResult result = OpenResult::Ok;
  std::string reason;
};

// Opens (creating when missing) and checks the file, then loads its values into `values`. The
// schema and integrity are checked before anything is written to the file, so a file turned away
// is left exactly as it was found. On any failure `file` is closed and `values` left empty.
OpenOutcome OpenFile(const std::string& path, File& file, ValueMap& values);

// Reads the values of a file that cannot be opened for writing, without writing anything next to
// it. False, with `values` empty, when it cannot be read either.
bool LoadReadOnly(const std::string& path, ValueMap& values);

// Writes the changes in one transaction; false, with `error` set and nothing written, when the
// file refuses them.
bool WriteChanges(File& file, const Changes& changes, std::string& error);

// Renames the file with its -wal and -shm to "<path>.corrupt-<UTC time>" (a name no earlier copy
// holds); `aside` receives the new name. Nothing is ever deleted.
bool MoveAside(const std::string& path, std::string& aside);

}  // namespace engine::storage_file
