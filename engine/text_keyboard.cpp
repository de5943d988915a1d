/*
 * Keeps at most one text-entry session in a static shared pointer, whose State the caller's handle
 * also owns. Open installs a fresh State, TakeKey and TakeText edit it in place, and Finish
 * records the outcome and lets go of it, so the caller can still read status and text afterwards.
 */
#include "engine/text_keyboard.h"

#include <SDL.h>

#include "engine/input.h"

namespace engine {

namespace {

std::shared_ptr<TextKeyboardSession::State>& OpenSession() {
  static std::shared_ptr<TextKeyboardSession::State> open;
  return open;
}

// Backspace removes a whole character, never half of a UTF-8 sequence.
void DropLastCharacter(std::string& text) {
  // For "aé" (61 C3 A9) the loop pops A9, a continuation byte, then C3, and stops with "a" left.
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

void Finish(KeyboardStatus status) {
  auto& open = OpenSession();
  if (!open) return;
  // Must come before the reset, which empties the pointer used here.
  open->status = status;
  open.reset();
  // The game's own text fields may still want typed text.
  if (SDL_WasInit(SDL_INIT_VIDEO) && !Input::IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

KeyboardStatus TextKeyboardSession::status() const { return state ? state->status : KeyboardStatus::Canceled; }

const std::string& TextKeyboardSession::text() const {
  static const std::string none;
  return state ? state->text : none;
}

TextKeyboardSession TextKeyboard::Open(const std::string& initialText) {
  // Without this, holders of the previous session would keep reading Visible, since replacing the
  // pointer leaves nothing to finish it.
  Cancel();
  TextKeyboardSession session;
  session.state = std::make_shared<TextKeyboardSession::State>();
  session.state->text = initialText;
  OpenSession() = session.state;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  return session;
}

bool TextKeyboard::IsOpen() { return OpenSession() != nullptr; }

void TextKeyboard::Cancel() { Finish(KeyboardStatus::Canceled); }

bool TextKeyboard::TakeKey(int key) {
  auto& open = OpenSession();
  if (!open) return false;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      Finish(KeyboardStatus::Done);
      return true;
    case SDLK_ESCAPE:
      Finish(KeyboardStatus::Canceled);
      return true;
    case SDLK_BACKSPACE:
      // An empty text stays empty, and the key still counts as taken.
      DropLastCharacter(open->text);
      return true;
    default:
      return false;
  }
}

bool TextKeyboard::TakeText(const std::string& text) {
  auto& open = OpenSession();
  if (!open) return false;
  open->text += text;
  return true;
}

void TextKeyboard::Reset() { Cancel(); }

}  // namespace engine
