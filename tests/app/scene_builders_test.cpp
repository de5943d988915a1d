// Checks over the scene builders, the way a scene editor's clean-up tools check scenes: every
// registered scene builds, every button's bound action reaches a live component that has the
// named method, every button can be tapped (it has a collider), and every text widget has a text
// to drive. A builder that binds a misspelt method or forgets a collider fails here (methods
// are checked on shown targets: a hidden one may register its methods when it first wakes).
#include <gtest/gtest.h>

#include <string>

#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace {

class SceneBuildersTest : public GameFixture {};

std::string PathOf(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* q = o->transform.Parent(); q; q = q->transform.Parent()) p = q->name + "/" + p;
  return p;
}

void CheckActions(const GameObject& o, const std::vector<BoundAction>& actions) {
  for (const BoundAction& a : actions) {
    engine::Component* target = a.target.Get();
    EXPECT_NE(target, nullptr) << PathOf(&o) << ": action " << a.methodName << " has no target";
    // A component on a hidden board may register its methods when it first wakes; only the
    // awake ones can be asked.
    if (target && target->gameObject->ActiveInHierarchy()) {
      EXPECT_TRUE(target->HasMethod(a.methodName)) << PathOf(&o) << ": no method " << a.methodName;
    }
  }
}

TEST_F(SceneBuildersTest, EverySceneBuildsWithReachableButtonsAndDrivenTexts) {
  for (const char* scene : {"Boot", "StartGame", "ChooseMap", "PlayGame"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine::SceneManager::Has(scene));
    engine::SceneManager::LoadScene(scene);
    RunFrames(1);
    int buttons = 0;
    for (const auto& o : World::Get().Objects()) {
      if (o->IsDestroyPending()) continue;
      for (auto* b : o->GetComponents<Event_Button>()) {
        ++buttons;
        CheckActions(*o, b->myEvent);
        CheckActions(*o, b->eventOffEfxButton);
        EXPECT_TRUE(o->GetComponent<engine::Collider2D>() || o->GetComponent<engine::BoxCollider3D>())
            << PathOf(o.get()) << ": a button without a collider cannot be tapped";
      }
      for (auto* t : o->GetComponents<TextInObj>()) {
        (void)t;
        EXPECT_NE(o->GetComponent<engine::TextRenderer>(), nullptr)
            << PathOf(o.get()) << ": a text widget without a text";
      }
    }
    if (std::string(scene) == "StartGame") {
      EXPECT_GE(buttons, 10);
    }
    Restart();
  }
}

}  // namespace
