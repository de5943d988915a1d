/*
 * Types a text character by character as a coroutine, optionally erasing the old text first. Both
 * start methods clear any pending tap, stop the routine in their own handle and start the shared
 * one. While typing, Update only records a tap in isClickOk; the routine consumes it after a
 * character's wait, so the two communicate through the flags alone.
 */
#include "text/typewriter.h"

#include <vector>

#include "app/services/sound_service.h"
#include "engine/input.h"
#include "engine/world.h"
#include "text/font_service.h"

namespace {

// Whole characters, so a Vietnamese or Cyrillic letter is typed at once, never byte by byte.
std::vector<std::string> SplitCharacters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    // Starts at 1 so that a stray continuation byte still advances; the loop then takes the
    // following bytes of the form 10xxxxxx, so a two-byte letter gives n = 2.
    size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

engine::detail::WaitAwaiter WaitFor(float seconds, bool isRealTime) {
  return isRealTime ? engine::WaitForSecondsRealtime(seconds) : engine::WaitForSeconds(seconds);
}

}  // namespace

void RunTex::RunNewText(const std::string& str, bool isRealTime, std::function<void()> callBack) {
  isClickOk = false;
  isCheckClick = false;
  corRunNewTex.Stop();
  corRunNewTex = StartCoroutine(TypeRoutine(str, isRealTime, std::move(callBack), false));
}

void RunTex::RunTextNormal(const std::string& str, bool isRealTime, std::function<void()> callBack) {
  isClickOk = false;
  corRunTex.Stop();
  corRunTex = StartCoroutine(TypeRoutine(str, isRealTime, std::move(callBack), true));
}

void RunTex::SetFontTex() {
  if (!isChangeFont) return;
  auto* fonts = FontControl::instan.Get();
  if (!fonts) return;
  const std::string font = fonts->GetFontTMest().font;
  for (auto* t : {tex.Get(), uiTex.Get()}) {
    if (!t) continue;
    t->bold = true;
    if (t->font != font) t->font = font;
  }
}

void RunTex::Update() {
  if (isClickFnishRun && isCheckClick && !isClickOk && engine::Input::GetMouseButtonUp(0)) isClickOk = true;
}

void RunTex::Write(const std::string& shown) {
  if (auto* t = tex.Get()) t->text = shown;
  if (auto* t = uiTex.Get()) t->text = shown;
}

// Both start operations share this routine; erasing first also plays each tick before the tap
// check rather than after it.
engine::Routine RunTex::TypeRoutine(std::string str, bool isRealTime, std::function<void()> callBack, bool eraseFirst) {
  isClickOk = false;
  isCheckClick = false;
  if (tex || uiTex) {
    SetFontTex();
    std::string shown;
    if (eraseFirst) {
      const auto old = SplitCharacters(tex ? tex->text : std::string());
      // For "abcd" this shows "ab", "a", then nothing. A single old character skips the loop and
      // stays until the next Write.
      for (int i = static_cast<int>(old.size()) - 1; i >= 1; --i) {
        std::string kept;
        for (int k = 0; k < i - 1; ++k) kept += old[static_cast<size_t>(k)];
        Write(kept);
        co_await WaitFor(speedRun * 0.5f, isRealTime);
      }
      co_await WaitFor(speedRun, isRealTime);
    } else {
      Write(shown);
    }
    co_await engine::WaitForSecondsRealtime(engine::Time::deltaTime);

    // Set only now, so a release during the erasing or the wait above does not complete the new
    // text.
    isCheckClick = true;
    const auto chars = SplitCharacters(str);
    for (size_t i = 0; i < chars.size(); ++i) {
      shown += chars[i];
      Write(shown);
      co_await WaitFor(speedRun, isRealTime);
      if (eraseFirst && clipText) Sub_Sound::PlaySoundSingleStatic(clipText, true);
      // Kept in a local because isClickOk is cleared below, before the break tests it.
      const bool tapped = isClickFnishRun && isClickOk;
      if (tapped) {
        for (size_t k = i + 1; k < chars.size(); ++k) shown += chars[k];
        isClickOk = false;
      }
      if (!eraseFirst && clipText) Sub_Sound::PlaySoundSingleStatic(clipText, true);
      if (tapped) break;
    }
    // Shows the rest that a tap appended; with an empty `str` it also clears a character the
    // erasing left.
    Write(shown);
  }
  isCheckClick = false;
  // Reached even with no text object set, so the callback still arrives after the pause.
  co_await WaitFor(timeDelayCallBackWhenFinishRun, isRealTime);
  isClickOk = false;
  if (callBack) callBack();
}
