/*
 * Carries a rewarded-video offer from the caller to its answer. The facade gives the offer and its
 * callback to the watch-video board, OkShowVideo passes a callback to the wrapper, and the wrapper
 * answers through a coroutine at the end of the frame. Both components keep one registered object
 * across scene changes, claimed in Awake and released in OnDestroy.
 */
#include "rewards/sub_ads.h"

#include <utility>

#include "data/data_map_exp_star.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/settings.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/sub_watch_video.h"

engine::Ref<Sub_Ads> Sub_Ads::Instance;
engine::Ref<ApplovinAds> ApplovinAds::Instance;

namespace {
constexpr const char* kKeyNeverShowAds = "ShowAdsBrakmoor";

void ResetAdsStatics() {
  Sub_Ads::ResetRunState();
  ApplovinAds::ResetRunState();
}
// The ad statics have a reset entry of their own, because the list in run_resets.cpp does not name
// them.
const engine::RunReset kAdsRunReset("rewards_ads", &ResetAdsStatics);
}  // namespace

// ---- Sub_Ads ----

void Sub_Ads::Awake() {
  // A second copy, such as one from a scene loaded again, destroys its whole object and leaves
  // Instance untouched.
  if (Instance && Instance.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject);
}

void Sub_Ads::OnDestroy() {
  // A destroyed duplicate also passes here, so only the registered object may clear Instance.
  if (Instance.Get() == this) Instance.Reset();
}

void Sub_Ads::ResetRunState() {
  Instance.Reset();
  isInitVideoGoogle = false;
}

// A caller may hold its screen until the answer comes, so an offer that cannot open its board is
// answered at once rather than never.
void Sub_Ads::ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, CallBack callBack) {
  if (Sub_WatchVideo* board = Sub_WatchVideo::instan.Get()) {
    board->OnBoard(std::move(callBack), gift);
    return;
  }
  if (callBack) callBack(false);
}

bool Sub_Ads::IsLoadVideoNow() {
  const ApplovinAds* ads = ApplovinAds::Instance.Get();
  return ads && ads->IsRewardedAdReady() && engine::Device::IsNetworkReachable();
}

void Sub_Ads::ShowVideoRiward(const GiftAppterWatchVideo& gift, CallBack callBack) {
  ShowVideoRiwardNow(gift, std::move(callBack));
}

void Sub_Ads::OkShowVideo(CallBack callBack) {
  if (ApplovinAds* ads = ApplovinAds::Instance.Get()) {
    // The null close callback also replaces one kept from an earlier show.
    ads->ShowRewardedVideo(std::move(callBack), nullptr);
    return;
  }
  if (callBack) callBack(false);
}

void Sub_Ads::OkShowVideoGoogle(const CallBack& callBack) {
  if (callBack) callBack(false);
}

void Sub_Ads::ShowInterstitial() {
  engine::LogDebug("SHOW ADS");
  (void)Data_MapExpStar::GetMapMax();
}

void Sub_Ads::SetNeverShowAds() { engine::Storage::SetInt(kKeyNeverShowAds, 1); }

bool Sub_Ads::IsNeverShowAds() { return engine::Storage::GetInt(kKeyNeverShowAds, 0) == 1; }

// ---- identifiers ----

std::string ApplovinAdsID::sdkKey() { return engine::Settings::Get("ads.sdk_key"); }
std::string ApplovinAdsID::rewardID() { return engine::Settings::Get("ads.reward_id"); }
std::string ApplovinAdsID::interstitialID() { return engine::Settings::Get("ads.interstitial_id"); }
std::string ApplovinAdsID::appOpenID() { return engine::Settings::Get("ads.app_open_id"); }

// ---- ApplovinAds ----

ApplovinAds::ApplovinAds() {
  // Invoke in OnRewardedAdLoadFailed finds the method by this name, so the two strings must match.
  RegisterMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void ApplovinAds::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject);
}

void ApplovinAds::Start() { engine::LogDebug("applovin ads init"); }

void ApplovinAds::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void ApplovinAds::ResetRunState() { Instance.Reset(); }

void ApplovinAds::CreateInstance() {
  // Repeated calls are harmless while a wrapper lives; Instance itself is set in the component's
  // Awake, not here.
  if (Instance) return;
  engine::GameObject* o = engine::World::Get().CreateObject("ApplovinAds-System");
  o->AddComponent<ApplovinAds>();
}

// Only one video plays at a time: an earlier offer still waiting is told it was not watched, so
// that no caller waits for ever.
void ApplovinAds::ShowRewardedVideo(Sub_Ads::CallBack onComplete, std::function<void()> onClose) {
  if (onCompleteRewardedVideo) {
    Sub_Ads::CallBack earlier = std::move(onCompleteRewardedVideo);
    // The field is emptied before the call, so a callback that asks for another video from inside
    // its answer cannot be answered twice.
    onCompleteRewardedVideo = nullptr;
    earlier(false);
  }
  onCompleteRewardedVideo = std::move(onComplete);
  onCloseRewardedVideo = std::move(onClose);
  OnRewardedAdFailedToDisplay();  // nothing is loaded: no network is connected
}

void ApplovinAds::OnRewardedAdReceivedReward() { StartCoroutine(AnswerAtEndOfFrame(true)); }
void ApplovinAds::OnRewardedAdFailedToDisplay() { StartCoroutine(AnswerAtEndOfFrame(false)); }
void ApplovinAds::OnRewardedAdHidden() { StartCoroutine(CloseAtEndOfFrame()); }

void ApplovinAds::OnRewardedAdLoadFailed() {
  // Starting from 3, the first three failures each schedule a load and a fourth does nothing; this
  // code does not raise the count again.
  if (countReloadReward <= 0) return;
  --countReloadReward;
  Invoke("LoadRewardedAd", 10);
}

engine::Routine ApplovinAds::AnswerAtEndOfFrame(bool watched) {
  co_await engine::WaitForEndOfFrame();
  // Two shows in one frame start two of these coroutines: the first takes the stored callback and
  // the second finds none, so the answer is given once.
  Sub_Ads::CallBack answer = std::move(onCompleteRewardedVideo);
  onCompleteRewardedVideo = nullptr;
  if (answer) answer(watched);
}

engine::Routine ApplovinAds::CloseAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (onCloseRewardedVideo) onCloseRewardedVideo();
}
