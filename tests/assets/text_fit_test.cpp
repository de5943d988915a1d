// Every text a built scene shows fits its box in English, Vietnamese and Russian: a text on a
// button or board is no wider than that picture, and a text standing free on the interface stays
// inside the view. Widths are measured with the real font, as the drawer draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"

namespace {

using engine::GameObject;
using engine::World;

// The drawer's width of a plain text: its widest line in ems times its line height.
float DrawnWidth(const engine::TextRenderer& t) {
  const float em = engine::TextMeasure::WidthEm(t.font, t.bold, t.text);
  return em * static_cast<float>(t.fontSize) * t.characterSize / 10.f * std::fabs(t.transform().LossyScale().x);
}

// The picture a text sits on: the nearest parent with a sprite, when the text stands within its
// height (a caption under a marker is not written on it).
const engine::SpriteRenderer* BoxOf(const engine::GameObject& o) {
  for (const engine::GameObject* p = o.transform.Parent(); p; p = p->transform.Parent()) {
    auto* sr = p->GetComponent<engine::SpriteRenderer>();
    if (!sr || sr->sprite.empty()) continue;
    const float half = sr->size.y * std::fabs(p->transform.LossyScale().y) * 0.5f;
    const bool on = std::fabs(o.transform.Position().y - p->transform.Position().y) <= half;
    return on ? sr : nullptr;
  }
  return nullptr;
}

// The camera a text is drawn through: the one it rides on (the battle interface), else the main one.
const engine::Camera* CameraOf(const GameObject& o) {
  for (const GameObject* p = o.transform.Parent(); p; p = p->transform.Parent())
    if (auto* cam = p->GetComponent<engine::Camera>()) return cam;
  return engine::Camera::main();
}

std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  for (const GameObject* p = o.transform.Parent(); p; p = p->transform.Parent()) path = p->name + "/" + path;
  return path;
}

class TextFit : public GameFixture {
 protected:
  void CheckScene(const std::string& where, std::vector<std::string>& faults) {
    for (const auto& o : World::Get().Objects()) {
      const engine::Camera* cam = CameraOf(*o);
      const engine::Rect view = cam ? cam->ViewRect() : engine::Rect{};
      if (o->IsDestroyPending()) continue;
      for (auto* t : o->GetComponents<engine::TextRenderer>()) {
        if (t->text.empty() || t->kind == engine::TextKind::Rich) continue;
        const float width = DrawnWidth(*t);
        const std::string label = where + ": " + PathOf(*o) + " \"" + t->text + "\"";
        if (const auto* box = BoxOf(*o)) {
          // A little more than the share the scenes fit labels to: rounding to whole font sizes.
          const float room = box->size.x * std::fabs(box->transform().LossyScale().x) * 0.9f;
          if (width > room)
            faults.push_back(label + " is " + std::to_string(width) + " wide on a box of " + std::to_string(room));
        } else if (cam && o->ActiveInHierarchy() && t->sortingLayerName == "UI") {
          const int col = static_cast<int>(t->anchor) % 3;
          const float x = t->transform().Position().x - width * static_cast<float>(col) / 2.f;
          if (x < view.x - 0.01f || x + width > view.x + view.width + 0.01f)
            faults.push_back(label + " runs out of the view");
        }
      }
    }
  }
  void Load(const std::string& scene, const std::string& where, std::vector<std::string>& faults) {
    engine::SceneManager::LoadScene(scene);
    // Long enough for the texts set once the scene has started (the battle's opening, the boards).
    RunSeconds(3);
    CheckScene(where, faults);
  }
};

TEST_F(TextFit, EveryLabelOfEveryBuiltSceneFitsItsBoxInEachLanguage) {
  std::vector<std::string> faults;
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string lang = std::to_string(language);
    Load("StartGame", "StartGame language " + lang, faults);
    Load("ChooseMap", "ChooseMap language " + lang, faults);
    for (int map : {1, 2}) {
      Sub_ChooseMode::modeIndex = 0;
      Sub_DataMapPlay::SetDataMapPlay(map);
      Data_MapExpStar::SetTypeLevelPlay(1);
      Data_MapExpStar::mapCurrent = map;
      Load("PlayGame", "PlayGame map " + std::to_string(map) + " language " + lang, faults);
    }
  }
  std::string list;
  for (const auto& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << list;
}

}  // namespace
