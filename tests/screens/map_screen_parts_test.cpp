// Parts of the map screen seen on their own: the map information board's sentences, the gift row's
// icons, and the board opened by a tap on a locked map.
#include <gtest/gtest.h>

#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/ui_show_item_card.h"
#include "screens/map_to_select.h"
#include "tests/battle/end_fixture.h"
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
  // Past the last map template the campaign is still to come.
  EXPECT_EQ(MapToSelect_TouchDisplayInfo::GetTexForMapSelect(60), Tex::COOMINGSOON());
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

TEST_F(MapScreenParts, TappingALockedMapOpensItsInformationBoard) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunSeconds(3);
  engine::GameObject* board = Find("BoardInforMapSelect");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());
  Tap(Find("Map2"));
  RunFrames(2);
  EXPECT_TRUE(board->activeSelf());
  // Map 1 has no star: map 1 must be won first.
  EXPECT_EQ(board->Find("TexInfo")->GetComponent<TextInObj>()->GetTex(), Tex::YouNeedWin() + " 1");
  // The next tap's release closes it (the second release since it opened).
  Tap(Find("Map1"));
  RunFrames(2);
  EXPECT_FALSE(board->activeSelf());
}

}  // namespace
