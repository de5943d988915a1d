#include "rewards/ranking_field.h"

#include "rewards/ranking_text.h"
#include "text/text_in_obj.h"

RankInputField::RankInputField() {
  RegisterMethod("Select", [this] { Select(); });
}

void RankInputField::SetTextWithoutNotify(const std::string& t) {
  value = ranking_text::CleanTyped(t, characterLimit);
  Show();
}

void RankInputField::Select() {
  if (editing) return;
  before = value;
  session = engine::TextKeyboard::Open(value);
  editing = true;
}

void RankInputField::Change(const std::string& t) {
  const std::string clean = ranking_text::CleanTyped(t, characterLimit);
  if (clean == value) return;
  value = clean;
  Show();
  if (onValueChanged) onValueChanged(value);
}

void RankInputField::Update() {
  if (!editing) return;
  if (session.status() == engine::KeyboardStatus::Canceled) {
    editing = false;
    Change(before);
    return;
  }
  Change(session.text());
  if (session.status() == engine::KeyboardStatus::Done) {
    editing = false;
    if (onEndEdit) onEndEdit(value);
  }
}

// A hidden panel must not keep the keyboard: the player could no longer see what is typed. What
// was typed so far has been handed on already and stays.
void RankInputField::OnDisable() {
  if (!editing) return;
  editing = false;
  if (engine::TextKeyboard::IsOpen() && !session.IsFinished()) engine::TextKeyboard::Cancel();
}

void RankInputField::Show() {
  if (auto* t = textComponent.Get()) t->SetTex(value);
  if (auto* p = placeholder.Get()) p->gameObject->SetActive(value.empty());
}
