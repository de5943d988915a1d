/*
 * Breaks text greedily in one pass over its spaces, measuring each candidate line whole and
 * closing the current line when the next word would overflow it.
 */
#include "text/text_wrap.h"

#include <vector>

#include "engine/text_measure.h"

std::string WrapWords(const std::string& text, const std::string& font, bool bold, float emsPerLine, int maxLines) {
  if (maxLines < 2 || text.find('\n') != std::string::npos) return text;
  const auto fits = [&](const std::string& line) { return engine::TextMeasure::WidthEm(font, bold, line) <= emsPerLine; };
  std::vector<std::string> lines;
  std::string line;
  size_t from = 0;
  while (from <= text.size()) {
    size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string word = text.substr(from, to - from);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The 1 counts the line being built. With maxLines 2 and one line stored, 1 + 1 < 2 is false,
    // so the last line takes the remaining words.
    if (!line.empty() && !fits(longer) && static_cast<int>(lines.size()) + 1 < maxLines) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    from = to + 1;
  }
  lines.push_back(line);
  std::string wrapped;
  for (const std::string& l : lines) wrapped += (wrapped.empty() ? "" : "\n") + l;
  return wrapped;
}
