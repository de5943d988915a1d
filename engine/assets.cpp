/*
 * Turns the game's slash names into files under one root folder and reads, finds or counts them
 * there. Each lookup passes CheckPath before Resolve joins the name to the root; the two loaders
 * then share ReadWhole. Problems come back as false, 0 or an empty string. The root is the only
 * state kept between calls, and it is settled the first time it is needed.
 */
#include "engine/assets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Empty means not chosen yet, so SetRoot("") makes the next Root() call pick the default again.
std::string& RootSetting() {
  static std::string root;
  return root;
}

// Chosen at first use rather than at start-up so that SetRoot in a test or tool comes first
// and the executable's folder is never searched needlessly.
std::string DefaultRoot() {
  if (char* base = SDL_GetBasePath()) {
    const fs::path packaged = fs::path(base) / "assets";
    // SDL allocates this string for the caller; packaged already holds its own copy, so it can be
    // freed here.
    SDL_free(base);
    std::error_code error;
    if (fs::is_directory(packaged, error)) return packaged.string();
  }
  return GAME_SOURCE_ASSETS;
}

void LogFailure(const std::string& path, const std::string& reason) {
  Log("asset " + path + ": " + reason + "; using the fallback");
}

// Paths come from data files too: anything that could leave the root is refused before any
// file-system call sees it.
bool IsSafe(const std::string& path, bool allowEmpty) {
  if (path.empty()) return allowEmpty;
  // The ".." test is a plain substring search, so a harmless name such as "Map/a..b" is refused
  // too.
  return path.front() != '/' && path.find("..") == std::string::npos && path.find('\\') == std::string::npos;
}

bool CheckPath(const std::string& path, bool allowEmpty = false) {
  if (IsSafe(path, allowEmpty)) return true;
  LogFailure(path, "refused path (empty, absolute, '..' or '\\')");
  return false;
}

// Joining an absolute path would discard the root, so callers run CheckPath first.
fs::path Resolve(const std::string& path) { return fs::path(Assets::Root()) / path; }

bool ReadWhole(const std::string& path, const std::string& ext, std::string& out) {
  // The extension is appended, not replaced, so "Map/v1.2" with ".json" becomes "Map/v1.2.json".
  const std::string full = Resolve(path).string() + ext;
  std::error_code error;
  if (!fs::is_regular_file(full, error)) {
    LogFailure(path, "no file " + full);
    return false;
  }
  std::ifstream file(full, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(file), {});
  if (!file.is_open() || file.bad()) {
    LogFailure(path, "could not read " + full);
    return false;
  }
  // Assigned only after the read succeeded, which keeps the caller's old value on failure. An
  // empty file counts as success.
  out = std::move(text);
  return true;
}

}  // namespace

void Assets::SetRoot(const std::string& path) { RootSetting() = path; }

std::string Assets::Root() {
  if (RootSetting().empty()) RootSetting() = DefaultRoot();
  return RootSetting();
}

bool Assets::LoadJson(const std::string& path, nlohmann::json& out) {
  if (!CheckPath(path)) return false;
  std::string text;
  if (!ReadWhole(path, ".json", text)) return false;
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& problem) {
    // The parser's message names the byte position, which is what whoever fixes the file needs.
    LogFailure(path, std::string("malformed JSON (") + problem.what() + ")");
    return false;
  }
  return true;
}

bool Assets::LoadText(const std::string& path, std::string& out, const std::string& ext) {
  if (!CheckPath(path)) return false;
  return ReadWhole(path, ext, out);
}

bool Assets::Exists(const std::string& path) {
  if (!CheckPath(path)) return false;
  const fs::path full = Resolve(path);
  std::error_code error;
  fs::directory_iterator entries(full.parent_path(), error);
  if (error) return false;
  for (const fs::directory_entry& entry : entries) {
    // stem() drops only the last extension: "Map1.json" matches "Map1", while "Map1.v2.json"
    // matches only "Map1.v2".
    if (entry.is_regular_file(error) && entry.path().stem() == full.filename()) return true;
  }
  return false;
}

int Assets::CountInFolder(const std::string& folder) {
  if (!CheckPath(folder, true)) return 0;
  std::error_code error;
  fs::directory_iterator entries(Resolve(folder), error);
  if (error) return 0;
  int count = 0;
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file(error) && entry.path().filename().string().front() != '.') ++count;
  }
  return count;
}

std::string Assets::FullPath(const std::string& path, const std::string& ext) {
  if (!CheckPath(path)) return "";
  // Only builds the name; whether the file exists is for the caller to test.
  return Resolve(path).string() + ext;
}

}  // namespace engine
