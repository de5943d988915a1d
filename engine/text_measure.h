#pragma once
// Text widths measured with the real font files through SDL2_ttf. Measuring needs no window, so
// headless runs and tests measure exactly what the window build draws.
//
// Font names: "" and kDefaultFont are the game's sans font: the file named by the setting
// "font.path" when it is set, else DejaVu Sans (regular or bold), which has Latin, Vietnamese
// and Cyrillic glyphs. A name ending in ".ttf" or ".otf" is that font file. A font file that
// cannot be opened is logged once with its path; the next candidate is used (the configured file,
// then DejaVu Sans), and when no file opens at all the width comes from a fixed advance of
// kFallbackEmPerChar per character, so callers always get a width.
//
// Main thread only.
#include <string>

namespace engine {

class TextMeasure {
 public:
  TextMeasure() = delete;

  static constexpr const char* kDefaultFont = "DejaVuSans";
  /// Advance of one character, in ems, when no font file can be opened.
  static constexpr float kFallbackEmPerChar = 0.55f;

  /// Width of the widest line of `utf8` in ems (pixels at point size P divided by P), drawn with
  /// the named font, bold or not. Lines are split at '\n'. "" measures 0.
  static float WidthEm(const std::string& font, bool bold, const std::string& utf8);

  /// The font file the name resolves to before any fallback ("" for an unknown name, which then
  /// measures with the game's sans font).
  static std::string FontFile(const std::string& font, bool bold);

  /// Closes every opened font and forgets which missing files were logged and the widths
  /// measured (tests switch "font.path" between runs). A width, once measured, is kept for its
  /// font name, style, "font.path" value and text until then.
  static void Reset();

 private:
  static float MeasureEm(const std::string& font, bool bold, const std::string& utf8);
};

}  // namespace engine
