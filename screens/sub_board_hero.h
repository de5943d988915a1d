#pragma once
// The hero board of the map screen: the six heroes, buying one for Quarn, choosing the hero that
// fights (a second tap on an owned hero, or the select button), levelling the chosen hero with
// exp from the pool and spending or resetting its upgrade points on three tracks (normal attack,
// skill 1, skill 2). It hides the pre-battle board while it is open when that board was showing.
// Every value it shows is the one the battle uses (HeroBattleValue). A Quarn or exp shortage goes
// to PlayerNeed. Buttons reach their operations through their bound actions. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class MoveObjToPos;
class TextInObj;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

/// A row of step pictures: the first n on, the rest off.
class DisplayLisStepUp : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> lisSrStep;
  void DisplayLisSr(int steps);
};

/// The templates and frames the hero buttons share.
class UICommondBoardHero : public engine::Component {
 public:
  static inline engine::Ref<UICommondBoardHero> instan;
  engine::Ref<engine::GameObject> traStateBuy, traStateChoosed, traStateUsing;
  std::string sprStepOn, sprStepOff;
  void Awake() override;
};

/// The level, the exp toward the next level and its bar, and the exp still needed.
class UILevelHero : public engine::Component {
 public:
  /// The full bar's width and height.
  engine::Vector2 sizeMax{1.82f, 0.2f};
  engine::Ref<engine::SpriteRenderer> sprProgressBar;
  engine::Ref<TextInObj> texLevel, texExp, texNumberBuyExp;
  /// The chosen hero's level, "exp/expToUp", the exp missing and the bar; animated, the bar fills
  /// 0.068 of its width a frame up to full, then the texts and `callBack`, and the bar empties.
  void ShowUILevel(bool animate, std::function<void()> callBack);
  /// The chosen hero's stored exp at this level.
  int GetExpNeedToUp() const;

 private:
  engine::Routine ScaleBar(std::function<void()> callBack);
  void SetBar(float fraction);
  engine::RoutineHandle corScale;
};

/// The unspent points and the three upgrade tracks with their battle values.
class UINumberToUp : public engine::Component {
 public:
  engine::Ref<TextInObj> texNumberToUp, texDamageNormal, texDamageSkill1, texDamageSkill2;
  engine::Ref<DisplayLisStepUp> lisNumberToUpDamageHero, lisNumberToUpDamageSkill1, lisNumberToUpDamageSkill2;
  engine::Ref<engine::SpriteRenderer> srDamage, srSkill1, srSkill2;
  /// Six pictures each, hero 1 first.
  std::vector<std::string> sprDamage, sprSkill1, sprSkill2;
  /// The last skill-2 line written.
  std::string strDamageSkill2;
  void DisplayNumberToUp(int points);
  void DisplayLisLevelDamageHero(int level);
  void DisplaylisNumberToUpDamageSkill1(int level);
  void DisplaylisNumberToUpDamageSkill2(int level);
  /// The points and all three tracks of the chosen hero.
  void ShowAll();
};

class UINameHero : public engine::Component {
 public:
  engine::Ref<TextInObj> texNameHero;
  void NameHero(int hero);
};

/// The big hero picture.
class UISprHero : public engine::Component {
 public:
  std::vector<std::string> arrSprHero;
  engine::Ref<engine::SpriteRenderer> srThis;
  void ShowSpriteHero(int hero);
};

/// The badge on the hero menu button: shown once after a hero gained a level in a battle.
class Notice_BoardHero : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objNotice;
  void Start() override;
};

class ButtonBuyHero;

namespace BoardHero {

class ControlBoardHero : public engine::Component {
 public:
  static inline engine::Ref<ControlBoardHero> instan;
  /// Run in order when a hero is chosen, when the hero in use changes and when the board closes.
  std::vector<std::function<void()>> WhenSetHeroNewChoosedOnBoardHero;
  SoundInGame::Clip clipChooseHero, clipHeroToBuy, clipBuyHeroOk, clipSelectHeroToUse, clipOffBoardHero,
      clipUpLevelAllOk, clipUpNumberOk, clipResetOk;
  engine::Ref<Notice_BoardHero> noticeBoardHeroScript;
  engine::Ref<UILevelHero> uiLevelHeroScript;
  engine::Ref<UINameHero> uiNameHeroScript;
  engine::Ref<UISprHero> uiSprHeroScript;
  engine::Ref<UINumberToUp> uiNumberToUpScript;
  /// The board's two panels (hero list, hero information) and the dark backdrop.
  engine::Ref<MoveObjToPos> moveBoardSelectScript, moveBoardInfoScript;
  engine::Ref<engine::GameObject> objBGDark;
  /// The board's content (shown while open).
  engine::Ref<engine::GameObject> objContent;
  engine::Ref<engine::BoxCollider2D> boxBtnUp, boxBtnUpDamage, boxBtnUpSkill1, boxBtnUpSkill2;
  /// The six hero buttons, hero 1 first.
  std::vector<engine::Ref<engine::GameObject>> arrTraBtnHero;
  std::string idOnOffUISelect = "OnOffSelectByBoardHero";
  bool isBoardOn = false;
  bool isAutoOffBoardSelect = false;
  std::function<void()> WhenBuyItemOk;
  engine::Ref<engine::GameObject> lockObj, heroLockedObj, unlockObj, buttonSelect, selectedObj;
  std::vector<engine::Ref<ButtonBuyHero>> buttonBuyHeroes;
  engine::Ref<TextInObj> priceQuarnText;

  void Appear();
  void OffBoard();
  /// Shows `hero`; a new hero becomes the chosen one, a second tap on an owned hero (not at
  /// opening) puts it in use.
  void ChooseBtnHero(int hero, bool isAppeartBoard, std::function<void()> callBackWhenBuyOk);
  void SetIndexHeroUsing(int hero);
  void SelectHero();
  void UISetup();
  void SetOnOffBoxUpDate(int hero);
  void BuyHeroByQuarn(std::function<void()> success);
  void BuySuccess(const std::function<void()>& callBack);
  void BuyFail();
  void UpLevelHero();
  void UpLevelDamageHero() { UpTrack(0); }
  void UpLevelSkill1() { UpTrack(1); }
  void UpLevelSkill2() { UpTrack(2); }
  void ResetNumberLevel();

  ControlBoardHero();
  void Awake() override;

 private:
  void UpTrack(int track);
  void InvokeActions();
  void PutFrame(const engine::Ref<engine::GameObject>& frame, int hero, float z);
  int slidesEnded = 0;
};

}  // namespace BoardHero

/// One hero button.
class BtnChooseHero : public engine::Component {
 public:
  int indexHeroMax = 6;
  int indexHero = 1;
  engine::Ref<engine::SpriteRenderer> sprBtnHero;
  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<engine::GameObject> objStateBuy;
  void ChooseHero();
  BtnChooseHero();
  void Awake() override;
  void Start() override;
};

/// The Quarn buy button: the first tap asks for confirmation, the second buys.
class ButtonBuyHero : public engine::Component {
 public:
  engine::Ref<engine::GameObject> confirmObj;
  engine::Ref<BoardHero::ControlBoardHero> controBoardHeroScript;
  engine::Ref<ButtonBuyHero> other;
  int indexClick() const { return indexClickValue; }
  /// Shows confirmObj exactly when the value is 1.
  void SetIndexClick(int value);
  void OnBuy();
  ButtonBuyHero();

 private:
  int indexClickValue = 0;
};

class Sub_BoardHero : public engine::Component {
 public:
  /// The first board that wakes.
  static inline engine::Ref<Sub_BoardHero> instan;
  engine::Ref<BoardHero::ControlBoardHero> controlBoardHeroScript;
  /// Ignored while open; pushes popup Herro and opens the board.
  void AppearBoardHero();
  void OffBoard();
  /// Adds `action` to the list run when the chosen hero or the hero in use changes.
  static void SetActionWhenChooseNewHeroUse(std::function<void()> action);
  Sub_BoardHero();
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState();
};
