#pragma once
// Breaking a text of several words onto lines of a given width, measured with the real font.
#include <string>

/// `text` with its spaces turned into line breaks where a line would grow wider than
/// `emsPerLine` ems of `font` (bold or not): each line takes words while they fit, and the last of
/// at most `maxLines` lines takes the rest. A single word wider than a line stays whole. Texts
/// that already hold line breaks, and a `maxLines` below 2, come back as they are.
std::string WrapWords(const std::string& text, const std::string& font, bool bold, float emsPerLine, int maxLines);
