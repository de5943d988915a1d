#pragma once
// The battle bar's two free-item buttons: the free bomb (item 111) charges up over time and holds
// up to numberMax charges; the free air strike (item 112) charges from 0 to 100 % and is then
// usable once. The charge steps are repeating delayed calls on game time. Main thread only.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "text/text_in_obj.h"

/// A button whose dragged item has been put on the map is told so.
class WhenPutItemFreeOk : public engine::Component {
 public:
  virtual void PutOk() = 0;
};

class BtnItemBoomFree : public WhenPutItemFreeOk {
 public:
  /// The most charges held (set on the scene object).
  int numberMax = 1;
  /// Seconds of game time per percent of charge.
  float speedTime = 0.48f;
  engine::Color colorDark{1, 1, 1, 1}, colorNormal{1, 1, 1, 1};
  engine::Ref<engine::SpriteRenderer> srColor;
  engine::Ref<TextInObj> texTime, texNumber;
  engine::Ref<engine::Collider2D> boxThis;
  /// The latest button that started; reads as missing once it is gone.
  static inline engine::Ref<BtnItemBoomFree> instan;
  int numberLoadFinish = 0;
  int indexTime = 0;

  /// Sets the charges (the autosave restore); with more than 0 the button becomes usable.
  void SetNumberItem(int count);
  int GetNumberItem() const { return numberLoadFinish; }
  /// One charge more (a video reward adds one the same way).
  void AddItem();
  /// Shows the count, enables the tap box, normal tint, percent from 0; empty percent at the max.
  void CountTimeFinish();
  /// One charge spent; at 0 the button goes dark and stops taking presses.
  void PutOk() override;
  void CountTime();

  void Awake() override;
  void Start() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void SetUsable(bool usable);
};

class BtnItemFlyFree : public WhenPutItemFreeOk {
 public:
  float speedTime = 0.86f;
  engine::Ref<TextInObj> texTime;
  engine::Ref<engine::Collider2D> boxThis;
  engine::Color colorDark{1, 1, 1, 1}, colorNormal{1, 1, 1, 1};
  engine::Ref<engine::SpriteRenderer> srColor;
  /// The first button that started; reads as missing once it is gone.
  static inline engine::Ref<BtnItemFlyFree> instan;
  /// The charge in percent; usable at 100.
  int indexTime = 0;

  /// Sets the charge (the autosave restore); above 98 the button is usable at once.
  void SetNumberItem(int percent);
  int GetIndexTime() const { return indexTime; }
  /// A video reward sets 100: usable at the next step.
  void SetIndexTime(int percent) { indexTime = percent; }
  /// Nothing: the charge is spent when the air strike is put on the map.
  void PutOk() override {}
  /// The strike is on the map: charging starts again from 0.
  void PutOkWhenItemAppear();
  void CountTime();

  void Awake() override;
  void Start() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void SetUsable(bool usable);
};
