#pragma once
// The amounts the player spends: battle money of the running battle (memory only), the Quarn balance
// and the VIP level (local storage). Spends that would go below zero are refused, not clamped.
#include <functional>
#include <optional>

#include "engine/events.h"

class Data_MoneyGame {
 public:
  static constexpr int kMoneyUnset = -10000000;  // battle money not set yet
  static constexpr int kMoneyCap = 9999;

  /// Battle money; on first use takes the start money of the map data in force (9999 when there
  /// is no map data).
  static int GetMoney();
  /// Where GetMoney finds the start money of the map data in force (nullopt: no map data). The
  /// battle registers it when the program starts (battle/frame_hooks.cpp).
  static void SetMoneyBeginSource(std::optional<int> (*source)());
  /// Sets battle money as given (no cap), then fires deleWhenChangeMoney.
  static void SetMoney(int money);
  /// Adds (negative: spends) battle money, capped at 9999; a result below 0 is refused. Answers
  /// `callBack` (may be empty), then fires deleWhenChangeMoney either way.
  static void AddMoney(int aMoney, const std::function<void(bool)>& callBack);

  static int GetQuarn();
  static void SetQuarn(int quarn);
  /// Adds (negative: spends) Quarn; a balance below 0 is refused. Answers `callBack`, then tells
  /// WhenChangeQuarnChooseMap the balance either way. The new balance and whatever `callBack`
  /// stores (what the Quarn bought) reach the save in one commit.
  static void AddQuarn(int aQuarn, const std::function<void(bool)>& callBack);

  static int GetVip();
  static void SetVip(int level);
  /// 5 with any VIP level, else 1.
  static int GetXQuarnVip();

  static int moneyGame;
  static engine::Event<> deleWhenChangeMoney;
  static engine::Handler<int> WhenChangeQuarnChooseMap;

  /// Puts the run's statics back to their values at app start (a new run in tests).
  static void ResetRunState();
};
