#pragma once

#include <string>

namespace engine {

// The player's local key-value storage of ints, floats and strings. Each key holds one value of
// one type; reading it as another type gives the default (an int key is not a float).
//
// With a file open (Open), every Set/Delete is committed to the SQLite file before it returns,
// so a killed process loses at most the write in flight, and every Get reads a memory copy of
// the file loaded at Open. Before Open, and after Close, the same calls work on memory only, so
// code and tests without a file still run.
//
// Main thread only.
class Storage {
 public:
  Storage() = delete;

  // Opens or creates the file and loads its values, replacing whatever memory held. A file that
  // is not a readable, writable storage database (garbage, damaged pages, another schema) is
  // renamed to "<filePath>.corrupt-<UTC time>" with its -wal and -shm, kept, logged with its path,
  // and a fresh empty file takes its place. Returns false, logged, when no file could be used;
  // storage then runs from memory.
  static bool Open(const std::string& filePath);

  // Closes the file and forgets every value: storage is memory-only and empty, as before Open.
  static void Close();

  // The open file's path, or "" when memory-only.
  static std::string Path();

  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.f);
  static std::string GetString(const std::string& key, const std::string& def = "");

  // Stores the value under key, replacing any value of any type. Keys and strings are kept
  // byte for byte. A write the file refuses (disk full, say) is logged; memory keeps the value.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace engine
