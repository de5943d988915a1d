/*
 * Builds the title's settings button and the board it opens, plus the dispatcher that checks taps
 * for the buttons. The controlling component lives on a holder apart from the board, so it can
 * answer OnBoard while the board is hidden. Opening pushes typePobup on the popup stack, which
 * lets the close button react, and closing removes it again.
 */
#include "scenes/start_game_placeholder.h"

#include <string>

#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "text/tex.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::World;

constexpr int kPlaceholderOrder = 50;

// A menu button with a plain label child "Label" showing `label`.
GameObject* AddPlaceholderButton(const std::string& name, GameObject* parent, engine::Vector3 pos, engine::Vector2 size,
                                 const std::string& label, int order) {
  GameObject* b = AddMenuButton(name, parent, pos, size, order);
  GameObject* text = World::Get().CreateObject("Label", b);
  auto* t = text->AddComponent<engine::TextRenderer>();
  t->text = label;
  t->fontSize = 32;
  t->sortingOrder = order + 1;
  b->GetComponent<Event_Button>()->texThis = t;
  return b;
}

}  // namespace

PlaceholderBoard::PlaceholderBoard() {
  // Registered at once: the buttons call these while the board itself is hidden.
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  // Both registered names are the strings used in myEvent below, so the two sides must match.
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void PlaceholderBoard::OnBoard() {
  if (auto* b = objBoard.Get()) b->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(typePobup);
}

// Removes the type that OnBoard pushed, so typePobup must not change while the board is open.
void PlaceholderBoard::OffBoard() {
  ControlClickPobup::OffPobupTop(typePobup);
  if (auto* b = objBoard.Get()) b->SetActive(false);
}

void AddStartGamePlaceholder(GameObject* camera) {
  auto& w = World::Get();
  auto* dispatcher = w.CreateObject("CheckClickPobup")->AddComponent<CheckClickPobup>();
  // The camera object must carry an engine::Camera, since taps are checked through it.
  dispatcher->arrCameraCheck = {camera->GetComponent<engine::Camera>()};

  GameObject* holder = w.CreateObject("BoardHolder");
  auto* control = holder->AddComponent<PlaceholderBoard>();

  GameObject* open = AddPlaceholderButton("BtnPlaceholderBoard", nullptr, {0, -2.5f, 0}, {3.2f, 1}, Tex::Setting(), 10);
  open->GetComponent<Event_Button>()->myEvent = {{control, "OnBoard", {}}};

  // The board lies in front of the scene; its backing swallows taps meant for what is under it.
  GameObject* board = w.CreateObject("BoardPlaceholder", nullptr, false);
  board->transform.localPosition = {0, 0, -1};
  auto* back = board->AddComponent<engine::SpriteRenderer>();
  back->sprite = "BoardPlaceholder";
  back->size = {9, 5.5f};
  back->sortingOrder = kPlaceholderOrder;
  AddDimBehind(board, kPlaceholderOrder);
  board->AddComponent<engine::BoxCollider2D>()->size = {9, 5.5f};
  GameObject* title = w.CreateObject("Title", board);
  title->transform.localPosition = {0, 1.95f, 0};
  auto* t = title->AddComponent<engine::TextRenderer>();
  t->text = Tex::Setting();
  t->fontSize = 44;
  t->sortingOrder = kPlaceholderOrder + 1;
  // At -0.5 on a board at -1 the button lies at -1.5, before the backing's collider, which would
  // otherwise take its taps.
  GameObject* close =
      AddPlaceholderButton("BtnCloseBoard", board, {0, -1.5f, -0.5f}, {2.4f, 0.9f}, Tex::Ok(), kPlaceholderOrder + 2);
  auto* closeButton = close->GetComponent<Event_Button>();
  // Read once here, so a typePobup changed later would no longer match the gate of this button.
  closeButton->arrCanTypeClick = {control->typePobup};
  closeButton->myEvent = {{control, "OffBoard", {}}};
  control->objBoard = board;
}

}  // namespace scenes
