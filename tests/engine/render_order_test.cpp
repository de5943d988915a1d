// The drawing order as scenes change it from frame to frame: sorting orders and layers changed on
// drawn and on hidden renderers, objects hidden, shown, destroyed and made, renderers switched
// off. Squares of one colour each lie on one another; the colour at their centre says which one
// is drawn last.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/draw_fixture.h"

namespace {

using draw_test::DrawFixture;
using engine::SpriteRenderer;
using engine::World;

class RenderOrderTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    WriteSvg("red", "#ff0000");
    WriteSvg("green", "#00ff00");
    WriteSvg("blue", "#0000ff");
  }
  SpriteRenderer* Square(const std::string& colour, int order = 0) { return AddSprite(colour, {0, 0}, {2, 2}, order); }
};

TEST_F(RenderOrderTest, TheLastInOrderIsOnTopAfterEveryKindOfChange) {
  SpriteRenderer* red = Square("red");
  SpriteRenderer* green = Square("green");
  SpriteRenderer* blue = Square("blue");
  SpriteRenderer* late = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* top;  // the colour seen at the centre afterwards; "" for the background
  };
  const std::vector<Step> steps = {
      {"equal orders: the one made last", [] {}, "blue"},
      {"a higher order", [&] { red->sortingOrder = 5; }, "red"},
      {"a later layer beats a higher order", [&] { green->sortingLayerName = "Foreground"; }, "green"},
      {"an unknown layer is the default one", [&] { green->sortingLayerName = "Nowhere"; }, "red"},
      {"back to the later layer", [&] { green->sortingLayerName = "Foreground"; }, "green"},
      {"a hidden object is not drawn", [&] { green->gameObject->SetActive(false); }, "red"},
      {"a switched-off renderer is not drawn", [&] { red->SetEnabled(false); }, "blue"},
      {"a destroyed object is not drawn", [&] { World::Get().Destroy(blue->gameObject); }, ""},
      {"shown again", [&] { green->gameObject->SetActive(true); }, "green"},
      {"made later, same layer and order: on top",
       [&] {
         late = Square("blue");
         late->sortingLayerName = "Foreground";
       },
       "blue"},
      {"order raised past the newer one", [&] { green->sortingOrder = 1; }, "green"},
      {"order lowered while hidden, then shown",
       [&] {
         green->gameObject->SetActive(false);
         green->sortingOrder = -1;
         World::Get().Frame();
         green->gameObject->SetActive(true);
       },
       "blue"},
      {"switched on again, under the later layer", [&] { late->gameObject->SetActive(false), red->SetEnabled(true); },
       "green"},
      {"the later layer left", [&] { green->sortingLayerName = "Default"; }, "red"},
      {"a destroyed renderer's place is taken by the next",
       [&] {
         World::Get().Destroy(red);
         green->sortingOrder = 0;
       },
       "green"},
  };
  for (const Step& s : steps) {
    s.change();
    Paint();
    const std::string top = s.top;
    if (top.empty())
      ExpectBackground({0, 0}, s.what);
    else
      ExpectColour(At({0, 0}), top == "red" ? 255 : 0, top == "green" ? 255 : 0, top == "blue" ? 255 : 0, s.what);
  }
}

TEST_F(RenderOrderTest, ManyRenderersMadeAndDestroyedKeepTheirOrder) {
  // Rows of squares made in a shuffled order, half destroyed and remade over several frames: each
  // spot shows the square with the highest order, the latest made among equals.
  std::vector<SpriteRenderer*> made;
  const char* colours[] = {"red", "green", "blue"};
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 30; ++i) {
      const int spot = (i * 7 + round) % 10;
      auto* sr = AddSprite(colours[(i + round) % 3], {-6.f + 1.2f * static_cast<float>(spot), 0}, {1, 1}, i % 4);
      sr->sprite = colours[(i + round) % 3];
      made.push_back(sr);
    }
    for (size_t k = round; k < made.size(); k += 3)
      if (made[k] && !made[k]->gameObject->IsDestroyPending()) {
        World::Get().Destroy(made[k]->gameObject);
        made[k] = nullptr;
      }
    Paint();
  }
  for (int spot = 0; spot < 10; ++spot) {
    const float x = -6.f + 1.2f * static_cast<float>(spot);
    const SpriteRenderer* top = nullptr;
    for (const SpriteRenderer* sr : made)
      if (sr && sr->transform().localPosition.Get().x == x && (!top || sr->sortingOrder >= top->sortingOrder))
        top = sr;
    ASSERT_NE(top, nullptr);
    const std::string c = top->sprite;
    ExpectColour(At({x, 0}), c == "red" ? 255 : 0, c == "green" ? 255 : 0, c == "blue" ? 255 : 0,
                 "spot " + std::to_string(spot));
  }
}

}  // namespace
