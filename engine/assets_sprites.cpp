#include <filesystem>
#include <set>
#include <system_error>

#include "engine/assets.h"

namespace engine {

namespace {

std::set<std::string>& Missing() {
  static std::set<std::string> names;
  return names;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string Assets::SpriteFile(const std::string& name) {
  // Vector art first: the team draws SVG; PNG stays for pictures that are photos or made by tools.
  for (const char* ext : {".svg", ".png"}) {
    std::string full = FullPath("sprites/" + name, ext);
    if (full.empty()) break;  // refused name: logged by FullPath
    if (IsFile(full)) return full;
  }
  Missing().insert(name);
  return "";
}

std::vector<std::string> Assets::MissingSprites() { return {Missing().begin(), Missing().end()}; }

void Assets::ClearMissingSprites() { Missing().clear(); }

}  // namespace engine
