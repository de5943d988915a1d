/*
 * Keeps the game's small files in one data folder and answers questions about the machine, the
 * build and this installation. The folder path and the cached device id live in a single shared
 * state, which Init clears and then fills with the folder; until it succeeds, file reads and
 * writes are refused. The device id is built on those same file calls: it is read back if valid,
 * otherwise made and saved. The other answers come from the system, environment variables,
 * settings or build constants.
 */
#include "engine/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/log.h"
#include "engine/settings.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

const char* const kIdFile = "device_id";
constexpr size_t kIdLength = 32;

struct DeviceState {
  std::string dataPath;
  std::string id;
};

DeviceState& D() {
  static DeviceState state;
  return state;
}

bool IsValidName(const std::string& name) {
  // The ".." test looks anywhere in the name, so "a..b" is refused as well as "..".
  return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

bool CheckName(const std::string& name) {
  if (D().dataPath.empty()) {
    Log("data file " + name + ": the data folder is not set up");
    return false;
  }
  if (IsValidName(name)) return true;
  Log("data file " + name + ": refused name ('/' or '..')");
  return false;
}

// Accepts exactly what MakeId produces: 32 lower-case hex digits. Even a trailing newline or one
// upper-case letter makes a stored id invalid, and UniqueIdentifier then replaces it.
bool IsValidId(const std::string& id) {
  if (id.size() != kIdLength) return false;
  for (const char c : id) {
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// random_device rather than the game's Random: tests seed that one, and two devices must never
// share an id.
std::string MakeId() {
  std::random_device source;
  static const char digits[] = "0123456789abcdef";
  std::string id;
  while (id.size() < kIdLength) {
    // One draw gives eight digits, lowest four bits first: 0x1234abcd adds "dcba4321". Four draws
    // make exactly 32; a kIdLength that isn't a multiple of 8 would overshoot and fail IsValidId.
    for (uint32_t bits = source(), n = 0; n < 8; ++n, bits >>= 4) id += digits[bits & 0xf];
  }
  return id;
}

bool WriteAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    // write may take only part of the data, so each round goes on from `done`. A call interrupted
    // by a signal is simply repeated.
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// Appends to `out` until end of file. On failure `out` may hold part of the file, so the caller
// passes a scratch string.
bool ReadAll(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

std::string LanguageCode() {
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    // LC_ALL overrides LANG, and an empty variable counts as unset. "en_US.UTF-8" is cut to "en";
    // "C" stays "C", which SystemLanguage reports as "Unknown".
    if (value && *value) {
      std::string code(value);
      return code.substr(0, code.find_first_of("_.@-"));
    }
  }
  return "";
}

}  // namespace

bool Device::Init(const std::string& dataDirOverride) {
  DeviceState& state = D();
  // Cleared first, so a failed Init leaves no folder from an earlier call in use, and an id
  // belonging to another folder is not kept.
  state.dataPath.clear();
  state.id.clear();
  std::string path = dataDirOverride;
  if (path.empty()) {
    char* prefPath = SDL_GetPrefPath("Brakmoor", "Brakmoor");
    if (!prefPath) {
      LogError(std::string("no data folder: ") + SDL_GetError());
      return false;
    }
    path = prefPath;
    // The string belongs to SDL and must go back through SDL_free, after the copy above.
    SDL_free(prefPath);
  } else {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path)) {
      LogError("data folder " + path + " could not be created: " + error.message());
      return false;
    }
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Trailing slashes are gone by now, because file names are joined on with "/"; a path of just
  // "/" keeps its one.
  state.dataPath = path;
  return true;
}

std::string Device::PersistentDataPath() { return D().dataPath; }

std::string Device::UniqueIdentifier() {
  DeviceState& state = D();
  if (!state.id.empty()) return state.id;
  // Without a folder the id lives in memory only. A later Init clears it, so the id can change if
  // this is called too early.
  if (state.dataPath.empty()) return state.id = MakeId();
  std::string stored;
  if (ReadFile(kIdFile, stored) && IsValidId(stored)) return state.id = stored;
  // A missing or damaged file gets a new id; keeping a damaged one would hand out garbage.
  state.id = MakeId();
  if (!WriteFile(kIdFile, state.id)) Log("device id could not be saved; it lasts for this run only");
  return state.id;
}

std::string Device::DeviceName() {
  // gethostname may leave a cut-off name unterminated. The zeroed buffer and the byte held back
  // guarantee an ending zero.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "Unknown";
  return name;
}

std::string Device::SystemLanguage() {
  const std::string code = LanguageCode();
  if (code == "en") return "English";
  if (code == "vi") return "Vietnamese";
  if (code == "ru") return "Russian";
  return "Unknown";
}

// Reads a setting and doesn't probe the network; the fallback is true.
bool Device::IsNetworkReachable() { return Settings::GetBool("network.reachable", true); }

void Device::SetNetworkReachable(bool reachable) { Settings::Set("network.reachable", reachable ? "true" : "false"); }

std::string Device::AppVersion() { return GAME_VERSION; }

std::string Device::CompanyName() {
#if GAME_DEVELOPER_BUILD
  return Settings::Get("company", GAME_COMPANY);
#else
  return GAME_COMPANY;
#endif
}

bool Device::IsEditor() {
#if GAME_DEVELOPER_BUILD
  return Settings::GetBool("editor", false);
#else
  return false;
#endif
}

// `out` is assigned only after a complete read, so on any failure it keeps its old content.
bool Device::ReadFile(const std::string& name, std::string& out) {
  if (!CheckName(name)) return false;
  const std::string path = D().dataPath + "/" + name;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return false;  // not written yet: no news
  // A folder opens and reads as empty, and a pipe would block: only regular files are read.
  if (error || !fs::is_regular_file(status)) {
    Log("data file " + name + " is not a regular file; not read");
    return false;
  }
  // O_NONBLOCK keeps the open from waiting if a pipe has taken the name since the status check.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    Log("data file " + name + " could not be opened: " + std::strerror(errno));
    return false;
  }
  std::string content;
  const bool ok = ReadAll(fd, content);
  ::close(fd);
  if (!ok) {
    Log("data file " + name + " could not be read: " + std::strerror(errno));
    return false;
  }
  out = std::move(content);
  return true;
}

// Writes a ".tmp" file beside the target, then renames it over the old one. Within one folder the
// rename replaces the file in a single step, so a reader finds the old content or the new, never a
// half-written file.
bool Device::WriteFile(const std::string& name, const std::string& content) {
  if (!CheckName(name)) return false;
  const std::string path = D().dataPath + "/" + name;
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log("data file " + name + " could not be written");
    return false;
  }
  // fsync before the rename: otherwise a power cut can leave the new name on an empty file.
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  // close stands first so that it runs even when the write has failed; with `ok` in front, the
  // descriptor would leak.
  ok = ::close(fd) == 0 && ok;
  // Reached only if write, fsync and close all succeeded; otherwise the previous file stays as it
  // was.
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    Log("data file " + name + " could not be written");
  }
  return ok;
}

}  // namespace engine
