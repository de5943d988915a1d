#pragma once
// A text field of the ranking panel (the search field, the player's name). A tap on it opens the
// text keyboard on the field's text; while the keyboard is open every change of the cleaned text
// is shown and handed to `onValueChanged`; a cancelled keyboard puts the text from before back.
// The placeholder shows while the text is empty. Main thread only.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/text_keyboard.h"

class TextInObj;

class RankInputField : public engine::Component {
 public:
  engine::Ref<TextInObj> textComponent;
  engine::Ref<TextInObj> placeholder;
  /// The most characters the field keeps; typing past it changes nothing.
  size_t characterLimit = 20;
  /// Called with the new text at every change made by the player (not by SetTextWithoutNotify).
  std::function<void(const std::string&)> onValueChanged;
  /// Called once the keyboard has been closed with done, with the final text.
  std::function<void(const std::string&)> onEndEdit;

  RankInputField();
  const std::string& text() const { return value; }
  /// Shows `t` (cleaned) without calling onValueChanged.
  void SetTextWithoutNotify(const std::string& t);
  /// Opens the keyboard on the field's text (the field's tap action "Select").
  void Select();
  bool IsEditing() const { return editing; }

  void Update() override;
  void OnDisable() override;

 private:
  void Show();
  void Change(const std::string& t);
  std::string value;
  std::string before;
  engine::TextKeyboardSession session;
  bool editing = false;
};
