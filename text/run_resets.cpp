// Puts the text services' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "engine/run_reset.h"
#include "text/font_service.h"
#include "text/language_board.h"
#include "text/text_in_obj.h"

namespace {

void ResetTextStatics() {
  FontControl::ResetRunState();
  TextInObj::ResetRunState();
  LanguageControl::deleWhenChangeChanguage.Clear();
}

const engine::RunReset kTextRunReset("text", &ResetTextStatics);

}  // namespace
