// The text table: lookup by the stored language with its fallbacks, read through real storage.
#include "text/tex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/random.h"
#include "engine/storage.h"
#include "tests/support/game_fixture.h"

namespace {

// Checks the texts that Tex returns for a stored language index: 0 is English, 1 Vietnamese and 2
// Russian. A table of getters with their expected texts is read under valid indexes, with no key
// and under unknown indexes. Further tests cover row fallback, numbered item names, the lists and
// static tables, and the random tips. The language is stored first and the text read afterwards,
// because each read follows the index stored at that moment.
class TexTable : public GameFixture {};

// One text getter with the result expected in each language. The expected fields hold what is
// shown, not what the table stores: Mail has "Mail" under vi because it falls back to English.
struct Row {
  const char* member;
  // Kept as a function and not as a string, so the lookup runs after the test has set the
  // language.
  std::function<std::string()> read;
  std::string en, vi, ru;  // what each language shows, fallbacks included
};

// Rows of every shape: three own cells, no Russian cell, no Vietnamese cell, English only, two
// cells, all empty, and texts whose exact characters matter.
std::vector<Row> Rows() {
  return {
      {"STARTGAME", Tex::STARTGAME, "START GAME", "BẮT ĐẦU", "НАЧАТЬ ИГРУ"},
      {"NOTINTERNET", Tex::NOTINTERNET, "NETWORK ERROR", "LỖI KẾT NỐI MẠNG", "NETWORK ERROR"},
      {"Mail", Tex::Mail, "Mail", "Mail", "Почта"},
      {"Fanpage", Tex::Fanpage, "Fanpage", "Fanpage", "Fanpage"},
      {"NameItem1", Tex::NameItem1, "LDC-055", "Landmine Consortium", "LDC-055"},
      {"NameItem12", Tex::NameItem12, "Item1", "Item1", "Item1"},
      {"InforItem1", Tex::InforItem1, "", "", ""},
      {"HeroTalk2", Tex::HeroTalk2, "The radar system shows  a lot of enemies forward and I need your help.",
       "Radar cho thấy rất nhiều kẻ địch phía trước, tôi cần anh giúp.",
       "Радар показывает впереди много врагов, мне нужна ваша помощь."},
      {"NoteLimitItems", Tex::NoteLimitItems, "Note: You can bring up to<color=#24ff00> {0} </color>items.",
       "Lưu ý: Bạn có thể mang tối đa<color=#24ff00> {0} </color>vật phẩm.",
       "Можно взять не больше<color=#24ff00> {0} </color>предметов."},
      {"VideoNotReadyn", Tex::VideoNotReadyn, "Promo video not ready", "Video quảng cáo\nchưa sẵn sàng",
       "Рекламное видео\nещё не готово"},
      {"MAP_PROTECTSHIP", Tex::MAP_PROTECTSHIP, "STAGE", "MÀN", "ЭТАП"},
      {"Stage", Tex::Stage, "STAGE", "STAGE", "STAGE"},
      {"NameMapNewItem", Tex::NameMapNewItem, "New Cannon", "Pháo mới", "New Cannon"},
      {"Laze", Tex::Laze, "Laser", "Laser", "Лазер"},
  };
}

TEST_F(TexTable, EachLanguageShowsItsCellOrEnglish) {
  for (int lang : {0, 1, 2}) {
    Tex::SetLanguage(lang);
    for (const Row& r : Rows()) {
      const std::string& want = lang == 0 ? r.en : lang == 1 ? r.vi : r.ru;
      EXPECT_EQ(r.read(), want) << r.member << " in language " << lang;
    }
  }
}

TEST_F(TexTable, NoStoredLanguageOrAnUnknownOneShowsEnglish) {
  // Makes sure the next checks really cover a missing key and not a stored 0, which would give the
  // same texts.
  ASSERT_FALSE(engine::Storage::HasKey("TypeLanguageGame"));
  EXPECT_EQ(Tex::GetIndexLanguageStatic(), 0);
  for (const Row& r : Rows()) EXPECT_EQ(r.read(), r.en) << r.member << " with no key";
  // -1 lies just below the valid range 0 to 2, 3 just above it and 99 far outside.
  for (int lang : {-1, 3, 99}) {
    Tex::SetLanguage(lang);
    // The index is stored without clamping, so the fallback to English has to happen at each read.
    EXPECT_EQ(Tex::GetIndexLanguageStatic(), lang) << "stored as given";
    for (const Row& r : Rows()) EXPECT_EQ(r.read(), r.en) << r.member << " in language " << lang;
  }
}

TEST_F(TexTable, StoringALanguageChangesTheNextReadAndSurvivesARestart) {
  EXPECT_EQ(Tex::Setting(), "SETTING");
  Tex::SetLanguage(1);
  EXPECT_EQ(Tex::Setting(), "CÀI ĐẶT");
  // Mail has no Vietnamese cell, so it stays English although the language has changed.
  EXPECT_EQ(Tex::Mail(), "Mail");
  Restart();
  EXPECT_EQ(Int("TypeLanguageGame"), 1);
  EXPECT_EQ(Tex::Setting(), "CÀI ĐẶT");
}

TEST_F(TexTable, TlFallsBackPerRow) {
  Tex::SetLanguage(2);
  EXPECT_EQ(Tex::Tl({"en", "vi", "ru"}), "ru");
  // Language 2 needs a third cell. A row of two cells and a row whose third cell is empty both
  // fall back to the first; an empty row has no first cell either and gives an empty text.
  EXPECT_EQ(Tex::Tl({"en", "vi"}), "en");
  EXPECT_EQ(Tex::Tl({"en", "vi", ""}), "en");
  EXPECT_EQ(Tex::Tl({}), "");
  EXPECT_EQ(Tex::Tl(std::vector<std::string>{"en", "vi", "ru"}), "ru");
}

TEST_F(TexTable, GetNameItemCoversOneToFourteenOnly) {
  Tex::SetLanguage(1);
  EXPECT_EQ(Tex::GetNameItem(1), "Landmine Consortium");
  // Compared with the getter instead of a literal, which ties number 8 to NameItem8.
  EXPECT_EQ(Tex::GetNameItem(8), Tex::NameItem8());
  EXPECT_EQ(Tex::GetNameItem(14), "Item1");
  // 0 and 15 are the nearest numbers outside the range; they give an empty text, not the name of a
  // neighbour.
  for (int bad : {0, -1, 15, 1000}) EXPECT_EQ(Tex::GetNameItem(bad), "") << bad;
}

TEST_F(TexTable, ListsHaveTheirSizesAndLanguages) {
  Tex::SetLanguage(2);
  const auto bad = Tex::lisPraiseBad();
  // A wrong size must stop the test here, since the lines below index up to entry 5.
  ASSERT_EQ(bad.size(), 6u);
  // This entry shows English although the language is Russian.
  EXPECT_EQ(bad[1], "USE “HELLFIRE” REASONABLY");
  EXPECT_EQ(bad[4], bad[0]);
  EXPECT_EQ(bad[5], bad[2]);
  EXPECT_EQ(Tex::lisPraisePerfect().size(), 9u);
  EXPECT_EQ(Tex::lisPraisePerfect()[8], "ВЫ ГЕНИЙ");
  EXPECT_EQ(Tex::lisPraiseNormal().size(), 5u);
  const auto tips = Tex::lisT();
  ASSERT_EQ(tips.size(), 19u);
  EXPECT_EQ(tips[4], "Используйте «Адский огонь» с умом.");
  EXPECT_EQ(tips[17], "Победить непросто.");
  EXPECT_EQ(Tex::listHackerTalk(), std::vector<std::string>{"Недоступно"});

  const auto skills = Tex::lisInforSkillHero();
  // The checks below reach skills[5], and each hero's entries are indexed too, so the sizes are
  // asserted first.
  ASSERT_EQ(skills.size(), 6u);
  for (const auto& hero : skills) {
    ASSERT_EQ(hero.size(), 3u);
    for (const auto& entry : hero) EXPECT_EQ(entry.size(), 3u);
  }
  // Hero 6 shares hero 4's skill names in Russian and its first description everywhere.
  EXPECT_EQ(skills[5][1][0], skills[3][1][0]);
  EXPECT_EQ(skills[5][2][0], skills[3][2][0]);
  EXPECT_EQ(skills[5][1][1], skills[3][1][1]);
  EXPECT_EQ(skills[0][0][2], "Tiếng Nga");  // the one three-cell label
  EXPECT_EQ(skills[0][1][2], "TypeAttack Skill 1 Hero 1");

  Tex::SetLanguage(0);
  EXPECT_EQ(Tex::lisInforSkillHero()[5][1][0], "Alien Lase");
  EXPECT_EQ(Tex::lisInforSkillHero()[0][0][1], "Upgrade will increase hero's internal power.");
}

TEST_F(TexTable, StaticTables) {
  EXPECT_EQ(Tex::nameHero[0], "SCARLETT IT");
  EXPECT_EQ(Tex::nameHero[5], "PREMIUM-LAZE");
  EXPECT_EQ(Tex::listTipTexts.size(), 7u);
  EXPECT_EQ(Tex::lisNameEnemyLand.size(), 51u);
  EXPECT_EQ(Tex::lisNameEnemyLand[42], "X9");
  EXPECT_EQ(Tex::lisNameEnemyLand[50], "NameEnemy1111");
  EXPECT_EQ(Tex::lisNameEnemySea.back(), "S12");
  EXPECT_EQ(Tex::lisNameEnemyFly.size(), 12u);
}

TEST_F(TexTable, LoadingTipsAreDrawnFromAllSevenInTheLanguage) {
  // A fixed seed makes the draws the same on every run.
  engine::Random::Seed(7);
  for (int lang : {1, 2}) {
    Tex::SetLanguage(lang);
    std::set<std::string> seen;
    // With even draws, the chance that 300 of them miss a given tip is (6/7)^300, less than 1e-19,
    // so a missing tip points to the drawing and not to bad luck.
    for (int i = 0; i < 300; ++i) seen.insert(Tex::GetRandomLoadingTips());
    // Exactly seven different texts, together with the check that each expected one was seen, also
    // rules out any text from outside the table.
    EXPECT_EQ(seen.size(), 7u);
    for (const auto& row : Tex::listTipTexts) {
      // Russian players read the tips in English; Vietnamese ones in Vietnamese.
      const std::string& want = lang == 2 ? row[0] : row[1];
      EXPECT_EQ(seen.count(want), 1u) << want;
    }
  }
}

}  // namespace
