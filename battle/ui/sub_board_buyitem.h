#pragma once
// The battle's item board (popup BoardBuyItemOnPlay, 7): one card per item brought into the
// battle, each buying one more use of its item for Quarn in two taps (the first only arms the
// button). A use bought adds 1 to the stored stock and 1 to the battle's count (at most 10); using
// an item in the battle takes from both, so nothing is counted twice. Not enough Quarn opens the
// Quarn board over this one. While it is open the battle is paused under "OnBoardBuyItem".
//
// The battle bar's item buttons register their items when they start; the lists are emptied when
// the board's facade wakes, so each battle starts with none. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "cannons/data_item.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "screens/board_panels.h"

class MoveObjToPos;
class TextInObj;
class BtnBuyItem;
class DisplayInForItem;

/// The items brought into this battle, parallel lists in the order the bar's buttons registered.
class DataItemChoosedPlayInObj {
 public:
  static inline std::vector<int> lisIndexItemPlay;
  static inline std::vector<std::string> lisSprItemPlay;
  /// The bar button of each item: where a bought use flies to.
  static inline std::vector<engine::Ref<engine::GameObject>> lisTranItem;
  /// Refreshes the count shown on that button.
  static inline std::vector<std::function<void()>> lisActionDisplayNumberItem;

  static IntityItem GetIntityItem(int index) { return Data_Item::GetIntityItem(index); }
  static std::vector<IntityItem> GetLisIntityItemPlay();
  static void Clear();
};

class Sub_BoardBuyitem : public engine::Component {
 public:
  /// The facade of the battle: the first that woke.
  static inline engine::Ref<Sub_BoardBuyitem> instan;
  /// The item board opened (true) or closed (false).
  static inline engine::Event<bool> boardActiveEvent;
  /// An item button has registered (the Get Item button listens).
  static inline engine::Event<> whenItemRegistered;

  /// Appends one item brought into the battle; each battle-bar item button calls it when it starts.
  static void AddInfoItemChoosed(int index, const std::string& sprItem, engine::GameObject* traItem,
                                 std::function<void()> displayNumberItem);
  /// The number of items brought.
  static int GetNumberTypeItem();
  /// Opens the item board (nothing without one in the scene, or while it is open). The shortage
  /// router calls it for an item shortage in the battle.
  static void OnBoardBuyItem();
  /// Closes it (nothing while it is closed).
  static void OffBoard();

  Sub_BoardBuyitem();
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState();
};

/// The board itself: its name, its slide and its cards.
class UIBoardBuyItem : public engine::Component {
 public:
  static inline engine::Ref<UIBoardBuyItem> instan;
  static inline const std::string strBoarItem = "OnBoardBuyItem";

  engine::Ref<TextInObj> texNameBoardBuyItem;
  engine::Ref<MoveObjToPos> moveBoardBuyItemScript;
  /// At least as many cards as items can be brought.
  std::vector<engine::Ref<DisplayInForItem>> lisDisplayInfoItemScript;
  /// [0] the buy button's normal look, [1] its confirm look.
  std::vector<std::string> arrSprBtn;
  /// Horizontal spacing of the cards shown, which stand in a row centred on the board.
  float disCard = 2.5f;

  /// Pushes the popup, shows the board with one card per item brought, slides it in, pauses the
  /// battle and sends the bar's item list back.
  void OnBoardItem();
  /// Slides the board out, resumes the battle, hides the cards, removes its own popup entry.
  void OffBoardItem();
  bool IsOpen() const { return isOpen; }

  void Awake() override;

 private:
  bool isOpen = false;
};

/// One card: the item's panel, its buy button, the FULL sign and a pool of pictures that fly to
/// the bar button when a use is bought.
class DisplayInForItem : public DisplayInforItemOnBoard {
 public:
  engine::Ref<TextInObj> texInforItem;
  engine::Ref<BtnBuyItem> btnBuyItemScript;
  /// Where a bought use's picture starts flying.
  engine::Ref<engine::GameObject> posStartMoveSpr;
  /// The FULL text; its parent object is the FULL sign.
  engine::Ref<TextInObj> textMaxItem;
  engine::Ref<engine::SpriteRenderer> srThis;
  /// The pool of flying pictures, used in turn.
  std::vector<engine::Ref<MoveObjToPos>> lisTraMove;

  int indexItem = 0;
  std::string sprItemThis;
  engine::Ref<engine::GameObject> traTarget;
  std::function<void()> ActionDisplayNumberItem;
  /// The next flying picture of the pool.
  int indexInLis = 0;

  /// Fills the card for one item brought: picture, flying pictures, FULL sign, texts, buy button
  /// first-tap pending.
  void SetUp(int _indexItem, const std::string& sprItemChoosed, engine::GameObject* _traTarget,
             std::function<void()> actionDisplayNumberItem);
  /// The base panel, then the item's description, the price alone and, in the battle, its count
  /// and the FULL sign.
  void DisplayInforItem(int item, const std::string& sprite, engine::Color color) override;
  /// The confirmed buy: pays the price in Quarn and adds one use (see the file comment); a full
  /// item buys nothing and shows FULL.
  void BuyThis();

  /// The cards are not the pre-battle board's panel: none takes that panel's place.
  void Start() override {}

 private:
  bool IsFull() const;
  void ShowFull(bool on);
  void FlyPicture();
};

/// A card's buy button: the first tap arms it (confirm look), every later tap buys, until the
/// card is set up again.
class BtnBuyItem : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srBtn;
  std::function<void()> WhenClickBuyItem;
  int indexClick = 0;

  void SetUpBtnBuyItem(std::function<void()> whenBuyItem);
  void BuyThis();
  BtnBuyItem();

 private:
  void SetLook(int look);
};
