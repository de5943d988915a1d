/*
 * Keeps the cannon and item slots in step with their stored keys, which carry the player's choice
 * from the pre-battle board into the battle. Awake settles the key first: it seeds a new install,
 * empties the slot when no battle is starting, or else loads the stored choice and hides an empty
 * slot. Each setter writes the key together with the index that placement reads, so changes should
 * go through the setters.
 */
#include "screens/on_to_play_buttons.h"

#include <algorithm>
#include <string>

#include "app/flow/load_scene_start.h"
#include "app/services/sound_service.h"
#include "battle/ui/battle_bar.h"
#include "battle/ui/sub_board_buyitem.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "screens/choice_buttons.h"
#include "screens/sub_choose_mode.h"

namespace {
bool InPlayScene() { return engine::SceneManager::ActiveSceneName() == "PlayGame"; }
}  // namespace

// Counted from 0 and part of the storage key, so reordering the buttons in the scene changes which
// stored choice each one reads.
int ObjButtonOnToPlay_Parent::SlotNumber() const { return transform().GetSiblingIndex(); }

void ObjButtonOnToPlay_Parent::ChooseThis(bool /*isClickInBtnOnToPlay*/) {
  if (auto* clips = GetAudioClip::instan.Get()) Sub_Sound::PlaySoundSingleStatic(clips->click, true);
  ListOnToPlay* row = lisOnToPlayScript.Get();
  if (!row) return;
  const int n = SlotNumber();
  auto& moving = row->lisTraOnToPlay;
  // The row's list is matched to the slots by position. With two entries, slot 2 fails this check
  // and the tap only plays its click.
  if (n < 0 || n >= static_cast<int>(moving.size())) return;
  ObjOnBoardMove_Parent* mover = moving[static_cast<size_t>(n)].Get();
  if (!mover) return;
  if (auto* owner = mover->owner.Get()) owner->ChooseThis(true);
}

// ---- Cannon slot ----

int ObjButtonOnToPlayCannon::indexCannon() const {
  return engine::Storage::GetInt("idCannonBtnOnToPlay" + std::to_string(SlotNumber()), -1);
}

void ObjButtonOnToPlayCannon::SetIndexCannon(int kind) {
  engine::Storage::SetInt("idCannonBtnOnToPlay" + std::to_string(SlotNumber()), kind);
  // Placement reads this value minus 1, so kind 4 reaches it as 3 and an empty slot as -2.
  if (auto* s = sub_OnToPlay.Get()) s->indexThis = kind;
}

void ObjButtonOnToPlayCannon::Awake() {
  // The base class finds the Sub_OnToPlay here; it has to run before any SetIndexCannon, or only
  // the key would be written.
  ObjButtonOnToPlay_Parent::Awake();
  const bool isNew = LoadSceneStart::IsFirstInstallApp();
  // This branch falls through to the load below, so the seeded kinds are shown in the same pass.
  if (isNew) {
    if (SlotNumber() == 0) SetIndexCannon(1);
    if (SlotNumber() == 1) SetIndexCannon(4);
  } else if (!BtnPlay::isPlayGame()) {
    // On the board every visit starts with empty cannon slots: the chosen icons fill them again,
    // so a kind a stage rule now forbids never keeps its old slot.
    if (!InPlayScene()) SetIndexCannon(-1);
    // The emptied slot stays active here, ready to be filled; only the path below hides empty
    // slots.
    return;
  }
  const int kind = indexCannon();
  if (kind == -1) {
    gameObject->SetActive(false);
    return;
  }
  ShowLevelCannon(kind);
}

void ObjButtonOnToPlayCannon::ShowLevelCannon(int kind) {
  // Awake passes the kind it has just read, yet writing it back matters: it is what fills the
  // placement index, which starts at -1 in a new scene.
  SetIndexCannon(kind);
  const IntityCannon record = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(0);
  // The build price is the first entry of the kind's first record; an empty list counts as 0.
  const int price = record.moneyUpNormal.empty() ? 0 : record.moneyUpNormal[0];
  // The affordability check gets the same price as the label, so the two cannot disagree.
  if (auto* check = GetComponent<CheckMoneyToOnOffBtn>()) check->moneyToCheck = price;
  if (auto* t = texMoneyToBuy.Get()) t->SetTex(std::to_string(price));
  if (auto* sr = srIcon.Get()) sr->sprite = sprIconPrefix + std::to_string(kind);
}

void ObjButtonOnToPlayCannon::NotShowlevelCannon() {
  SetIndexCannon(-1);
  if (auto* t = texMoneyToBuy.Get()) t->SetTex("");
}

// ---- Item slot ----

int ObjButtonOnToPlayItem::indexItem() const {
  return engine::Storage::GetInt("idItemBtnOnToPlay" + std::to_string(SlotNumber()), -1);
}

void ObjButtonOnToPlayItem::SetIndexItem(int item) {
  engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(SlotNumber()), item);
  if (auto* s = sub_OnToPlay.Get()) s->indexThis = item;
}

// The keys are settled when the button wakes, before the battle's item counts are filled from
// them.
void ObjButtonOnToPlayItem::Awake() {
  ObjButtonOnToPlay_Parent::Awake();
  if (LoadSceneStart::IsFirstInstallApp()) {
    if (SlotNumber() == 0) SetIndexItem(1);
  } else if (!BtnPlay::isPlayGame()) {
    SetIndexItem(-1);
    if (auto* t = texNumberItem.Get()) t->SetTex("");
    return;
  }
  const int item = indexItem();
  if (item == -1) {
    gameObject->SetActive(false);
    return;
  }
  // Stores the same item again in order to set the placement index as well.
  SetIndexItem(item);
  if (auto* sr = srIcon.Get()) sr->sprite = sprIconPrefix + std::to_string(item);
}

// The battle's counts are filled when the scene has woken.
void ObjButtonOnToPlayItem::Start() {
  const int item = indexItem();
  if (item == -1) return;
  DisplayNumberItem();
  // The battle's item board sells more uses of the items on the bar.
  if (InPlayScene() && Sub_BoardBuyitem::instan) {
    // The board keeps this callback, so it captures a handle and checks it, instead of a raw
    // pointer that could outlive the button.
    engine::Ref<ObjButtonOnToPlayItem> self(this);
    Sub_BoardBuyitem::AddInfoItemChoosed(item, sprIconPrefix + std::to_string(item), gameObject, [self] {
      if (auto* b = self.Get()) b->DisplayNumberItem();
    });
  }
}

int ObjButtonOnToPlayItem::GetNumberItemThis() const {
  const int item = indexItem();
  if (InPlayScene()) return Data_Item::GetIngameNumberItems(item);
  // With a limit of 10, owning 14 shows 10 and owning 3 shows 3.
  return std::min(Data_Item::GetNumberItem(item), Data_Item::ItemNumberLimited);
}

// The mode boards of the map screen show no item counts on the slots.
void ObjButtonOnToPlayItem::DisplayNumberItem() {
  // Both conditions are needed: mode 0 on the map screen still shows counts, and so does any other
  // scene.
  if (Sub_ChooseMode::modeIndex != 0 && engine::SceneManager::ActiveSceneName() == "ChooseMap") {
    if (auto* t = texNumberItem.Get()) t->SetTex("");
    return;
  }
  const int n = GetNumberItemThis();
  if (auto* t = texNumberItem.Get()) t->SetTex(n <= 0 ? "+" : std::to_string(n));
}

void ObjButtonOnToPlayItem::NotShowNumberItem() {
  SetIndexItem(-1);
  if (auto* t = texNumberItem.Get()) t->SetTex("");
}
