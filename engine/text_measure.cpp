#include "engine/text_measure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"

namespace engine {

namespace {

constexpr const char* kDejaVuRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Widths are measured once at this size and scaled: large enough that rounding to whole pixels
// and hinting do not bend the scale.
constexpr int kReferencePointSize = 100;

// One way to draw a style: a file, and whether bold must be made up by the renderer because the
// file is a regular face.
struct Face {
  std::string path;
  bool synthBold = false;
  bool operator<(const Face& o) const { return std::tie(path, synthBold) < std::tie(o.path, o.synthBold); }
};

struct State {
  std::map<Face, TTF_Font*> fonts;  // nullptr: the file could not be opened (logged once)
  std::set<std::string> unknownNames;
  bool ttfFailed = false;
  // Widths measured so far, by font name, style, the "font.path" value and text: the same few
  // texts (counters, prices) are measured again and again, and a measure walks the font's glyphs.
  std::unordered_map<std::string, float> measured;
  // Fonts live for the whole run; closing them at exit keeps leak checks quiet. After TTF_Quit
  // their faces are gone already and must not be touched.
  ~State() {
    if (TTF_WasInit() > 0)
      for (auto& [face, f] : fonts)
        if (f) TTF_CloseFont(f);
  }
};

State& S() {
  static State s;
  return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsFontFileName(const std::string& font) { return EndsWith(font, ".ttf") || EndsWith(font, ".otf"); }

std::vector<Face> Candidates(const std::string& font, bool bold) {
  std::vector<Face> out;
  if (IsFontFileName(font)) {
    out.push_back({font, bold});
  } else if (!font.empty() && font != TextMeasure::kDefaultFont && S().unknownNames.insert(font).second) {
    Log("font " + font + " is not known; measuring with the game's sans font");
  }
  const std::string configured = Settings::GetFilePath("font.path");
  if (!configured.empty()) out.push_back({configured, bold});
  out.push_back({bold ? kDejaVuBold : kDejaVuRegular, false});
  return out;
}

bool EnsureTtf() {
  State& s = S();
  if (TTF_WasInit() > 0) return true;
  if (s.ttfFailed) return false;
  if (TTF_Init() != 0) {
    s.ttfFailed = true;
    Log(std::string("text measuring: TTF_Init failed (") + TTF_GetError() + "); using fixed-width measures");
    return false;
  }
  return true;
}

TTF_Font* Open(const Face& face) {
  State& s = S();
  auto it = s.fonts.find(face);
  if (it != s.fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(face.path.c_str(), kReferencePointSize);
  if (!f) {
    Log("font file " + face.path + " could not be opened (" + TTF_GetError() + "); using a fallback");
  } else {
    TTF_SetFontHinting(f, TTF_HINTING_NONE);
    TTF_SetFontKerning(f, 1);
    if (face.synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  s.fonts.emplace(face, f);
  return f;
}

TTF_Font* Resolve(const std::string& font, bool bold) {
  if (!EnsureTtf()) return nullptr;
  for (const Face& face : Candidates(font, bold))
    if (TTF_Font* f = Open(face)) return f;
  return nullptr;
}

float FallbackEm(const std::string& line) {
  int n = 0;
  for (unsigned char c : line)
    if ((c & 0xC0) != 0x80) ++n;
  return static_cast<float>(n) * TextMeasure::kFallbackEmPerChar;
}

float LineEm(TTF_Font* f, const std::string& line) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return FallbackEm(line);
  return static_cast<float>(w) / static_cast<float>(kReferencePointSize);
}

}  // namespace

float TextMeasure::WidthEm(const std::string& font, bool bold, const std::string& utf8) {
  if (utf8.empty()) return 0;
  State& s = S();
  std::string key = font;
  key += '\x1f';
  key += bold ? '1' : '0';
  key += '\x1f';
  key += Settings::Get("font.path");
  key += '\x1f';
  key += utf8;
  if (auto it = s.measured.find(key); it != s.measured.end()) return it->second;
  // A bound on the memory: texts that change every frame (timers) would otherwise pile up.
  if (s.measured.size() >= 4096) s.measured.clear();
  const float width = MeasureEm(font, bold, utf8);
  s.measured.emplace(std::move(key), width);
  return width;
}

float TextMeasure::MeasureEm(const std::string& font, bool bold, const std::string& utf8) {
  TTF_Font* f = Resolve(font, bold);
  float widest = 0;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    widest = std::max(widest, LineEm(f, utf8.substr(start, end - start)));
    start = end + 1;
  }
  return widest;
}

std::string TextMeasure::FontFile(const std::string& font, bool bold) {
  if (IsFontFileName(font)) return font;
  if (!font.empty() && font != kDefaultFont) return "";
  const std::string configured = Settings::Get("font.path");
  if (!configured.empty()) return configured;
  return bold ? kDejaVuBold : kDejaVuRegular;
}

void TextMeasure::Reset() {
  State& s = S();
  for (auto& [face, f] : s.fonts)
    if (f) TTF_CloseFont(f);
  s.fonts.clear();
  s.unknownNames.clear();
  s.measured.clear();
  s.ttfFailed = false;
}

}  // namespace engine
