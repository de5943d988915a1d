#include "text/font_service.h"

#include "engine/world.h"
#include "text/tex.h"

engine::Ref<FontControl> FontControl::instan;

namespace {

// The table's entry for `index`, or entry 0 when there is none: a stored language outside the
// table must not read past it.
template <class T>
const T* EntryOrFirst(const std::vector<T>& table, int index) {
  if (table.empty()) return nullptr;
  if (index >= 0 && static_cast<size_t>(index) < table.size()) return &table[static_cast<size_t>(index)];
  return &table.front();
}

}  // namespace

FontTexMes FontControl::GetFontTMest() const {
  const FontTexMes* e = EntryOrFirst(arrFontTMest, Tex::GetIndexLanguageStatic());
  return e ? *e : FontTexMes{};
}

std::string FontControl::GetFontTPro(const std::string& font) const {
  if (!font.empty()) return font;
  const std::string* e = EntryOrFirst(arrFontTPro, Tex::GetIndexLanguageStatic());
  return e ? *e : std::string();
}

void FontControl::Awake() {
  if (instan) {
    // Later scenes may carry their own copy; only this component goes, the object may hold more.
    engine::Destroy(this);
    return;
  }
  instan = this;
  transform().SetParent(nullptr);
  engine::DontDestroyOnLoad(gameObject);
}

void FontControl::ResetRunState() { instan.Reset(); }
