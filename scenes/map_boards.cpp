// The map screen's boards: shared pieces and the order they are built in.
#include "scenes/map_boards.h"

#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace scenes {

namespace map_boards {

GameObject* AddMenuEntry(const std::string& name, GameObject* menu, const std::string& sprite, engine::Vector3 pos,
                         const std::string& caption) {
  GameObject* b = choose_map::AddTapTarget(name, menu, sprite, pos, {1.1f, 1.1f}, 20);
  // The left-hand column stands 0.9 from the screen's edge: longer captions shrink to stay on it,
  // or go onto two lines, raised onto the button's foot to stay clear of the button below.
  TextInObj* label = choose_map::AddText("Caption", b, {0, -0.72f, 0}, 20, 21, caption);
  FitToWidthOrWrap(label, 1.5f);
  if (label->GetTex().find('\n') != std::string::npos) label->transform().localPosition.y = -0.62f;
  return b;
}

GameObject* AddBoardButton(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                           engine::Vector2 size, int order, TypePobup board) {
  return choose_map::AddTapTarget(name, parent, sprite, pos, size, order, {board});
}

GameObject* AddBoardFace(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                         engine::Vector2 size, int order, bool dim) {
  engine::SpriteRenderer* sr = choose_map::AddSprite(name, parent, sprite, pos, size, order);
  sr->gameObject->AddComponent<engine::BoxCollider2D>()->size = size;
  if (dim) AddDimBehind(sr->gameObject, order);
  return sr->gameObject;
}

}  // namespace map_boards

void BuildMapScreenBoards(GameObject* /*camera*/) {
  GameObject* menu = engine::World::Get().CreateObject("MenuChooseMap");
  map_boards::BuildShop(menu);
  map_boards::BuildHeroBoard(menu);
  map_boards::BuildSettings(menu);
  map_boards::BuildMapTutorial();
}

}  // namespace scenes
