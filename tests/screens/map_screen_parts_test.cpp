// Parts of the map screen seen on their own: the map information board's sentences, the gift row's
// icons, and the board opened by a tap on a locked map.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/ui_show_item_card.h"
#include "screens/map_to_select.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class MapScreenParts : public EndFixture {};

TEST_F(MapScreenParts, InformationSentencesNameTheMapTheyBelongTo) {
  Data_MapExpStar::SetStarMap(1, 3, 1);
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(1),
            Tex::YouNeedWin5Star() + " 1 " + Tex::level() + " " + Tex::Normal());
  Data_MapExpStar::SetStarMap(1, 5, 1);
  Data_MapExpStar::SetStarMap(1, 2, 2);
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(1),
            Tex::YouNeedWin5Star() + " 1 " + Tex::level() + " " + Tex::Hard());
  // Map 3 while only map 1 is open: map 2 has no star yet, so map 2 must be won first.
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(3), Tex::YouNeedWin() + " 2");
  // Past the last map template the campaign is still to come: a fixed English text.
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(60), "Coming soon");
  Tex::SetLanguage(1);
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(60), "Coming soon");
  Tex::SetLanguage(0);
}

TEST_F(MapScreenParts, GiftRowReusesItsIconsAndSkipsItemsWithoutOne) {
  engine::GameObject* o = engine::World::Get().CreateObject("Row");
  auto* row = o->AddComponent<UIShowItemCard>();
  row->AddToLisItemDisplay(1, 2);
  row->AddToLisItemDisplay(111, 1);
  row->AddToLisItemDisplay(40, 1);  // no such item: skipped
  EXPECT_EQ(row->lisItemDisplay.size(), 2u);
  const int children = o->transform.ChildCount();
  row->ResetLisDisplay();
  EXPECT_TRUE(row->lisItemDisplay.empty());
  row->AddToLisItemDisplay(3, 4);
  row->AddToLisItemDisplay(4, 1);
  EXPECT_EQ(o->transform.ChildCount(), children);  // the hidden icons were used again
  int shown = 0;
  for (engine::GameObject* c : o->transform.Children()) shown += c->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

// Icons added while the game runs are drawn by the camera that draws the row: the victory board's
// row rides on the interface camera's layer.
TEST_F(MapScreenParts, GiftRowIconsTakeTheRowsLayer) {
  engine::GameObject* o = engine::World::Get().CreateObject("Row");
  o->layer = 5;
  auto* row = o->AddComponent<UIShowItemCard>();
  row->AddToLisItemDisplay(4, 1);
  row->AddToLisItemDisplay(5, 2);
  ASSERT_EQ(o->transform.ChildCount(), 2);
  for (engine::GameObject* icon : o->transform.Children()) {
    EXPECT_EQ(icon->layer, 5) << icon->name;
    for (engine::GameObject* count : icon->transform.Children()) EXPECT_EQ(count->layer, 5) << icon->name;
  }
}

// The row is laid out between its two markers: the first icon of an odd count in the middle,
// the next ones alternating left and right; an even count from half a spacing either side. The
// half-spacing is the markers' distance over twice the count, at most sizeObjGift.
TEST_F(MapScreenParts, GiftRowCentresItsIconsBetweenItsMarkersAlternatingSides) {
  engine::GameObject* o = engine::World::Get().CreateObject("Row");
  auto* row = o->AddComponent<UIShowItemCard>();
  engine::GameObject* left = engine::World::Get().CreateObject("PosLeft", o);
  engine::GameObject* right = engine::World::Get().CreateObject("PosRight", o);
  left->transform.localPosition = {-1, 0.5f, -0.02f};
  right->transform.localPosition = {3, 0.5f, -0.02f};  // 4 apart, centred on x 1
  row->traPosLeft = left;
  row->traPosRight = right;
  row->sizeObjGift = 1;
  struct Case {
    int count;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{1, {1}}, Case{2, {2, 0}}, Case{3, {1, -1.f / 3, 7.f / 3}}, Case{4, {1.5f, 0.5f, 2.5f, -0.5f}},
                        Case{5, {1, 0.2f, 1.8f, -0.6f, 2.6f}}}) {
    SCOPED_TRACE(c.count);
    row->ResetLisDisplay();
    for (int i = 0; i < c.count; ++i) row->AddToLisItemDisplay(1 + i, 7 + i);
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* ch : o->transform.Children())
      if (ch->activeSelf() && ch->GetComponent<engine::SpriteRenderer>()) shown.push_back(ch);
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      auto it = std::find_if(shown.begin(), shown.end(),
                             [i](engine::GameObject* g) { return g->name == "Item" + std::to_string(1 + i); });
      ASSERT_NE(it, shown.end());
      engine::GameObject* icon = *it;
      EXPECT_NEAR(icon->transform.localPosition.x, c.xs[static_cast<size_t>(i)], 1e-4f) << i;
      EXPECT_FLOAT_EQ(icon->transform.localPosition.y, 0.5f);
      EXPECT_FLOAT_EQ(icon->transform.localPosition.z, -0.02f);
      // The count is the plain number.
      EXPECT_EQ(icon->GetComponentInChildren<engine::TextRenderer>(true)->text, std::to_string(7 + i));
    }
  }
}

TEST_F(MapScreenParts, TappingALockedMapOpensItsInformationBoard) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunSeconds(3);
  engine::GameObject* board = Find("BoardInforMapSelect");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());
  engine::GameObject* map2 = Find("Map2");
  Tap(map2);
  RunFrames(2);
  EXPECT_TRUE(board->activeSelf());
  // It hangs on the button at half its built size, 4 to the right and 1 above (0 to 2 high).
  EXPECT_EQ(board->transform.Parent(), map2);
  EXPECT_FLOAT_EQ(board->transform.localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(board->transform.localScale.y, 0.5f);
  const engine::Vector3 b = map2->transform.Position();
  EXPECT_NEAR(board->transform.Position().x, std::min(b.x + 4, MapToSelect_TouchDisplayInfo::kBoardMaxX), 1e-4f);
  EXPECT_NEAR(board->transform.Position().y, std::clamp(b.y + 1, 0.f, 2.f), 1e-4f);
  EXPECT_NEAR(board->transform.Position().z, b.z, 1e-4f);
  // Map 1 has no star: map 1 must be won first.
  EXPECT_EQ(board->Find("TexInfo")->GetComponent<TextInObj>()->GetTex(), Tex::YouNeedWin() + " 1");
  // The next tap's release closes it (the second release since it opened).
  Tap(Find("Map1"));
  RunFrames(2);
  EXPECT_FALSE(board->activeSelf());
}

}  // namespace

namespace {

// The map information board over a locked map, in each language (pictures only, written with
// BRAKMOOR_SHOTS=<folder>).
class MapInfoBoardShots : public WithShots<EndFixture> {};

TEST_F(MapInfoBoardShots, TheBoardBesideALockedMapInEveryLanguage) {
  for (int language : ShotLanguages()) {
    Tex::SetLanguage(language);
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(3);
    Tap(Find("Map2"));
    RunFrames(40);
    Shot("map_info_board_" + std::to_string(language));
  }
  Tex::SetLanguage(0);
}

}  // namespace
