#pragma once
// The language-change event lives with the language board.
#include "text/language_board.h"
