/*
 * Runs a present from draw to payment. Start fixes the amounts, ShowVideo offers exactly those,
 * WhenVideoWatched swaps the closed picture for the animation, and FinishAnimation shows and
 * credits them. The button class below only decides its own visibility and holds a gift with its
 * callback.
 */
#include "rewards/gift_video_win.h"

#include <string>
#include <utility>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace {

void ShowAmount(const engine::Ref<TextInObj>& text, int amount) {
  if (!text) return;
  text->SetTex(std::to_string(amount));
  if (engine::GameObject* parent = text->transform().Parent()) parent->SetActive(true);
}

void HideAmount(const engine::Ref<TextInObj>& text) {
  if (!text) return;
  if (engine::GameObject* parent = text->transform().Parent()) parent->SetActive(false);
}

}  // namespace

GiftVideoWin::GiftVideoWin() {
  RegisterMethod("ShowVideo", [this] { ShowVideo(); });
  RegisterMethod("FinishAnimation", [this] { FinishAnimation(); });
}

void GiftVideoWin::Start() {
  if (auto* sr = srAniGift.Get()) sr->SetEnabled(true);
  if (auto* a = animator.Get()) a->SetActive(false);
  HideAmount(texQuarn);
  HideAmount(texExp);
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  // Whole-number division would give 0 at difficulty 1 (3 / 5) and empty the gift, hence the
  // special case. Difficulty 3 gives 9 / 5 = 1, so a draw of 100 pays 100 × 1 × 5 = 500.
  const int k = difficulty == 1 ? 1 : difficulty * 3 / 5;
  quarn = engine::Random::Range(80, 160) * k * 5;
  exp = engine::Random::Range(100, 180) * k * 5;
  isGranted = false;
  gameObject->SetActive(false);
}

void GiftVideoWin::ShowVideo() {
  GiftAppterWatchVideo gift;
  gift.quarn = quarn;
  gift.exp = exp;
  // The callback holds a handle, not a raw pointer: if the present is gone when the video ends,
  // nothing happens.
  engine::Ref<GiftVideoWin> self(this);
  Sub_Ads::ShowVideoRiwardNow(gift, [self](bool watched) {
    if (GiftVideoWin* g = self.Get()) g->WhenVideoWatched(watched);
  });
}

void GiftVideoWin::WhenVideoWatched(bool watched) {
  if (!watched) return;
  engine::SpriteRenderer* closed = srAniGift.Get();
  // Disables only the picture; its object stays active, because the animation is about to become
  // its child and would be hidden with it.
  if (closed) closed->SetEnabled(false);
  if (engine::GameObject* a = animator.Get()) {
    if (closed) {
      a->transform.SetParent(closed->gameObject, false);
      a->transform.localPosition = {};
    }
    a->SetActive(true);
  }
  if (auto* box = boxThis.Get()) box->SetEnabled(false);
  if (auto* sr = srThis.Get()) sr->SetEnabled(false);
}

// A replayed clip or a doubled end event must not pay twice.
void GiftVideoWin::FinishAnimation() {
  if (animator) animator->SetActive(false);
  ShowAmount(texQuarn, quarn);
  ShowAmount(texExp, exp);
  if (isGranted) return;
  // Set before the credit, so a repeated end event shows the amounts again but returns above
  // without paying.
  isGranted = true;
  engine::Storage::Transaction credit;
  Data_MoneyGame::AddQuarn(quarn, nullptr);
  Data_MapExpStar::AddExp(exp);
}

// ---- Sub_GiftVideo ----

void Sub_GiftVideo::CheckOn(const Sub_Ads::CallBack& callBack) {
  isOn = Sub_Ads::IsNeverShowAds() && Sub_Ads::IsLoadVideo();
  gameObject->SetActive(isOn);
  // Also called with false, so the caller learns that the button stayed hidden.
  if (callBack) callBack(isOn);
}

void Sub_GiftVideo::SetCallBack(const GiftAppterWatchVideo& giftVideo, Sub_Ads::CallBack callBack) {
  gift = giftVideo;
  callBackWhenFinishVideo = std::move(callBack);
}
