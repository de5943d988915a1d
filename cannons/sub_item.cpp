/*
 * Adapts a placed battle item to the shared interfaces: the index picks the behaviour that Appear
 * starts, and damage, damage type and terrain come from the item's data part. Awake caches that
 * part; before then the index is still found by a direct lookup, while the other getters answer
 * with fallbacks.
 */
#include "cannons/sub_item.h"

#include "app/services/sound_service.h"
#include "cannons/item_behaviours.h"

void Sub_Item::Awake() { dataItem = GetComponent<Item_Data_InObj>(); }

int Sub_Item::GetIndexToGetData() {
  // A template copy that never woke has not taken its data part yet.
  auto* d = dataItem ? dataItem.Get() : GetComponent<Item_Data_InObj>();
  return d ? d->indexToGetData : 0;
}

float Sub_Item::GetDamage(engine::GameObject* objOffAppterGetDamage) {
  if (GetIndexToGetData() == 1 && objOffAppterGetDamage) objOffAppterGetDamage->SetActive(false);
  return dataItem ? dataItem->GetDamage() : 0;
}

TypeDamageAttack Sub_Item::GetTypeDamageAttack() {
  return dataItem ? dataItem->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain Sub_Item::GetTypeTerrain() { return dataItem ? dataItem->GetTypeTerrain() : TypeTerrain{}; }

void Sub_Item::Appear(const engine::Vector3& pos) {
  switch (GetIndexToGetData()) {
    case 1:
      // Mines that GetDamage switched off come back on, so an item that appears again has its full
      // set.
      for (engine::GameObject* mine : transform().Children()) mine->SetActive(true);
      break;
    case 2:
      if (auto* bomb = GetComponent<Item2>()) bomb->Appear(pos);
      break;
    case 3:
    case 5:
      if (auto* area = GetComponent<Item3_5>()) area->Appear();
      break;
    case 4:
    case 112:
      if (auto* strike = GetComponent<Item4>()) strike->Appear(pos);
      break;
    case 111:
      // This behaviour's Appear takes no position, so the object is moved first.
      transform().SetPosition(pos);
      if (auto* bomb = GetComponent<ItemBoomFree>()) bomb->Appear();
      break;
    default:
      break;  // items 6, 7 and 8 start by themselves
  }
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
}
