#pragma once
// The text widget most visible texts carry. Screens set its text through SetTex, which cuts an
// over-long text, gives a plain mesh text the current language's font and fits its font size to a
// reference width. It drives the plain mesh text or the rich text on its own object.
//
// Widths are measured with the real font (engine/text_measure.h), in abstract width units:
//   unit  = characterSize * (sizeTexWithFontChoosed / 400) / 0.02
//   width = unit * fontSize * (width of the text in ems, widest line)
// so a text twice as wide at the same font size measures twice the width.
//
// Main thread only. Every operation but GetTex runs the wake step first when it has not run, so
// a widget on a hidden board can be written before the board is shown.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj : public engine::Component {
 public:
  enum class TypeFixSize { none = 0, fixMax = 1, fixAnchor = 2 };

  /// Per-language cap on the fitted font size (index = language index); an entry counts only
  /// when it is greater than 1.
  std::vector<int> lisMaxSizeFont;
  TypeFixSize typeFixSizeTex = TypeFixSize::fixAnchor;
  /// Cap when the language has no usable entry in lisMaxSizeFont.
  int maxSizeFont = 100;
  /// Reference width in width units; negative until the first non-empty text measures it.
  float sizeTex = -1;
  /// Character limit in UTF-16 units; 0 or less means no limit.
  int numberMax = -1;
  /// The widget's own rich-text font ("" for none).
  std::string fontTexPro;
  engine::Ref<engine::TextRenderer> textPro;   // the rich text on this object, if any
  engine::Ref<engine::TextRenderer> textThis;  // the plain mesh text on this object, if any
  float sizeTexWithFontChoosed = 0.568f;       // the mesh text's character size at wake
  bool isAwakeRuned = false;
  /// The width unit of the most recent fit of any widget.
  static float sizeFontThis1;

  void Awake() override;

  /// Cuts the text to numberMax UTF-16 units plus "..." when it is longer, applies the current
  /// language's font to a plain mesh text (when the font service exists), sets the text and fits.
  void SetTex(const std::string& text);
  /// As SetTex, for a plain text of several words in a box of fixed width: the text is broken onto
  /// lines at spaces (at most `maxLines`) so that each line fits the reference width at the
  /// widget's font-size cap, then set and fitted; a text that still does not fit shrinks as usual.
  /// Before the reference width is known the text is set as it is.
  void SetTexWrapped(const std::string& text, int maxLines = 3);
  /// The mesh text's text, else the rich text's, else "" (also before the wake step).
  std::string GetTex() const;
  /// Colour of the mesh text, else of the rich text; then the fit.
  void SetColorText(float r, float g, float b, float a);
  /// Applies the current language's font to the mesh text again, then the fit.
  void CheckFont();
  /// Sets the text with no cut, font or fit (editor previews).
  void SetTexGizmos(const std::string& text);
  /// Fits the font size of `text` (the widget's own textThis) to sizeTex; see the header note.
  void FixSize(engine::TextRenderer* text);
  /// Sets the mesh text's font (the text renderer draws with the font's own material).
  void SetFontTMest(const std::string& font);
  /// An object at local z exactly 0 moves to world z -0.05, in front of its board.
  void CheckPosZ();

  /// The first `maxUnits` UTF-16 units of a UTF-8 text, never splitting a character (a character
  /// outside the basic plane that would straddle the limit is left out).
  static std::string CutUtf16(const std::string& utf8, int maxUnits);
  /// The length of a UTF-8 text in UTF-16 units.
  static int Utf16Length(const std::string& utf8);

  static void ResetRunState();

 private:
  void WakeStep();
  int CapForLanguage() const;
};
