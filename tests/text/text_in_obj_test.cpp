// The text widget: cutting, fonts and font-size fitting with widths measured from the real fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render.h"
#include "engine/storage.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "tests/support/game_fixture.h"
#include "text/font_service.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

using engine::TextKind;
using engine::TextMeasure;
using engine::TextRenderer;
using engine::World;

// Drives TextInObj on hand-built labels and reads the outcome back from the TextRenderer on the
// same object. Setting a text can cut it, choose its font and change its font size, so tests
// switch off or pin the steps they are not about. The fit works from a reference width, sizeTex,
// which the first measurable text sets unless the test has set it. The stored language decides
// boldness, font and size cap, so tests store it before the step that should see it.
class TextInObjTest : public GameFixture {
 protected:
  struct Widget {
    engine::GameObject* obj;
    TextRenderer* text;
    TextInObj* w;
  };

  // The renderer is filled in before the widget is added, because on an active object adding
  // TextInObj already changes the renderer, for example its bold flag. With active false that wake
  // step has not run yet.
  static Widget Make(int fontSize = 20, TextKind kind = TextKind::Mesh, bool active = true) {
    auto* obj = World::Get().CreateObject("Label", nullptr, active);
    auto* t = obj->AddComponent<TextRenderer>();
    t->kind = kind;
    t->fontSize = fontSize;
    t->characterSize = 0.1f;
    auto* w = obj->AddComponent<TextInObj>();
    return {obj, t, w};
  }

  // The width the widget works with: unit x font size x measured ems of the text it shows.
  static float PerFontSize(const Widget& x) {
    // Reads the font, boldness and text the renderer has now, so call it after SetTex. The
    // reference width divided by this result is the font size that fits.
    return TextInObj::sizeFontThis1 * TextMeasure::WidthEm(x.text->font, x.text->bold, x.text->text);
  }
};

TEST_F(TextInObjTest, CutsAtTheLimitInUtf16Units) {
  struct Case {
    int numberMax;
    std::string in, out;
  };
  // A limit of 0 or less turns cutting off, and a text exactly at the limit stays whole. The dots
  // come on top of the limit: 5 turns "ABCDEFG" into five letters plus three dots.
  const Case cases[] = {
      {5, "ABCDEFG", "ABCDE..."},
      {5, "ABCDE", "ABCDE"},
      {0, "ABCDEFG", "ABCDEFG"},
      {-1, "ABCDEFG", "ABCDEFG"},
      {5, "Tiếng Việt", "Tiếng..."},     // one unit per Vietnamese letter
      {6, "Привет, мир", "Привет..."},   // one unit per Cyrillic letter
      {4, "ab😀cd", "ab😀..."},           // the emoji takes two units
      {3, "ab😀cd", "ab..."},             // and is never split in half
  };
  auto x = Make();
  // Without fitting, only the cutting is at work.
  x.w->typeFixSizeTex = TextInObj::TypeFixSize::none;
  for (const Case& c : cases) {
    x.w->numberMax = c.numberMax;
    x.w->SetTex(c.in);
    EXPECT_EQ(x.w->GetTex(), c.out) << c.in << " limit " << c.numberMax;
  }
}

TEST_F(TextInObjTest, FitUsesRealGlyphWidthsNotCharacterCounts) {
  auto narrow = Make();
  auto wide = Make();
  for (auto* x : {&narrow, &wide}) {
    // A reference set by hand keeps each widget's first text from becoming its own reference,
    // which would leave both at size 20. The high cap keeps the narrow text's large size from
    // being cut back.
    x->w->sizeTex = 1.f;
    x->w->maxSizeFont = 10000;
  }
  narrow.w->SetTex("iiiiiiii");
  wide.w->SetTex("WWWWWWWW");
  // Same number of characters; an 'i' is far narrower than a 'W' in a real sans font.
  EXPECT_GT(narrow.text->fontSize, 2 * wide.text->fontSize);
}

TEST_F(TextInObjTest, FirstTextSetsTheReferenceAndLaterTextsFitIt) {
  auto x = Make(20);
  // The reference is measured at the current size 20, so the text that sets it keeps that size.
  x.w->SetTex("ABCDABCD");
  EXPECT_EQ(x.text->fontSize, 20);
  EXPECT_GT(x.w->sizeTex, 0);
  x.w->SetTex("ABCD");
  EXPECT_NEAR(x.text->fontSize, 40, 1);  // half as wide: twice the size
  x.w->SetTex("ABCDABCDABCDABCD");
  // Sixteen letters against a reference of eight: 20 × 8 / 16 = 10, give or take one for rounding.
  EXPECT_NEAR(x.text->fontSize, 10, 1);
}

TEST_F(TextInObjTest, VietnameseAndRussianTextsFitTheReferenceWidth) {
  struct Case {
    int lang;
    std::string text;
  };
  const Case cases[] = {{1, "Chọn bản đồ để bắt đầu"}, {2, "Выберите карту"}, {1, "ĐỢT CUỐI"}, {2, "ЗАГРУЗКА..."}};
  for (const Case& c : cases) {
    // Stored before the widget is made, because the language decides boldness and bold text is
    // wider.
    Tex::SetLanguage(c.lang);
    auto x = Make(30);
    x.w->SetTex("SELECT MAP");
    const float reference = x.w->sizeTex;
    x.w->SetTex(c.text);
    // The fitted size is the one whose measured width is nearest the reference.
    const float per = PerFontSize(x);
    ASSERT_GT(per, 0) << c.text;
    // Sizes are whole numbers, so the best one can miss the reference by half a size step, which
    // is per × 0.5 in width; the tiny extra allows for float error.
    EXPECT_LE(std::fabs(per * static_cast<float>(x.text->fontSize) - reference), per * 0.5f + 1e-6f) << c.text;
    EXPECT_TRUE(x.text->bold) << "other languages draw bold";
  }
}

TEST_F(TextInObjTest, MarkupDoesNotCountInTheFit) {
  auto plain = Make(20);
  auto marked = Make(20);
  plain.w->SetTex("ABCDABCD");
  marked.w->SetTex("ABCDABCD");
  plain.w->SetTex("ABCD");
  // Without the tags, the empty pair included, this is "ABCD" and must get the same size as the
  // plain label.
  marked.w->SetTex("<color=#ff0000>AB</color><b></b>CD");
  EXPECT_EQ(marked.text->fontSize, plain.text->fontSize);
  marked.w->SetTex("AB<b>");  // never closed, so not markup: every letter counts
  plain.w->SetTex("ABCD");
  EXPECT_LT(marked.text->fontSize, plain.text->fontSize);
}

TEST_F(TextInObjTest, FixMaxShrinksOnlyWiderTexts) {
  auto x = Make(20);
  x.w->typeFixSizeTex = TextInObj::TypeFixSize::fixMax;
  x.w->SetTex("ABCDEFGH");
  x.w->SetTex("ABC");
  // The ordinary fit would enlarge three letters against a reference of eight to about 53; fixMax
  // leaves narrower texts at 20.
  EXPECT_EQ(x.text->fontSize, 20);
  x.w->SetTex("ABCDEFGH");  // exactly as wide: unchanged
  EXPECT_EQ(x.text->fontSize, 20);
  x.w->SetTex("ABCDEFGHABCDEFGH");
  EXPECT_NEAR(x.text->fontSize, 10, 1);
}

TEST_F(TextInObjTest, CapByLanguage) {
  struct Case {
    std::vector<int> caps;
    int lang;
    int want;
  };
  // The caps are indexed by language: {60, 40, 45} gives 45 for language 2. Where the list has no
  // usable entry, maxSizeFont applies, which is 70 below.
  const Case cases[] = {
      {{60, 40, 45}, 2, 45}, {{60, 40, 45}, 1, 40}, {{60, 40, 45}, 0, 60},
      {{60, 1, 45}, 1, 70},  // an entry of 1 does not count
      {{60}, 2, 70},         // no entry for the language
      {{60, 40, 45}, 5, 70}, // a stored language outside the list
  };
  for (const Case& c : cases) {
    Tex::SetLanguage(c.lang);
    auto x = Make(20);
    x.w->lisMaxSizeFont = c.caps;
    x.w->maxSizeFont = 70;
    x.w->sizeTex = 100.f;  // far wider than one letter at any size below the caps
    x.w->SetTex("A");
    EXPECT_EQ(x.text->fontSize, c.want) << "language " << c.lang;
  }
}

// The language is kept between fits; each way storage can change it reaches the very next fit.
TEST_F(TextInObjTest, EveryLanguageChangeReachesTheNextFit) {
  using engine::Storage;
  auto x = Make(20);
  x.w->lisMaxSizeFont = {60, 40, 45};
  x.w->maxSizeFont = 70;
  x.w->sizeTex = 100.f;
  auto fit = [&x] {
    // The text is the same each time, so the size can change only if the fit looks at the language
    // again, not because the text differs.
    x.w->SetTex("A");
    return x.text->fontSize;
  };
  // Taken while storage is open, since a later step closes it and needs the path to open the same
  // file again.
  const std::string file = Storage::Path();
  ASSERT_FALSE(file.empty());
  struct Step {
    const char* how;
    std::function<int()> changeAndFit;
    int want;
  };
  // The steps share one widget and one storage, and each starts from what the step before left, so
  // their order matters. Reopening gives 45 because the 2 written in the transaction is in the
  // file; emptying gives 60 because no key means English.
  const Step steps[] = {
      {"English at first", fit, 60},
      {"the language board's store", [&] { Tex::SetLanguage(2); return fit(); }, 45},
      {"a plain storage write", [&] { Storage::SetInt("TypeLanguageGame", 1); return fit(); }, 40},
      {"the key deleted", [&] { Storage::DeleteKey("TypeLanguageGame"); return fit(); }, 60},
      {"a write read inside its transaction",
       [&] {
         Storage::Transaction t;
         Storage::SetInt("TypeLanguageGame", 2);
         // The fit runs before t is destroyed, so it reads the new language while the transaction
         // is still open.
         return fit();
       },
       45},
      {"storage closed", [&] { Storage::Close(); return fit(); }, 60},
      {"storage opened again", [&] { Storage::Open(file); return fit(); }, 45},
      {"storage emptied", [&] { Storage::DeleteAll(); return fit(); }, 60},
  };
  for (const Step& step : steps) EXPECT_EQ(step.changeAndFit(), step.want) << step.how;
}

TEST_F(TextInObjTest, QuotientHalvesRoundToEven) {
  // A reference width whose quotient is exactly q in single precision; not every text width has
  // one, so a few texts are tried.
  auto exactReference = [](float q, float per, float& ref) {
    const float start = q * per;
    // The rounded product q × per may not divide back to exactly q, so neighbouring floats are
    // tried, up to 64 upwards and then up to 64 downwards. On success ref is left at the value
    // that works.
    for (float dir : {1e9f, 0.f}) {
      ref = start;
      for (int step = 0; step < 64; ++step, ref = std::nextafter(ref, dir))
        if (ref / per == q) return true;
    }
    return false;
  };
  // 24.5 must give 24, which rules out rounding halves up; 25.5 must give 26, which rules out
  // cutting off the fraction. 25.4 shows that other values go to the nearest number.
  for (auto [q, want] : {std::pair{24.5f, 24}, std::pair{25.5f, 26}, std::pair{25.4f, 25}}) {
    bool tested = false;
    for (const char* s : {"Wave", "Map", "Level", "Gift", "Spin", "Star"}) {
      auto x = Make(20);
      x.w->SetTex(s);
      const float per = PerFontSize(x);
      float ref = 0;
      if (!exactReference(q, per, ref)) continue;
      // Replacing the reference and calling CheckFont refits the same text, so the quotient is ref
      // / per, exactly q.
      x.w->sizeTex = ref;
      x.w->CheckFont();
      EXPECT_EQ(x.text->fontSize, want) << q << " with " << s;
      tested = true;
      break;
    }
    // Without this the test would pass unchecked if none of the texts had an exact reference.
    EXPECT_TRUE(tested) << "no text gave the exact quotient " << q;
  }
}

TEST_F(TextInObjTest, EmptyTextsNeverZeroTheFontSize) {
  auto x = Make(20);
  x.w->SetTex("");
  EXPECT_LT(x.w->sizeTex, 0) << "an empty text measures nothing to keep";
  EXPECT_EQ(x.text->fontSize, 20);
  // As the empty text left no reference, "ABCD" is the first to set one and keeps size 20; twice
  // as many letters then give 10.
  x.w->SetTex("ABCD");
  EXPECT_EQ(x.text->fontSize, 20);
  x.w->SetTex("ABCDABCD");
  EXPECT_NEAR(x.text->fontSize, 10, 1);
  const int before = x.text->fontSize;
  x.w->SetTex("");
  // An empty text has zero width, and dividing by it gives no usable size, so the last size stays.
  EXPECT_EQ(x.text->fontSize, before);

  // 0 / 0: a zero reference with an empty text, and a text with no character size.
  auto zero = Make(20);
  zero.w->sizeTex = 0;
  zero.w->SetTex("");
  EXPECT_EQ(zero.text->fontSize, 20);
  auto flat = Make(20);
  flat.text->characterSize = 0;
  flat.w->sizeTexWithFontChoosed = 0;
  flat.w->sizeTex = 1;
  flat.w->CheckFont();
  flat.w->SetTex("ABC");
  EXPECT_EQ(flat.text->fontSize, 20);
}

TEST_F(TextInObjTest, FontComesFromTheServiceForTheLanguage) {
  auto x = Make();
  x.text->font = "Authored";
  x.w->typeFixSizeTex = TextInObj::TypeFixSize::none;
  x.w->SetTex("no service");
  EXPECT_EQ(x.text->font, "Authored");

  // The service appears after the widget was made, and the next SetTex still has to find it.
  auto* fonts = scenes::AddFontService()->GetComponent<FontControl>();
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  // A different file for each language index, so the font name shows which entry was used.
  fonts->arrFontTMest = {{dir + "DejaVuSans.ttf", 0}, {dir + "DejaVuSansCondensed.ttf", 0}, {dir + "DejaVuSerif.ttf", 0}};
  Tex::SetLanguage(2);
  x.w->SetTex("Привет");
  EXPECT_EQ(x.text->font, dir + "DejaVuSerif.ttf");
  Tex::SetLanguage(1);
  // CheckFont alone picks up the new language; no new text is needed.
  x.w->CheckFont();
  EXPECT_EQ(x.text->font, dir + "DejaVuSansCondensed.ttf");

  auto rich = Make(20, TextKind::Rich);
  rich.text->font = "RichOwn";
  rich.w->SetTex("<b>x</b>");
  EXPECT_EQ(rich.text->font, "RichOwn") << "rich texts keep their font";
  EXPECT_EQ(rich.w->GetTex(), "<b>x</b>");
}

TEST_F(TextInObjTest, BoldRuleByLanguageAndKind) {
  auto en = Make();
  EXPECT_FALSE(en.text->bold) << "English keeps the authored style";
  auto enRich = Make(20, TextKind::Rich);
  EXPECT_TRUE(enRich.text->bold);
  // Stored before Make, because boldness is decided when the widget wakes and is read right after.
  Tex::SetLanguage(1);
  auto vi = Make();
  EXPECT_TRUE(vi.text->bold);
}

TEST_F(TextInObjTest, DepthFixMovesOnlyObjectsAtLocalZeroZ) {
  auto atZero = Make();
  EXPECT_FLOAT_EQ(atZero.obj->transform.Position().z, -0.05f);

  auto* parent = World::Get().CreateObject("Board");
  // The child has local z 0 but would stand at world z 1. Ending at -0.05 shows that the fix tests
  // the local depth and sets the world depth.
  parent->transform.localPosition = {0, 0, 1};
  auto* child = World::Get().CreateObject("Child", parent);
  child->AddComponent<TextRenderer>();
  child->AddComponent<TextInObj>();
  EXPECT_NEAR(child->transform.Position().z, -0.05f, 1e-6f);

  auto* raised = World::Get().CreateObject("Raised");
  // Set before the widget is added, so the wake step already sees a local z that is not zero and
  // leaves it alone.
  raised->transform.localPosition = {1, 2, 0.3f};
  raised->AddComponent<TextRenderer>();
  raised->AddComponent<TextInObj>()->SetTex("x");
  EXPECT_FLOAT_EQ(raised->transform.localPosition.z, 0.3f);
}

TEST_F(TextInObjTest, HiddenWidgetCanBeWrittenAndEmptyWidgetIsHarmless) {
  auto x = Make(20, TextKind::Mesh, false);
  EXPECT_EQ(x.w->GetTex(), "") << "no text found before the wake step";
  // Writing finds the renderer without the wake step, and reading works from then on.
  x.w->SetTex("Hello");
  EXPECT_EQ(x.w->GetTex(), "Hello");
  EXPECT_EQ(x.text->text, "Hello");

  // There is no TextRenderer on this object, so writing and colouring must do nothing instead of
  // using a null renderer.
  auto* bare = World::Get().CreateObject("Bare")->AddComponent<TextInObj>();
  bare->SetTex("nothing to write");
  bare->SetColorText(1, 0, 0, 1);
  EXPECT_EQ(bare->GetTex(), "");
}

}  // namespace
