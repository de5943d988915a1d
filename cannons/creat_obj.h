#pragma once
// Making the real object when a drag from the battle bar ends on an accepted place: a cannon, an
// item, or a cannon placed by an item. Removed cannons and finished items wait deactivated in a
// pool per kind and are taken back before a new copy is made; a cannon built from its button is
// paid in battle money first, and only a paid build is made. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "cannons/cannon_parts.h"
#include "cannons/land_put_cannon.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

enum class TypeObjCreat : int { item = 0, cannon = 1 };
enum class TypeObjToSetData : int { item = 0, cannon = 1 };

/// The creator on each draggable battle-bar object.
class CreatObjBase : public engine::Component {
 public:
  /// The sprite shown while dragging.
  engine::Ref<engine::SpriteRenderer> sr;
  /// The prefab a new object is made from.
  std::string objPrefab;
  /// A hidden copy of the prefab, read for its data (kind, index, ranges); made at first need.
  engine::Ref<engine::GameObject> objTemplate;

  /// Creates at the creator's own position (cannon pools; see the item creator).
  virtual engine::GameObject* CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, engine::GameObject* parent);
  /// Takes a pooled object or makes a new one at (p.x, p.y, 5), makes it appear there and registers
  /// it with the battle's save. typeToSetData cannon pays the build price first: a refused
  /// payment makes nothing and answers nullptr.
  virtual engine::GameObject* CreatPrefabItem(const engine::Vector3& p, TypeObjCreat typeObjCreat,
                                              TypeObjToSetData typeToSetData, engine::GameObject* parent);
  /// The first battle's tutorial: a paid cannon at the position, then the callback with it.
  void CreatCannonTutorial(const engine::Vector3& p, const std::function<void(engine::GameObject*)>& callBack = {});

 protected:
  engine::GameObject* Template();
  /// The template's kind or item index; -1 without one.
  int TemplateIndex();
};

/// The creator of a cannon button.
class CreateObjCannon : public CreatObjBase {
 public:
  engine::Ref<Cannon_Data_InObj> dataCannon;
  Cannon_GetDataCommond::TypePowerUp typePowerUp = Cannon_GetDataCommond::TypePowerUp::none;
  /// The range circle shown during the drag.
  engine::Ref<engine::GameObject> rangerObj;

  engine::GameObject* CreatPrefabItem(const engine::Vector3& p, TypeObjCreat typeObjCreat,
                                      TypeObjToSetData typeToSetData, engine::GameObject* parent) override;
  /// The slot under the drag (or none): its power, and the circle sized to the range it gives.
  void OnFixToLand(engine::GameObject* land);

 private:
  /// The template's state (dataCannon), taken at first need.
  Cannon_Data_InObj* TemplateData();
};

/// The creator of an item button.
class CreatObjItem : public CreatObjBase {
 public:
  /// 1..8, 111, 112 (set on the scene object).
  int indexItem = 0;
  engine::GameObject* CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, engine::GameObject* parent) override;
};

class ObjCannonManager : public engine::Component {
 public:
  static inline engine::Ref<ObjCannonManager> instan;
  /// Deactivated cannons of kinds 1..8 (lists 0..7) and 106 (list 8); kinds 9 and 10 have none.
  std::vector<engine::Ref<engine::GameObject>> lisObjOff[9];

  /// A pooled cannon of the kind: the list is first cut to its inactive entries, then the first
  /// live one is taken off; nullptr when none or the kind has no pool.
  engine::GameObject* GetObjCannonOff(int kind);
  /// Appends the cannon to its kind's list (kinds without a pool are ignored).
  void AddObjCannonOff(engine::GameObject* cannon);

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  std::vector<engine::Ref<engine::GameObject>>* List(int kind);
};

class ObjItemManager : public engine::Component {
 public:
  static inline engine::Ref<ObjItemManager> instan;
  /// Items 1..5 (lists 0..4), 111 (list 5) and 112 (list 6).
  std::vector<engine::Ref<engine::GameObject>> lisObjOff[7];

  /// The first live entry of that index's list (no activity filter); nullptr when none.
  engine::GameObject* GetItemOff(int index);
  void AddItemToLisOff(engine::GameObject* item);

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  std::vector<engine::Ref<engine::GameObject>>* List(int index);
};

/// The static facade of placement.
class Sub_CreatNewObj {
 public:
  static void AddCannonToLisOff(engine::GameObject* cannon);
  static void AddItemToLisOff(engine::GameObject* item);
  /// The place service's answer for a dragged object (false: cannot be put here).
  static bool GetObjCanPutCannonStatic(engine::GameObject* objDrag, ObjCanPut& out);
  static LandToPutCannon* GetLandUse();
  static void OnOffSprLand(bool isOn);
  /// Placement mode on (game at 0.2 unless paused, slots shown) or off (saved speed back, slots
  /// hidden); switching off while the controller still places does nothing.
  static void OnOffLandStatic(bool isOn);
  static bool isPuttingObj();
};
