// The font service's tables and its single instance, and measuring with real and missing fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"
#include "text/font_service.h"
#include "text/tex.h"

namespace {

using engine::TextMeasure;
using engine::World;

// Checks the font tables and the one-instance rule of FontControl, then text widths from
// TextMeasure. The first group fills the tables by hand or boots the app, so that the service
// comes from the app's own start and can be followed across scene loads. The second group resets
// TextMeasure around each test and collects log lines, so a test can tell a plain measurement from
// one that fell back to another font.
class FontService : public GameFixture {
 protected:
  static FontControl* Make() {
    auto* f = World::Get().CreateObject("Fonts")->AddComponent<FontControl>();
    f->arrFontTMest = {{"en", 1}, {"vi", 2}, {"ru", 3}};
    f->arrFontTPro = {"pro-en"};
    return f;
  }
};

TEST_F(FontService, TablesByLanguageWithFirstEntryFallback) {
  auto* f = Make();
  struct Case {
    int lang;
    const char* mesh;
  };
  // The tables have three entries, so 3 is one past the end and -4 is below the start; both must
  // give entry 0, "en".
  for (Case c : {Case{0, "en"}, Case{1, "vi"}, Case{2, "ru"}, Case{3, "en"}, Case{-4, "en"}}) {
    Tex::SetLanguage(c.lang);
    EXPECT_EQ(f->GetFontTMest().font, c.mesh) << "language " << c.lang;
    EXPECT_EQ(f->GetFontTPro(""), "pro-en") << "one rich font serves every language";
    EXPECT_EQ(f->GetFontTPro("own"), "own");
  }
  // With the tables empty even the fallback entry is gone, and the lookups must answer with empty
  // names instead of reading entry 0.
  f->arrFontTMest.clear();
  f->arrFontTPro.clear();
  EXPECT_EQ(f->GetFontTMest().font, "");
  EXPECT_EQ(f->GetFontTPro(""), "");
}

TEST_F(FontService, BootCarriesBothServicesAcrossSceneChanges) {
  StartApp();
  RunFrames(1);
  ASSERT_TRUE(FontControl::instan);
  FontControl* first = FontControl::instan.Get();
  EXPECT_EQ(first->GetFontTMest().font, TextMeasure::kDefaultFont);
  RunSeconds(2);
  // Without a scene change the pointer comparison below would prove nothing, so the test stops
  // here if the first scene is still up.
  ASSERT_NE(Scene(), kFirstScene);
  EXPECT_EQ(FontControl::instan.Get(), first);
  EXPECT_EQ(first->gameObject->SceneName(), "DontDestroyOnLoad");
}

TEST_F(FontService, LaterCopyRemovesOnlyItsComponent) {
  // The label sits on the same object as the second service, which lets the test tell removing the
  // component from destroying the whole object.
  engine::SceneManager::Register("FontCopyScene", [] {
    auto* obj = scenes::AddFontService();
    obj->AddComponent<engine::TextRenderer>()->text = "stays";
  });
  StartApp();
  RunFrames(1);
  FontControl* first = FontControl::instan.Get();
  ASSERT_NE(first, nullptr);
  engine::SceneManager::LoadScene("FontCopyScene");
  RunFrames(2);
  ASSERT_EQ(Scene(), "FontCopyScene");
  EXPECT_EQ(FontControl::instan.Get(), first);
  int copies = 0, labels = 0;
  for (auto& o : World::Get().Objects()) {
    // Objects waiting to be destroyed are still in the list and must not be counted.
    if (o->name != "FontControl" || o->IsDestroyPending()) continue;
    if (o->GetComponent<FontControl>()) ++copies;
    if (o->GetComponent<engine::TextRenderer>()) ++labels;
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(labels, 1) << "the later copy's object keeps its other parts";
}

class FontMeasure : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    TextMeasure::Reset();
    engine::SetLogSink([this](const std::string& line) { logged.push_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture does; a later
    // log line would otherwise write into a dead object.
    engine::SetLogSink({});
    TextMeasure::Reset();
    GameFixture::TearDown();
  }
  bool LoggedWith(const std::string& part) const {
    for (const auto& l : logged)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> logged;
};

TEST_F(FontMeasure, RealWidthsForAllThreeScripts) {
  for (const std::string s : {"Tiếng Việt", "Русский", "English"}) {
    const float em = TextMeasure::WidthEm("", false, s);
    EXPECT_GT(em, 1.f) << s;
    EXPECT_GT(TextMeasure::WidthEm("", true, s), em) << "bold is wider: " << s;
  }
  // Only the widest line counts: "ab" and "abab" together measure the same as "abab" alone.
  EXPECT_FLOAT_EQ(TextMeasure::WidthEm("", false, "ab\nabab"), TextMeasure::WidthEm("", false, "abab"));
  EXPECT_EQ(TextMeasure::WidthEm("", false, ""), 0);
  EXPECT_TRUE(logged.empty());
}

TEST_F(FontMeasure, MissingFontFileIsLoggedWithItsPathAndFallsBack) {
  const float normal = TextMeasure::WidthEm(TextMeasure::kDefaultFont, false, "SELECT MAP");
  const std::string missing = dataDir + "/fonts/none.ttf";
  engine::Settings::Set("font.path", missing);
  // The configured path is reported even though no file is there; the fallback happens only when
  // measuring.
  EXPECT_EQ(TextMeasure::FontFile("", false), missing);
  EXPECT_FLOAT_EQ(TextMeasure::WidthEm(TextMeasure::kDefaultFont, false, "SELECT MAP"), normal);
  EXPECT_TRUE(LoggedWith(missing));
  // The count is taken after the first failure, so another measurement with the same missing path
  // must add no line.
  const size_t lines = logged.size();
  TextMeasure::WidthEm("", false, "again");
  EXPECT_EQ(logged.size(), lines) << "logged once";

  // A second missing path, given as the font argument this time, gets its own log line: logging
  // once holds per path, not for the whole run.
  EXPECT_FLOAT_EQ(TextMeasure::WidthEm(dataDir + "/other.ttf", false, "SELECT MAP"), normal);
  EXPECT_TRUE(LoggedWith(dataDir + "/other.ttf"));
}

TEST_F(FontMeasure, FontPathSettingChoosesTheFile) {
  const std::string serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
  const float sans = TextMeasure::WidthEm("", false, "Brakmoor");
  engine::Settings::Set("font.path", serif);
  const float inSerif = TextMeasure::WidthEm("", false, "Brakmoor");
  EXPECT_NE(inSerif, sans);
  // Widths already measured are kept per setting: switching back and forth answers each again.
  engine::Settings::Set("font.path", "");
  EXPECT_EQ(TextMeasure::WidthEm("", false, "Brakmoor"), sans);
  engine::Settings::Set("font.path", serif);
  EXPECT_EQ(TextMeasure::WidthEm("", false, "Brakmoor"), inSerif);
  EXPECT_TRUE(logged.empty());
}

}  // namespace
