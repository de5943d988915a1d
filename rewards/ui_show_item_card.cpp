/*
 * Shows items as a centred row of icons and reuses the icon objects between showings. An addition
 * takes a hidden icon or builds a new one, then LayOut places the whole row again, because each
 * added icon changes the spacing and the pattern of places. A reset moves the icons that still
 * exist to the hidden list, where the next additions find them.
 */
#include "rewards/ui_show_item_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/flow/my_debug.h"
#include "engine/render.h"
#include "engine/world.h"

namespace {
bool HasIcon(int indexItem) { return (indexItem >= 1 && indexItem <= 8) || indexItem == 111 || indexItem == 112; }
}  // namespace

std::optional<std::string> ItemIconSprite(int indexItem) {
  if (!HasIcon(indexItem)) return std::nullopt;
  return "Item/Item" + std::to_string(indexItem);
}

void UIShowItemCard::ResetLisDisplay() {
  for (auto& ref : lisObjIcon) {
    if (auto* o = ref.Get()) {
      o->SetActive(false);
      lisObjHidden.push_back(ref);
    }
  }
  lisObjIcon.clear();
  lisItemDisplay.clear();
}

void UIShowItemCard::AddToLisItemDisplay(int indexItem, int number) {
  if (!HasIcon(indexItem)) {
    MyDebug::Log("UIShowItemCard: no icon for item " + std::to_string(indexItem) + "; skipped");
    return;
  }
  lisItemDisplay.push_back({indexItem, number});
  // Icons destroyed while hidden are dropped first, so the last entry taken below is known to
  // exist and can be used without a check.
  std::erase_if(lisObjHidden, [](const auto& r) { return !r.Get(); });
  if (!lisObjHidden.empty()) {
    engine::GameObject* icon = lisObjHidden.back().Get();
    lisObjHidden.pop_back();
    // Only name, picture and count are renewed. Size, layer and drawing order stay as they were
    // when the icon was built.
    icon->name = "Item" + std::to_string(indexItem);
    icon->GetComponent<engine::SpriteRenderer>()->sprite = "Item/Item" + std::to_string(indexItem);
    if (auto* t = icon->GetComponentInChildren<engine::TextRenderer>(true)) t->text = std::to_string(number);
    icon->SetActive(true);
    lisObjIcon.emplace_back(icon);
    LayOut();
    return;
  }
  engine::GameObject* icon = engine::World::Get().CreateObject("Item" + std::to_string(indexItem), gameObject);
  // Made while the game runs, after the board took its camera's layer: the icon takes it too, or
  // no camera that shows the row would draw it.
  icon->layer = gameObject->layer;
  auto* sr = icon->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "Item/Item" + std::to_string(indexItem);
  sr->size = {sizeIcon, sizeIcon};
  sr->sortingLayerName = "UI";
  sr->sortingOrder = sortingOrder;
  engine::GameObject* count = engine::World::Get().CreateObject("Number", icon);
  count->layer = gameObject->layer;
  // In the icon's lower right corner, kept on the icon whatever the count's width.
  count->transform.localPosition = {sizeIcon * 0.5f, -sizeIcon * 0.35f, -0.01f};
  auto* text = count->AddComponent<engine::TextRenderer>();
  text->text = std::to_string(number);
  text->fontSize = 24;
  text->anchor = engine::TextAnchor::MiddleRight;
  text->sortingLayerName = "UI";
  text->sortingOrder = sortingOrder + 1;
  lisObjIcon.emplace_back(icon);
  LayOut();
}

void UIShowItemCard::LayOut() {
  const size_t k = lisObjIcon.size();
  if (k == 0) return;
  engine::Vector3 centre{0, 0, -0.01f};
  float half = sizeObjGift;
  engine::GameObject* left = traPosLeft.Get();
  engine::GameObject* right = traPosRight.Get();
  if (left && right) {
    const engine::Vector3 a = left->transform.localPosition;
    const engine::Vector3 b = right->transform.localPosition;
    centre = (a + b) * 0.5f;
    // Each icon gets an equal share of the markers' distance. With markers at -3 and 3 and the
    // default cap of 1, four icons give 6 / 8 = 0.75, so they stand at 0.75, -0.75, 2.25 and
    // -2.25, and the outer shares end exactly at the markers. Two icons would give 1.5, which is
    // capped to 1.
    half = std::min(std::fabs(a.x - b.x) / (2.f * static_cast<float>(k)), sizeObjGift);
  }
  const float spacing = 2 * half;
  for (size_t i = 0; i < k; ++i) {
    engine::GameObject* o = lisObjIcon[i].Get();
    if (!o) continue;
    const float n = static_cast<float>(i);
    float x;
    // An odd row grows from its middle: with a half-spacing of 1, three icons stand at 0, -2 and
    // 2. An even row has no middle icon, so its first two stand half a spacing to each side.
    if (k % 2 == 1)
      x = i % 2 == 0 ? spacing * (n / 2) : -spacing * ((n + 1) / 2);
    else
      x = i % 2 == 0 ? half + spacing * (n / 2) : -half - spacing * ((n - 1) / 2);
    o->transform.localPosition = {centre.x + x, centre.y, centre.z};
  }
}
