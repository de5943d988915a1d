#pragma once
// The castle-defense tournament board of the map screen: the mode's rules, the running season's
// state and time left, the season's players ordered by wave and kills, the last season's reward,
// and Play, which starts a castle-defense battle through the pre-battle board. Opening it rolls the
// season over when it has ended (the first opening ever starts the first season) and claims the
// last season's reward. The network time is read on a worker while the processing cover shows.
// Main thread only.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/motion/texture_scroll.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "rewards/rank.h"

class TextInObj;

/// One row of the list.
class RankItem : public engine::Component {
 public:
  engine::Ref<TextInObj> rankText, playerNameText, waveText, killEnemiesText;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<SpriteRendererBackground> rendererBackground;
  engine::Ref<engine::GameObject> borderMine;

  /// Fills the row with a record at its 1-based place.
  void Setup(const RankItemStruct& r, int place);
  /// "01" to "09", then "10", "11", ...
  static std::string GetRankString(int place);
};

class Board_Tournament : public engine::Component {
 public:
  static inline engine::Ref<Board_Tournament> instan;

  engine::Ref<engine::GameObject> parent;
  engine::Ref<TextInObj> texHeader, texMission1, texMission2, texMission3;
  int map = 1;
  engine::Ref<engine::GameObject> loadingObj;
  engine::Ref<engine::GameObject> rankItemParent;
  /// The prefab each new row is made from.
  std::string rankItemSource = "RankItem";
  std::vector<engine::Ref<RankItem>> listRankItem;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> buttonPlay;
  engine::Ref<engine::GameObject> noticeSignin;
  engine::Ref<TextInObj> timeCountText;
  engine::Ref<TextInObj> textNotice;
  engine::Ref<engine::GameObject> progressBar;
  std::string seasonNotice;
  std::string rewardNotice;
  engine::Ref<engine::GameObject> boardProcessing;

  Board_Tournament();
  /// Opens the scene's tournament board; false when there is none.
  static bool OnBoardStatic();
  void OnBoard();
  void OffBoard();
  void OnPressedButtonPlay();
  void ChoseMode(int difficulty);
  void BoardSetup();
  void RankSetup();
  void Processing(bool on);
  /// Fills the list from an answer of Rank::GetPlayerData (none: the list stays empty).
  void ShowPlayers(const std::optional<PlayerMap>& players);
  /// The header for a set-up at the network time `now`.
  void OnLoadSetup(const ::RankSetup& setup, std::chrono::sys_seconds now);
  /// "End in: 3 days - 05:03:09".
  static std::string CountdownText(std::chrono::seconds remaining);
  bool IsOpen() const { return open; }

  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void PlayersDataSetup();
  void InfoRankSetup();
  void CheckRewardLastSeason();
  void RefreshNotice();
  void ResetRank(const ::RankSetup& ended, std::chrono::sys_seconds now);
  RankItem* TakeRow();
  void SizeContent(int rows);
  bool open = false;
  /// One rollover try per opening, so reads that keep failing cannot loop.
  bool rolledThisOpening = false;
  /// Raised at each set-up, so an answer for an older one is dropped.
  int setupGeneration = 0;
};
