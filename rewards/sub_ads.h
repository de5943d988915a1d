#pragma once
// The advertising wrapper. No advertising service is connected: no video is ever ready or
// watched, and interstitial requests show nothing.
#include <functional>

#include "engine/storage.h"

/// What one rewarded video grants.
struct GiftAppterWatchVideo {
  GiftAppterWatchVideo() = default;
  GiftAppterWatchVideo(int quarnGift, int expGift, bool playAgain, int moneyGift, int heartGift, int ticketGift,
                       bool unlockBuyItem, int bombGift, int airStrikeGift, bool loadWave)
      : quarn(quarnGift),
        exp(expGift),
        isPlayAgain(playAgain),
        money(moneyGift),
        heart(heartGift),
        ticket(ticketGift),
        isUnlockBuyItem(unlockBuyItem),
        bomb(bombGift),
        airStrike(airStrikeGift),
        isLoadWave(loadWave) {}

  int quarn = 0;
  int exp = 0;
  bool isPlayAgain = false;
  int money = 0;
  int heart = 0;
  int ticket = 0;
  bool isUnlockBuyItem = false;
  int bomb = 0;
  int airStrike = 0;
  bool isLoadWave = false;
};

class Sub_Ads {
 public:
  static bool IsLoadVideo() { return false; }
  static bool IsLoadVideoNow() { return false; }
  /// An interstitial request point; shows nothing.
  static void ShowInterstitial() {}
  /// Would open the watch-video board for the gift; without a service no video is watched and
  /// the callback is never called.
  /// Would set the seconds before the next interstitial; nothing to time without a service.
  static void SetTimeAds(int /*seconds*/) {}
  /// Switches the ads off for good: stores "ShowAdsBrakmoor" = 1.
  static void SetNeverShowAds() { engine::Storage::SetInt("ShowAdsBrakmoor", 1); }
  static bool IsNeverShowAds() { return engine::Storage::GetInt("ShowAdsBrakmoor", 0) == 1; }
  static void ShowVideoRiwardNow(const GiftAppterWatchVideo& /*gift*/, const std::function<void(bool)>& /*callBack*/) {}
};
