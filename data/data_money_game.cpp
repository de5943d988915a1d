#include "data/data_money_game.h"

#include <climits>
#include <cstdint>

#include "engine/saturate.h"
#include "engine/storage.h"

using engine::Storage;

int Data_MoneyGame::moneyGame = Data_MoneyGame::kMoneyUnset;
engine::Event<> Data_MoneyGame::deleWhenChangeMoney;
engine::Handler<int> Data_MoneyGame::WhenChangeQuarnChooseMap;

namespace {
// Set during static initialisation by the battle; constant-initialised, so never reset after it.
std::optional<int> (*moneyBeginSource)() = nullptr;
}  // namespace

void Data_MoneyGame::SetMoneyBeginSource(std::optional<int> (*source)()) { moneyBeginSource = source; }

void Data_MoneyGame::ResetRunState() {
  moneyGame = kMoneyUnset;
  deleWhenChangeMoney.Clear();
  WhenChangeQuarnChooseMap.Clear();
}

int Data_MoneyGame::GetMoney() {
  if (moneyGame == kMoneyUnset) {
    const std::optional<int> begin = moneyBeginSource ? moneyBeginSource() : std::nullopt;
    // Without map data the battle still needs money; the cap keeps the fallback within the
    // amounts a battle can reach by playing.
    moneyGame = begin.value_or(kMoneyCap);
  }
  return moneyGame;
}

void Data_MoneyGame::SetMoney(int money) {
  moneyGame = money;
  deleWhenChangeMoney.Invoke();
}

void Data_MoneyGame::AddMoney(int aMoney, const std::function<void(bool)>& callBack) {
  std::int64_t r = static_cast<std::int64_t>(moneyGame) + aMoney;
  if (r >= 0) moneyGame = r >= kMoneyCap ? kMoneyCap : static_cast<int>(r);
  if (callBack) callBack(r >= 0);
  deleWhenChangeMoney.Invoke();
}

int Data_MoneyGame::GetQuarn() { return Storage::GetInt("QuarnInGameBrakmoor", 0); }

void Data_MoneyGame::SetQuarn(int quarn) {
  Storage::SetInt("QuarnInGameBrakmoor", quarn);
  WhenChangeQuarnChooseMap(GetQuarn());
}

void Data_MoneyGame::AddQuarn(int aQuarn, const std::function<void(bool)>& callBack) {
  // Summed in 64 bits so a large reward saturates instead of wrapping into a negative balance.
  std::int64_t sum = static_cast<std::int64_t>(aQuarn) + GetQuarn();
  bool ok = sum >= 0;
  {
    // A purchase is the spend and what the answer gives for it: a kill between the two must not
    // leave the Quarn spent and nothing bought.
    Storage::Transaction purchase;
    if (ok) Storage::SetInt("QuarnInGameBrakmoor", engine::SaturateToInt(sum));
    if (callBack) callBack(ok);
  }
  WhenChangeQuarnChooseMap(GetQuarn());
}

int Data_MoneyGame::GetVip() { return Storage::GetInt("BuyVIP", 0); }
void Data_MoneyGame::SetVip(int level) { Storage::SetInt("BuyVIP", level); }
int Data_MoneyGame::GetXQuarnVip() { return GetVip() != 0 ? 5 : 1; }
