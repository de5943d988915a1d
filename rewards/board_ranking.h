#pragma once
// The in-game ranking panel of the map screen: its column titles and four tabs (daily, follow,
// world top 100, rich), and its two canvas captions. The list, the search field and the player's
// own card are in board_ranking_list.h and board_ranking_player.h; the panel's facade Sub_Rank
// is in sub_rank.h. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj;
class Rank_ShowLisUser;

enum class TypeRank { Daily = 0, Friend = 1, All = 2, Rick = 3 };

/// One tab button: white when chosen, grey otherwise.
class OnOffTabRank : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srBtn;
  engine::Ref<TextInObj> texNameThis;
  /// Colours the tab's picture and caption white (chosen) or grey.
  void SetChosen(bool chosen);
  bool IsChosen() const { return chosen; }

 private:
  bool chosen = false;
};

class Contro_Rank : public engine::Component {
 public:
  engine::Ref<Rank_ShowLisUser> rankLisUser;
  engine::Ref<TextInObj> texStt, texName, texScore, texFlow;
  /// The four tabs in the order daily, follow, all, rich.
  std::vector<engine::Ref<OnOffTabRank>> lisObjBtnTab;

  Contro_Rank();
  /// Column titles POS, NAME, MAP, FLOW and the four tab captions.
  void Start() override;
  /// Each greys every tab, then shows its own tab white; nothing else.
  void ShowRankDaily() { ShowTab(TypeRank::Daily); }
  void ShowRankFriend() { ShowTab(TypeRank::Friend); }
  void ShowRankAll() { ShowTab(TypeRank::All); }
  void ShowRankRick() { ShowTab(TypeRank::Rick); }
  /// Shows or hides the follow tab.
  void OnOffTabBtnRankFirend(bool on);

 private:
  void ShowTab(TypeRank tab);
};

/// The captions "Your Name" and "Search", set with the current language's font each time the
/// panel shows.
class Rank_TexCanvas : public engine::Component {
 public:
  engine::Ref<TextInObj> texYourName, texSearch;
  void OnEnable() override;
};
