#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The player's local key-value storage of ints, floats and strings. Each key holds one value of
// one type; reading it as another type gives the default (an int key is not a float).
//
// With a file open (Open), every Set/Delete outside a Transaction is committed to the SQLite file
// before it returns, so a killed process loses at most the write in flight, and every Get reads a
// memory copy of the file loaded at Open. Inside a Transaction the writes of the whole scope are
// committed together when the outermost scope ends: a killed process keeps all of them or none.
// Before Open, and after Close, the same calls work on memory only, so code and tests without a
// file still run.
//
// Main thread only.
class Storage {
 public:
  Storage() = delete;

  // Opens or creates the file and loads its values, replacing whatever memory held.
  // - A file that opens but is not a storage database (garbage, damaged pages, another schema) is
  //   corrupt: it is renamed to "<filePath>.corrupt-<UTC time>" with its -wal and -shm, kept byte
  //   for byte, logged with its path, and a fresh empty file takes its place.
  // - A file that cannot be opened for reading and writing (read-only, another owner, a read-only
  //   folder) is never moved or written: its values are loaded when it can at least be read,
  //   storage runs from memory, and Status reports Problem::Unreadable.
  // Returns false, logged, when no file is in use; storage then runs from memory.
  static bool Open(const std::string& filePath);

  // Closes the file and forgets every value: storage is memory-only and empty, as before Open.
  // Writes the file refused stay unsaved. Status goes back to no problem.
  static void Close();

  // The open file's path, or "" when memory-only.
  static std::string Path();

  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.f);
  static std::string GetString(const std::string& key, const std::string& def = "");

  // Stores the value under key, replacing any value of any type. Keys and strings are kept
  // byte for byte. Memory takes the value at once (outside a Transaction) or when the outermost
  // Transaction ends. A write the file refuses (disk full, say) keeps the value in memory and in
  // a list of unsaved changes that goes to the file, in one commit, with the next write the file
  // takes; the first refusal of such an episode is logged and reported by Status.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  // Rises with every change to what reads see (a write, a delete, a transaction's end, Open,
  // Close), so a caller can keep a value it read for as long as the revision stays the same.
  static std::uint64_t Revision();
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // A scope whose writes reach memory and the file together, in one commit, when it ends. Reads
  // inside the scope see its own writes. A scope opened inside another joins the outer one: only
  // the outermost scope commits. Use one wherever one player action writes several keys.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };

  // What keeps the player's progress from reaching the file.
  enum class Problem {
    None,
    Unreadable,   // the file could not be opened for writing: this run's progress is not kept
    WriteFailed,  // the file refused a write (disk full, say); unsaved changes wait for a retry
  };
  struct Status {
    Problem problem = Problem::None;
    // Rises by one each time a problem begins, so a caller can tell the player once per episode.
    int episode = 0;
  };
  static Status GetStatus();
};

}  // namespace engine
