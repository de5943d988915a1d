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

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "screens/sub_ui_select_begin_play.h"

class TextInObj;
enum class TypeStateOnBoard : int;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

/// Level pips: the first min(level + 1, pips) show the full sprite.
class DisplayLevelCannon : public engine::Component {
 public:
  static inline engine::Ref<DisplayLevelCannon> instan;
  /// [0] empty pip, [1] full pip.
  std::vector<std::string> arr_SprLevel{"UI/PipEmpty", "UI/PipFull"};
  static void ShowLevelStatic(int level, const std::vector<engine::Ref<engine::SpriteRenderer>>& pips);
  static void SetColorSrLevel(const std::vector<engine::Ref<engine::SpriteRenderer>>& pips, engine::Color c);
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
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
  void DisplayInforCannon();
  void Start() override;
  static void ResetRunState();

 private:
  static engine::Color colorTexUp;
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
  std::vector<engine::Ref<engine::GameObject>> arrObjArmorial;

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
  int indexMoveAppearWhenBuy = 0;

  static inline int indexItemChoose = 0;
  static inline std::function<void()> actionShowInforItem;
  static inline int indexClick = 0;
  static inline bool isChooseThisOld = false;

  /// Hands an item to the button (ignored for an item without a record) and resets the two taps.
  static void SetDataItemChoosed(int item, std::function<void()> whenBought);
  static void ShowAppearOn(int effect, engine::GameObject* where);
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void SetSpriteBtn();
  void Awake() override;
  static void ResetRunState();
};
