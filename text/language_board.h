#pragma once
// The language board and the first-run language.
//
// The board has three language buttons (children 0 English, 1 Vietnamese, 2 Russian of
// tra_ParentBtn), a highlight placed behind the chosen one, a confirm and a close button.
// Confirming a language other than the stored one stores it, fires the language-change event and
// reloads the current scene behind the black fade, so every screen builds its texts again in the
// new language. The board's operations are reached by name through button bindings ("Appear",
// "SetLanguage" with an int, "OkSetLanguage", "OffThis"). Main thread only.
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;

class LanguageControl : public engine::Component {
 public:
  using DeleVoid = engine::Event<>;
  /// Fired after a new language has been stored, before the scene reloads. Listeners add
  /// themselves when they wake or start; the scene teardown clears it, so they last one scene.
  static DeleVoid deleWhenChangeChanguage;

  /// The board's slide; its object is the board.
  engine::Ref<MoveObjToPos> moveObjToPos;
  engine::Ref<TextInObj> texNameBoard;
  engine::Ref<engine::GameObject> tra_ParentBtn;
  engine::Ref<engine::GameObject> tra_bgBtn;
  /// The highlight's local position under a button.
  engine::Vector3 posBg;
  /// The language chosen on the board; -1 for no choice. Kept when the board closes.
  int indexLanguage = -1;

  /// Title, board shown, popup Language pushed, slide in, highlight under the stored language.
  void Appear();
  /// Records the choice (nothing stored) and moves the highlight under that button.
  void SetLanguage(int index);
  /// With no choice or the stored language: closes the board. Otherwise stores the choice,
  /// moves the highlight, fires the event and reloads the scene behind the black fade (when the
  /// scene has one); the reload empties the popup stack.
  void OkSetLanguage();
  /// Removes the board's popup entry and slides the board out, hiding it on arrival.
  void OffThis();
  /// Puts the highlight under button `index` (-1: the stored language). An index with no button
  /// (a stored value outside 0..2) leaves it where it is.
  void SetColorBtnLanguage(int index);
  /// Takes the stored language as the choice, stores it again, moves the highlight and fires the
  /// event (the settings board calls this when it wakes and 1 s after it starts).
  void SetLanguageWhenStart();

  LanguageControl();
};

/// Fixes the language to English the first time the game runs, whatever the device's language:
/// when its object wakes and the first-run flag "LanguageFirstInstallBrakmoor" is 0, stores
/// language 0 and the flag 1.
class AutoSetLanguage : public engine::Component {
 public:
  static constexpr const char* kFirstRunKey = "LanguageFirstInstallBrakmoor";
  void Awake() override;
};
