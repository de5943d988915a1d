#pragma once
// The persistent achievement reporter over the game-service client, and the achievements button.
//
// Achievement indexes are the game's own numbers; 51 of them have a game-service id:
//   2, 3, 6, 7, 8 (5 stars on maps 1 to 5 at normal), 12 ... 52 (hard), 13 ... 53 (very hard),
//   map x 10 + difficulty for maps 6 to 15, and 1, 4, 5, 9991, 9992, 9993 (enemy templates).
// Reports are fire-and-forget. Main thread only.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;

class Sub_Achivement : public engine::Component {
 public:
  static engine::Ref<Sub_Achivement> instan;

  /// The game-service id of an index; "" for an index without one.
  static std::string GetIdAchivement(int index);
  /// Map and difficulty to index: normal maps 1 to 5 give 2, 3, 6, 7, 8; else map x 10 + difficulty.
  static int GetIndexAchivementWinMap(int map, int difficulty);

  /// Reports the achievement as fully done (100 percent); nothing for an index without an id.
  void UnlockAchivement(int index);
  /// With a player signed in: unlocks the 5-star achievement of every map 1 to 15 and difficulty
  /// 1 to 3 whose stored stars are 5 or more.
  void ReportMapAchivementsFromSave();
  /// Opens the achievements view; signed out, signs in interactively first and opens it on success.
  void ShowAchivement();

  void Awake() override;
  /// Schedules "ReportMapAchivementsFromSave" 8 s of game time later.
  void Start() override;

  static void ResetRunState();
};

/// The achievements button.
class Btn_ShowAchivement : public engine::Component {
 public:
  engine::Ref<TextInObj> texLabel;
  /// The button's action: ShowAchivement of the reporter, when there is one.
  void ShowAchivement();
  Btn_ShowAchivement();
  /// The label shows Tex::ACHIEVEMENTS.
  void Start() override;
};
