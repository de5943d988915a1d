#pragma once
// The two parts every placed battle item carries: its index and its adapter, through which it is
// put on the map and hurts enemies as a contact source (its shapes lie on the layer
// "BulletCannon"). Main thread only.
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "cannons/cannon_interfaces.h"
#include "cannons/data_item.h"
#include "engine/object.h"

class Item_Data_InObj : public engine::Component {
 public:
  /// The item index (1..8, 111, 112), set on the template.
  int indexToGetData = 0;

  /// A fresh record of the item (its table row and owned count).
  IntityItem GetIntityItemThis() const { return Data_Item::GetIntityItem(indexToGetData); }
  float GetDamage() const { return GetIntityItemThis().damage; }
  TypeTerrain GetTypeTerrain() const { return GetIntityItemThis().typeTerrain; }
  TypeDamageAttack GetTypeDamageAttack() const { return GetIntityItemThis().typeDamageAttack; }
};

class Sub_Item : public engine::Component,
                 public IGetIndexToGetData,
                 public IGetDamage,
                 public IGetTypeTerrain,
                 public IAppear {
 public:
  engine::Ref<Item_Data_InObj> dataItem;
  /// Sound clips, one drawn at random when the item appears.
  Sub_Sound::Clips arrClipAppear;

  /// Adds to the stored stock (Data_Item::AddItem: a result below 0 is refused).
  static bool AddItem(int indexItem, int count) { return Data_Item::AddItem(indexItem, count); }

  int GetIndexToGetData() override;
  /// The record's damage; for item 1 the touched mine is switched off first, so each mine hurts
  /// once.
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  /// Starts the item's behaviour by its index, then plays its appear clip.
  void Appear(const engine::Vector3& pos) override;

  void Awake() override;
};
