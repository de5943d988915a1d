#include "text/text_in_obj.h"

#include <algorithm>
#include <cmath>

#include "engine/rich_text.h"
#include "text/font_service.h"
#include "text/tex.h"
#include "text/text_wrap.h"

float TextInObj::sizeFontThis1 = 0;

namespace {

// Bytes in the UTF-8 sequence that starts with `lead`; a stray byte counts as one character so
// that a broken text still cuts and measures.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Characters outside the basic plane (four-byte sequences) take two UTF-16 units.
int Utf16Units(size_t sequenceLength) { return sequenceLength == 4 ? 2 : 1; }

}  // namespace

std::string TextInObj::CutUtf16(const std::string& utf8, int maxUnits) {
  size_t i = 0;
  int units = 0;
  while (i < utf8.size()) {
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    int u = Utf16Units(n);
    if (units + u > maxUnits) break;
    units += u;
    i += n;
  }
  return utf8.substr(0, i);
}

int TextInObj::Utf16Length(const std::string& utf8) {
  int units = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    units += Utf16Units(n);
    i += n;
  }
  return units;
}

void TextInObj::Awake() {
  if (!isAwakeRuned) WakeStep();
}

void TextInObj::WakeStep() {
  for (auto* t : gameObject->GetComponents<engine::TextRenderer>()) {
    if (t->kind == engine::TextKind::Mesh && !textThis) textThis = t;
    if (t->kind == engine::TextKind::Rich && !textPro) textPro = t;
  }
  if (auto* m = textThis.Get()) {
    sizeTexWithFontChoosed = m->characterSize;
    // English keeps the authored style; the other languages' fonts read better bold.
    if (Tex::GetIndexLanguageStatic() != 0) m->bold = true;
  }
  if (auto* r = textPro.Get()) r->bold = true;
  isAwakeRuned = true;
  CheckPosZ();
}

void TextInObj::SetTex(const std::string& text) {
  if (!isAwakeRuned) WakeStep();
  std::string shown = text;
  if (numberMax > 0 && Utf16Length(text) > numberMax) shown = CutUtf16(text, numberMax) + "...";
  if (auto* m = textThis.Get()) {
    if (auto* fonts = FontControl::instan.Get()) SetFontTMest(fonts->GetFontTMest().font);
    m->text = shown;
  } else if (auto* r = textPro.Get()) {
    // Rich texts keep the font set on them in every language.
    r->text = shown;
  }
  FixSize(textThis.Get());
}

void TextInObj::SetTexWrapped(const std::string& text, int maxLines) {
  if (!isAwakeRuned) WakeStep();
  engine::TextRenderer* t = textThis.Get();
  if (!t || sizeTex <= 0 || maxLines < 2 || typeFixSizeTex == TypeFixSize::none) {
    SetTex(text);
    return;
  }
  // The font this text is drawn with, as SetTex will set it.
  if (auto* fonts = FontControl::instan.Get()) SetFontTMest(fonts->GetFontTMest().font);
  const float unit = t->characterSize * (sizeTexWithFontChoosed / 400.f) / 0.02f;
  const float room = sizeTex / (unit * static_cast<float>(CapForLanguage()));  // ems per line
  SetTex(WrapWords(text, t->font, t->bold, room, maxLines));
}

std::string TextInObj::GetTex() const {
  if (auto* m = textThis.Get()) return m->text;
  if (auto* r = textPro.Get()) return r->text;
  return "";
}

void TextInObj::SetColorText(float r, float g, float b, float a) {
  if (!isAwakeRuned) WakeStep();
  if (auto* m = textThis.Get()) {
    m->color = {r, g, b, a};
  } else if (auto* p = textPro.Get()) {
    p->color = {r, g, b, a};
  }
  FixSize(textThis.Get());
}

void TextInObj::CheckFont() {
  if (!isAwakeRuned) WakeStep();
  if (textThis)
    if (auto* fonts = FontControl::instan.Get()) SetFontTMest(fonts->GetFontTMest().font);
  FixSize(textThis.Get());
}

void TextInObj::SetTexGizmos(const std::string& text) {
  if (!isAwakeRuned) WakeStep();
  if (auto* m = textThis.Get()) {
    m->text = text;
  } else if (auto* r = textPro.Get()) {
    r->text = text;
  }
}

void TextInObj::SetFontTMest(const std::string& font) {
  if (auto* m = textThis.Get()) m->font = font;
}

int TextInObj::CapForLanguage() const {
  const int lang = Tex::GetIndexLanguageStatic();
  if (lang >= 0 && static_cast<size_t>(lang) < lisMaxSizeFont.size() && lisMaxSizeFont[static_cast<size_t>(lang)] > 1)
    return lisMaxSizeFont[static_cast<size_t>(lang)];
  return maxSizeFont;
}

void TextInObj::FixSize(engine::TextRenderer* text) {
  if (!text || typeFixSizeTex == TypeFixSize::none) {
    CheckPosZ();
    return;
  }
  const float unit = text->characterSize * (sizeTexWithFontChoosed / 400.f) / 0.02f;
  sizeFontThis1 = unit;
  // Only the letters shown count: markup is measured as the runs it draws.
  const float perFontSize = unit * engine::RichText::WidthEm(text->font, text->bold, text->text, text->fontSize,
                                                             static_cast<int>(text->inlineSprites.size()));
  const float width = perFontSize * static_cast<float>(text->fontSize);
  // An empty first text measures 0; taking that as the reference would fit every later text to
  // font size 0, so the reference waits for a text that has a width.
  if (sizeTex < 0 && width > 0) sizeTex = width;
  const bool fit = typeFixSizeTex == TypeFixSize::fixAnchor || width > sizeTex;
  // With no width per font-size unit (empty text, zero character size) there is nothing to fit;
  // the quotient would be infinite or 0/0, neither of which may reach an integer.
  if (fit && perFontSize > 0) {
    const float q = std::nearbyint(sizeTex / perFontSize);
    if (std::isfinite(q) && q >= 0) {
      const int cap = CapForLanguage();
      text->fontSize = q >= static_cast<float>(cap) ? cap : static_cast<int>(q);
    }
  }
  CheckPosZ();
}

void TextInObj::CheckPosZ() {
  if (transform().localPosition.z != 0) return;
  const engine::Vector3 p = transform().Position();
  transform().SetPosition({p.x, p.y, -0.05f});
}

void TextInObj::ResetRunState() { sizeFontThis1 = 0; }
