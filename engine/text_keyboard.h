#pragma once
// The on-screen text keyboard: one text-entry session at a time, opened with an initial text and
// finished as done or cancelled. On a phone the system keyboard edits the text; on a desktop the
// typed text (SDL text input) is added, Backspace removes the last character, Enter finishes the
// session as done and Escape as cancelled. While a session is open those four keys belong to it:
// the game does not see them pressed (so Escape does not also work as the back key), nor their
// release. Main thread only.
#include <memory>
#include <string>

namespace engine {

enum class KeyboardStatus { Visible, Done, Canceled };

/// The caller's view of one session; copies share it. A default session reads as cancelled.
class TextKeyboardSession {
 public:
  TextKeyboardSession() = default;
  KeyboardStatus status() const;
  /// True once the session has finished (done or cancelled).
  bool IsFinished() const { return status() != KeyboardStatus::Visible; }
  /// The text in the field: the initial text as edited so far, and the answer once done.
  const std::string& text() const;

  /// Shared by the session's copies and the keyboard while it is open.
  struct State {
    KeyboardStatus status = KeyboardStatus::Visible;
    std::string text;
  };

 private:
  friend class TextKeyboard;
  std::shared_ptr<State> state;
};

class TextKeyboard {
 public:
  TextKeyboard() = delete;

  /// Opens a session whose field holds `initialText`. A session still open is cancelled first.
  static TextKeyboardSession Open(const std::string& initialText);
  /// True while a session is open.
  static bool IsOpen();
  /// Finishes the open session as cancelled; nothing when none is open.
  static void Cancel();

  // Used by Input while it turns raw events into the frame's state.
  /// True when the open session takes the key press (Enter, Escape, Backspace).
  static bool TakeKey(int sdlKeycode);
  /// True when the open session takes the typed text.
  static bool TakeText(const std::string& text);
  /// Cancels the open session and forgets it (Input::Reset).
  static void Reset();
};

}  // namespace engine
