// The map-screen tutorial: the hand, and for each step a mask over the pre-battle board that
// leaves only the step's element tappable (four dark blockers around a hole), the targets being
// the board's own buttons.
#include "data/data_map_exp_star.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/map_boards.h"
#include "screens/tutorial_choose_map.h"

using engine::GameObject;

namespace scenes::map_boards {

namespace {

// The hand is drawn at this order plus 10, so at 76 it stays above the blockers.
constexpr int kMaskOrder = 66;
constexpr float kView = 40;  // far past the view on every side

// A mask over the board around `target` (both under `board`).
GameObject* AddMask(const std::string& name, GameObject* board, GameObject* target) {
  GameObject* mask = engine::World::Get().CreateObject(name, board, false);
  mask->transform.localPosition = {0, 0, -0.8f};
  // Without a target the mask is still a real object, only with no blockers, so the tutorial's
  // field is never left null.
  if (!target) return mask;
  // The target may be nested deeper, as BtnUpCannon is under PanelCannon, so its world position is
  // brought into board space. The mask has no x or y offset from the board, so these coordinates
  // also fit the mask's children.
  const engine::Vector3 at = board->transform.InverseTransformPoint(target->transform.Position());
  engine::Vector2 hole{1.2f, 1.2f};
  if (const auto* box = target->GetComponent<engine::BoxCollider2D>()) hole = box->size;
  // The margin is 0.05 on each side: the default 1.2 becomes 1.3, and with at.x = 2 the hole runs
  // from 1.35 to 2.65.
  hole = {hole.x + 0.1f, hole.y + 0.1f};
  const float left = at.x - hole.x / 2, right = at.x + hole.x / 2;
  const float bottom = at.y - hole.y / 2, top = at.y + hole.y / 2;
  struct Piece {
    float x0, x1, y0, y1;
  };
  // The side pieces take the full height and the other two only the hole's width. Overlapping
  // pieces would show as darker patches, because each one is half transparent.
  const Piece pieces[] = {{-kView, left, -kView, kView},
                          {right, kView, -kView, kView},
                          {left, right, top, kView},
                          {left, right, -kView, bottom}};
  int i = 0;
  for (const Piece& p : pieces) {
    // Edges become a size and a centre: a left piece from -40 to 1.35 is 41.35 wide and centred at
    // -19.325.
    const engine::Vector2 size{p.x1 - p.x0, p.y1 - p.y0};
    engine::SpriteRenderer* sr = choose_map::AddSprite("Block" + std::to_string(i++), mask, "UI/Dim",
                                                       {(p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2, 0}, size, kMaskOrder);
    sr->color = {1, 1, 1, 0.55f};
    // The collider matches the sprite, so taps are caught exactly where the screen is dimmed and
    // the hole stays free.
    sr->gameObject->AddComponent<engine::BoxCollider2D>()->size = size;
  }
  return mask;
}

}  // namespace

void BuildMapTutorial() {
  auto& w = engine::World::Get();
  GameObject* board = w.Find("UISelect", true);
  if (!board) return;
  GameObject* holder = w.CreateObject("Tutorial_ChooseMap");
  auto* tutorial = holder->AddComponent<Tutorial_ChooseMap>();
  // The hand starts on the map to play next, where the board is opened from.
  GameObject* first = w.Find("Map" + std::to_string(Data_MapExpStar::GetMapMax()), true);
  if (!first) first = w.Find("Map1", true);
  const engine::Vector3 start = first ? first->transform.Position() : engine::Vector3{0, 0, 0};
  GameObject* hand = choose_map::AddSprite("HandTutorial", holder, "UI/HandTutorial", {start.x, start.y - 0.35f, -7},
                                           {0.8f, 0.8f}, kMaskOrder + 10)
                         ->gameObject;
  tutorial->traHand = hand;
  tutorial->aniHand = hand->AddComponent<TutorialHand>();
  tutorial->posMapToPlay = first;
  // These lookups go by object name, so they must match the names the board is built with; a miss
  // gives an empty mask.
  GameObject* machineGun = board->Find("Cannon1");
  GameObject* slow = board->Find("Cannon2");
  GameObject* unlock = board->Find("PanelCannon/BtnUpCannon");
  GameObject* item = board->Find("Item2");
  GameObject* play = board->Find("BtnPlay");
  tutorial->posBtnMachineGun = machineGun;
  tutorial->posBtnSlow = slow;
  tutorial->posUnlockOrUpCannon = unlock;
  tutorial->posUseItem = item;
  tutorial->posBtnPlay = play;
  // The masks are created inactive, so building all five blocks nothing yet.
  tutorial->objOnlyClickMachineGun = AddMask("OnlyClickMachineGun", board, machineGun);
  tutorial->objOnlyClickSlow = AddMask("OnlyClickSlow", board, slow);
  tutorial->objOnlyClickUnlockOrUp = AddMask("OnlyClickUnlockOrUp", board, unlock);
  tutorial->objOnlyClickItem = AddMask("OnlyClickItem", board, item);
  tutorial->objOnlyClickPlay = AddMask("OnlyClickPlay", board, play);
  if (GameObject* close = board->Find("BtnOffUISelect"))
    tutorial->listColsBlock.emplace_back(close->GetComponent<engine::BoxCollider2D>());
  if (GameObject* back = w.Find("BtnBack", true))
    tutorial->listColsBlock.emplace_back(back->GetComponent<engine::BoxCollider2D>());
}

}  // namespace scenes::map_boards
