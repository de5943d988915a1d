#pragma once
// The video gifts of the reward boards. GiftVideoWin is the victory board's gift: a closed present
// that a watched video opens (its animation plays) and that grants the Quarn and exp drawn when it
// started, once. Sub_GiftVideo is a "double it" button of the quest and wheel boards. No video is
// ever ready in this build, so neither ever grants or shows. Main thread only.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "rewards/sub_ads.h"
#include "text/text_in_obj.h"

class GiftVideoWin : public engine::Component {
 public:
  engine::Ref<TextInObj> texQuarn;  // amount texts, each inside a parent shown with it
  engine::Ref<TextInObj> texExp;
  engine::Ref<engine::BoxCollider2D> boxThis;     // its tap area
  engine::Ref<engine::SpriteRenderer> srThis;     // its button picture
  engine::Ref<engine::GameObject> animator;       // the opening animation object
  engine::Ref<engine::SpriteRenderer> srAniGift;  // the closed present
  /// The amounts drawn when it started: r × k × 5 Quarn (r from 80 to 159) and s × k × 5 exp
  /// (s from 100 to 179), k = 1 at difficulty 1, else difficulty × 3 ÷ 5 in whole numbers.
  int quarn = 0;
  int exp = 0;
  /// The gift has been granted (reset by a new draw).
  bool isGranted = false;

  /// Closed present shown, animation and amount lines hidden, the whole gift hidden; draws the
  /// amounts.
  void Start() override;
  /// Its button: offers a video granting the drawn amounts.
  void ShowVideo();
  /// A watched video opens the present: the animation plays in its place; the button goes.
  void WhenVideoWatched(bool watched);
  /// The animation's end: hides it, writes and shows both amounts, and grants them — once per gift
  /// however often the end event comes.
  void FinishAnimation();

  GiftVideoWin();
};

/// A "double it" button: shown only while a video can be played (and, as before, only with the
/// ads switched off), so with no video ever ready it stays hidden.
class Sub_GiftVideo : public engine::Component {
 public:
  bool isOn = false;
  Sub_Ads::CallBack callBackWhenFinishVideo;
  GiftAppterWatchVideo gift;

  /// Shows or hides the button; `callBack` (optional) hears whether it shows.
  void CheckOn(const Sub_Ads::CallBack& callBack = nullptr);
  void SetCallBack(const GiftAppterWatchVideo& giftVideo, Sub_Ads::CallBack callBack);
};
