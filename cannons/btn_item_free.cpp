/*
 * Charges two battle bar buttons by a repeating step that raises a percentage, and switches tap
 * box and tint together as the charge becomes usable or is spent. The bomb turns each full
 * percentage into a counted charge and starts over, while the air strike stays at 100 until its
 * item appears on the map.
 */
#include "cannons/btn_item_free.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

// ---- Free bomb ----

void BtnItemBoomFree::Awake() {
  RegisterMethod("CountTime", [this] { CountTime(); });
}

void BtnItemBoomFree::Start() {
  instan = this;
  // This darkens the button whatever the count, so a restored count must be set after Start to
  // leave it usable.
  SetUsable(false);
  InvokeRepeating("CountTime", 1, speedTime);
}

void BtnItemBoomFree::SetUsable(bool usable) {
  if (auto* box = boxThis.Get()) box->SetEnabled(usable);
  if (auto* sr = srColor.Get()) sr->color = usable ? colorNormal : colorDark;
}

void BtnItemBoomFree::CountTime() {
  // At the maximum the steps do nothing, and charging resumes by itself once PutOk lowers the
  // count. At 0.48 s per step a charge takes about 48 s.
  if (numberLoadFinish >= numberMax) return;
  ++indexTime;
  if (auto* t = texTime.Get()) t->SetTex(std::to_string(indexTime) + "%");
  if (indexTime >= 100) {
    ++numberLoadFinish;
    CountTimeFinish();
  }
}

void BtnItemBoomFree::CountTimeFinish() {
  if (auto* t = texNumber.Get()) t->SetTex(std::to_string(numberLoadFinish));
  SetUsable(true);
  indexTime = 0;
  if (numberLoadFinish >= numberMax)
    if (auto* t = texTime.Get()) t->SetTex("");
}

void BtnItemBoomFree::SetNumberItem(int count) {
  numberLoadFinish = count;
  if (count > 0) CountTimeFinish();
}

// The count is not capped at numberMax here, and CountTimeFinish also sets a partly loaded
// percentage back to 0.
void BtnItemBoomFree::AddItem() {
  ++numberLoadFinish;
  CountTimeFinish();
}

void BtnItemBoomFree::PutOk() {
  engine::Log("Put item free bomb.");
  if (numberLoadFinish > 0) --numberLoadFinish;
  if (auto* t = texNumber.Get()) t->SetTex(std::to_string(numberLoadFinish));
  if (numberLoadFinish == 0) SetUsable(false);
}

// ---- Free air strike ----

void BtnItemFlyFree::Awake() {
  RegisterMethod("CountTime", [this] { CountTime(); });
}

void BtnItemFlyFree::Start() {
  if (!instan) instan = this;
  SetUsable(false);
  PutOk();
  InvokeRepeating("CountTime", 1, speedTime);
}

void BtnItemFlyFree::SetUsable(bool usable) {
  if (usable)
    if (auto* t = texTime.Get()) t->SetTex("");
  if (auto* box = boxThis.Get()) box->SetEnabled(usable);
  if (auto* sr = srColor.Get()) sr->color = usable ? colorNormal : colorDark;
}

void BtnItemFlyFree::CountTime() {
  // The label is written before the increment, so it runs from 0% to 99% and the step after that
  // enables the button. Later steps enable it again, which is how a value of 100 set from outside
  // takes effect.
  if (indexTime >= 100) {
    SetUsable(true);
    return;
  }
  if (auto* t = texTime.Get()) t->SetTex(std::to_string(indexTime) + "%");
  ++indexTime;
}

void BtnItemFlyFree::SetNumberItem(int percent) {
  indexTime = percent;
  if (percent > 98) {
    // Usable means full: the next step must not show a percent again.
    indexTime = std::max(indexTime, 100);
    SetUsable(true);
  }
}

void BtnItemFlyFree::PutOkWhenItemAppear() {
  indexTime = 0;
  SetUsable(false);
}
