#pragma once
// The popup stack: one app-wide list of the boards that are open, oldest first, newest on top.
// Buttons, swipes, the battle camera and the back key ask for the top and compare it with the
// kinds they accept. Once any popup has been added in the run, every scene load empties the list
// and asks the loading door to open. Main thread only.
#include <vector>

#include "engine/events.h"

/// The kinds of popup board. Stored as an int; the numbers are part of the saved and scene data.
enum class TypePobup : int {
  None = 0,  // no board: the answer for an empty stack
  UISelectBeginFire = 1,
  Quest = 2,
  BoardRank = 3,
  Shop = 4,
  Herro = 5,
  Endgame = 6,
  BoardBuyItemOnPlay = 7,
  BoardDailyGift = 8,
  BoardSetting = 9,
  RewarShow = 10,
  GetQuarnWhenPlay = 11,
  Language = 12,
  DailyPlay = 13,
  Tutorial = 14,
  InfoDetailEnemyWhenPlay = 15,
  ExitGame = 16,
  BoardGiftPlay8h = 17,
  BoardCircleWell = 18,
  BoardIconHero = 19,
  BoardUpNewVersion = 20,
  BoardInAppBonus = 21,
  BoardVIP = 22,
  BoardBackUp = 23,
  BoardSaveScene = 24,
  BackUpConfirm = 25,
  WatchVideo = 26,
  BoardInfoSkillHero = 27,
  DelayOnPurchar = 28,
  BoardGiftStar = 29,
  BoardGiftFirstInapp = 30,
  BoardChooseMode = 31,
  BoardProtectShip = 32,
  BoardCastleDefense = 33,
  MoreGame = 34,
  BoardRate = 35,  // the map screen's rate prompt
};

/// Number of popup kinds, None included.
inline constexpr int kTypePobupCount = 36;

class ControlClickPobup {
 public:
  /// The open popups, first = oldest, last = top. The same kind may stand in it more than once.
  static std::vector<TypePobup> lisPobDisplaying;

  /// The top entry; None when the stack is empty. Ask at each use, never keep the answer.
  static TypePobup GetPobupDisplaying();
  /// Pushes `pob` as the new top (also when it is already listed). The first call of the run also
  /// subscribes the scene-loaded handler (door asked to open, stack emptied at every scene load).
  static void AddPobupDisplayingCheckClick(TypePobup pob);
  /// Removes the oldest entry of `pob`; nothing when `pob` is not listed. Boards that close by kind.
  static void OffPobup(TypePobup pob);
  /// What a board that pushed itself calls when it closes: removes that board's own entry, the
  /// newest entry of `own`. When the board is on top this is the top; when another board has been
  /// opened over it, that other board's entry stays. Nothing when `own` is not listed (a scene
  /// load already emptied the stack, or the board closes twice).
  static void OffPobupTop(TypePobup own);

  /// Empties the stack and drops the scene-loaded handler, as at app start.
  static void ResetRunState();

 private:
  static void WhenSceneLoaded();
  static bool isSubscribed;
  static engine::SubscriptionId sceneLoadedId;
};
