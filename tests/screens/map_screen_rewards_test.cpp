// The reward displays on the map screen: Quarn and exp icons fly to their counters, the "+n" item
// popup shows an item's icon and count and goes away, the premium notice is shown once.
#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "engine/storage.h"
#include "rewards/reward_displays.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class MapScreenRewards : public EndFixture {
 protected:
  void OpenMapScreen() {
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(2.5f);
  }
  /// The shower's icons now in flight.
  static std::vector<engine::GameObject*> Seeds() {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* all = Find("All Seed"))
      for (engine::GameObject* s : all->transform.Children())
        if (s->activeSelf()) out.push_back(s);
    return out;
  }
};

TEST_F(MapScreenRewards, ExpIconsFlyToTheExpCounterWhateverTheTarget) {
  OpenMapScreen();
  engine::GameObject* from = Find("Map1");
  engine::GameObject* counter = Find("Counters")->Find("IconExp");
  Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Exp, from);
  RunFrames(5);
  ASSERT_FALSE(Seeds().empty());
  for (engine::GameObject* s : Seeds()) EXPECT_EQ(s->GetComponent<engine::SpriteRenderer>()->sprite, "UI/IconExp");
  ASSERT_GE(RunUntil([] { return Seeds().empty(); }, 600), 0);
  // Every icon ended on the counter.
  for (engine::GameObject* s : Find("All Seed")->transform.Children()) {
    EXPECT_NEAR(s->transform.Position().x, counter->transform.Position().x, 0.001f);
    EXPECT_NEAR(s->transform.Position().y, counter->transform.Position().y, 0.001f);
  }
  // A given target: the icon still follows the type.
  Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, from, Find("Map2"));
  RunFrames(3);
  ASSERT_FALSE(Seeds().empty());
  EXPECT_EQ(Seeds().front()->GetComponent<engine::SpriteRenderer>()->sprite, "UI/IconQuarn");
}

TEST_F(MapScreenRewards, TheItemPopupShowsPlusTheCountAndGoesAway) {
  OpenMapScreen();
  engine::GameObject* popup = Find("ShowRewarItem")->Find("Popup");
  engine::GameObject* at = Find("Map1");
  struct Case {
    int item;
    const char* icon;  // nullptr: nothing shown
  };
  for (const Case& c : {Case{3, "Item/Item3"}, Case{111, "Item/Item111"}, Case{9, nullptr}}) {
    SCOPED_TRACE(c.item);
    Sub_ShowRewarItem::Hide();
    Sub_ShowRewarItem::ShowItem(c.item, 5, at);
    EXPECT_EQ(popup->activeSelf(), c.icon != nullptr);
    if (!c.icon) continue;
    EXPECT_EQ(popup->Find("Icon")->GetComponent<engine::SpriteRenderer>()->sprite, c.icon);
    EXPECT_EQ(popup->Find("Number")->GetComponent<TextInObj>()->GetTex(), "+5");
    EXPECT_NEAR(popup->transform.Position().z, at->transform.Position().z - 1, 0.001f);
  }
  Sub_ShowRewarItem::ShowItem(2, 1, at);
  RunSeconds(1);
  Sub_ShowRewarItem::ShowItem(2, 2, at);  // a new show starts the time again
  RunSeconds(1);
  EXPECT_TRUE(popup->activeSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MapScreenRewards, ThePremiumNoticeIsShownOnceToPremiumPlayers) {
  OpenMapScreen();
  EXPECT_EQ(Find("GiftPremium"), nullptr);
  engine::Storage::SetInt("ShowAdsBrakmoor", 1);
  OpenMapScreen();
  engine::GameObject* board = Find("GiftPremium")->Find("Board");
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(board->Find("Text")->GetComponent<TextInObj>()->GetTex(), Tex::GIFTPREMIUM());
  Tap(board->Find("BtnClaim"));
  RunFrames(5);
  EXPECT_FALSE(board->activeSelf());
  EXPECT_EQ(Int("ClaimedRewarded"), 1);
  OpenMapScreen();
  EXPECT_FALSE(Find("GiftPremium")->Find("Board")->activeSelf());
}

}  // namespace
