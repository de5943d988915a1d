#pragma once
// Writing to a part of a board that may be missing (a board built without that part, or one whose
// object is gone): the write is skipped then. Main thread only.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "text/text_in_obj.h"

/// Sets the label's text when the label is there.
inline void SetLabelText(const engine::Ref<TextInObj>& t, const std::string& s) {
  if (auto* w = t.Get()) w->SetTex(s);
}

/// Shows or hides the object when it is there.
inline void ShowPart(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}
