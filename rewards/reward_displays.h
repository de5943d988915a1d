#pragma once
// The small displays every reward flow uses after granting: the shower of Quarn or exp icons that
// flies from a point to its counter (Sub_EfxQuarnExp), the "+n" popup of one granted item
// (Sub_ShowRewarItem) and the one-time notice of the premium benefits (GiftPremium, stored as
// "ClaimedRewarded" = 1 once dismissed). Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class TextInObj;
namespace engine {
class SpriteRenderer;
}

enum class TypeEfxQuarnExp : int { Quarn = 0, Exp = 1 };

class Sub_EfxQuarnExp : public engine::Component {
 public:
  std::string sprQuarn, sprExp;
  engine::Ref<engine::GameObject> traPosQuarn, traPosExp;
  /// Copied from the latest one to wake.
  static inline std::string sprQuarnStatic, sprExpStatic;
  static inline engine::Ref<engine::GameObject> traPosQuarnStatic, traPosExpStatic;

  /// Flies icons of `type` from `traStart` to `traEnd`, or to the type's counter when `traEnd` is
  /// null. Nothing without a start, a target or the scene's icon shower.
  static void CallEffectStatic(TypeEfxQuarnExp type, engine::GameObject* traStart,
                               engine::GameObject* traEnd = nullptr);
  void Awake() override;
  static void ResetRunState();
};

class Sub_ShowRewarItem : public engine::Component {
 public:
  static inline engine::Ref<Sub_ShowRewarItem> instan;
  engine::Ref<engine::GameObject> traShowItem;
  engine::Ref<engine::SpriteRenderer> srItem;
  engine::Ref<TextInObj> texNumberItem;
  /// One icon per battle item, in item order (item 1 first).
  std::vector<std::string> arrSprItem;
  /// Seconds of real time the popup stays up; a new show starts it again.
  float timeShow = 1.5f;

  /// Shows "+number" with the item's icon one unit nearer the camera than `traPosShow`. An item
  /// without an icon is logged and shows nothing. Nothing without a popup in the scene.
  static void ShowItem(int indexItem, int numberItem, engine::GameObject* traPosShow);
  /// The same with a given icon.
  static void ShowItem(const std::string& sprite, int numberItem, engine::GameObject* traPosShow);
  /// Takes the popup down (a board that closes calls it).
  static void Hide();
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void Show(const std::string& sprite, int numberItem, engine::GameObject* traPosShow);
  engine::Routine HideLater();
  engine::RoutineHandle corHide;
};

class GiftPremium : public engine::Component {
 public:
  engine::Ref<TextInObj> textGift, textGiftTitle;
  engine::Ref<engine::GameObject> giftObj;
  /// The notice's button: stores that it was seen and takes it down.
  void OnClickClaimGift();
  GiftPremium();
  void Start() override;
};
