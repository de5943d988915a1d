/*
 * Defines the static language-change event, shared by every board and its listeners.
 */
#include "text/language_control.h"

LanguageControl::DeleVoid LanguageControl::deleWhenChangeChanguage;
