#pragma once
// Typewriter text: shows a text one character at a time with a tick sound per character. A tap can
// show the rest at once, and the caller is told when the text is done, after a short pause. It
// writes its text objects directly (not through the text widget) and applies the current
// language's font itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class RunTex : public engine::Component {
 public:
  bool isChangeFont = true;     // apply the language's font and bold style before typing
  bool isClickFnishRun = false;  // a tap completes the text
  float timeDelayCallBackWhenFinishRun = 0;  // seconds between the full text and the callback
  engine::Ref<engine::TextRenderer> tex;     // plain mesh text (optional)
  engine::Ref<engine::TextRenderer> uiTex;   // canvas text (optional); both are written when set
  std::shared_ptr<engine::AudioClip> clipText;  // the tick; none is silent
  float speedRun = 0.03f;       // seconds per character
  bool isClickOk = false;       // a tap was seen while typing
  bool isCheckClick = false;    // taps are being watched
  engine::RoutineHandle corRunNewTex;
  engine::RoutineHandle corRunTex;

  /// Types `str` from the empty text; a text still typing is replaced and its callback dropped.
  /// With `isRealTime` the waits count real seconds (unaffected by pause and game speed), else
  /// game seconds. `callBack` (may be empty) runs after the final pause.
  void RunNewText(const std::string& str, bool isRealTime, std::function<void()> callBack);
  /// Erases the mesh text's current text two characters first, then one by one, and types `str`.
  void RunTextNormal(const std::string& str, bool isRealTime, std::function<void()> callBack);
  /// With isChangeFont: bold, and the current language's font (when the font service exists).
  void SetFontTex();
  /// Watches for the tap that completes the text.
  void Update() override;

 private:
  engine::Routine TypeRoutine(std::string str, bool isRealTime, std::function<void()> callBack, bool eraseFirst);
  void Write(const std::string& shown);
};
