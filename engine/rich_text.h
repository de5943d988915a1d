#pragma once
// Rich-text markup, as every text of the game may carry it:
//
//   <color=#rrggbb> or <color=#rrggbbaa> ... </color>   colour of the enclosed letters
//   <size=N> ... </size>                                 font size N (the text's own font-size unit)
//   <b> ... </b>                                         bold
//   <sprite=N>                                           the N-th picture of the text's sprite list,
//                                                        inline, one em square
//
// Tags nest and each opening tag needs its closing tag, innermost first. Anything that does not
// parse as such a tag — an unknown tag, a bad colour or number, a closing tag without its opening
// tag, an opening tag never closed, a sprite index outside the list — is shown as written, letter
// for letter: markup is never dropped. Pure string work; no font or window is needed.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

/// A stretch of text in one style, or one inline picture.
struct RichRun {
  std::string text;       // the letters shown (may hold '\n'); empty for a picture
  bool hasColor = false;  // false: the text's own colour
  Color color;
  int size = 0;       // font size from <size=N>; 0: the text's own
  bool bold = false;  // from <b> (the text's own bold style applies as well)
  int sprite = -1;    // >= 0: the picture's index in the sprite list
  bool operator==(const RichRun& o) const = default;
};

class RichText {
 public:
  RichText() = delete;

  /// The runs of `markup`, in order. `spriteCount` is the length of the sprite list (-1: any
  /// index is accepted). Adjacent letters of one style form one run; a text without markup gives
  /// one plain run (none for "").
  static std::vector<RichRun> Parse(const std::string& markup, int spriteCount = -1);
  /// Whether `markup` holds at least one tag that parses (else it draws as plain text).
  static bool HasMarkup(const std::string& markup, int spriteCount = -1);
  /// The letters shown, tags removed; each inline picture counts as one character (U+FFFC).
  static std::string VisibleText(const std::string& markup, int spriteCount = -1);
  /// Width of the widest line in ems of `baseSize` (the text's font size), measured with the
  /// named font (TextMeasure): runs of another <size> count in proportion, a picture counts one
  /// em of its size, tags count nothing.
  static float WidthEm(const std::string& font, bool bold, const std::string& markup, int baseSize,
                       int spriteCount = -1);
};

}  // namespace engine
