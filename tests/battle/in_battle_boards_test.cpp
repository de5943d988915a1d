// The boards over a running battle: the settings and pause board (pause button, back key, focus
// loss), the item board's two-tap buying with its FULL sign and flying pictures, the Quarn board
// opened by a shortage over the item board, and the Get Item button's look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/floating_notice.h"
#include "app/ui/slider.h"
#include "battle/boards/notice_when_play.h"
#include "battle/btn_pause.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "cannons/btn_item_free.h"
#include "cannons/data_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "rewards/sub_ads.h"
#include "rewards/sub_watch_video.h"
#include "scenes/app_services.h"
#include "tests/battle/end_fixture.h"
#include "tests/rewards/link_recorder.h"
#include "tests/support/shots.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

using engine::GameObject;
using engine::Time;

class InBattleBoardsTest : public EndFixture {
 protected:
  /// A battle of map 2 whose bar holds `items` (item slots in order), after Play on the
  /// pre-battle board; map 2 is unlocked so the focus loss may open the settings board.
  void StartWithItems(const std::vector<int>& items) {
    engine::Storage::SetInt("FirstInstallApp", 1);
    engine::Storage::SetInt("BtnIsPlayGame", 1);
    for (int n = 0; n < 6; ++n)
      engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n),
                              n < static_cast<int>(items.size()) ? items[static_cast<size_t>(n)] : -1);
    Data_MapExpStar::SetMapMax(2);
    StartBattle(2);
    DoorLoading::isOpenFinish = true;
    RunFrames(2);
  }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
  static Sub_BoardSetting* Setting() { return Sub_BoardSetting::instan.Get(); }
  static DisplayInForItem* Card(int i) {
    return UIBoardBuyItem::instan->lisDisplayInfoItemScript[static_cast<size_t>(i)].Get();
  }
  static bool FullShown(DisplayInForItem* card) { return card->textMaxItem->transform().Parent()->activeSelf(); }
  void TapBuy(DisplayInForItem* card) { Tap(card->btnBuyItemScript->gameObject); }
  static int ActiveFlying(DisplayInForItem* card) {
    int n = 0;
    for (const auto& m : card->lisTraMove) n += m->gameObject->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(InBattleBoardsTest, PauseButtonOpensTheSettingsBoardWhichHoldsThePauseUntilClosed) {
  StartWithItems({});
  const float speed = Time::timeScale;
  Tap(Find("Btn_Pause"));
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(Btn_Pause::instan->idPauseOld, "idPauseBoardSetting");
  RunFrames(30);
  EXPECT_TRUE(Find("BoardSetting")->activeSelf());
  // The pause button is under the board: a tap there reaches the board, not the button.
  Tap(Find("Btn_Pause"));
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  // A second opening from code keeps the pause (the same lock asked twice would resume).
  Setting()->AppearBoard();
  EXPECT_EQ(Time::timeScale, 0.f);
  ASSERT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);

  Tap(Find("BtnCloseSetting"));
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_EQ(Time::timeScale, speed);
  RunFrames(40);
  EXPECT_FALSE(Find("BoardSetting")->activeSelf());
}

TEST_F(InBattleBoardsTest, EncyclopediaAndLoadWaveHandTheBattleToTheirOwnBoards) {
  StartWithItems({});
  Setting()->AppearBoard();
  RunFrames(30);
  Tap(Find("BtnEncyclopedia"));
  EXPECT_FALSE(Setting()->IsOpen());
  EXPECT_EQ(Top(), TypePobup::InfoDetailEnemyWhenPlay);
  EXPECT_EQ(Btn_Pause::instan->idPauseOld, "PauseShowInfoDetailEnemy");
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);

  StartWithItems({});
  Setting()->AppearBoard();
  RunFrames(30);
  Tap(Find("BtnLoadGame"));
  EXPECT_FALSE(Setting()->IsOpen());
  EXPECT_EQ(Top(), TypePobup::BoardSaveScene);
}

TEST_F(InBattleBoardsTest, ClosingTheSettingsBoardUnderTheEnemyDetailBoardKeepsThePause) {
  StartWithItems({});
  const float speed = Time::timeScale;
  Setting()->AppearBoard();
  RunFrames(30);
  Sub_InfoDetailEnemy::ShowInforEnemyStatic(Sub_InforEnemy::GetLisInfoEnemyOn());
  RunFrames(30);
  Setting()->OffBoard();
  RunFrames(40);
  EXPECT_TRUE(Sub_InfoDetailEnemy::instan->objBoard->activeSelf());
  EXPECT_EQ(Top(), TypePobup::InfoDetailEnemyWhenPlay);
  EXPECT_EQ(Time::timeScale, 0.f);
  Sub_InfoDetailEnemy::instan->OffBoard();
  RunFrames(40);
  EXPECT_FALSE(Sub_InfoDetailEnemy::instan->objBoard->activeSelf());
  EXPECT_EQ(Time::timeScale, speed);
}

// More Game opens the maker's page, the social pages theirs, an empty address opens nothing;
// Tips shows one of the loading tips.
TEST_F(InBattleBoardsTest, TheLinkButtonsAndTipsOfTheSettingsBoard) {
  LinkRecorder links;
  engine::Settings::Set("links.developer", "https://maker.example/games");
  engine::Settings::Set("links.group", "https://social.example/group");
  StartWithItems({});
  Setting()->AppearBoard();
  RunFrames(30);
  struct Case {
    const char* button;
    std::string label;
  };
  for (const Case& c : {Case{"BtnMoreGame", Tex::MoreGame()}, Case{"BtnTips", Tex::Tips()},
                        Case{"BtnGroupFacebook", Tex::GroupFacebook()}, Case{"BtnFanpage", Tex::Fanpage()}}) {
    GameObject* b = Find(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    EXPECT_EQ(b->Find("TexBtn")->GetComponent<TextInObj>()->GetTex(), c.label) << c.button;
  }
  Tap(Find("BtnMoreGame"));
  Tap(Find("BtnGroupFacebook"));
  Tap(Find("BtnFanpage"));  // no address for the fan page
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://maker.example/games", "https://social.example/group"}));
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  Tap(Find("BtnTips"));
  RunFrames(2);
  bool tipShown = false;
  for (auto* notice : engine::World::Get().FindObjectsOfType<PopNoticeItem>())
    tipShown = tipShown || (notice->gameObject->activeSelf() && notice->noticeText &&
                            !notice->noticeText->text.empty());
  EXPECT_TRUE(tipShown);
}

TEST_F(InBattleBoardsTest, SlidersShowAndSetTheVolumes) {
  StartWithItems({});
  scenes::AddSoundService();  // the app's sound service, made by the first scene
  RunFrames(1);
  Sub_Sound::AdiustVolumeSoundNormalStatic(0.25f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.75f);
  Setting()->AppearBoard();
  RunFrames(1);
  EXPECT_FLOAT_EQ(Setting()->sliderSoundNornal->value(), 0.25f);
  EXPECT_FLOAT_EQ(Setting()->sliderSoundTrack->value(), 0.75f);
  Setting()->sliderSoundTrack->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 0.5f);
}

TEST_F(InBattleBoardsTest, FocusLossOpensTheBoardOnlyOverARunningBattleWithMap2Unlocked) {
  struct Case {
    const char* what;
    int mapMax;
    bool paused;
    bool otherBoard;
    bool opens;
  };
  for (const Case& c : {Case{"running", 2, false, false, true}, Case{"new install", 1, false, false, false},
                        Case{"paused", 2, true, false, false}, Case{"another board", 2, false, true, false}}) {
    SCOPED_TRACE(c.what);
    StartWithItems({});
    Data_MapExpStar::SetMapMax(c.mapMax);
    if (c.paused) Sub_GamePlay::Pause("BtnPauseGame");
    if (c.otherBoard) ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::InfoDetailEnemyWhenPlay);
    engine::Application::FocusChanged().Invoke(false);
    EXPECT_EQ(Setting()->IsOpen(), c.opens);
    engine::Application::FocusChanged().Invoke(true);  // regaining focus changes nothing
    EXPECT_EQ(Setting()->IsOpen(), c.opens);
  }
}

TEST_F(InBattleBoardsTest, GetItemIsGreyAndOffWithoutItemsAndDecidesAgainOnRegistration) {
  StartWithItems({});
  Setting()->AppearBoard();
  RunFrames(1);
  GameObject* button = Find("BtnGetItem");
  EXPECT_FALSE(button->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FLOAT_EQ(button->GetComponent<engine::SpriteRenderer>()->color.r, 0.5f);
  // An item button registering after the Get Item button started turns it on.
  Sub_BoardBuyitem::AddInfoItemChoosed(2, "Item/Item2", nullptr, nullptr);
  EXPECT_TRUE(button->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FLOAT_EQ(button->GetComponent<engine::SpriteRenderer>()->color.r, 1.f);

  StartWithItems({1, 2});
  EXPECT_EQ(Sub_BoardBuyitem::GetNumberTypeItem(), 2);
  Setting()->AppearBoard();
  RunFrames(30);
  EXPECT_TRUE(Find("BtnGetItem")->GetComponent<engine::BoxCollider2D>()->enabled());
  // Its tap goes through the shortage router, which opens the item board over this one.
  Tap(Find("BtnGetItem"));
  EXPECT_EQ(Top(), TypePobup::BoardBuyItemOnPlay);
  EXPECT_TRUE(UIBoardBuyItem::instan->IsOpen());
}

TEST_F(InBattleBoardsTest, BuyingArmsThenBuysOneUseThenShowsFullAtTheLimit) {
  Data_Item::SetNumberItem(1, 9);
  StartWithItems({1});
  ASSERT_EQ(Data_Item::GetIngameNumberItems(1), 9);
  const int price = Data_Item::GetIntityItem(1).moneyBuy;
  Data_MoneyGame::SetQuarn(price * 3);
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(30);
  EXPECT_EQ(Top(), TypePobup::BoardBuyItemOnPlay);
  EXPECT_EQ(Time::timeScale, 0.f);
  DisplayInForItem* card = Card(0);
  ASSERT_TRUE(card->gameObject->ActiveInHierarchy());
  EXPECT_FALSE(Card(1)->gameObject->activeSelf());
  EXPECT_FALSE(FullShown(card));

  TapBuy(card);  // arms only
  EXPECT_EQ(card->btnBuyItemScript->indexClick, 1);
  EXPECT_EQ(card->btnBuyItemScript->srBtn->sprite, "UI/BtnBuyConfirm");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), price * 3);
  TapBuy(card);  // buys one use
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), price * 2);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 10);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(1), 10);
  EXPECT_FALSE(FullShown(card));
  TapBuy(card);  // full: nothing bought
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), price * 2);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 10);
  EXPECT_TRUE(FullShown(card));

  // Closing the board resumes the battle; the next opening starts with the first tap pending.
  Sub_BoardBuyitem::OffBoard();
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_GT(Time::timeScale, 0.f);
  Sub_BoardBuyitem::OnBoardBuyItem();
  EXPECT_EQ(Card(0)->btnBuyItemScript->indexClick, 0);
}

TEST_F(InBattleBoardsTest, PurchasesUseTheFlyingPicturesInTurnWrappingAtThePoolsEnd) {
  Data_Item::SetNumberItem(2, 1);
  StartWithItems({2});
  Data_MoneyGame::SetQuarn(100000);
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(30);
  DisplayInForItem* card = Card(0);
  const int pool = static_cast<int>(card->lisTraMove.size());
  ASSERT_GE(pool, 2);
  TapBuy(card);
  for (int i = 0; i < pool + 1; ++i) {
    TapBuy(card);
    EXPECT_EQ(card->indexInLis, (i + 1) % pool);
  }
  EXPECT_EQ(ActiveFlying(card), pool);  // every picture of the pool is in the air
  EXPECT_EQ(Data_Item::GetIngameNumberItems(2), 1 + pool + 1);
  RunFrames(200);
  EXPECT_EQ(ActiveFlying(card), 0);  // each hides where it lands
}

TEST_F(InBattleBoardsTest, AShortageOpensTheQuarnBoardOverTheItemBoardAndEachClosesItsOwnEntry) {
  Data_Item::SetNumberItem(1, 3);
  StartWithItems({1});
  Data_MoneyGame::SetQuarn(0);
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(30);
  TapBuy(Card(0));
  TapBuy(Card(0));
  EXPECT_EQ(Top(), TypePobup::GetQuarnWhenPlay);
  EXPECT_EQ(Data_Item::GetIngameNumberItems(1), 3);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 3);
  // The video cover is set as the board opens, though the paused battle runs no checks.
  EXPECT_TRUE(Find("ObjDarkVideoInShop")->ActiveInHierarchy() || !Find("BoardGetQuarn")->activeSelf());
  RunFrames(30);
  EXPECT_TRUE(Find("ObjDarkVideoInShop")->ActiveInHierarchy());

  // The item board closed from code under the Quarn board removes its own entry only.
  Sub_BoardBuyitem::OffBoard();
  ASSERT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);
  EXPECT_EQ(Top(), TypePobup::GetQuarnWhenPlay);
  Tap(Find("BtnCloseGetQuarn"));
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_GT(Time::timeScale, 0.f);
}

TEST_F(InBattleBoardsTest, TheBackKeyClosesTheTopBoardFirst) {
  Data_Item::SetNumberItem(1, 3);
  StartWithItems({1});
  engine::World::Get().CreateObject("BackAndroid")->AddComponent<BackAndroid>();
  Data_MoneyGame::SetQuarn(0);
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(30);
  TapBuy(Card(0));
  TapBuy(Card(0));
  ASSERT_EQ(Top(), TypePobup::GetQuarnWhenPlay);
  auto back = [this] {
    RunFrames(11);
    engine::Input::QueueBackKey();
    RunFrames(2);
  };
  back();
  EXPECT_EQ(Top(), TypePobup::BoardBuyItemOnPlay);
  EXPECT_EQ(Time::timeScale, 0.f);
  back();
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_GT(Time::timeScale, 0.f);
  back();  // nothing open: the settings board
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(InBattleBoardsTest, NoOfferBadgeEverShowsAndTheQuarnShowsWhileABoardIsOpen) {
  StartWithItems({1});
  Data_MoneyGame::SetMoney(100);
  Sub_GamePlay::SetHeartStatic(3);
  RunSeconds(3);
  EXPECT_FALSE(Find("NoticeHeart")->activeSelf());
  EXPECT_FALSE(Find("NoticeMoney")->activeSelf());
  EXPECT_FALSE(Find("ObjCoins")->activeSelf());
  Sub_BoardBuyitem::OnBoardBuyItem();
  RunFrames(2);
  EXPECT_TRUE(Find("ObjCoins")->activeSelf());
  Sub_BoardBuyitem::OffBoard();
  RunSeconds(1);
  EXPECT_FALSE(Find("ObjCoins")->activeSelf());
  EXPECT_FALSE(Find("NoticeHeart")->activeSelf());
}

}  // namespace

namespace {

// Pictures of the boards in each language, for review: run with BRAKMOOR_SHOTS=<folder>.
class InBattleBoardsShots : public WithShots<InBattleBoardsTest> {
 protected:
  InBattleBoardsShots() { settleFrames = 40; }
};

TEST_F(InBattleBoardsShots, EveryBoardInEveryLanguage) {
  for (int language : ShotLanguages()) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    Data_Item::SetNumberItem(1, 10);
    Data_Item::SetNumberItem(2, 4);
    StartWithItems({1, 2, 7});
    Data_MoneyGame::SetQuarn(900);
    RunSeconds(1);
    Setting()->AppearBoard();
    Shot("board_setting" + l);
    Setting()->OffBoard();
    Sub_BoardBuyitem::OnBoardBuyItem();
    Shot("board_item" + l);
    TapBuy(Card(1));
    Shot("board_item_armed" + l);
    Sub_BoardGetQuarnWhenPlay::OnBoardStatic();
    Shot("board_quarn" + l);
    ShopWhenPlay::BoardShopGetQuarn::instan->WatchVideoQuarn();
    Shot("board_video" + l);
  }
}

}  // namespace

namespace {

// A wrapper with a video always loaded, answering every show with `answer`: the offers as they
// behave once an ad network is connected.
class ReadyAds : public ApplovinAds {
 public:
  bool answer = true;
  bool IsRewardedAdReady() const override { return true; }
  void ShowRewardedVideo(Sub_Ads::CallBack onComplete, std::function<void()> /*onClose*/) override {
    if (onComplete) onComplete(answer);
  }
};

class VideoOffersTest : public InBattleBoardsTest {
 protected:
  void StartWithReadyVideo() {
    StartWithItems({1});
    GameObject* o = engine::World::Get().CreateObject("Sub_Ads");
    o->AddComponent<Sub_Ads>();
    o->AddComponent<ReadyAds>();
    engine::Random::Seed(5);
    Data_MoneyGame::SetMoney(100);
    Sub_GamePlay::SetHeartStatic(3);
    RunFrames(1);
  }
  static Notice_WhenPlay* Notice() { return Find("Notice_WhenPlay")->GetComponent<Notice_WhenPlay>(); }
  static bool Shown(const char* name) { return Find(name)->activeSelf(); }
};

TEST_F(VideoOffersTest, BadgesFollowMoneyHeartsAndTheCapCountingEachOfferOnce) {
  StartWithReadyVideo();
  RunSeconds(3);
  EXPECT_TRUE(Shown("NoticeHeart"));
  EXPECT_EQ(Notice()->indexAddHeart, 1);  // one badge up through six checks is one offer

  // Each board hides the badges; each reappearance is a new offer, up to four in the battle.
  for (int i = 0; i < 6; ++i) {
    Sub_BoardBuyitem::OnBoardBuyItem();
    RunFrames(2);
    EXPECT_FALSE(Shown("NoticeHeart"));
    EXPECT_FALSE(Shown("NoticeMoney"));
    Sub_BoardBuyitem::OffBoard();
    RunSeconds(2);
  }
  EXPECT_EQ(Notice()->indexAddHeart, 4);
  EXPECT_FALSE(Shown("NoticeHeart"));
  EXPECT_TRUE(Shown("NoticeMoney"));

  Data_MoneyGame::SetMoney(9000);
  RunFrames(2);
  EXPECT_FALSE(Shown("NoticeHeart"));
  EXPECT_FALSE(Shown("NoticeMoney"));
}

TEST_F(VideoOffersTest, WithTwentyHeartsOnlyTheMoneyBadgeShows) {
  StartWithReadyVideo();
  Sub_GamePlay::SetHeartStatic(20);
  RunSeconds(3);
  EXPECT_TRUE(Shown("NoticeMoney"));
  EXPECT_FALSE(Shown("NoticeHeart"));
  EXPECT_EQ(Notice()->indexAddHeart, 0);
}

TEST_F(VideoOffersTest, AWatchedVideoGrantsTheOfferOnce) {
  StartWithReadyVideo();
  auto* offers = Find("Notice_WhenPlay")->GetComponent<WatchingAdWhenPlay>();
  offers->AddHeart();
  Sub_WatchVideo* board = Sub_WatchVideo::instan.Get();
  ASSERT_EQ(board->lisTraTexOn.size(), 1u);
  EXPECT_EQ(board->lisTraTexOn[0].Get(), board->texAddHeart->gameObject);
  board->ClickOk();
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 4);

  // More than three free bombs charged: the random gift is always the money.
  BtnItemBoomFree::instan->numberLoadFinish = 4;
  for (int i = 0; i < 5; ++i) {
    offers->Gift();
    ASSERT_EQ(board->lisTraTexOn.size(), 1u);
    EXPECT_EQ(board->lisTraTexOn[0].Get(), board->texMoneyPlaying->gameObject);
    board->OffBoard();
  }
  offers->AddMoney();
  board->ClickOk();
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 400);

  // The Quarn board's video button is uncovered while a video is ready.
  Sub_BoardGetQuarnWhenPlay::OnBoardStatic();
  EXPECT_FALSE(Find("ObjDarkVideoInShop")->activeSelf());
}

}  // namespace
