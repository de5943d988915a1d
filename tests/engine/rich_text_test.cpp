// Rich-text markup: runs, malformed markup shown as written, visible letters and widths; and the
// looks that material values give.
#include "engine/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/material_fx.h"
#include "engine/render.h"
#include "engine/text_measure.h"

using namespace engine;

namespace {

// The remaining fields keep their defaults, so comparing a parsed run with this one also shows up
// any style that leaked in from a neighbouring tag.
RichRun Plain(const std::string& text) {
  RichRun r;
  r.text = text;
  return r;
}
// The flag and the colour go together: the flag is what tells a coloured run from one that takes
// the text's own colour.
RichRun Coloured(const std::string& text, Color c) {
  RichRun r = Plain(text);
  r.hasColor = true;
  r.color = c;
  return r;
}
RichRun Sized(const std::string& text, int size) {
  RichRun r = Plain(text);
  r.size = size;
  return r;
}
RichRun Bold(const std::string& text) {
  RichRun r = Plain(text);
  r.bold = true;
  return r;
}
// An icon is a run of its own with no letters. A size of 0 means that no size tag surrounds it.
RichRun Icon(int index, int size = 0) {
  RichRun r;
  r.sprite = index;
  r.size = size;
  return r;
}

// Colours have six hex digits, or eight with alpha: 80 at the end is 128 / 255. Nested tags add up
// in one run, a line break stays inside its run, and a pair with nothing between makes no run.
TEST(RichTextTest, TagsNestAndCloseIntoStyledRuns) {
  const Color green(0x24 / 255.f, 1, 0, 1);
  const Color cyan(0x7F / 255.f, 1, 0xFE / 255.f, 1);
  struct Case {
    std::string markup;
    std::vector<RichRun> runs;
  };
  RichRun boldRed = Coloured("b", Color(1, 0, 0, 1));
  boldRed.bold = true;
  RichRun sizedCyan = Coloured("Damage:\n", cyan);
  sizedCyan.size = 40;
  const Case cases[] = {
      {"", {}},
      {"plain", {Plain("plain")}},
      {"Note: You can bring up to<color=#24ff00> 10 </color>items.",
       {Plain("Note: You can bring up to"), Coloured(" 10 ", green), Plain("items.")}},
      {"<color=#ff000080>x</color>", {Coloured("x", Color(1, 0, 0, 128 / 255.f))}},
      {"<size=40><color=#7FFFFE>Damage:\n</color></size><size=50>12</size>", {sizedCyan, Sized("12", 50)}},
      {"a<b>b</b>c", {Plain("a"), Bold("b"), Plain("c")}},
      {"<color=#ff0000><b>b</b></color>", {boldRed}},
      {"<sprite=0> Fly", {Icon(0), Plain(" Fly")}},
      {"<size=20><sprite=1></size>", {Icon(1, 20)}},
      {"<b></b>x", {Plain("x")}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.markup), c.runs) << c.markup;
}

// A tag that is unknown, unclosed or has a bad value stays in the text letter by letter instead of
// disappearing. Only the broken part is kept: a lone bracket before a valid bold pair is shown
// while the pair still works.
TEST(RichTextTest, MalformedMarkupIsShownAsWritten) {
  struct Case {
    std::string markup;
    std::string shown;
  };
  const Case cases[] = {
      {"a < b > c", "a < b > c"},
      {"<", "<"},
      {"<b>never closed", "<b>never closed"},
      {"stray</b>", "stray</b>"},
      {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>"},
      {"<color=#ff00>x</color>", "<color=#ff00>x</color>"},  // four digits are no colour
      {"<color=red>x</color>", "<color=red>x</color>"},
      {"<size=abc>x</size>", "<size=abc>x</size>"},
      {"<size=0>x</size>", "<size=0>x</size>"},
      {"<size=-4>x</size>", "<size=-4>x</size>"},
      {"<i>x</i>", "<i>x</i>"},
      {"<sprite=x>", "<sprite=x>"},
      {"<sprite=9>", "<sprite=9>"},                     // outside the list of two
      {"<b><color=#ff0000>x</b></color>", "<b>x</b>"},  // crossed: the pair that nests holds
      {"<<b>x</b>", "<x"},
      {"<b>x</b", "<b>x</b"},
  };
  // The icon list has two entries, so only 0 and 1 are valid. VisibleText and Parse are both held
  // to the same expected string, so what is counted and what is drawn can't drift apart.
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::VisibleText(c.markup, 2), c.shown) << c.markup;
    std::string joined;
    for (const RichRun& r : RichText::Parse(c.markup, 2)) joined += r.text;
    EXPECT_EQ(joined, c.shown) << "every letter of " << c.markup << " is in a run";
  }
  EXPECT_FALSE(RichText::HasMarkup("a < b > c"));
  EXPECT_FALSE(RichText::HasMarkup("<b>never closed"));
  EXPECT_TRUE(RichText::HasMarkup("<b>x</b>"));
  EXPECT_TRUE(RichText::HasMarkup("<sprite=0>", 1));
  // The same tag is markup with one icon and plain text with none.
  EXPECT_FALSE(RichText::HasMarkup("<sprite=0>", 0));
}

TEST(RichTextTest, WidthsCountOnlyTheLettersShown) {
  const std::string font = TextMeasure::kDefaultFont;
  const float ab = TextMeasure::WidthEm(font, false, "ab");
  // If the font measured nothing, the comparisons below would hold as 0 = 0, so the test stops
  // here.
  ASSERT_GT(ab, 0);
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "<color=#ff0000>ab</color>", 40), ab);
  // Each run is measured by itself and the widths are added, so the expected value is the sum of
  // two single letters, not the width of the pair.
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "a<color=#ff0000>b</color>", 40),
                  TextMeasure::WidthEm(font, false, "a") + TextMeasure::WidthEm(font, false, "b"));
  // Widths are in ems of the base size 40, so letters of size 20 count 20 / 40 = half.
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "<size=20>ab</size>", 40), ab / 2);
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "<b>ab</b>", 40), TextMeasure::WidthEm(font, true, "ab"));
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "<sprite=0>ab", 40, 1), 1 + ab) << "an icon is one em";
  // The bold pair ends after the line break, so the first line is two bold letters and the second
  // four plain ones; the second is wider.
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "<b>ab\n</b>abab", 40), TextMeasure::WidthEm(font, false, "abab"))
      << "the widest line";
  EXPECT_FLOAT_EQ(RichText::WidthEm(font, false, "a < b", 40), TextMeasure::WidthEm(font, false, "a < b"));
}

// Well-formed tags take no width in a Mesh or Canvas text either. An icon counts as one letter, so
// icon, space and x make 3, while an unclosed bold tag adds its own three characters to ab and
// makes 5.
TEST(RichTextTest, ApproxWidthCountsShownLettersOfEveryKind) {
  TextRenderer t;
  t.fontSize = 40;
  t.text = "ab";
  const float two = t.ApproxWidth();
  struct Case {
    TextKind kind;
    std::string text;
    int letters;
  };
  const Case cases[] = {
      {TextKind::Mesh, "<size=40><color=#7FFFFE>Damage:</color></size>", 7},
      {TextKind::Canvas, "<b>ab</b>", 2},
      {TextKind::Rich, "<sprite=0> x", 3},
      {TextKind::Rich, "<b>ab", 5},
  };
  for (const Case& c : cases) {
    t.kind = c.kind;
    t.text = c.text;
    t.inlineSprites = {"Icon"};
    EXPECT_FLOAT_EQ(t.ApproxWidth(), two / 2 * static_cast<float>(c.letters)) << c.text;
  }
}

TEST(MaterialLookTest, NamedValuesFlashFillAndTintUnknownOnesDoNothing) {
  struct Case {
    std::string shader;
    std::vector<std::pair<std::string, float>> floats;
    float flash, fill;
  };
  // The expected flash follows (1 - strength) / 2 held to 0..1: 1 gives 0, 0 gives 0.5, and 50 is
  // held at 0. Progress is held to 0..1 as the fill, and a value that is no number leaves the
  // sprite full. FlashByProgress turns progress into flash and ignores strength; an unknown shader
  // ignores both.
  const Case cases[] = {
      {"", {}, 0, 1},
      {"", {{"_Strength", 50}}, 0, 1},  // a flash at rest
      {"", {{"_Strength", 1}}, 0, 1},
      {"", {{"_Strength", 0}}, 0.5f, 1},
      {"", {{"_Strength", -1.01824f}}, 1, 1},
      {"", {{"_Progress", 0.25f}}, 0, 0.25f},
      {"", {{"_Progress", 3}}, 0, 1},
      {"", {{"_Progress", -1}}, 0, 0},
      {"", {{"_Progress", std::nanf("")}}, 0, 1},
      {"", {{"_Glow", 5}, {"_Speed", 2}}, 0, 1},
      {"FlashByProgress", {{"_Progress", 0.15f}}, 0.15f, 1},
      {"FlashByProgress", {{"_Strength", -1}}, 0, 1},
      {"NoSuchShader", {{"_Strength", -1}, {"_Progress", 0}}, 0, 1},
  };
  for (const Case& c : cases) {
    SpriteRenderer sr;
    sr.shader = c.shader;
    for (const auto& [name, v] : c.floats) sr.SetFloat(name, v);
    const MaterialLook look = LookOf(sr);
    EXPECT_FLOAT_EQ(look.flash, c.flash) << c.shader << " " << (c.floats.empty() ? "" : c.floats[0].first);
    EXPECT_FLOAT_EQ(look.fill, c.fill) << c.shader;
  }
  LineRenderer line;
  line.SetColor("_Color", Color(1, 1, 1, 0.5f));
  // The material's colour multiplies the line's: white leaves red, green and blue alone, and alpha
  // becomes 1 * 0.5.
  const Color drawn = ApplyLook(LookOf(line), Color(0.2f, 0.4f, 1, 1));
  EXPECT_EQ(drawn, Color(0.2f, 0.4f, 1, 0.5f));
  SpriteRenderer half;
  half.SetFloat("_Strength", 0);
  // A flash of 0.5 moves each channel half the way to 1, so 0 becomes 0.5 and 0.5 becomes 0.75.
  // Alpha stays 0.8.
  EXPECT_EQ(ApplyLook(LookOf(half), Color(0, 0.5f, 1, 0.8f)), Color(0.5f, 0.75f, 1, 0.8f)) << "halfway to white";
}

}  // namespace
