/*
 * Lets the player pick an avatar from a grid and keeps its index in storage, from which GetIcon
 * finds the sprite name. LayoutIcons fills the sprite list that bounds both the random draw and
 * that lookup, so it is needed before either. A tap goes from BtnIconHero to ChooseIcon, and
 * opening or closing the board goes together with adding or removing its popup entry.
 */
#include "screens/lis_icon_hero.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

LisIconHero::LisIconHero() {
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  // Opened by name, the board has no callback, and any callback kept from an earlier opening is
  // dropped.
  RegisterMethod("OnBoardChooseIcon", [this] { OnBoardChooseIcon(nullptr); });
}

void LisIconHero::Awake() {
  // Registered with this object as the owner, so that OnDestroy can withdraw the answer; the
  // answer itself goes to the shared chooser.
  BackAndroid::RegisterAnswer(TypePobup::BoardIconHero, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

void LisIconHero::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void LisIconHero::Start() {
  if (!instan) instan = this;
  if (auto* t = texNameBoard.Get()) t->SetTex(Tex::NAMEBOARDICON());
  MoveMarker(GetIndexIcon());
}

void LisIconHero::LayoutIcons() {
  lisSpr.clear();
  engine::GameObject* parent = traParentIcon.Get();
  if (!parent) return;
  // A row length of zero or less would break the division and remainder below, so it counts as 1.
  const int perRow = numberX > 0 ? numberX : 1;
  for (int i = 0; i < parent->transform.ChildCount(); ++i) {
    engine::GameObject* icon = parent->transform.GetChild(i);
    // With three per row, icon 4 falls in column 1 of row 1, which the default spacing puts at
    // (1.4, -1.4).
    icon->transform.localPosition = {static_cast<float>(i % perRow) * disX, static_cast<float>(i / perRow) * disY,
                                     icon->transform.localPosition.z};
    // A child without a sprite still adds an empty entry, so list positions keep matching child
    // positions.
    const auto* sr = icon->GetComponent<engine::SpriteRenderer>();
    lisSpr.push_back(sr ? sr->sprite : "");
  }
}

int LisIconHero::GetIndexIcon() const {
  if (engine::Storage::HasKey("IndexIcon")) return engine::Storage::GetInt("IndexIcon", 0);
  // Drawn once and kept: a fresh draw at every read would change the player's face each time.
  const int count = static_cast<int>(lisSpr.size());
  // With no icons collected yet the result is 0, and that is stored as well, so no later read
  // draws again.
  const int drawn = count > 0 ? engine::Random::Range(0, count) : 0;
  engine::Storage::SetInt("IndexIcon", drawn);
  return drawn;
}

std::string LisIconHero::GetIcon() const {
  const int i = GetIndexIcon();
  return i >= 0 && i < static_cast<int>(lisSpr.size()) ? lisSpr[static_cast<size_t>(i)] : "";
}

void LisIconHero::MoveMarker(int index) {
  engine::GameObject* marker = traPosIconChoosed.Get();
  engine::GameObject* parent = traParentIcon.Get();
  if (!marker || !parent || index < 0 || index >= parent->transform.ChildCount()) return;
  const engine::Vector3 p = parent->transform.GetChild(index)->transform.Position();
  marker->transform.SetPosition({p.x, p.y, marker->transform.Position().z});
}

void LisIconHero::OnBoardChooseIcon(std::function<void()> callBack) {
  callBackWhenChangeIcon = std::move(callBack);
  MoveObjToPos* m = boardMoveScript.Get();
  if (!m) return;
  // Tested before the board is switched on, so opening it while it is already open does not add a
  // second entry.
  if (!m->gameObject->activeSelf()) ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardIconHero);
  m->gameObject->SetActive(true);
  // The slide may end after the chooser is gone, so the callback holds a handle and checks it.
  engine::Ref<LisIconHero> self(this);
  m->StartMoveFromPosOrigin(false, [self](engine::GameObject*) {
    // The marker is placed by world position, so it is set again once the slide has brought the
    // icons to rest.
    if (auto* l = self.Get()) l->MoveMarker(l->GetIndexIcon());
  });
}

void LisIconHero::ChooseIcon(int index) {
  engine::Storage::SetInt("IndexIcon", index);
  MoveMarker(index);
  if (callBackWhenChangeIcon) callBackWhenChangeIcon();
}

void LisIconHero::OffBoard() {
  // Runs even when nothing was chosen and even when the board turns out to be hidden.
  if (callBackWhenChangeIcon) callBackWhenChangeIcon();
  MoveObjToPos* m = boardMoveScript.Get();
  if (!m || !m->gameObject->activeSelf()) return;
  ControlClickPobup::OffPobupTop(TypePobup::BoardIconHero);
  m->StartMoveWithTargetIsPosOrigin(false, [](engine::GameObject* board) {
    if (board) board->SetActive(false);
  });
}

BtnIconHero::BtnIconHero() {
  RegisterMethod("ChooseIcon", [this] { ChooseIcon(); });
}

void BtnIconHero::ChooseIcon() {
  if (auto* l = lisIconScript.Get()) l->ChooseIcon(gameObject->transform.GetSiblingIndex());
}
