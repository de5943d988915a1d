#pragma once

#include <string>

namespace engine {

// What the game knows about the machine it runs on, and the folder where it keeps the player's
// files. Call Init once at start-up before anything that reads or writes player files.
// Main thread only.
class Device {
 public:
  Device() = delete;

  // Chooses the persistent data folder: dataDirOverride when non-empty (created if missing),
  // else the system's per-user folder for the game. Returns false, logged, when no folder is
  // usable; file calls then fail. May be called again (tests point each case at its own folder).
  static bool Init(const std::string& dataDirOverride);

  // The data folder without a trailing slash; "" before a successful Init.
  static std::string PersistentDataPath();

  // A random 32-hex-digit id, made the first time and kept in the data folder's "device_id"
  // file, so it stays the same across runs. Before Init it lives for this run only.
  static std::string UniqueIdentifier();

  // The machine's host name.
  static std::string DeviceName();

  // "English", "Vietnamese" or "Russian" from the LC_ALL or LANG language (en, vi, ru), else
  // "Unknown".
  static std::string SystemLanguage();

  // Whether the network counts as reachable: the setting "network.reachable", true by default.
  static bool IsNetworkReachable();
  static void SetNetworkReachable(bool reachable);

  // The build's version, e.g. "1.0.0".
  static std::string AppVersion();

  // The build's company name. Developer builds let the setting "company" replace it (a
  // developer sets "Test" to get the developer behaviour at start-up).
  static std::string CompanyName();

  // True only in developer builds whose setting "editor" is on.
  static bool IsEditor();

  // Whole-file read of <data folder>/<name>; false, and `out` untouched, when it cannot be read.
  // Names holding '/' or ".." are refused (logged). A missing file answers false quietly; a
  // folder, a pipe or another non-regular file, or one that cannot be opened or read, answers
  // false and is logged. Never throws.
  static bool ReadFile(const std::string& name, std::string& out);

  // Replaces <data folder>/<name> with content through a temporary file and a rename, so a
  // crash at any moment leaves either the old or the new file whole. Same name rules.
  static bool WriteFile(const std::string& name, const std::string& content);
};

}  // namespace engine
