#pragma once
// The ranking buttons and the facade of the map screen's ranking panel.
//
// A ranking button shows the game service's leaderboard (signing the player in first when
// needed). The game service of this build has no screen of its own, so the panel is what shows:
// it slides in and pushes BoardRank, and its close (also the back key's) slides it out, hides it
// and removes its own popup entry. Main thread only.
#include "app/motion/move_obj_to_pos.h"
#include "engine/handle.h"
#include "engine/object.h"

class Contro_Rank;
class InfoPlayer;

class Sub_Rank : public engine::Component {
 public:
  /// The panel of the scene: the first that wakes.
  static inline engine::Ref<Sub_Rank> instan;
  engine::Ref<MoveObjToPos> boardMove;
  engine::Ref<Contro_Rank> controlScript;
  /// The panel's object; boardMove's object when not set. Without a slide it opens and closes at once.
  engine::Ref<engine::GameObject> objBoard;
  engine::Ref<InfoPlayer> infoPlayer;

  Sub_Rank();
  /// Logs "SHOW LEADERBOARD" and shows the leaderboard (ShowLeaderboard).
  void OnBoard();
  /// Signed in, or without a sign-in service: shows the leaderboard at once; otherwise asks the
  /// player to sign in and shows it only when that succeeds. Nothing else on a refusal.
  static void ShowLeaderboard();
  /// Shows the panel (nothing while it is shown or closing).
  void OpenPanel();
  /// Slides the panel out; at the end hides it and removes its own popup entry. Ignored while
  /// it is closing or hidden.
  void OffBoard();
  /// Shows or hides the follow tab.
  void OnOffRankFriend(bool on);
  static void OnOffRankFriendStatic(bool on);
  bool IsOpen() const;

  void Awake() override;
  /// The follow tab shows when the follow list holds more than the player's own id.
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::GameObject* Board() const;
  void Closed();
  bool closing = false;
};

/// A second kind of ranking button: shows the leaderboard like Sub_Rank.OnBoard, without the log.
class RankInBtnLeaderBoard : public engine::Component {
 public:
  RankInBtnLeaderBoard();
  void ChooseThis() { Sub_Rank::ShowLeaderboard(); }
};
