#pragma once
// The play-slot buttons as they stand on the battle bar: each reads the cannon or item the
// pre-battle board put in its slot (local ints "idCannonBtnOnToPlay" / "idItemBtnOnToPlay" + the
// slot number, -1 empty) when it wakes, shows the build price or the uses left, and tells
// placement which kind or item it holds. The slot number is the button's place among its
// siblings. In the first battle of a new install the bar holds cannons 1 and 4 and item 1
// whatever the keys say. Main thread only.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/text_in_obj.h"

/// The slot's index for placement.
class I_IndexOnToPlay {
 public:
  virtual ~I_IndexOnToPlay() = default;
  virtual int GetIndexObj() = 0;
};

/// Beside each slot button: the index it holds (-1 empty); placement reads it minus 1.
class Sub_OnToPlay : public engine::Component, public I_IndexOnToPlay {
 public:
  int indexThis = -1;
  int GetIndexObj() override { return indexThis - 1; }
};

class ListOnToPlay;

/// On the pre-battle board a tap on a slot sends its icon home (through the choice button that
/// owns it); in the battle the slot is a battle-bar button.
class ObjButtonOnToPlay_Parent : public engine::Component, public InterfaceClickDown {
 public:
  engine::Ref<Sub_OnToPlay> sub_OnToPlay;
  /// The board's slot row (absent on the battle bar).
  engine::Ref<ListOnToPlay> lisOnToPlayScript;
  void Awake() override { sub_OnToPlay = GetComponent<Sub_OnToPlay>(); }
  void ChooseThis(bool isClickInBtnOnToPlay) override;

 protected:
  int SlotNumber() const;
};

class ObjButtonOnToPlayCannon : public ObjButtonOnToPlay_Parent {
 public:
  engine::Ref<TextInObj> texMoneyToBuy;
  /// The slot's picture of its cannon: sprIconPrefix + the kind.
  engine::Ref<engine::SpriteRenderer> srIcon;
  std::string sprIconPrefix;
  /// The slot's cannon kind (the stored key; setting writes it and the index).
  int indexCannon() const;
  void SetIndexCannon(int kind);
  /// Writes the kind into the slot and shows its build price.
  void ShowLevelCannon(int kind);
  void NotShowlevelCannon();

  void Awake() override;
};

class ObjButtonOnToPlayItem : public ObjButtonOnToPlay_Parent {
 public:
  engine::Ref<TextInObj> texNumberItem;
  /// The slot's picture of its item: sprIconPrefix + the item.
  engine::Ref<engine::SpriteRenderer> srIcon;
  std::string sprIconPrefix;
  int indexItem() const;
  void SetIndexItem(int item);
  /// "+" when none is left, else the uses left.
  void DisplayNumberItem();
  /// In the battle the uses left in this battle; elsewhere the owned count capped at 10.
  int GetNumberItemThis() const;
  void NotShowNumberItem();

  void Awake() override;
  void Start() override;
};
