#include "engine/settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>

#include "engine/log.h"
#include "engine/text_format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using ValueMap = std::unordered_map<std::string, std::string>;

constexpr size_t kMostLineBytes = 4096;
constexpr std::uintmax_t kMostFileBytes = 1024 * 1024;

// Two layers so that reloading the file never undoes a command-line or test override.
ValueMap& FileValues() {
  static ValueMap values;
  return values;
}

ValueMap& OverrideValues() {
  static ValueMap values;
  return values;
}

std::string Trim(const std::string& text) {
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

// Splits "key = value" at the first '=' (values such as tokens may hold '=' themselves).
bool SplitPair(const std::string& text, std::string& key, std::string& value) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  key = Trim(text.substr(0, equals));
  value = Trim(text.substr(equals + 1));
  return !key.empty();
}

// Reads one line, keeping at most kMostLineBytes + 1 of it (enough to tell it is too long) and
// skipping the rest, so a line of any length costs no more memory than that.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = in.get()) != std::char_traits<char>::eof()) {
    any = true;
    if (c == '\n') break;
    if (line.size() <= kMostLineBytes) line.push_back(static_cast<char>(c));
  }
  return any;
}

// Keys of file-path settings already reported as unusable.
std::set<std::string>& ReportedPaths() {
  static std::set<std::string> keys;
  return keys;
}

const std::string* Find(const std::string& key) {
  for (const ValueMap* layer : {&OverrideValues(), &FileValues()}) {
    const auto found = layer->find(key);
    if (found != layer->end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

void Settings::Load(const std::string& dataDir) {
  FileValues().clear();
  const std::string path = dataDir + "/settings.ini";
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || status.type() == fs::file_type::not_found) return;
  // A FIFO or a device would block the start or never end; a huge file is not settings.
  if (status.type() != fs::file_type::regular || fs::file_size(path, error) > kMostFileBytes || error) {
    Log("settings.ini is not a regular file of at most " + std::to_string(kMostFileBytes / 1024) +
        " KB; no settings read from it");
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  std::string line;
  for (int number = 1; ReadLine(file, line); ++number) {
    if (line.size() > kMostLineBytes) {
      Log("settings.ini line " + std::to_string(number) + ": longer than " + std::to_string(kMostLineBytes) +
          " bytes; line skipped");
      continue;
    }
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::string key, value;
    if (!SplitPair(trimmed, key, value)) {
      Log("settings.ini line " + std::to_string(number) + ": expected key = value; line skipped");
      continue;
    }
    FileValues()[key] = value;
  }
}

void Settings::ApplyCommandLine(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--set") continue;
    std::string key, value;
    if (i + 1 >= args.size() || !SplitPair(args[i + 1], key, value)) {
      Log("command line argument " + std::to_string(i + 1) + ": --set needs key=value");
      continue;
    }
    OverrideValues()[key] = value;
    ++i;
  }
}

void Settings::Set(const std::string& key, const std::string& value) { OverrideValues()[key] = value; }

std::string Settings::Get(const std::string& key, const std::string& def) {
  const std::string* value = Find(key);
  return value ? *value : def;
}

int Settings::GetInt(const std::string& key, int def) {
  const std::string* value = Find(key);
  int result = def;
  if (value && !ParseInt(*value, result)) {
    Log("setting " + key + " is not a whole number; using the default");
    return def;
  }
  return result;
}

bool Settings::GetBool(const std::string& key, bool def) {
  const std::string* value = Find(key);
  if (!value) return def;
  std::string lower = *value;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "1" || lower == "true" || lower == "yes";
}

void Settings::Clear() {
  FileValues().clear();
  OverrideValues().clear();
  ReportedPaths().clear();
}

std::string Settings::GetFilePath(const std::string& key, std::uintmax_t mostBytes) {
  const std::string* value = Find(key);
  if (!value || value->empty()) return "";
  std::error_code error;
  const fs::file_status status = fs::status(*value, error);
  const bool regular = !error && status.type() == fs::file_type::regular;
  const std::uintmax_t size = regular ? fs::file_size(*value, error) : 0;
  if (regular && !error && size <= mostBytes) return *value;
  // A file path is no secret, so the line names it; once per key is enough for a setting read
  // every frame.
  if (ReportedPaths().insert(key).second) {
    Log("setting " + key + ": " + *value + " is not a regular file of at most " +
        std::to_string(mostBytes / (1024 * 1024)) + " MB; it is ignored");
  }
  return "";
}

}  // namespace engine
