// The advertising facade and the watch-video board: with no video ever ready every offer shows
// the not-ready board, pauses the battle while it is open and is answered false on Yes; the
// amount lines' layout for a ready video; the ad ids come from the settings; the victory video
// gift grants once; the "double it" buttons stay hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "battle/btn_pause.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "rewards/gift_video_win.h"
#include "rewards/sub_ads.h"
#include "rewards/sub_watch_video.h"
#include "scenes/battle_board_prefabs.h"
#include "tests/battle/battle_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

using engine::GameObject;
using engine::Time;

class WatchVideoTest : public BattleFixture {
 protected:
  void TearDown() override {
    engine::Device::SetNetworkReachable(true);
    BattleFixture::TearDown();
  }
  static Sub_WatchVideo* Board() { return Sub_WatchVideo::instan.Get(); }
  static std::string TextOf(const engine::Ref<TextInObj>& t) { return t->GetComponent<engine::TextRenderer>()->text; }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
  /// An offer of `gift` whose answers are counted.
  void Offer(const GiftAppterWatchVideo& gift = {}) {
    Sub_Ads::ShowVideoRiwardNow(gift, [this](bool watched) { answers.push_back(watched); });
  }
  std::vector<bool> answers;
};

TEST_F(WatchVideoTest, AnOfferShowsTheNotReadyBoardPausesTheBattleAndYesAnswersFalse) {
  StartBattle(1);
  scenes::AddAdServices();
  const float speed = Time::timeScale;
  GiftAppterWatchVideo gift;
  gift.money = 300;
  Offer(gift);
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(Btn_Pause::instan->idPauseOld, "strPauseWatchVideo");
  RunFrames(40);  // the popup is pushed when the slide ends
  EXPECT_EQ(Top(), TypePobup::WatchVideo);
  EXPECT_EQ(TextOf(Board()->texHeader), "REWARDS VIDEO");
  EXPECT_EQ(TextOf(Board()->texMessage), "Promo video not ready");
  EXPECT_GT(Board()->texMessage->GetComponent<engine::TextRenderer>()->color.r, 0.9f);
  EXPECT_LT(Board()->texMessage->GetComponent<engine::TextRenderer>()->color.g, 0.5f);
  EXPECT_EQ(TextOf(Board()->texContent), "");
  EXPECT_EQ(TextOf(Board()->texYes), "Yes");
  EXPECT_EQ(TextOf(Board()->texNo), "No");
  EXPECT_TRUE(Board()->lisTraTexOn.empty());
  EXPECT_FALSE(Board()->texMoneyPlaying->gameObject->activeSelf());

  Board()->ClickOk();
  EXPECT_EQ(Time::timeScale, speed);
  RunFrames(2);  // the wrapper answers at the end of the frame
  EXPECT_EQ(answers, std::vector<bool>{false});
  RunFrames(40);
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_FALSE(Board()->moveBoard->gameObject->activeSelf());
}

TEST_F(WatchVideoTest, EveryOfferIsAnsweredOnceWhetherReplacedOrWithoutWrapperOrBoard) {
  StartBattle(1);
  Offer();
  Offer();  // the first offer hears it was not watched
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Time::timeScale, 0.f);  // still paused: the second offer did not toggle the lock
  Board()->ClickOk();               // no wrapper in this scene: answered at once
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  Board()->ClickOk();  // nothing pending any more
  EXPECT_EQ(answers.size(), 2u);

  engine::Destroy(Board()->gameObject);
  RunFrames(1);
  Offer();  // no board in the scene
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers.back());
}

TEST_F(WatchVideoTest, NoAndTheBackKeyCloseWithoutAnAnswerAndResume) {
  StartBattle(1);
  engine::World::Get().CreateObject("BackAndroid")->AddComponent<BackAndroid>();
  DoorLoading::isOpenFinish = true;
  const float speed = Time::timeScale;
  for (int way = 0; way < 2; ++way) {
    Offer();
    RunFrames(40);
    ASSERT_EQ(Top(), TypePobup::WatchVideo);
    if (way == 0) {
      Board()->OffBoard();
    } else {
      RunFrames(11);
      engine::Input::QueueBackKey();
      RunFrames(2);
    }
    EXPECT_EQ(Time::timeScale, speed);
    RunFrames(40);
    EXPECT_EQ(Top(), TypePobup::None);
  }
  EXPECT_EQ(answers, std::vector<bool>{false});  // only the first, replaced by the second
}

TEST_F(WatchVideoTest, OfflineTheBoardAsksForAConnection) {
  StartBattle(1);
  engine::Device::SetNetworkReachable(false);
  Offer();
  EXPECT_EQ(TextOf(Board()->texMessage), Tex::YouNeedConectInternetn());
}

TEST_F(WatchVideoTest, AReadyVideosAmountLinesSpreadAroundTheCentre) {
  StartBattle(1);
  Sub_WatchVideo* b = Board();
  const float c = b->traPosCenter->transform.Position().x, d = b->disTex;
  struct Case {
    GiftAppterWatchVideo gift;
    std::vector<GameObject*> lines;
    std::vector<float> xs;
  };
  GiftAppterWatchVideo two;
  two.quarn = 500;
  two.exp = 200;
  GiftAppterWatchVideo four;
  four.exp = 1;
  four.quarn = 2;
  four.money = 3;
  four.ticket = 4;
  GiftAppterWatchVideo one;
  one.heart = 1;
  const std::vector<Case> cases = {
      {two, {b->texExp->gameObject, b->texQuarn->gameObject}, {-0.5f * d, 0.5f * d}},
      {four,
       {b->texExp->gameObject, b->texQuarn->gameObject, b->texMoneyPlaying->gameObject, b->texAddTicket->gameObject},
       {-1.5f * d, -0.5f * d, 0.5f * d, 1.5f * d}},
      {one, {b->texAddHeart->gameObject}, {0}},
      {GiftAppterWatchVideo{}, {}, {}},
  };
  for (const Case& k : cases) {
    b->ShowGiftLines(k.gift);
    ASSERT_EQ(b->lisTraTexOn.size(), k.lines.size());
    for (size_t i = 0; i < k.lines.size(); ++i) {
      EXPECT_EQ(b->lisTraTexOn[i].Get(), k.lines[i]);
      EXPECT_TRUE(k.lines[i]->activeSelf());
      EXPECT_NEAR(k.lines[i]->transform.Position().x, c + k.xs[i], 1e-4f);
    }
    EXPECT_EQ(TextOf(b->texContent), "Watch an ad to get our rewards");
  }
  EXPECT_EQ(TextOf(b->texAddHeart), "1");
}

TEST_F(WatchVideoTest, AdIdsComeFromTheSettingsAndAreEmptyByDefault) {
  EXPECT_EQ(ApplovinAdsID::sdkKey(), "");
  EXPECT_EQ(ApplovinAdsID::rewardID(), "");
  EXPECT_EQ(ApplovinAdsID::interstitialID(), "");
  EXPECT_EQ(ApplovinAdsID::appOpenID(), "");
  engine::Settings::Set("ads.reward_id", "0123456789abcdef");
  EXPECT_EQ(ApplovinAdsID::rewardID(), "0123456789abcdef");
  engine::Settings::Clear();
}

TEST_F(WatchVideoTest, TheVictoryGiftDrawsItsAmountsAndGrantsOnce) {
  engine::Random::Seed(11);
  for (int difficulty : {1, 2, 3}) {
    SCOPED_TRACE(difficulty);
    StartBattle(1, 0, difficulty);
    GameObject* o = Find("GiftVideoWin");
    ASSERT_NE(o, nullptr);
    // The victory board shown, as when the battle is won (its root hides the board when it wakes).
    for (int twice = 0; twice < 2; ++twice) {
      for (GameObject* p = o->transform.Parent(); p; p = p->transform.Parent()) p->SetActive(true);
      RunFrames(1);
    }
    auto* gift = o->GetComponent<GiftVideoWin>();
    EXPECT_FALSE(o->activeSelf());  // hidden until something shows it
    EXPECT_GE(gift->quarn, 400);
    EXPECT_LE(gift->quarn, 795);
    EXPECT_EQ(gift->quarn % 5, 0);
    EXPECT_GE(gift->exp, 500);
    EXPECT_LE(gift->exp, 895);
    gift->WhenVideoWatched(false);
    EXPECT_TRUE(gift->srAniGift->enabled());
    gift->WhenVideoWatched(true);
    EXPECT_FALSE(gift->srAniGift->enabled());
    EXPECT_FALSE(gift->boxThis->enabled());
    const int quarn = Data_MoneyGame::GetQuarn(), exp = Data_MapExpStar::GetExp();
    gift->FinishAnimation();
    gift->FinishAnimation();  // a doubled end event
    EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn + gift->quarn);
    EXPECT_EQ(Data_MapExpStar::GetExp(), exp + gift->exp);
    EXPECT_EQ(TextOf(gift->texQuarn), std::to_string(gift->quarn));
    EXPECT_FALSE(gift->animator->activeSelf());
  }
}

TEST_F(WatchVideoTest, DoubleItButtonsStayHiddenWithOrWithoutAds) {
  StartBattle(1);
  for (int flag : {0, 1}) {
    engine::Storage::SetInt("ShowAdsBrakmoor", flag);
    GameObject* o = engine::World::Get().CreateObject("BtnDoubleIt");
    auto* button = o->AddComponent<Sub_GiftVideo>();
    bool heard = true;
    button->CheckOn([&heard](bool on) { heard = on; });
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(heard);
  }
}

}  // namespace
