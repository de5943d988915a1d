#pragma once
// The app-wide font service: the font of the current language, one table for plain mesh texts and
// one for rich texts. Fonts are font names as the text renderer reads them (engine/text_measure.h).
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

/// The plain-text font of one language, as the scene sets it.
struct FontTexMes {
  std::string font;
  float size = 0;  // set with the font; nothing reads it
};

class FontControl : public engine::Component {
 public:
  /// Index = language index (0 English, 1 Vietnamese, 2 Russian).
  std::vector<FontTexMes> arrFontTMest;
  /// Index = language index; may be shorter than three.
  std::vector<std::string> arrFontTPro;

  /// The live service: none until the first one wakes; it then survives every scene load.
  static engine::Ref<FontControl> instan;

  /// The current language's entry of arrFontTMest. A stored index with no entry (outside 0..2 or
  /// past a short table) gives entry 0; an empty table gives an entry with no font ("").
  FontTexMes GetFontTMest() const;
  /// `font` itself when it is set; else the current language's entry of arrFontTPro, entry 0 when
  /// the index has no entry, "" when the table is empty.
  std::string GetFontTPro(const std::string& font) const;

  /// The first service becomes `instan` and leaves its parent to survive scene loads; a later one
  /// removes only itself (its object stays).
  void Awake() override;

  static void ResetRunState();
};
