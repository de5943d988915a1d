#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The program's string settings: server address, auth token, developer switches. Values come
// from "settings.ini" in the data folder (lines "key = value", lines starting with '#' are
// comments) and from "--set key=value" command-line pairs, which win over the file.
// Values are never logged: some are secrets. Main thread only.
class Settings {
 public:
  Settings() = delete;

  // Reads <dataDir>/settings.ini, replacing the values read by an earlier Load. A missing file
  // gives no file values; a line that is not "key = value", or is longer than 4096 bytes, is
  // skipped and logged by its number. A file that is not a regular file of at most 1 MB is not
  // read (logged once).
  // Values from ApplyCommandLine and Set stay in force.
  static void Load(const std::string& dataDir);

  // Takes every "--set" "key=value" pair from the program's arguments; other arguments are left
  // for their own readers. A pair without '=' or with an empty key is logged by its position.
  static void ApplyCommandLine(const std::vector<std::string>& args);

  // Sets a value that wins over the file, as a "--set" pair does.
  static void Set(const std::string& key, const std::string& value);

  // The value of key, or def when it was never set.
  static std::string Get(const std::string& key, const std::string& def = "");

  // The value as a decimal int; def when unset or not a whole number.
  static int GetInt(const std::string& key, int def = 0);

  // True for "1", "true" and "yes" (any letter case), false for any other value; def when unset.
  static bool GetBool(const std::string& key, bool def = false);

  // The value of key when it names a regular file of at most mostBytes, else "" (logged once per
  // key, with the path: use it for file paths only, never for secrets). For settings that name a file to open: a FIFO, a device or a folder would block or fail
  // where the caller cannot tell why.
  static std::string GetFilePath(const std::string& key, std::uintmax_t mostBytes = 64ull * 1024 * 1024);

  // Forgets every value, from the file, the command line and Set. For tests.
  static void Clear();
};

}  // namespace engine
