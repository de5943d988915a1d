#pragma once
// The advertising facade `Sub_Ads` and the ad-network wrapper `ApplovinAds`. Every rewarded-video
// offer of the game hands a record of what the video grants and a completion callback to the
// facade, which opens the watch-video board (rewards/sub_watch_video.h); its OK asks the wrapper
// to play the video.
//
// No ad network is connected to this build: no video is ever ready, the wrapper never plays one,
// and every callback that is asked for an answer gets false (never true), so no video reward is
// ever granted. The network's SDK key and ad unit ids are settings ("ads.sdk_key",
// "ads.reward_id", "ads.interstitial_id", "ads.app_open_id", empty by default) and are never
// logged. Main thread only.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

/// What one rewarded video grants. Build it by field name: the ten-value constructor takes its
/// values in a different order from the fields (money, hearts and tickets come before the
/// item-buying flag and the free items).
struct GiftAppterWatchVideo {
  GiftAppterWatchVideo() = default;
  GiftAppterWatchVideo(int _quarn, int _exp, bool _isPlayAgain, int _moneyWhenPlaying, int _addHeart, int _addTicket,
                       bool _isAddItemPlaying, int _itemBombFree, int _itemFlyFree, bool _isLoadWave)
      : quarn(_quarn),
        exp(_exp),
        isPlayAgain(_isPlayAgain),
        money(_moneyWhenPlaying),
        bomb(_itemBombFree),
        airStrike(_itemFlyFree),
        heart(_addHeart),
        ticket(_addTicket),
        isUnlockBuyItem(_isAddItemPlaying),
        isLoadWave(_isLoadWave) {}

  int quarn = 0;                 // Quarn granted
  int exp = 0;                   // hero exp granted
  bool isPlayAgain = false;      // the video pays for playing the map again
  int money = 0;                 // battle money granted
  int bomb = 0;                  // free bomb charges granted in battle
  int airStrike = 0;             // free air-strike charges granted in battle
  int heart = 0;                 // hearts granted in battle
  int ticket = 0;                // lucky-wheel tickets granted
  bool isUnlockBuyItem = false;  // the video unlocks buying items in battle
  bool isLoadWave = false;       // the video pays for loading a saved wave
};

class Sub_Ads : public engine::Component {
 public:
  using CallBack = std::function<void(bool)>;

  /// The app's facade object: the first copy; later copies destroy themselves. Survives scene changes.
  static engine::Ref<Sub_Ads> Instance;
  static inline bool isInitVideoGoogle = false;

  /// Whether a rewarded video is ready to play: the wrapper has one loaded and the network is
  /// reachable. Never, with this build's wrapper.
  static bool IsLoadVideoNow();
  /// The same, for the offer buttons and badges that show themselves only with a video ready.
  static bool IsLoadVideo() { return IsLoadVideoNow(); }
  /// Opens the watch-video board of the scene for the offer. Without a board in the scene the
  /// callback answers false at once.
  static void ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, CallBack callBack);
  static void ShowVideoRiward(const GiftAppterWatchVideo& gift, CallBack callBack);
  /// Asks the wrapper to play the video; its answer goes to `callBack` (false without a wrapper).
  static void OkShowVideo(CallBack callBack);
  /// The wave-load offer's video: no such service; answers false.
  static void OkShowVideoGoogle(const CallBack& callBack);
  /// An interstitial request: logged, nothing is shown.
  static void ShowInterstitial();
  /// The seconds before the next interstitial: nothing to time without a service.
  static void SetTimeAds(float /*seconds*/) {}
  /// Switches the ads off for good (stored "ShowAdsBrakmoor" = 1).
  static void SetNeverShowAds();
  /// The no-ads flag as stored (0 by default, 1 once switched off).
  static bool IsNeverShowAds();

  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState();
};

/// The ad network's identifiers, read from the settings at each use.
class ApplovinAdsID {
 public:
  static std::string sdkKey();
  static std::string rewardID();
  static std::string interstitialID();
  static std::string appOpenID();
};

class ApplovinAds : public engine::Component {
 public:
  /// The app's wrapper object: the first copy; later copies destroy themselves.
  static engine::Ref<ApplovinAds> Instance;
  /// Reload attempts left after a failed load.
  int countReloadReward = 3;
  int countReloadInterstitial = 3;
  int countReloadAppOpen = 3;
  std::function<void()> onCloseRewardedVideo;
  Sub_Ads::CallBack onCompleteRewardedVideo;

  /// Whether a rewarded video is loaded: never, as no ad network is connected (a test may put a
  /// wrapper of its own in the scene).
  virtual bool IsRewardedAdReady() const { return false; }
  /// Keeps both callbacks. No video is loaded (no network is connected), so the show fails: at the
  /// end of this frame onComplete answers false.
  virtual void ShowRewardedVideo(Sub_Ads::CallBack onComplete, std::function<void()> onClose);
  void ShowInterstitialVideo() {}
  void ShowAppOpenVideo() {}
  void RewardedInit() {}
  void LoadRewardedAd() {}
  void InterstitialInit() {}
  void LoadInterstitialAd() {}
  void AppOpenInit() {}
  /// Makes the wrapper object "ApplovinAds-System" when there is none.
  static void CreateInstance();

  // The network's events, each passed on at the end of the frame it arrives in.
  void OnRewardedAdReceivedReward();
  void OnRewardedAdFailedToDisplay();
  void OnRewardedAdHidden();
  /// Tries again 10 s later while reload attempts are left.
  void OnRewardedAdLoadFailed();

  ApplovinAds();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState();

 private:
  engine::Routine AnswerAtEndOfFrame(bool watched);
  engine::Routine CloseAtEndOfFrame();
};
