/*
 * Turns a string with inline tags into runs of one style each. Tokenize cuts the string into
 * letters and well-formed tags, Match marks tags without a partner as literal, and Parse walks the
 * tokens with a stack of open tags and collects the runs. Match has to come before that walk,
 * because Parse pops its stack on a closing tag without checking it. VisibleText and WidthEm work
 * on the finished runs.
 */
#include "engine/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text_measure.h"

namespace engine {

namespace {

enum class Tag { Bold, Color, Size, Sprite };

struct Token {
  enum Kind { Text, Open, Close, Picture } kind = Text;
  std::string raw;  // as written (letters, or the whole tag with its brackets)
  Tag tag = Tag::Bold;
  Color color;
  int number = 0;        // size or sprite index
  bool literal = false;  // a tag shown as written
};

// Tags are short; a '<' further than this from its '>' is a letter, not the start of a tag.
constexpr size_t kMaxTagLength = 32;
constexpr int kMaxSize = 1000;

// Accepts a string only if all of it is a number: "12px" fails because from_chars stops before the
// end. Six characters at most keep the value well inside an int. A minus sign does parse, so
// ReadTag checks the range.
std::optional<int> Number(const std::string& s) {
  int v = 0;
  if (s.empty() || s.size() > 6) return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> HexColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha keeps its 1 when there are only three pairs: "#ff8000" gives 1, 128 / 255, 0 and 1.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    const int hi = Hex(s[i]), lo = Hex(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return Color(ch[0], ch[1], ch[2], ch[3]);
}

Token MakeTag(const std::string& inner, Token::Kind kind, Tag tag, int number = 0) {
  Token t;
  // The brackets go back on, so that a tag left unpaired can later be shown exactly as written.
  t.raw = "<" + inner + ">";
  t.kind = kind;
  t.tag = tag;
  t.number = number;
  return t;
}

// The tag between the brackets, or nothing when it is not one of ours.
std::optional<Token> ReadTag(const std::string& inner, int spriteCount) {
  if (inner == "b") return MakeTag(inner, Token::Open, Tag::Bold);
  if (inner == "/b") return MakeTag(inner, Token::Close, Tag::Bold);
  if (inner == "/color") return MakeTag(inner, Token::Close, Tag::Color);
  if (inner == "/size") return MakeTag(inner, Token::Close, Tag::Size);
  const size_t eq = inner.find('=');
  if (eq == std::string::npos) return std::nullopt;
  const std::string name = inner.substr(0, eq), value = inner.substr(eq + 1);
  if (name == "color") {
    auto c = HexColor(value);
    if (!c) return std::nullopt;
    Token t = MakeTag(inner, Token::Open, Tag::Color);
    t.color = *c;
    return t;
  }
  auto n = Number(value);
  if (!n) return std::nullopt;
  if (name == "size" && *n > 0 && *n <= kMaxSize) return MakeTag(inner, Token::Open, Tag::Size, *n);
  // A negative spriteCount lifts the upper limit; with 0 no index passes and the tag stays text.
  if (name == "sprite" && *n >= 0 && (spriteCount < 0 || *n < spriteCount))
    return MakeTag(inner, Token::Picture, Tag::Sprite, *n);
  return std::nullopt;
}

std::vector<Token> Tokenize(const std::string& s, int spriteCount) {
  std::vector<Token> out;
  auto letters = [&](const std::string& text) {
    if (out.empty() || out.back().kind != Token::Text) out.push_back({});
    out.back().raw += text;
  };
  size_t i = 0;
  while (i < s.size()) {
    const size_t close = s[i] == '<' ? s.find('>', i + 1) : std::string::npos;
    if (close != std::string::npos && close - i <= kMaxTagLength) {
      const std::string inner = s.substr(i + 1, close - i - 1);
      // Another '<' inside means that the '>' belongs to a later tag, so this '<' becomes a letter
      // and the scan goes on right behind it.
      if (inner.find('<') == std::string::npos)
        if (auto tag = ReadTag(inner, spriteCount)) {
          out.push_back(*tag);
          i = close + 1;
          continue;
        }
    }
    letters(std::string(1, s[i]));
    ++i;
  }
  return out;
}

// Pairs opening and closing tags; whatever stays unpaired is shown as written.
void Match(std::vector<Token>& tokens) {
  // Indices of the opening tags still waiting for a partner, innermost last. A closing tag pairs
  // only with the last one. With bold on, colour on, "x", bold off, colour off, the bold-off tag
  // finds colour on top and turns literal, the colour pair matches, and the bold-on tag is left
  // over and turns literal too.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == Token::Open) {
      open.push_back(i);
    } else if (t.kind == Token::Close) {
      if (!open.empty() && tokens[open.back()].tag == t.tag)
        open.pop_back();
      else
        t.literal = true;
    }
  }
  for (size_t i : open) tokens[i].literal = true;
}

struct Style {
  bool bold = false;
  bool hasColor = false;
  Color color;
  int size = 0;
};

// Goes from the outermost tag to the innermost, so an inner colour or size replaces the outer one.
// Sizes do not multiply: 20 inside 40 gives 20.
Style StyleOf(const std::vector<const Token*>& stack) {
  Style st;
  for (const Token* t : stack) {
    if (t->tag == Tag::Bold) st.bold = true;
    if (t->tag == Tag::Color) st.hasColor = true, st.color = t->color;
    if (t->tag == Tag::Size) st.size = t->number;
  }
  return st;
}

void Append(std::vector<RichRun>& runs, const Style& st, const std::string& text) {
  if (text.empty()) return;
  if (!runs.empty()) {
    RichRun& last = runs.back();
    // Joins letters to the run before them when both look alike, so an empty pair of tags does not
    // split a run. A picture never takes letters in.
    if (last.sprite < 0 && last.bold == st.bold && last.hasColor == st.hasColor && last.size == st.size &&
        (!st.hasColor || last.color == st.color)) {
      last.text += text;
      return;
    }
  }
  RichRun r;
  r.text = text;
  r.bold = st.bold;
  r.hasColor = st.hasColor;
  if (st.hasColor) r.color = st.color;
  r.size = st.size;
  runs.push_back(std::move(r));
}

}  // namespace

std::vector<RichRun> RichText::Parse(const std::string& markup, int spriteCount) {
  std::vector<Token> tokens = Tokenize(markup, spriteCount);
  Match(tokens);
  std::vector<RichRun> runs;
  std::vector<const Token*> stack;
  for (const Token& t : tokens) {
    const Style st = StyleOf(stack);
    // Literal is tested first: an unpaired tag must not touch the stack, or the pop below would
    // remove the wrong entry.
    if (t.kind == Token::Text || t.literal) {
      Append(runs, st, t.raw);
    } else if (t.kind == Token::Open) {
      stack.push_back(&t);
    } else if (t.kind == Token::Close) {
      stack.pop_back();  // matched: the top is its opening tag
    } else {
      RichRun r;
      r.sprite = t.number;
      // A picture takes over the enclosing size only; bold and colour are not passed on.
      r.size = st.size;
      runs.push_back(r);
    }
  }
  return runs;
}

bool RichText::HasMarkup(const std::string& markup, int spriteCount) {
  if (markup.find('<') == std::string::npos) return false;
  std::vector<Token> tokens = Tokenize(markup, spriteCount);
  Match(tokens);
  return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind != Token::Text && !t.literal; });
}

std::string RichText::VisibleText(const std::string& markup, int spriteCount) {
  if (markup.find('<') == std::string::npos) return markup;
  std::string out;
  for (const RichRun& r : Parse(markup, spriteCount)) out += r.sprite >= 0 ? std::string("\xEF\xBF\xBC") : r.text;
  return out;
}

float RichText::WidthEm(const std::string& font, bool bold, const std::string& markup, int baseSize, int spriteCount) {
  if (markup.find('<') == std::string::npos) return TextMeasure::WidthEm(font, bold, markup);
  // Kept at 1 or more because run sizes are divided by it: size 30 in a text of 20 counts 1.5
  // times.
  const float base = static_cast<float>(std::max(1, baseSize));
  float widest = 0, line = 0;
  for (const RichRun& r : Parse(markup, spriteCount)) {
    const float scale = r.size > 0 ? static_cast<float>(r.size) / base : 1.f;
    if (r.sprite >= 0) {
      line += scale;
      continue;
    }
    size_t start = 0;
    for (;;) {
      const size_t end = r.text.find('\n', start);
      const std::string piece = r.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // Adds to the line so far, since a run can end in the middle of a line; only '\n' closes
      // one.
      line += scale * TextMeasure::WidthEm(font, bold || r.bold, piece);
      if (end == std::string::npos) break;
      widest = std::max(widest, line);
      line = 0;
      start = end + 1;
    }
  }
  return std::max(widest, line);
}

}  // namespace engine
