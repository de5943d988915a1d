#include "rewards/rank_reward.h"

#include <charconv>

#include "data/data_money_game.h"
#include "data/login_google.h"
#include "engine/storage.h"

using namespace std::chrono;
using rankCastleDefense::RankLastResult;

namespace {
// 12 hours in ticks: an offer that reaches the cloud shortly after the end still counts.
constexpr int64_t kGraceTicks = 432'000'000'000;
}  // namespace

std::string RankReward::KeyClaimed() { return "ClaimedSeasonCastleDefense_" + Rank::playerID(); }
std::string RankReward::KeyLastUpRank() { return "LastUpRankCastleDefense_" + Rank::playerID(); }
std::string RankReward::KeyLastUpRankSeason() { return "LastUpRankSeasonCastleDefense_" + Rank::playerID(); }

int RankReward::GetQuarnByRank(int place) {
  if (place < 1) return 0;
  if (place == 1) return 5000;
  if (place == 2) return 3000;
  if (place == 3) return 2000;
  if (place <= 10) return 1500;
  if (place <= 50) return 1000;
  return quarnOutTop;
}

bool RankReward::IsPlayedInSeason(const RankLastResult& result) {
  if (result.endTicks <= 0) return false;
  if (!result.seasonId.empty()) {
    const std::string marks = "," + engine::Storage::GetString(KeyLastUpRankSeason()) + ",";
    if (marks.find("," + result.seasonId + ",") != std::string::npos) return true;
  }
  const std::string text = engine::Storage::GetString(KeyLastUpRank());
  int64_t stamp = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return false;
  return result.startTicks <= stamp && stamp <= result.endTicks + kGraceTicks;
}

void RankReward::SaveLastUpRankTime() {
  const std::string id = Rank::playerID();
  if (id.empty()) return;
  Rank::NowAsync([id](sys_seconds now) {
    if (Rank::playerID() != id) return;
    engine::Storage::SetString(KeyLastUpRank(), std::to_string(Rank::Ticks(now)));
    // The season this result counts for, when the offer falls within its window. The last few
    // seasons are kept, so a result offered in the next season before this one is claimed (which
    // moves the stamp past the window) does not lose this season's reward.
    Rank::GetSetup(
        [id, now](const RankSetup& setup) {
          if (setup.IsNone() || Rank::playerID() != id) return;
          if (now < setup.start || Rank::Ticks(now) > Rank::Ticks(setup.end) + kGraceTicks) return;
          const std::string season = Rank::SeasonId(setup.end);
          std::string marks = engine::Storage::GetString(KeyLastUpRankSeason());
          if (("," + marks + ",").find("," + season + ",") != std::string::npos) return;
          marks = marks.empty() ? season : marks + "," + season;
          // Four seasons of 15 characters each at most.
          while (marks.size() > 4 * 15) marks = marks.substr(marks.find(',') + 1);
          engine::Storage::SetString(KeyLastUpRankSeason(), marks);
        },
        /*cancelsEarlier=*/false);  // never cancels the board's own read
  });
}

void RankReward::CheckClaimReward(std::function<void(int place, int amount)> onClaimed) {
  const std::string id = Rank::playerID();
  if (!LoginGoogle::instan || id.empty()) return;
  Rank::GetLastResult([id, onClaimed](const RankLastResult& result) {
    if (!result.players || result.seasonId.empty() || Rank::playerID() != id) return;
    if (engine::Storage::GetString(KeyClaimed()) == result.seasonId) return;
    int place = 0;
    int amount = 0;
    if (result.players->count(id)) {
      const auto ordered = Rank::Ordered(*result.players);
      for (size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i].id == id) place = int(i) + 1;
      amount = GetQuarnByRank(place);
    } else if (IsPlayedInSeason(result)) {
      amount = quarnOutTop;
    }
    {
      // The claim mark and the grant belong together: both or neither.
      engine::Storage::Transaction claim;
      engine::Storage::SetString(KeyClaimed(), result.seasonId);
      if (amount > 0) Data_MoneyGame::AddQuarn(amount, nullptr);
    }
    if (amount > 0 && onClaimed) onClaimed(place, amount);
  });
}
