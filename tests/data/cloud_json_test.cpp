// The cloud records' JSON form, byte for byte, and the reader's answers to text it cannot read.
#include <gtest/gtest.h>

#include "data/json_parse.h"

namespace {

// Shared by the write test and the read-back test, so both use the same nested record. Adjacent
// integers within a hero mostly differ, and the cannon list holds a -1 to cover a negative number.
UserBackUp SampleBackUp() {
  std::vector<DataHeroFBase> heroes = {DataHeroFBase(1, 1, 12, 340, 3, 2, 1, 0), DataHeroFBase(2, 0, 1, 0, 0, 1, 0, 0)};
  std::vector<DataItemFBase> items = {DataItemFBase(1, 6), DataItemFBase(2, 2)};
  // The constructor's order is not the JSON order. After the heroes and items come the cannon
  // levels, then the normal, hard and very hard stars, then indexVip 2, timeDayVip 17 and
  // mapPopRate 3. In the text those three numbers follow exp, and the cannon levels come last.
  return UserBackUp("Ann", 1500, 220, heroes, items, {0, -1, 2}, {3, 5}, {1, 0}, {0, 0}, 2, 17, 3);
}

}  // namespace

// Compares the whole string, so an added space or a changed key order fails here even though a
// JSON reader would accept both.
TEST(CloudJson, ItemIsCompactWithIndexFirst) {
  EXPECT_EQ(JsonParse::ToJson(DataItemFBase(3, 7)), R"({"indexItem":3,"numberItem":7})");
}

// Neighbouring arguments all differ, so two adjacent fields swapped in the constructor or in the
// writer show up in the text.
TEST(CloudJson, HeroKeepsDeclarationOrder) {
  EXPECT_EQ(JsonParse::ToJson(DataHeroFBase(4, 1, 9, 55, 2, 3, 1, 5)),
            R"({"indexHero":4,"isUsed":1,"levelHero":9,"expCurrent":55,"levelDamage":2,"numberToUp":3,)"
            R"("levelDamageSkill1":1,"levelDamageSkill2":5})");
}

// Pins the order at both levels: the scalar fields and star lists come before the hero and item
// records, and each nested record keeps its own key order.
TEST(CloudJson, BackUpWritesNestedRecordsAndListsInOrder) {
  EXPECT_EQ(JsonParse::ToJson(SampleBackUp()),
            R"({"username":"Ann","quarn":1500,"exp":220,"indexVip":2,"timeDayVip":17,"mapPopRate":3,)"
            R"("lisStarMapNormal":[3,5],"lisStarMapHard":[1,0],"lisStarMapVeryHard":[0,0],)"
            R"("lisDataHero":[{"indexHero":1,"isUsed":1,"levelHero":12,"expCurrent":340,"levelDamage":3,)"
            R"("numberToUp":2,"levelDamageSkill1":1,"levelDamageSkill2":0},{"indexHero":2,"isUsed":0,)"
            R"("levelHero":1,"expCurrent":0,"levelDamage":0,"numberToUp":1,"levelDamageSkill1":0,)"
            R"("levelDamageSkill2":0}],"lisDataItem":[{"indexItem":1,"numberItem":6},{"indexItem":2,"numberItem":2}],)"
            R"("lisLevelCannon":[0,-1,2]})");
  // A default record still writes all its keys: empty lists appear as [] instead of being left
  // out, and mapPopRate starts at 3 where the other numbers start at 0.
  UserBackUp empty;
  EXPECT_EQ(JsonParse::ToJson(empty),
            R"({"username":"","quarn":0,"exp":0,"indexVip":0,"timeDayVip":0,"mapPopRate":3,"lisStarMapNormal":[],)"
            R"("lisStarMapHard":[],"lisStarMapVeryHard":[],"lisDataHero":[],"lisDataItem":[],"lisLevelCannon":[]})");
}

TEST(CloudJson, UserAndRankRecords) {
  User u("dev1", "Bob", 40, {{"firebase1", 12}, {"firebase2", 12}, {"firebase3", 12}});
  EXPECT_EQ(JsonParse::ToJson(u),
            R"({"id":"dev1","username":"Bob","quarn":40,"scores":{"firebase1":12,"firebase2":12,"firebase3":12}})");
  // Filled by position, so this line also depends on the order in which the struct declares its
  // fields.
  RankItemStruct r{"Cy", "p7", 14, 230};
  EXPECT_EQ(JsonParse::ToJson(r), R"({"playerName":"Cy","id":"p7","wave":14,"enemiesKill":230})");
}

TEST(CloudJson, TextsAreEscapedAndBrokenUtf8NeverThrows) {
  UserBackUp b;
  b.username = "A \"q\" \\ é\n";
  // rfind with position 0 can match only at the start, which makes this a prefix check. Quotes,
  // the backslash and the newline are escaped, while é stays as plain UTF-8.
  EXPECT_EQ(JsonParse::ToJson(b).rfind(R"({"username":"A \"q\" \\ é\n","quarn":0,)", 0), 0u);
  // The byte 0xff cannot occur in valid UTF-8. The test leaves open what replaces it, and asks
  // only that writing does not throw and that the result can be read again.
  b.username = "bad\xff";
  std::string text;
  EXPECT_NO_THROW(text = JsonParse::ToJson(b));
  EXPECT_TRUE(JsonParse::FromJson<UserBackUp>(text).has_value());
}

TEST(CloudJson, RecordsReadBackAsWritten) {
  const UserBackUp b = SampleBackUp();
  auto back = JsonParse::FromJson<UserBackUp>(JsonParse::ToJson(b));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, b);
  User u("d", "n", 3, {{"firebase1", 2}});
  // Compares an optional with a plain value. An empty optional is unequal to any value, so a
  // failed read fails here without a separate has_value check.
  EXPECT_EQ(JsonParse::FromJson<User>(JsonParse::ToJson(u)), u);
  RankItemStruct r{"Cy", "p7", 14, 230};
  auto rr = JsonParse::FromJson<RankItemStruct>(JsonParse::ToJson(r));
  EXPECT_EQ(rr.id, "p7");
  EXPECT_EQ(rr.wave, 14);
  EXPECT_EQ(rr.enemiesKill, 230);
}

TEST(CloudJson, KeysMatchByNameInAnyOrderExtraKeysIgnored) {
  auto b = JsonParse::FromJson<UserBackUp>(R"({"exp":5,"other":[1],"quarn":9})");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->quarn, 9);
  EXPECT_EQ(b->exp, 5);
  // The text has no mapPopRate, so the field keeps its default of 3; a missing key is not an
  // error.
  EXPECT_EQ(b->mapPopRate, 3);
  EXPECT_TRUE(b->lisDataHero.empty());
}

TEST(CloudJson, UnreadableTextGivesTheEmptyValue) {
  // Covers absent text, broken JSON, a wrong top-level kind, wrong field types, a fraction and
  // numbers too big for an int. Cut to 32 bits, 4294967296 would turn into 0 and
  // 18446744073709551615 into -1, so both must be refused, not narrowed. One bad list element
  // rejects the whole record.
  const std::vector<std::optional<std::string>> unreadable = {std::nullopt,
                                                              "",
                                                              "null",
                                                              "[1,2]",
                                                              "{",
                                                              "\"text\"",
                                                              R"({"quarn":"12"})",
                                                              R"({"quarn":1.5})",
                                                              R"({"quarn":4294967296})",
                                                              R"({"quarn":18446744073709551615})",
                                                              R"({"lisStarMapNormal":[1,"x"]})",
                                                              R"({"lisDataHero":[{"indexHero":"one"}]})",
                                                              R"({"lisDataItem":{"indexItem":1}})",
                                                              R"({"username":7})"};
  for (const auto& text : unreadable) {
    EXPECT_FALSE(JsonParse::FromJson<UserBackUp>(text).has_value()) << text.value_or("<none>");
    // This reader returns a plain record, not an optional, so failure can be seen only as empty
    // texts and zeros.
    RankItemStruct r = JsonParse::FromJson<RankItemStruct>(text);
    EXPECT_TRUE(r.id.empty() && r.playerName.empty() && r.wave == 0 && r.enemiesKill == 0) << text.value_or("");
  }
  EXPECT_FALSE(JsonParse::FromJson<User>("[]").has_value());
  EXPECT_FALSE(JsonParse::FromJson<User>(R"({"scores":{"firebase1":"a"}})").has_value());
  // The id is well formed but wave is a string. The result is still the empty record, so a caller
  // does not get a half-filled one.
  EXPECT_EQ(JsonParse::FromJson<RankItemStruct>(R"({"id":"p","wave":"3"})").id, "");
}
