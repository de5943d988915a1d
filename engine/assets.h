#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// The game's packaged data files (map templates, wave tables, stage rules) under one root
// folder. An asset is named by the game's own slash path without extension, e.g.
// "Map/MapNormal/Map1" is <root>/Map/MapNormal/Map1.json.
//
// Asset paths can come from data files, so a path that is empty, absolute, holds ".." or a
// backslash is refused (logged, false) and never reaches the file system.
// A load that fails logs one line "asset <path>: <reason>; using the fallback" and returns
// false; the caller goes on with its own default. Nothing here throws. Main thread only.
class Assets {
 public:
  Assets() = delete;

  // Uses path as the root from now on. Until called, the root is the "assets" folder next to
  // the executable or, when that is missing, the source tree's assets folder.
  static void SetRoot(const std::string& path);
  static std::string Root();

  // Reads and parses <root>/<path>.json into out. On failure out is left unchanged.
  static bool LoadJson(const std::string& path, nlohmann::json& out);

  // Reads <root>/<path><ext> whole into out. On failure out is left unchanged.
  static bool LoadText(const std::string& path, std::string& out, const std::string& ext = ".txt");

  // True when <root>/<path> names a file with any extension. A missing asset is not logged.
  static bool Exists(const std::string& path);

  // The number of asset files directly in <root>/<folder> (not in its subfolders, not hidden
  // files); 0 when the folder is missing. "" counts the root itself.
  static int CountInFolder(const std::string& folder);

  // <root>/<path><ext>, or "" for a refused path.
  static std::string FullPath(const std::string& path, const std::string& ext);

  // The picture file of a sprite: <root>/sprites/<name>.svg, else <root>/sprites/<name>.png;
  // "" when neither exists or the name is refused. A sprite without a file is remembered (see
  // MissingSprites), so a test can fail when a built scene asks for a picture nobody drew.
  static std::string SpriteFile(const std::string& name);
  // The sprite names asked of SpriteFile without a file since the last ClearMissingSprites,
  // sorted, each once.
  static std::vector<std::string> MissingSprites();
  static void ClearMissingSprites();
};

}  // namespace engine
