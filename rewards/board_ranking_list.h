#pragma once
// The ranking panel's player list, its rows with their follow buttons, and the search field.
//
// The list shows only the `User` records handed to it (ShowNameUser); nothing in the game hands
// it any yet, so in play it stays empty and says so. The search field filters the handed list by
// name, ignoring case. A row's follow button adds or removes the row's player in the follow list,
// whose ids are checked as cloud keys first (the followed players are later read by id from the
// cloud). Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "data/cloud_records.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/board_ranking.h"

class TextInObj;
class RankInputField;
class Rank_ShowLisUser;

/// One row: place, name, score (highest map of the current difficulty), Quarn, follow marker.
class Rank_ShowUser : public engine::Component {
 public:
  engine::Ref<TextInObj> texIndex, texName, texScore, texQuarn;
  /// The follow marker: shown while the row's player is followed.
  engine::Ref<engine::GameObject> objSprV;
  /// The row's record; none until Setup.
  std::optional<User> userThis;

  Rank_ShowUser();
  /// Shows `user` at its 1-based place.
  void Setup(const User& user, int place);
  /// The follow button: unfollows a followed player (and hides the follow tab when nobody else is
  /// followed), follows another one (and shows the tab). Nothing for a row without a record, for
  /// the player's own row, or for an id that cannot be a cloud key.
  void ChooseFlow();
  static bool IsFollowed(const std::string& id);
};

/// The search field's filter.
class FindUser : public engine::Component {
 public:
  engine::Ref<Rank_ShowLisUser> rankShowLisUser;
  engine::Ref<RankInputField> inputField;
  /// The filtered lists, newest last (the last is the one shown).
  std::vector<std::vector<User>> lislisUser;
  int indexN = 0;

  /// Shows the handed players whose name holds `text` (case ignored); all of them for "".
  void FindName(const std::string& text);
  /// Empties the field and the filtered lists.
  void ResetInput();
};

class Rank_ShowLisUser : public engine::Component {
 public:
  static constexpr int kCharLimitSearch = 20;
  /// Gap between rows (world units) below each row's height.
  float disY = 0.1f;
  float rowHeight = 0.55f;
  /// The object the rows are placed under (top row at its origin).
  engine::Ref<engine::GameObject> rowParent;
  /// The scrolled picture behind the rows: one unit high, stretched to the rows, its top edge at
  /// `contentTop`, never shorter than `contentLeast`.
  engine::Ref<engine::GameObject> content;
  float contentTop = 0, contentLeast = 1;
  /// The prefab each new row is made from.
  std::string rowSource = "RankUserRow";
  engine::Ref<FindUser> finUserScript;
  engine::Ref<engine::GameObject> objLoading;
  /// Shown while the list has no rows.
  engine::Ref<engine::GameObject> objEmpty;
  engine::Ref<TextInObj> texYourPos;
  std::vector<engine::Ref<Rank_ShowUser>> lisUser;
  /// The records last handed to the list.
  std::vector<User> lisDataUser;
  /// The row of the player's own record, when the list shows it.
  engine::Ref<Rank_ShowUser> showUserUI;
  TypeRank typeRankOld = TypeRank::Daily;
  static inline int indexPosPlayer = -1;

  /// Gives texYourPos the current language's font.
  void Start() override;
  /// Takes a new list: empties the search field and shows every record.
  void ShowNameUser(const std::vector<User>& users);
  /// Shows `users` (a filter of the handed list) in rows, in order, places counted from 1.
  void ShowLisUser(const std::vector<User>& users);
  /// The rows shown now.
  int RowsShown() const;
  /// Half the height of the list's window, centred on this object: a row's follow button takes
  /// taps only while the row's centre lies inside it (rows scrolled out are drawn clipped, and
  /// their buttons must not take the taps meant for what lies under them).
  float windowHalfHeight = 0;
  void LateUpdate() override;

 private:
  Rank_ShowUser* TakeRow(size_t index);
  void SizeContent(size_t rows);
};
