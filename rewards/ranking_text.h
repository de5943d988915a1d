#pragma once
// Text handling of the ranking panel's fields: what a player types is cleaned before it is shown,
// stored or compared, and names are compared ignoring case in the game's three languages.
#include <cstddef>
#include <string>

namespace ranking_text {

/// The typed text made safe to show and store: invalid UTF-8 and control characters (line breaks
/// and tabs included) are dropped, and the text is cut to `maxChars` characters.
std::string CleanTyped(const std::string& typed, size_t maxChars);

/// Lower case of Latin (with the Vietnamese letters) and Cyrillic; other characters unchanged.
/// Invalid UTF-8 is dropped.
std::string Fold(const std::string& utf8);

/// True when `name` holds `part` ignoring case; an empty `part` is held by every name.
bool ContainsIgnoringCase(const std::string& name, const std::string& part);

}  // namespace ranking_text
