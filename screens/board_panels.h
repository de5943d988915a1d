#pragma once
// The two information panels of the pre-battle board and their action buttons. The cannon panel
// shows a kind at its stored shop level, and its action button unlocks a locked kind or raises an
// owned kind's level by one for Quarn, in two taps (the first previews the next level in green,
// the second pays; "No" cancels). The item panel shows an item and its owned count, and its buy
// button buys one more for Quarn, also in two taps. A kind at the highest level (4) has its action
// button off and reads "Max". Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "screens/sub_ui_select_begin_play.h"

class MoveObjToPos;
class TextInObj;
struct IntityCannon;
enum class TypeStateOnBoard : int;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

/// Level pips: the first min(level + 1, pips) show the full sprite. The first refresh after an
/// upgrade (ObjButtonUpCannonChoosed::isJustUpdate) comes 1.2 s of game time later.
class DisplayLevelCannon : public engine::Component {
 public:
  static inline engine::Ref<DisplayLevelCannon> instan;
  static constexpr float kDelayAfterUpgrade = 1.2f;
  /// [0] empty pip, [1] full pip.
  std::vector<std::string> arr_SprLevel{"UI/PipEmpty", "UI/PipFull"};
  static void ShowLevelStatic(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips);
  static void SetColorSrLevel(const std::vector<engine::Ref<engine::SpriteRenderer>>& pips, engine::Color c);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void Draw(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips) const;
  engine::Routine DrawLater(int level, std::vector<engine::Ref<engine::SpriteRenderer>> pips);
};

/// The cannon panel.
class DisplayInforCannonOnBoard : public engine::Component {
 public:
  static inline engine::Ref<DisplayInforCannonOnBoard> instan;
  engine::Color colorNormal{1, 1, 1, 1};
  engine::Color colorTexInfoUp{0, 1, 0, 1};
  engine::Ref<TextInObj> texName, texInforCannon, texMoneyToBuy, texAction;
  /// Damage, attack time, range, health of the shown level (one text per stat).
  std::vector<engine::Ref<TextInObj>> arr_texStat;
  std::vector<engine::Ref<engine::SpriteRenderer>> arr_srLevel;
  engine::Ref<engine::SpriteRenderer> srPictureChoosed;
  engine::Ref<engine::BoxCollider2D> boxAction;
  /// The hell-fire line: Tex::HellFire() + ": x" + the kind's factor.
  engine::Ref<TextInObj> texXDamage;
  /// The terrains the kind hits: land, air, sea, and a fourth mark shown for cannon 1 only.
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSrTargetTypeterrain;
  /// Land no / yes, air no / yes, sea no / yes.
  std::vector<std::string> arrSprTypeTerrain;
  /// The panel's face: [0] a locked kind, [1] an available one.
  engine::Ref<engine::SpriteRenderer> srBG;
  std::vector<std::string> arrSprBG;
  /// One logo per cannon kind (kind 1 first).
  engine::Ref<engine::SpriteRenderer> srLogoCannon;
  std::vector<std::string> arrSprLogoCannon;
  engine::Ref<engine::GameObject> objBgCommingSoon;

  static inline int kindShown = 0;
  static inline int levelCannon = 1;
  static inline int checkLock = 1;
  static inline bool isShowInForUp = false;
  static inline std::string sprCannonChoosed;

  /// The normal view of a kind (the "No" button becomes unusable).
  static void ShowInforCannonStatic(int kind, const std::string& sprite, engine::Color color, TypeStateOnBoard state);
  /// The next level's values in green.
  static void ShowInforCannonLevelUp();
  static void ShowInforCannonLevelNormal();
  /// The picture's colour kept for "coming soon"; a colour equal to colorNull leaves it.
  static inline engine::Color colorSprite{1, 1, 1, 1};
  static constexpr engine::Color colorNull{0.2f, 0.33333f, 0.6666f, 1};
  void DisplayInforCannon();
  void Start() override;
  static void ResetRunState();

 private:
  static engine::Color colorTexUp;
  /// Background, terrain marks, logo; the "coming soon" cover off.
  void DrawLooks(const IntityCannon& shown);
  /// A kind without a record.
  void DrawComingSoon();
  /// The kind's picture, logo, terrain marks, pips and the action button, shown once this panel
  /// has drawn a kind (hidden before: the action button would act on nothing).
  void ShowKindLooks(bool on);
  bool drawnKind = false;
};

/// The "No" button of the cannon panel.
class ObjBtnNoNotShowInfoUp : public engine::Component, public InterfaceClickDown {
 public:
  static inline engine::Ref<ObjBtnNoNotShowInfoUp> instan;
  engine::Ref<TextInObj> texNo;
  void CanClick();
  void CanNotClick();
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};

/// The unlock / upgrade button of the cannon panel.
class ObjButtonUpCannonChoosed : public engine::Component, public InterfaceClickDown {
 public:
  static inline engine::Ref<ObjButtonUpCannonChoosed> instan;
  /// [0] before the first tap, [1] while the confirming tap is awaited.
  std::vector<std::string> arrSprBtn;
  engine::Ref<engine::GameObject> objAppearWhenBuy1, objAppearWhenBuy2, objAppearWhenBuy3;
  /// One badge per shop level: badge n shows 0.5 s after an upgrade to level n.
  std::vector<engine::Ref<engine::GameObject>> arrObjArmorial;
  /// Shown while the confirming tap of an upgrade / an unlock is awaited, and when it is paid.
  engine::Ref<engine::GameObject> efxBGUPCannon, efxBGUnLock, efxBGUPCannonFinish, efxBGUnLockFinish;
  SoundInGame::Clip ClipUnlock2_OK, clipClickUp2_Ok;

  static inline int dataCannon = 0;
  static inline std::function<void()> actionShowInforWhenUpFinish;
  static inline int indexClick = 0;
  static inline bool isChooseThisOld = false;
  static inline bool isJustUpdate = false;

  static void SetDataCannon(int kind, std::function<void()> whenDone);
  static void ResetClick();
  /// Puts effect 2 (on a choice button) or 3 (on a slot icon) at `where` and shows it.
  static void ShowAppearOn(int effect, engine::GameObject* where);
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void SetSpriteBtn();
  void Awake() override;
  static void ResetRunState();

 private:
  engine::Routine ShowBadge(int level);
};

/// The item panel.
class DisplayInforItemOnBoard : public engine::Component {
 public:
  static inline engine::Ref<DisplayInforItemOnBoard> instan;
  engine::Ref<TextInObj> texName, texDamage, texRanger, texNumberItem, texNote, texBuy;
  engine::Ref<engine::SpriteRenderer> srPicture;
  engine::Ref<engine::BoxCollider2D> boxBuy;
  int indexItemShown = 1;
  int indexClickBuy = 0;
  static inline std::string sprItemChoosed;

  static void ShowInforItemChooseStatic(int item, const std::string& sprite, engine::Color color);
  virtual void DisplayInforItem(int item, const std::string& sprite, engine::Color color);
  /// 0: the price; 1: "BUY: " + price; anything else is logged and ignored.
  void SetTextBuyItem(int mode);
  void Start() override;
  static void ResetRunState() { instan.Reset(); }
};

/// The buy button of the item panel.
class ObjButtonBuyItemChoosed : public engine::Component, public InterfaceClickDown {
 public:
  static inline engine::Ref<ObjButtonBuyItemChoosed> instan;
  std::vector<std::string> arrSprBtn;
  engine::Ref<engine::GameObject> objAppearWhenBuy1, objAppearWhenBuy2, objAppearWhenBuy3;
  /// The highest flight stage since the last tap: 2 the item's choice button, 3 its slot icon.
  int indexMoveAppearWhenBuy = 0;
  SoundInGame::Clip clipBuyItemOk;
  /// Flying copies of the bought item, used in turn; each slides from where it rests to the
  /// flight target and turns off.
  std::vector<engine::Ref<MoveObjToPos>> arrMoveScript;
  int indexObjMove = 0;
  /// Where the next copy flies.
  engine::Ref<engine::GameObject> traTargetMove;

  static inline int indexItemChoose = 0;
  static inline std::function<void()> actionShowInforItem;
  static inline int indexClick = 0;
  static inline bool isChooseThisOld = false;

  /// Hands an item to the button (ignored for an item without a record) and resets the two taps.
  static void SetDataItemChoosed(int item, std::function<void()> whenBought);
  static void ShowAppearOn(int effect, engine::GameObject* where);
  /// Raises the flight stage; stage 2 aims the copies at the choice button's mark, 3 at the slot's.
  void SetIndexToMove(int stage);
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void SetSpriteBtn();
  void Awake() override;
  static void ResetRunState();

 private:
  void WhenBuyFinish(int item);
};
