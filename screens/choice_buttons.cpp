/*
 * Turns taps on the choice buttons into stored states and flying icons. ChooseThis asks GetState
 * what is allowed, stores the new state and appends the button's mover to the row's shared
 * lisTraOnToPlay, where a mover's position is its slot number. From then on the mover's Update
 * steps the icon to that slot or home and reports arrival and departure through DisplayOnToPlay to
 * the owning button and the slot button. DelayStart has to run before an icon can fly: it creates
 * the icon and gives the mover its row, index and owner.
 */
#include "screens/choice_buttons.h"

#include <algorithm>
#include <cmath>

#include "app/flow/loading_door.h"
#include "app/services/sound_service.h"
#include "cannons/data_cannon.h"
#include "cannons/data_item.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "screens/board_panels.h"
#include "screens/board_text.h"
#include "screens/on_to_play_buttons.h"
#include "screens/sub_choose_mode.h"
#include "text/text_in_obj.h"

namespace {

constexpr engine::Color kChoiceWhite{1, 1, 1, 1};
constexpr engine::Color kChoiceGrey{0.5f, 0.5f, 0.5f, 1};

// The spelling written to storage. GetState compares against these exact strings, and a stored
// text it does not recognise reads as typeToChoose, so renaming one here alone would lose saved
// locks and choices.
const char* StateName(TypeStateOnBoard s) {
  switch (s) {
    case TypeStateOnBoard::typeLock:
      return "typeLock";
    case TypeStateOnBoard::typeChoosed:
      return "typeChoosed";
    default:
      return "typeToChoose";
  }
}

// Squared distance, z included, so limits compared with it are squared too: 1e-10 stands for
// 0.00001 units.
float Dist2(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// The id "A3" gives "TypeStateOnBoardA3". Two buttons with the same id would share one stored
// state.
std::string StateKey(const std::string& id) { return "TypeStateOnBoard" + id; }

// ---- Row ----

void ListOnToPlay::Start() { SetOffObjDisplayWhenFull(); }

// Drops dead references first, so that the size is the next free slot number. The result is the
// row's own list, not a copy: ChooseThis appends to it directly.
std::vector<engine::Ref<ObjOnBoardMove_Parent>>& ListOnToPlay::GetlisTraMoveOnToPlay() {
  std::erase_if(lisTraOnToPlay, [](const auto& r) { return !r.Get(); });
  if (static_cast<int>(lisTraOnToPlay.size()) >= numberCheckFullOnToPLay && gameObject->ActiveInHierarchy()) {
    // The running blink is stopped before a new one starts; otherwise two routines would switch
    // the same indicator on and off against each other.
    corDisFull.Stop();
    corDisFull = StartCoroutine(DisFull());
  }
  return lisTraOnToPlay;
}

// A missing rest point still takes its place in the result, with x at -1000, so that indexes keep
// matching slots. ChooseThis and Update test for that x before they send an icon there.
std::vector<engine::Vector3> ListOnToPlay::GetlisPosOnToPlay() const {
  std::vector<engine::Vector3> points;
  for (const auto& r : arr_TraCannonToPlayGetPos)
    points.push_back(r.Get() ? r->transform.Position() : engine::Vector3{-1000, 0, 0});
  return points;
}

// Answers null for a number outside the row, including the -1 that PlaceOf gives, so callers may
// pass a mover's place unchecked and test the result.
engine::GameObject* ListOnToPlay::SlotButton(int i) const {
  if (i < 0 || i >= static_cast<int>(arr_TraCannonToPlay.size())) return nullptr;
  return arr_TraCannonToPlay[static_cast<size_t>(i)].Get();
}

int ListOnToPlay::PlaceOf(const ObjOnBoardMove_Parent* mover) const {
  for (size_t i = 0; i < lisTraOnToPlay.size(); ++i)
    if (lisTraOnToPlay[i].Get() == mover) return static_cast<int>(i);
  return -1;
}

// The movers behind the removed one shift down a place: taking out place 1 of 0 to 3 turns places
// 2 and 3 into 1 and 2. Their icons move when they get new targets.
void ListOnToPlay::Remove(const ObjOnBoardMove_Parent* mover) {
  std::erase_if(lisTraOnToPlay, [mover](const auto& r) { return !r.Get() || r.Get() == mover; });
}

void ListOnToPlay::SetOffObjDisplayWhenFull() {
  // The routine goes first, or it could switch the indicator on again after it was hidden.
  corDisFull.Stop();
  if (auto* o = objDisplayWhenFull.Get()) o->SetActive(false);
}

// Blinks three times, 0.05 s off and 0.09 s on, about 0.45 s with the short waits, and leaves the
// indicator off.
engine::Routine ListOnToPlay::DisFull() {
  engine::GameObject* full = objDisplayWhenFull.Get();
  co_await engine::WaitForSeconds(0.01f);
  for (int i = 0; i < 3; ++i) {
    if (full) full->SetActive(false);
    co_await engine::WaitForSeconds(0.05f);
    if (full) full->SetActive(true);
    co_await engine::WaitForSeconds(0.09f);
    if (i < 2) co_await engine::WaitForSeconds(0.01f);
  }
  if (full) full->SetActive(false);
}

// ---- Choice button ----

ObjButtonOnBoard_Parent::ObjButtonOnBoard_Parent() {
  // Invoke in StartStep finds the step by this name, so both strings must match.
  RegisterMethod("DelayStart", [this] { DelayStart(); });
}

void ObjButtonOnBoard_Parent::Awake() {
  if (auto* t = traMove.Get()) objMoveParentScript = t->GetComponent<ObjOnBoardMove_Parent>();
}

// The stage rules come before the stored state. A rule lock is returned without being stored, but
// a stored choice is taken back so that it is not replayed once the rule is gone. This call also
// refreshes gameRulers, which the cannon button reads afterwards, and leaves typeSave alone.
TypeStateOnBoard ObjButtonOnBoard_Parent::GetState() {
  gameRulers = GameRulers::Current();
  const std::string stored = engine::Storage::GetString(StateKey(idSetStateObj), "typeToChoose");
  if (gameRulers && IsCannon() && gameRulers->IsCannonForbidden(indexObjToGetData)) {
    if (auto* b = banObj.Get()) b->SetActive(true);
    if (stored == "typeChoosed") engine::Storage::SetString(StateKey(idSetStateObj), "typeToChoose");
    return TypeStateOnBoard::typeLock;
  }
  if (!IsCannon() && GameRulers::ItemsForbiddenNow()) {
    if (stored == "typeChoosed") engine::Storage::SetString(StateKey(idSetStateObj), "typeToChoose");
    return TypeStateOnBoard::typeLock;
  }
  if (auto* b = banObj.Get()) b->SetActive(false);
  if (stored == "typeChoosed") return TypeStateOnBoard::typeChoosed;
  if (stored == "typeLock") return TypeStateOnBoard::typeLock;
  return TypeStateOnBoard::typeToChoose;
}

// Keeps memory, storage and tint in step. SetColorObj is virtual and reads typeSave, so typeSave
// is set before it runs.
void ObjButtonOnBoard_Parent::SetState(TypeStateOnBoard s) {
  typeSave = s;
  engine::Storage::SetString(StateKey(idSetStateObj), StateName(s));
  SetColorObj();
}

void ObjButtonOnBoard_Parent::SetColorObj() {
  // Chosen and locked share the grey; the tint alone does not tell them apart.
  const engine::Color c = typeSave == TypeStateOnBoard::typeToChoose ? kChoiceWhite : kChoiceGrey;
  for (auto& r : arr_srToChangColor)
    if (auto* sr = r.Get()) sr->color = c;
}

void ObjButtonOnBoard_Parent::TintFirst(engine::Color c) {
  if (!arr_srToChangColor.empty())
    if (auto* sr = arr_srToChangColor[0].Get()) sr->color = c;
}

std::string ObjButtonOnBoard_Parent::IconSprite() const {
  if (arr_srToChangColor.empty() || !arr_srToChangColor[0].Get()) return "";
  return arr_srToChangColor[0]->sprite;
}

// The flag marks a tap that may take a choice back. With false, a button already chosen keeps its
// icon in the slot and is merely repainted.
void ObjButtonOnBoard_Parent::ChooseThis(bool isClickInBtnOnToPlay) {
  ObjOnBoardMove_Parent* mover = objMoveParentScript.Get();
  ListOnToPlay* row = lisOnToPlayScript.Get();
  const TypeStateOnBoard state = GetState();
  if (state == TypeStateOnBoard::typeLock) {
    // Sets typeSave directly instead of calling SetState, so a tap on a forbidden kind does not
    // write the lock to storage.
    typeSave = state;
    SetColorObj();
    return;
  }
  if (state == TypeStateOnBoard::typeToChoose && mover && row) {
    auto& moving = row->GetlisTraMoveOnToPlay();
    const std::vector<engine::Vector3> points = row->GetlisPosOnToPlay();
    // The next slot is the number of movers already sent: with two in the row, the third point,
    // points[2], is used. In a full row the state stays typeToChoose, and the list read above has
    // already started the blink.
    if (moving.size() < points.size()) {
      const engine::Vector3 p = points[moving.size()];
      if (p.x != -1000) {
        SetState(TypeStateOnBoard::typeChoosed);
        mover->SetPosTarget(p);
        mover->SetObjMoveBegin();
        // A mover listed twice would take up two slots, so it is appended when it has no place
        // yet.
        if (row->PlaceOf(mover) < 0) moving.emplace_back(mover);
      }
    }
  } else if (state == TypeStateOnBoard::typeChoosed && isClickInBtnOnToPlay && mover) {
    SetState(TypeStateOnBoard::typeToChoose);
    mover->OnMoveToPosDefault();
  }
  SetColorObj();
}

void ObjButtonOnBoard_Parent::StartStep() { Invoke("DelayStart", 0); }

// Does nothing until DelayStart has run. When a rule now forbids a chosen kind, the icon is sent
// home first; the closing SetState then asks GetState again and stores the rule's typeLock.
void ObjButtonOnBoard_Parent::EnableStep() {
  if (!started) return;
  const TypeStateOnBoard now = GetState();
  if (typeSave == TypeStateOnBoard::typeChoosed && now == TypeStateOnBoard::typeLock) {
    SetState(TypeStateOnBoard::typeToChoose);
    if (auto* m = objMoveParentScript.Get()) m->OnMoveToPosDefault();
  }
  SetState(GetState());
}

void ObjButtonOnBoard_Parent::DelayStart() {
  started = true;
  if (auto* m = objMoveParentScript.Get()) {
    // These fields are set before CreatObjMove, which names the icon after the index.
    m->lisOnToPlayScript = lisOnToPlayScript;
    m->indexObjToGetData = indexObjToGetData;
    m->owner = this;
    m->CreatObjMove(IconSprite());
  }
  if (GetState() == TypeStateOnBoard::typeChoosed) {
    // ChooseThis(false) ignores a button that is already chosen, so the state is reset to let it
    // take the path to a slot again. Slots fill in the order the buttons reach this step, and a
    // button that finds the row full stays typeToChoose.
    SetState(TypeStateOnBoard::typeToChoose);
    ChooseThis(false);
  }
  SetColorObj();
}

// ---- Cannon choice button ----

void ObjButtonOnBoardCannon::StartStep() {
  const IntityCannon record = Sub_DataCannon::GetDataCannon(indexObjToGetData)->GetIntityCannon(-1);
  // The name "NULL" marks a kind without a record. Returning before the parent's StartStep leaves
  // started false, so later enables do not touch the button.
  if (record.nameCannon == "NULL") {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    SetState(TypeStateOnBoard::typeLock);
    // Comes after SetState, which repaints the pictures and would cover the black.
    TintFirst({0, 0, 0, 1});
    return;
  }
  // A level below 0 means the cannon is not owned.
  if (Sub_DataCannon::GetLevelCannon(indexObjToGetData) < 0) SetState(TypeStateOnBoard::typeLock);
  if (auto* t = tex_MoneyToBuy.Get())
    t->SetTex(record.moneyUpNormal.empty() ? "" : std::to_string(record.moneyUpNormal[0]));
  ShowLevelThis();
  ObjButtonOnBoard_Parent::StartStep();
}

void ObjButtonOnBoardCannon::EnableStep() {
  ObjButtonOnBoard_Parent::EnableStep();
  // Lifts a lock left over from an earlier stage: an owned kind that was forbidden had typeLock
  // stored by the parent step. GetState stands before the rule test because it refreshes
  // gameRulers.
  if (started && Sub_DataCannon::GetLevelCannon(indexObjToGetData) >= 0 && GetState() == TypeStateOnBoard::typeLock &&
      !(gameRulers && gameRulers->IsCannonForbidden(indexObjToGetData)))
    SetState(TypeStateOnBoard::typeToChoose);
}

void ObjButtonOnBoardCannon::SetColorObj() {
  ObjButtonOnBoard_Parent::SetColorObj();
  if (auto* t = tex_MoneyToBuy.Get()) {
    const bool white = typeSave == TypeStateOnBoard::typeToChoose;
    t->SetColorText(white ? 1 : 0.5f, white ? 1 : 0.5f, white ? 1 : 0.5f, 1);
  }
}

void ObjButtonOnBoardCannon::ChooseThis(bool isClickInBtnOnToPlay) {
  board_text::PlayClick(false);
  BodeBtnSelectBegin::SetPosBorder(gameObject, typeBorderSelectBegin::Cannon);
  // Set before the parent's ChooseThis, which reads the row and compares its size with this limit.
  if (auto* row = lisOnToPlayScript.Get()) row->numberCheckFullOnToPLay = 5;
  // Keeps ShowLevelThis from playing the appear effect while the tap itself is handled; a later
  // refresh through the callback may play it.
  isChooseThis = true;
  ObjButtonOnBoard_Parent::ChooseThis(isClickInBtnOnToPlay);
  ShowInforThis();
  // The callback holds a reference that turns null when the button is gone, so a late call does
  // nothing.
  ObjButtonUpCannonChoosed::SetDataCannon(indexObjToGetData, [ref = engine::Ref<ObjButtonOnBoardCannon>(this)] {
    if (auto* b = ref.Get()) b->ShowInforThis();
  });
  isChooseThis = false;
}

void ObjButtonOnBoardCannon::ShowInforThis() {
  const bool owned = Sub_DataCannon::GetLevelCannon(indexObjToGetData) >= 0;
  const bool forbidden = gameRulers && gameRulers->IsCannonForbidden(indexObjToGetData);
  // Opens the button once its kind is owned, for example after a purchase. It comes before the
  // colour is read, so the panel gets the new tint.
  if (owned && !forbidden && typeSave == TypeStateOnBoard::typeLock) SetState(TypeStateOnBoard::typeToChoose);
  const engine::Color color =
      arr_srToChangColor.empty() || !arr_srToChangColor[0].Get() ? kChoiceWhite : arr_srToChangColor[0]->color;
  DisplayInforCannonOnBoard::ShowInforCannonStatic(indexObjToGetData, IconSprite(), color, typeSave);
  ShowLevelThis();
  if (hasShowLevelCannon) ShowLevelCannonOnToPlay();
}

void ObjButtonOnBoardCannon::ShowLevelThis() {
  const int level = Sub_DataCannon::GetLevelCannon(indexObjToGetData);
  const bool dim = typeSave == TypeStateOnBoard::typeChoosed || typeSave == TypeStateOnBoard::typeLock;
  DisplayLevelCannon::ShowLevelStatic(level, arr_srLevelCannon);
  DisplayLevelCannon::SetColorSrLevel(arr_srLevelCannon, dim ? kChoiceGrey : kChoiceWhite);
  if (ObjButtonUpCannonChoosed::indexClick == 1 && !isChooseThis) ObjButtonUpCannonChoosed::ShowAppearOn(2, gameObject);
  // The lock picture is for kinds not owned. An owned kind that a rule forbids is dimmed without
  // it.
  if (auto* lock = objLock.Get()) lock->SetActive(typeSave == TypeStateOnBoard::typeLock && level < 0);
}

void ObjButtonOnBoardCannon::ShowLevelCannonOnToPlay() {
  ObjOnBoardMove_Parent* mover = objMoveParentScript.Get();
  ListOnToPlay* row = lisOnToPlayScript.Get();
  if (!mover || !row) return;
  // The place is -1 while the icon is under way, so no slot is found and nothing is refreshed
  // until it rests.
  engine::GameObject* slot = row->SlotButton(mover->indexThisInLisTraMoveOnToPlay);
  if (!slot) return;
  if (auto* b = slot->GetComponent<ObjButtonOnToPlayCannon>()) b->ShowLevelCannon(indexObjToGetData);
  if (ObjButtonUpCannonChoosed::indexClick == 1) {
    if (auto* icon = mover->objMove.Get()) ObjButtonUpCannonChoosed::ShowAppearOn(3, icon);
  }
}

// ---- Item choice button ----

void ObjButtonOnBoardItem::StartStep() {
  const IntityItem record = Data_Item::GetIntityItem(indexObjToGetData);
  // Start may run this step again, but the board's appear event needs a single subscription.
  if (isAwakeFirst) {
    isAwakeFirst = false;
    Sub_UISelectBeginPlay::deleWhenAppear.Add(this, [this] { ShowWhenStart(); });
  }
  if (record.nameItem == "NULL") {
    SetState(TypeStateOnBoard::typeLock);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    TintFirst({0, 0, 0, 1});
    return;
  }
  if (auto* t = textNumberItem.Get()) t->SetColorText(1, 1, 1, 1);
  if (GetState() == TypeStateOnBoard::typeLock) SetState(TypeStateOnBoard::typeToChoose);
  if (Data_Item::GetNumberItem(indexObjToGetData) < 0) Data_Item::SetNumberItem(indexObjToGetData, 0);
  // Read again after the lock was lifted, because a stage rule can still answer typeLock.
  // ShowNumber depends on this value.
  typeSave = GetState();
  ShowNumber();
  ObjButtonOnBoard_Parent::StartStep();
}

// Items are locked only by the rules (or by having no record): once the rules let items in
// again, a stored lock is lifted.
void ObjButtonOnBoardItem::EnableStep() {
  ObjButtonOnBoard_Parent::EnableStep();
  if (!started || GameRulers::ItemsForbiddenNow() || Data_Item::GetIntityItem(indexObjToGetData).nameItem == "NULL")
    return;
  if (GetState() == TypeStateOnBoard::typeLock) SetState(TypeStateOnBoard::typeToChoose);
}

void ObjButtonOnBoardItem::ShowNumber() {
  int n = Data_Item::GetNumberItem(indexObjToGetData);
  // A chosen item shows what stays behind after its battle share. With a limit of 3, a stock of 10
  // shows 7 and a stock of 2 shows 0.
  if (typeSave == TypeStateOnBoard::typeChoosed) n = std::max(0, n - Data_Item::ItemNumberLimited);
  if (auto* t = textNumberItem.Get()) t->SetTex(std::to_string(n));
}

void ObjButtonOnBoardItem::ShowWhenStart() {
  if (!started) return;
  int remembered = ObjButtonBuyItemChoosed::indexItemChoose;
  // An index of 0 or less counts as no remembered item, and item 1 stands in.
  if (remembered <= 0) remembered = 1;
  if (remembered == indexObjToGetData) ChooseThis(true);
}

void ObjButtonOnBoardItem::ChooseThis(bool isClickInBtnOnToPlay) {
  board_text::PlayClick(false);
  BodeBtnSelectBegin::SetPosBorder(gameObject, typeBorderSelectBegin::Item);
  if (auto* row = lisOnToPlayScript.Get()) row->numberCheckFullOnToPLay = 6;
  ObjButtonOnBoard_Parent::ChooseThis(isClickInBtnOnToPlay);
  ShowInforItem();
  ObjButtonBuyItemChoosed::SetDataItemChoosed(indexObjToGetData, [ref = engine::Ref<ObjButtonOnBoardItem>(this)] {
    if (auto* b = ref.Get()) b->ShowInforItem();
  });
}

void ObjButtonOnBoardItem::ShowInforItem() {
  const engine::Color color =
      arr_srToChangColor.empty() || !arr_srToChangColor[0].Get() ? kChoiceWhite : arr_srToChangColor[0]->color;
  DisplayInforItemOnBoard::ShowInforItemChooseStatic(indexObjToGetData, IconSprite(), color);
  if (auto* t = textNumberItem.Get()) {
    const bool grey = typeSave == TypeStateOnBoard::typeChoosed;
    t->SetColorText(grey ? 0.5f : 1, grey ? 0.5f : 1, grey ? 0.5f : 1, 1);
  }
  if (Data_Item::GetNumberItem(indexObjToGetData) > 0) {
    ShowNumber();
    if (typeSave == TypeStateOnBoard::typeLock) SetState(TypeStateOnBoard::typeToChoose);
    if (ObjButtonBuyItemChoosed::indexClick == 1) ObjButtonBuyItemChoosed::ShowAppearOn(2, gameObject);
  }
  if (hasShowNumberItem) ShowLevelCannonOnToPlay();
}

// Refreshes an item slot despite its name. As with the cannons, a place of -1 finds no slot.
void ObjButtonOnBoardItem::ShowLevelCannonOnToPlay() {
  ObjOnBoardMove_Parent* mover = objMoveParentScript.Get();
  ListOnToPlay* row = lisOnToPlayScript.Get();
  if (!mover || !row) return;
  engine::GameObject* slot = row->SlotButton(mover->indexThisInLisTraMoveOnToPlay);
  if (!slot) return;
  if (auto* b = slot->GetComponent<ObjButtonOnToPlayItem>()) {
    b->SetIndexItem(indexObjToGetData);
    b->DisplayNumberItem();
  }
  if (ObjButtonBuyItemChoosed::indexClick == 1) {
    if (auto* icon = mover->objMove.Get()) ObjButtonBuyItemChoosed::ShowAppearOn(3, icon);
  }
}

// ---- Icon movers ----

void ObjOnBoardMove_Parent::Awake() {
  posDefault = transform().Position();
  // Every icon whose last trip does not go home (one never sent anywhere too) hands its picture on.
  BtnPlay::deleWhenPlayGame.Add(this, [this] {
    if (isMoveToPosDefault) return;
    auto& list = dynamic_cast<ObjMoveOnBoardCannon*>(this) ? Sub_DoorLoading::lisSprCannonToPlay
                                                           : Sub_DoorLoading::lisSprItemToPlay;
    // The old entry for this index goes first, so a repeated play event does not list the same
    // picture twice.
    std::erase_if(list, [this](const IntitySpriteObj& r) { return r.index == indexObjToGetData; });
    list.push_back({sprObjMove, indexObjToGetData});
  });
}

// Also restarts an icon at rest. The mover is activated because its Update does the flying.
void ObjOnBoardMove_Parent::SetPosTarget(engine::Vector3 p) {
  isStopMove = false;
  posTarget = {p.x, p.y, p.z - 0.5f};
  gameObject->SetActive(true);
  const float dx = p.x - posDefault.x, dy = p.y - posDefault.y;
  // Compares x and y alone, since z was shifted by 0.5. A target within 0.01 units of home counts
  // as the way home.
  isMoveToPosDefault = dx * dx + dy * dy < 0.0001f;
  isSetPosToMoveWhenStart = true;
}

void ObjOnBoardMove_Parent::OnMoveToPosDefault() {
  ListOnToPlay* row = lisOnToPlayScript.Get();
  isStopMove = false;
  posTarget = posDefault;
  isMoveToPosDefault = true;
  isSetPosToMoveWhenStart = true;
  gameObject->SetActive(true);
  if (auto* icon = objMove.Get()) {
    // An icon at rest is a child of its slot; it is detached with its world position kept, so it
    // flies from where it is seen.
    icon->transform.SetParent(nullptr, true);
    icon->SetActive(true);
  }
  if (!row) return;
  // Must come before the list is read, so the remaining movers already have their new places. With
  // A, B and C in slots 0 to 2, sending B home gives C the point of slot 1.
  row->Remove(this);
  auto& moving = row->GetlisTraMoveOnToPlay();
  const std::vector<engine::Vector3> points = row->GetlisPosOnToPlay();
  for (size_t i = 0; i < moving.size() && i < points.size(); ++i) {
    ObjOnBoardMove_Parent* m = moving[i].Get();
    if (!m) continue;
    if (auto* icon = m->objMove.Get()) icon->transform.SetParent(nullptr, true);
    m->SetPosTarget(points[i]);
  }
}

void ObjOnBoardMove_Parent::SetObjMoveBegin() {
  if (auto* icon = objMove.Get()) {
    icon->transform.SetParent(nullptr, true);
    icon->transform.SetPosition(transform().Position());
  }
}

void ObjOnBoardMove_Parent::CreatObjMove(const std::string& sprite) {
  // A mover keeps its first icon; a second call changes nothing.
  if (objMove.Get()) return;
  sprObjMove = sprite;
  engine::GameObject* icon = engine::World::Get().CreateObject(std::to_string(indexObjToGetData), nullptr, false);
  icon->layer = gameObject->layer;
  icon->transform.SetPosition(transform().Position());
  icon->transform.localScale = {0.625f, 0.625f, 0.625f};
  auto* sr = icon->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  if (auto* src = GetComponentInParent<engine::SpriteRenderer>()) {
    sr->size = src->size;
    sr->sortingLayerName = src->sortingLayerName;
    // Six orders above the button's picture, so 10 becomes 16 and the icon is drawn over it.
    sr->sortingOrder = src->sortingOrder + 6;
  }
  objMove = icon;
}

// Before the first trip the icon follows its mover. During a trip it moves one step per call, and
// at rest it is left to the slot it hangs on. A temporarily hidden board pauses the trip.
void ObjOnBoardMove_Parent::Update() {
  engine::GameObject* icon = objMove.Get();
  if (!icon) return;
  if (Sub_UISelectBeginPlay::isOffTemporary) {
    icon->SetActive(false);
    return;
  }
  icon->SetActive(!Sub_UISelectBeginPlay::isOffUISelect);
  if (!isSetPosToMoveWhenStart) {
    icon->transform.SetPosition(transform().Position());
    return;
  }
  if (isStopMove) return;
  // Home is read again on each step, as the button may move with the board.
  posDefault = transform().Position();
  ListOnToPlay* row = lisOnToPlayScript.Get();
  if (row) {
    row->GetlisTraMoveOnToPlay();
    indexThisInLisTraMoveOnToPlay = row->PlaceOf(this);
  }
  const engine::Vector3 at = icon->transform.Position();
  if (isMoveToPosDefault) {
    if (Dist2(at, posDefault) < 1e-10f) {
      icon->transform.SetPosition(posDefault);
      icon->SetActive(false);
      // Ends the updates of this mover; otherwise the next one would show the icon again.
      gameObject->SetActive(false);
      return;
    }
  } else {
    if (row) {
      // Stops the blink that the list read above may have started, so an icon on its way does not
      // trigger it.
      row->SetOffObjDisplayWhenFull();
      // The rest point is followed while it moves (the board may still be sliding in).
      const std::vector<engine::Vector3> points = row->GetlisPosOnToPlay();
      const int place = indexThisInLisTraMoveOnToPlay;
      if (place >= 0 && place < static_cast<int>(points.size()) && points[static_cast<size_t>(place)].x != -1000) {
        const engine::Vector3 p = points[static_cast<size_t>(place)];
        posTarget = {p.x, p.y, p.z - 0.5f};
      }
    }
    if (Dist2(at, posTarget) < 1e-10f) {
      DisplayOnToPlay(true);
      // Remembered because the current place is reset to -1 on departure, when DisplayOnToPlay
      // still has to know which slot to clear.
      indexThisOld = indexThisInLisTraMoveOnToPlay;
      if (row)
        if (auto* slot = row->SlotButton(indexThisInLisTraMoveOnToPlay)) {
          icon->transform.SetParent(slot, true);
          icon->transform.localPosition = {0, 0, -0.5f};
        }
      isStopMove = true;
      return;
    }
  }
  const engine::Vector3 to = isMoveToPosDefault ? posDefault : posTarget;
  const float d = std::sqrt(Dist2(at, to));
  // The last step lands exactly on the target, which the arrival test relies on: 1.3 units take
  // steps of 0.5, 0.5 and 0.3. A distance of 0 takes the same branch and avoids dividing by it.
  icon->transform.SetPosition(d <= speedMove ? to : at + (to - at) * (speedMove / d));
  // Runs before the two resets below, since it clears the slot named by indexThisOld. With that at
  // -1, later steps of the trip leave the slot alone.
  DisplayOnToPlay(false);
  indexThisInLisTraMoveOnToPlay = -1;
  indexThisOld = -1;
}

int ObjMoveOnBoardCannon::CountResting() {
  std::erase_if(lisObjMoveOnToPlay, [](const auto& r) { return !r.Get(); });
  return static_cast<int>(lisObjMoveOnToPlay.size());
}

void ObjMoveOnBoardCannon::DisplayOnToPlay(bool isOn) {
  auto* button = dynamic_cast<ObjButtonOnBoardCannon*>(owner.Get());
  // Takes itself out first, so a repeated arrival does not count the same cannon twice.
  std::erase_if(lisObjMoveOnToPlay, [this](const auto& r) { return !r.Get() || r.Get() == this; });
  if (isOn) {
    lisObjMoveOnToPlay.emplace_back(this);
    if (button) {
      button->hasShowLevelCannon = true;
      button->ShowLevelCannonOnToPlay();
    }
  } else {
    if (button) button->hasShowLevelCannon = false;
    ListOnToPlay* row = lisOnToPlayScript.Get();
    if (row && indexThisOld >= 0)
      if (auto* slot = row->SlotButton(indexThisOld))
        if (auto* b = slot->GetComponent<ObjButtonOnToPlayCannon>()) b->NotShowlevelCannon();
  }
  BtnPlay::NumberCannonChoosedStatic(CountResting());
}

void ObjMoveOnBoardCannon::Update() {
  ObjOnBoardMove_Parent::Update();
  // The parent's Update can return without calling DisplayOnToPlay, so the count is reported here
  // as well.
  BtnPlay::NumberCannonChoosedStatic(CountResting());
}

// Unlike the cannon version it keeps no list of resting icons and reports no count to the play
// button.
void ObjMoveOnBoardItem::DisplayOnToPlay(bool isOn) {
  auto* button = dynamic_cast<ObjButtonOnBoardItem*>(owner.Get());
  if (isOn) {
    if (button) {
      button->hasShowNumberItem = true;
      button->ShowLevelCannonOnToPlay();
    }
    return;
  }
  if (button) button->hasShowNumberItem = false;
  ListOnToPlay* row = lisOnToPlayScript.Get();
  if (row && indexThisOld >= 0)
    if (auto* slot = row->SlotButton(indexThisOld))
      if (auto* b = slot->GetComponent<ObjButtonOnToPlayItem>()) b->NotShowNumberItem();
}
