/*
 * Switches the battle's video-offer badges, carries out the offers behind them and keeps a Quarn
 * text current. In Notice_WhenPlay, Update puts the badges away under a popup, while FixedUpdate
 * decides at intervals whether one may appear. The board event and the AppearBoardShop and
 * OffBoardShop calls share one flag that holds the offers back. WatchingAdWhenPlay works apart
 * from this: its video offers pass a gift to Sub_Ads and grant the reward in the callback, and
 * only if the video was watched.
 */
#include "battle/boards/notice_when_play.h"

#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/ui/floating_notice.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "cannons/btn_item_free.h"
#include "data/data_money_game.h"
#include "engine/random.h"
#include "engine/world.h"
#include "rewards/sub_ads.h"
#include "text/text_in_obj.h"

// ---- Notice_WhenPlay ----

void Notice_WhenPlay::Show(const engine::Ref<engine::GameObject>& o, bool on) {
  // An empty reference is skipped, so a scene may leave out any of these objects.
  if (auto* g = o.Get()) g->SetActive(on);
}

void Notice_WhenPlay::Start() {
  Sub_BoardBuyitem::boardActiveEvent.Add(this, [this](bool open) {
    Show(objCoins, open);
    isBoardShopAppeared = open;
  });
  indexAddHeart = 0;
  Show(objNoticeHeart, false);
}

// The handler added in Start captures this, so it has to be removed before the component goes
// away.
void Notice_WhenPlay::OnDestroy() { Sub_BoardBuyitem::boardActiveEvent.RemoveOwner(this); }

void Notice_WhenPlay::AppearBoardShop() {
  isBoardShopAppeared = true;
  SetCoverVideoInShop();
}

void Notice_WhenPlay::OffBoardShop() { isBoardShopAppeared = false; }

void Notice_WhenPlay::SetCoverVideoInShop() { Show(objDarkVideoInShop, !Sub_Ads::IsLoadVideo()); }

// Boards pause the battle, and a paused battle runs no fixed steps: the badges are put away
// under a board every frame, so none stays up (or tappable later) behind it.
void Notice_WhenPlay::Update() {
  if (ControlClickPobup::GetPobupDisplaying() == TypePobup::None) return;
  Show(objNoticeMoney, false);
  Show(objNoticeHeart, false);
  Show(objCoins, true);
}

void Notice_WhenPlay::FixedUpdate() {
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::None) {
    Show(objNoticeMoney, false);
    Show(objNoticeHeart, false);
    Show(objCoins, true);
    return;
  }
  Show(objCoins, false);
  // Stands before the time gate, so the badges vanish in the next fixed step after the money
  // reaches 9000 instead of at the next check.
  if (Data_MoneyGame::GetMoney() >= 9000) {
    Show(objNoticeMoney, false);
    Show(objNoticeHeart, false);
    return;
  }
  const float now = static_cast<float>(engine::Time::time);
  // The tests above run in each fixed step, the rest once per interval. timeOptimal begins at 0,
  // so the first step to get here checks at once.
  if (now < timeOptimal) return;
  timeOptimal = now + Optimal::timeOptimal;
  if (isBoardShopAppeared) {
    Show(objNoticeMoney, false);
    Show(objNoticeHeart, false);
    SetCoverVideoInShop();
    return;
  }
  if (!Sub_Ads::IsLoadVideo()) {
    Show(objNoticeMoney, false);
    Show(objNoticeHeart, false);
    return;
  }
  // An integer draw excludes its upper bound: 6 comes up once in 7.
  if (Sub_GamePlay::GetHeartStatic() >= 20 || indexAddHeart >= numberAddHeart || engine::Random::Range(0, 7) == 6) {
    Show(objNoticeMoney, true);
    return;
  }
  // The cap counts offers: a badge that stays up through several checks is one offer.
  engine::GameObject* heart = objNoticeHeart.Get();
  // Must be read before Show, which would make the badge look as if it had been up already.
  if (heart && !heart->activeSelf()) ++indexAddHeart;
  Show(objNoticeHeart, true);
}

// ---- WatchingAdWhenPlay ----

WatchingAdWhenPlay::WatchingAdWhenPlay() {
  // Scene bindings reach the methods through these strings, so renaming one here breaks its
  // button.
  RegisterMethod("AddQuarn", [this] { AddQuarn(); });
  RegisterMethod("AddHeart", [this] { AddHeart(); });
  RegisterMethod("AddMoney", [this] { AddMoney(); });
  RegisterMethod("AddItemBombFree", [this] { AddItemBombFree(); });
  RegisterMethod("AddItemFlyFree", [this] { AddItemFlyFree(); });
  RegisterMethod("Gift", [this] { Gift(); });
}

void WatchingAdWhenPlay::AddQuarn() { Sub_BoardGetQuarnWhenPlay::OnBoardStatic(); }

void WatchingAdWhenPlay::AddHeart() {
  GiftAppterWatchVideo gift;
  gift.heart = 1;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    if (watched) Sub_GamePlay::AddHeartControlStatic(1);
  });
}

void WatchingAdWhenPlay::AddMoney() {
  GiftAppterWatchVideo gift;
  // The amount appears both in the gift and in the callback that pays it out, and the two have to
  // be changed together.
  gift.money = 300;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    if (watched) Sub_GamePlay::AddMoneyControlStatic(300, nullptr);
  });
}

void WatchingAdWhenPlay::AddItemBombFree() {
  GiftAppterWatchVideo gift;
  gift.bomb = 1;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    // Looked up when the video reports back, not before it starts, because the button may be gone
    // by then.
    BtnItemBoomFree* bomb = BtnItemBoomFree::instan.Get();
    if (!watched || !bomb) return;
    bomb->numberLoadFinish += 1;
    bomb->CountTimeFinish();
  });
}

void WatchingAdWhenPlay::AddItemFlyFree() {
  GiftAppterWatchVideo gift;
  gift.airStrike = 1;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    // Sets the charge instead of adding to it, so whatever had built up is replaced.
    if (BtnItemFlyFree* fly = BtnItemFlyFree::instan.Get(); watched && fly) fly->indexTime = 100;
  });
}

// Without the free-item buttons in the battle only the money can be granted.
void WatchingAdWhenPlay::Gift() {
  // The upper end of the draw decides which gifts can come up. At 36 money has 12 parts, the bomb
  // 18 and the air strike 6, or 1/3, 1/2 and 1/6. At 30 the air strike drops out, leaving 40 %
  // money and 60 % bomb.
  float m = 12;
  BtnItemBoomFree* bomb = BtnItemBoomFree::instan.Get();
  if (bomb && bomb->numberLoadFinish <= 3) {
    BtnItemFlyFree* fly = BtnItemFlyFree::instan.Get();
    m = (fly && fly->indexTime < 50) ? 36.f : 30.f;
  }
  const float r = engine::Random::Range(0.f, m);
  if (r < 12)
    AddMoney();
  else if (r < 30)
    AddItemBombFree();
  else
    AddItemFlyFree();
}

// ---- ShowQuarnNow ----

void ShowQuarnNow::Update() {
  const int quarn = Data_MoneyGame::GetQuarn();
  // The text is rewritten only on a change. Since shown starts at -1, a first amount of 0 is
  // written too.
  if (quarn == shown) return;
  if (auto* t = texQuarn.Get()) t->SetTex(std::to_string(quarn));
  shown = quarn;
}
