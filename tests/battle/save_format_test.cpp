// The mid-battle save string: its keys, its written form and the whole-string check of the reader
// (refused saves, skipped records, the optional tail of a cannon record).
#include "battle/save/save_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SaveScene::ParseSaveString;
using SaveScene::SaveKey;
using SaveScene::WriteSaveString;

// Two free bombs, the air strike at 57 %, 340 money, 18 hearts, the hero at (−3.5, 1.25, 0), a
// cannon of kind 3 and a mine field (item 1).
IntityWaveSave Example() {
  IntityWaveSave s;
  s.numberItemBoomFree = 2;
  s.numberItemFlyFree = 57;
  s.money = 340;
  s.heartWave = 18;
  s.posHeroAppear = {-3.5f, 1.25f, 0};
  IntityCannonSave c;
  c.index = 3;
  c.posCannon = {-2.1f, 0.8f, 5};
  c.level = 2;
  c.heartCannon = 150;
  c.typeTarget = 1;
  c.idLandParent = 4;
  s.lisIntityCannon.push_back(c);
  s.lisIntityItemSave.push_back({1, {0.5f, 0.5f, 5}});
  return s;
}

const char* const kExample = "2;57;340;18;-3.5_1.25_0;3:-2.1_0.8_5:2:150:False:1:4:False;1:0.5_0.5_5";

struct Read {
  bool ok = false;
  IntityWaveSave save;
  std::string error;
  std::vector<std::string> skipped;
};

Read Parse(const std::string& text) {
  Read r;
  r.ok = ParseSaveString(text, 3, r.save, r.error, r.skipped);
  return r;
}

TEST(SaveKey, SeparatesTheWaveSoMapsAndWavesNeverShareAKey) {
  EXPECT_EQ(SaveKey(2, 7, 0, 4), "PKVRT27_4");
  EXPECT_EQ(SaveKey(2, 5, 1, 3), "PKVRT25Mode1_3");
  EXPECT_EQ(SaveKey(1, 1, 2, 10), "PKVRT11Mode2_10");
  // Joined without the separator both read "PKVRT1213".
  EXPECT_NE(SaveKey(1, 2, 0, 13), SaveKey(1, 21, 0, 3));
  EXPECT_NE(SaveKey(1, 2, 1, 13), SaveKey(1, 21, 1, 3));
  EXPECT_NE(SaveKey(1, 2, 0, 3), SaveKey(1, 2, 1, 3));
}

TEST(SaveString, WritesTheFieldsInOrderWithDotsAndReadsThemBack) {
  EXPECT_EQ(WriteSaveString(Example()), kExample);
  const Read r = Parse(kExample);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.skipped.empty());
  EXPECT_EQ(r.save.wave, 3);
  EXPECT_EQ(r.save.numberItemBoomFree, 2);
  EXPECT_EQ(r.save.numberItemFlyFree, 57);
  EXPECT_EQ(r.save.money, 340);
  EXPECT_EQ(r.save.heartWave, 18);
  EXPECT_FLOAT_EQ(r.save.posHeroAppear.x, -3.5f);
  ASSERT_EQ(r.save.lisIntityCannon.size(), 1u);
  const IntityCannonSave& c = r.save.lisIntityCannon[0];
  EXPECT_EQ(c.index, 3);
  EXPECT_FLOAT_EQ(c.posCannon.x, -2.1f);
  EXPECT_FLOAT_EQ(c.posCannon.z, 5);
  EXPECT_EQ(c.level, 2);
  EXPECT_FLOAT_EQ(c.heartCannon, 150);
  EXPECT_EQ(c.idLandParent, 4);
  ASSERT_EQ(r.save.lisIntityItemSave.size(), 1u);
  EXPECT_EQ(r.save.lisIntityItemSave[0].index, 1);
  // Floats are written in the general format with at most 7 significant digits.
  IntityWaveSave odd = Example();
  odd.lisIntityCannon[0].heartCannon = 123.456789f;
  odd.lisIntityCannon[0].posCannon = {2.1234567f, -0.1f, 5};
  odd.posHeroAppear = {1e-7f, 1234.5678f, 3e4f / 7};  // within the 10000 a map may reach
  const std::string text = WriteSaveString(odd);
  EXPECT_EQ(text, "2;57;340;18;1e-07_1234.568_4285.714;3:2.123457_-0.1_5:2:123.4568:False:1:4:False;1:0.5_0.5_5");
  const Read back = Parse(text);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.save.lisIntityCannon[0].heartCannon, 123.4568f);
  EXPECT_EQ(back.save.lisIntityCannon[0].posCannon.x, 2.123457f);
  EXPECT_EQ(back.save.posHeroAppear.x, 1e-7f);
  EXPECT_EQ(back.save.posHeroAppear.z, 4285.714f);
  // A save written with every digit still reads.
  const Read longer = Parse("2;57;340;18;-3.5_1.25_0;3:2.1234567_0.8_5:2:123.456789:False:1:4:False");
  ASSERT_TRUE(longer.ok) << longer.error;
  EXPECT_EQ(longer.save.lisIntityCannon[0].posCannon.x, 2.1234567f);
  EXPECT_EQ(longer.save.lisIntityCannon[0].heartCannon, 123.456789f);
}

TEST(SaveString, EmptyFieldsAndTheOptionalItemField) {
  IntityWaveSave s = Example();
  s.lisIntityCannon.clear();
  // No cannon, one item: an empty field 6, the item in field 7.
  EXPECT_EQ(WriteSaveString(s), "2;57;340;18;-3.5_1.25_0;;1:0.5_0.5_5");
  s = Example();
  s.lisIntityItemSave.clear();
  // Cannons and no item: six fields, no ';' after the cannons.
  EXPECT_EQ(WriteSaveString(s), "2;57;340;18;-3.5_1.25_0;3:-2.1_0.8_5:2:150:False:1:4:False");
  s.lisIntityCannon.clear();
  EXPECT_EQ(WriteSaveString(s), "2;57;340;18;-3.5_1.25_0;");
  const Read r = Parse("0;0;100;5;0_0_0;");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.save.lisIntityCannon.empty());
  EXPECT_TRUE(r.save.lisIntityItemSave.empty());
}

TEST(SaveString, ACannonRecordMayEndAfterItsHealth) {
  const Read r = Parse("0;0;100;5;0_0_0;4:1_2_5:1:80/5:1_3_5:0:60:TRUE:3");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.save.lisIntityCannon.size(), 2u);
  const IntityCannonSave& a = r.save.lisIntityCannon[0];
  EXPECT_FALSE(a.isAutoHellfire);
  EXPECT_EQ(a.typeTarget, 1);
  EXPECT_EQ(a.idLandParent, -1);
  EXPECT_FALSE(a.isUpLeving);
  // Booleans in any letter case; the rest keeps its defaults.
  EXPECT_TRUE(r.save.lisIntityCannon[1].isAutoHellfire);
  EXPECT_EQ(r.save.lisIntityCannon[1].typeTarget, 3);
}

TEST(SaveString, ABadSaveIsRefusedWhole) {
  const char* const refused[] = {
      "",
      "1;2;3;4;0_0_0",                         // five fields
      "1;2;3;4;0_0_0;;1:0_0_0;x",              // eight
      "x;57;340;18;0_0_0;",                    // a word for the bombs
      "2;57;3.5;18;0_0_0;",                    // money with a fraction
      "2;57;-1;18;0_0_0;",                     // negative money
      "2;57;10000;18;0_0_0;",                  // above the money cap
      "2;101;340;18;0_0_0;",                   // a charge above 100 %
      "2;57;340;0;0_0_0;",                     // no heart left: not offered
      "2;57;340;18;-3,5_1,25_0;",              // a comma written by another locale
      "2;57;340;18;1_2;",                      // two coordinates
      "2;57;340;18;nan_0_0;",                  // not a number
      "2;57;340;18;inf_0_0;",                  // not finite
      "2;57;340; 18;0_0_0;",                   // a space
      "2;57;340;99999999999999999999;0_0_0;",  // out of the int range
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    IntityWaveSave out;
    out.money = 77;
    std::string error;
    std::vector<std::string> skipped;
    EXPECT_FALSE(ParseSaveString(text, 3, out, error, skipped));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out.money, 77);  // nothing written
  }
}

TEST(SaveString, ABadRecordIsSkippedAndTheRestStands) {
  struct Case {
    const char* record;
  };
  const Case skippedCannons[] = {
      {"0:1_1_5:0:100"},                     // kind 0
      {"11:1_1_5:0:100"},                    // past the ten kinds
      {"99:1_1_5:0:100"},                    // no template
      {"-4:1_1_5:0:100"},                    // negative
      {"3:1_1_5:0"},                         // three parts
      {"3:1_1_5:0:100:False:1:-1:False:9"},  // nine parts
      {"3:1_1_5:7:100"},                     // level above 4
      {"3:1_1_5:0:0"},                       // no health
      {"3:1_1_5:0:nan"},                     // health not a number
      {"3:1,1_1_5:0:100"},                   // comma
      {"3:1_1_5:0:100:yes"},                 // not a boolean
      {"3:1_1_5:0:100:False:x"},             // target not a number
      {"3:1_1_5:0:100:False:1:-2"},          // slot below −1
  };
  for (const Case& c : skippedCannons) {
    SCOPED_TRACE(c.record);
    const Read r = Parse(std::string("2;57;340;18;0_0_0;") + c.record + "/4:2_2_5:1:90;1:0_0_5");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.skipped.size(), 1u);
    ASSERT_EQ(r.save.lisIntityCannon.size(), 1u);
    EXPECT_EQ(r.save.lisIntityCannon[0].index, 4);
    EXPECT_EQ(r.save.lisIntityItemSave.size(), 1u);
  }
  // Items: only the kinds that stay on the map, each with one position.
  const Read items =
      Parse("2;57;340;18;0_0_0;;3:0_0_5/4:0_0_5/6:0_0_5/112:0_0_5/1:0_0/2:0_0_5/7:1_1_5/8:2_2_5/111:3_3_5");
  ASSERT_TRUE(items.ok);
  EXPECT_EQ(items.skipped.size(), 5u);
  std::vector<int> kinds;
  for (const IntityItemSave& i : items.save.lisIntityItemSave) kinds.push_back(i.index);
  EXPECT_EQ(kinds, (std::vector<int>{2, 7, 8, 111}));
  // Kind 106 (item 6's cannon) is a cannon of its own.
  EXPECT_EQ(Parse("2;57;340;18;0_0_0;106:1_1_5:0:100").save.lisIntityCannon.size(), 1u);
}

}  // namespace
