#pragma once
// The cards of the mode-choice board and the stage information panel of the protect-ship board.
// A card shows its mode's title and three mission lines; the protect-ship card leads to the stage
// board, the castle-defense card to the tournament board (nothing happens without one but a
// "coming soon" notice). The stage information panel shows a stage's title, its missions and the
// totals of the gifts of a 5-star win with their item icons. Main thread only.
#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;
class UIShowItemCard;
class Board_ChooseMode;
class Board_SpecialMode;

/// The modes a card can stand for (numbered as Sub_ChooseMode::modeIndex).
enum class GamePlayMode : int { Unknow = 0, ProtectShip = 1, CastleDefense = 2 };

class Button_ChooseMode : public engine::Component {
 public:
  GamePlayMode gamePlayMode = GamePlayMode::Unknow;
  engine::Ref<TextInObj> texHeader, texMission1, texMission2, texMission3, textBtnLabel;
  engine::Ref<Board_ChooseMode> boardChooseMode;
  engine::Ref<Board_SpecialMode> boardSpecialMode;

  /// The card's button: the protect-ship card closes the mode board and opens the stage board;
  /// the castle-defense card opens the tournament board (and closes the mode board) when the
  /// scene has one; an unknown mode does nothing.
  void ChooseCard();
  Button_ChooseMode();
  void Start() override;
};

class DisplayStageInformations : public engine::Component {
 public:
  engine::Ref<TextInObj> texStageName, texMissionName, texMissionInfo, texGifts, texBtnFight, texGiftExp, texGiftCoin;
  engine::Ref<UIShowItemCard> uiShowItem;
  int totalExp = 0;
  int totalQuarn = 0;

  /// Shows stage `stageIndex` + 1 (0-based index): its title, missions and 5-star gift totals
  /// in the current mode.
  void SetInfo(int stageIndex);
  DisplayStageInformations();
  void Start() override;
};
