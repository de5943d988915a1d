#pragma once
// The star-total gifts: eight Quarn gifts, each taken once by pressing it once the player's total
// of campaign stars (all maps, all difficulties) reaches its threshold ("GiftStarReceive" + gift
// index = 1 once taken). After a cloud restore every gift the restored total already reaches is
// marked taken without being paid. Main thread only.
#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;
class SetScaleObj;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

class Data_GiftStar {
 public:
  static constexpr int kGifts = 8;
  static constexpr int arrCondisionStar[kGifts] = {30, 60, 90, 120, 200, 300, 500, 800};
  static constexpr int arrQuarn[kGifts] = {300, 600, 900, 1200, 2000, 3000, 5000, 8000};
  static void SetGiftStarReceived(int i);
  static bool GetGiftStarReceived(int i);
  /// The gift's threshold and Quarn (0 outside 0..7).
  static int GetStarCondision(int i);
  static int GetGiftQuarn(int i);
  static int GetNumberGiftStar() { return kGifts; }
};

class GiftStar_Controller : public engine::Component {
 public:
  engine::Ref<TextInObj> texNameBoad;
  /// The badge on the map-screen button.
  engine::Ref<engine::GameObject> objNotice;
  engine::Ref<engine::GameObject> traParentObjGiftStar;

  /// −1 below the threshold, 0 taken, 1 ready to take.
  static int CheckCanReciveGiftStar(int i);
  /// Marks taken, in order, every gift whose threshold the current total reaches; pays nothing.
  static void CheckStarSetGiftOK();
  /// Shows the badge exactly while some gift is ready.
  void CheckNotice();
  void Start() override;
};

/// One gift row; its gift is its place among its siblings.
class GiftStar : public engine::Component {
 public:
  engine::Ref<GiftStar_Controller> giftStar_Controller;
  engine::Ref<TextInObj> texConditionStar, texNameBtn, texGift;
  engine::Ref<engine::GameObject> traPosAppearQuarn;
  /// The progress bar (x scale 0..1).
  engine::Ref<engine::GameObject> scaleObj;
  engine::Ref<engine::SpriteRenderer> srBtn;
  engine::Ref<engine::BoxCollider2D> boxBtn;

  int Index() const;
  void ShowThis();
  void ShowBtnThis();
  /// Takes the gift (bound to the row's button): nothing unless it is ready.
  void ChooseThis();
  GiftStar();
  void Start() override;
};
