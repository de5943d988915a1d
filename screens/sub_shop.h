#pragma once
// The shop of the map screen: three tabs, Quarn packs (0), exp for Quarn (1) and battle items for
// Quarn (2). It hides the pre-battle board while it is open when that board was showing, and
// brings it back when it closes. The tab and row buttons reach their operations through their
// bound actions ("OnBoard", "WhenClickBuyThis"). Main thread only.
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class Event_Button;
class MoveObjToPos;
class TextInObj;
namespace engine {
class SpriteRenderer;
}

/// What the shop rows ask of the player's stores.
class ShopNeed {
 public:
  static void AddExp(int exp);
  /// True when the Quarn balance is strictly greater than the price (an equal balance is not
  /// enough, unlike the hero board and the pre-battle board, which take a balance equal to the
  /// price).
  static bool IsCheckEnoughQuarn(int price);
  /// Adds (negative: spends) Quarn; a result below 0 is refused.
  static bool AddQuarn(int quarn);
  static void AddItem(int item);
  static int GetNumberItem(int item);
  static int PriceItem(int item);
  static float DamageItem(int item);
  static float RangerItem(int item);
  static std::string InfoItem(int item);
};

namespace Shop {

/// A Quarn row: a pack taken at a tap (no store exists: nothing is paid), or a rewarded-video row.
class UI_ObjQuarnToBuy : public engine::Component {
 public:
  int quarnReceive = 0;
  bool isAddRemoveAds = false;
  bool isVideo = false;
  engine::Ref<TextInObj> texQuarnReceive;
  void Appear();
  /// Pack: ads off for good when isAddRemoveAds, then quarnReceive Quarn. Video: offered; a video
  /// that does not report success grants nothing.
  void WhenClickBuyThis();
  UI_ObjQuarnToBuy();
};

/// An exp row: expReceive exp for quarnNeedToBuyThis Quarn.
class UI_ObjExpToBuy : public engine::Component {
 public:
  int expReceive = 0;
  int quarnNeedToBuyThis = 0;
  engine::Ref<TextInObj> texPrice, texExpReceive;
  void Appear();
  /// Not enough Quarn blinks the Quarn tab; otherwise pays and adds the exp.
  void WhenClickBuyThis();
  UI_ObjExpToBuy();
};

/// An item row: one of item idItemReceive for its table price.
class UI_ObjItemToBuy : public engine::Component {
 public:
  int idItemReceive = 1;
  int quarnNeedToBuyThis = 0;
  engine::Ref<TextInObj> texName, texPrice, texNumberItem, texDamage, texRanger;
  /// Takes the price from the item table and writes name, price, owned count, damage and range.
  void Appear();
  /// Not enough Quarn blinks the Quarn tab; otherwise pays and adds one item.
  void WhenClickBuyThis();
  UI_ObjItemToBuy();
};

/// The tabs and their boards.
class UI_BoardControl : public engine::Component {
 public:
  static inline engine::Ref<UI_BoardControl> instan;
  engine::Ref<TextInObj> texNameTabQuarn, texNameTabExp, texNameTabItem;
  engine::Ref<engine::GameObject> efxTabQuarn;
  /// [0] the idle tab, [1] the selected tab.
  std::vector<std::string> arrSprChoose;
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSrBtnBoard;
  std::vector<engine::Ref<engine::GameObject>> arrObjBoard;
  std::vector<engine::Ref<UI_ObjQuarnToBuy>> lisUIQuarnScript;
  std::vector<engine::Ref<UI_ObjExpToBuy>> lisUIExpScript;
  std::vector<engine::Ref<UI_ObjItemToBuy>> lisUIItemScript;
  /// Played by every row that sells; the plain click without it.
  SoundInGame::Clip clipBuyOk;
  static void PlayBuyOk();
  /// Hides every tab board and greys its button, then shows tab `tab` with its button white.
  void OnBoard(int tab);
  /// Captions, every row shown afresh, then OnBoard(tab).
  void AppearShop(int tab);
  /// Five blinks of the Quarn tab's highlight (0.15 s on, 0.05 s off, game time); ends hidden.
  void DisplayEfxTabQuarn();
  static void DisplayEfxTabQuarnStatic();
  UI_BoardControl();
  void Awake() override;

 private:
  engine::Routine Blink();
  engine::RoutineHandle CorEfxTabQuarn;
};

/// The shop's badges: on the menu button while the shop is hidden, inside it while it shows.
class Notice_Shop : public engine::Component {
 public:
  /// [0] the menu button's badge, [1] the badge inside the shop.
  std::vector<engine::Ref<engine::GameObject>> arrObjNotice;
  engine::Ref<engine::GameObject> objVideoRewar;
  bool isBoardAppeared = false;
  float timeOptimal = 0;
  void Update() override;
};

}  // namespace Shop

class Sub_Shop : public engine::Component {
 public:
  /// The first shop that wakes.
  static inline engine::Ref<Sub_Shop> instan;
  engine::Ref<Shop::UI_BoardControl> uiShopControlScript;
  engine::Ref<MoveObjToPos> moveShopScript;
  engine::Ref<Event_Button> evenButton;
  engine::Ref<Shop::Notice_Shop> noticeShopScript;
  /// The shop's board object (moveShopScript's object).
  engine::Ref<engine::GameObject> objBoard;
  std::string idOnOffUISelect = "OnOffSelectByBoardShop";
  bool isAutoOffBoardSelect = false;
  bool isOffing = false;

  /// Hides the pre-battle board when it shows, pushes popup Shop, fills the tab and slides in.
  void AppearShop(int tab);
  /// The shop of the scene on `tab`; nothing without one.
  static void AppearShopStatic(int tab);
  /// Slides out and removes the shop's own popup entry at the end; reopens the pre-battle board
  /// when the shop hid it. Ignored while sliding out; nothing when the shop is hidden.
  void OffShop();
  bool IsShown() const;

  Sub_Shop();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState();

 private:
  bool hasPobupEntry = false;
};
