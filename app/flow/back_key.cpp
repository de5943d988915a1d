#include "app/flow/back_key.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/flow/loading_door.h"
#include "app/flow/title_scene.h"
#include "data/tutorial_choose_map_flag.h"
#include "engine/input.h"
#include "engine/world.h"

engine::Ref<BackAndroid> BackAndroid::instan;

namespace {

constexpr int kStepsBetweenPresses = 10;

struct BackAnswer {
  TypePobup kind = TypePobup::None;
  std::string scene;  // for kind None: the scene it answers in
  int rank = 0;
  std::uint64_t order = 0;
  const engine::Object* owner = nullptr;  // null: for the whole run
  std::weak_ptr<engine::LifeToken> token;
  std::function<void()> fn;

  bool Live() const {
    if (!owner) return true;
    auto t = token.lock();
    return t && t->alive;
  }
};

struct BackBlock {
  std::string scene;
  bool (*blocked)() = nullptr;
};

// Built on first use: the whole-run registrations come during static initialisation, in an order
// between source files that nothing fixes.
std::vector<BackAnswer>& BackAnswers() {
  static std::vector<BackAnswer> answers;
  return answers;
}

std::vector<BackBlock>& BackBlocks() {
  static std::vector<BackBlock> blocks;
  return blocks;
}

void AddAnswer(BackAnswer a) {
  static std::uint64_t lastOrder = 0;
  auto& all = BackAnswers();
  std::erase_if(all, [](const BackAnswer& e) { return !e.Live(); });
  a.order = ++lastOrder;
  if (a.owner) a.token = a.owner->Token();
  all.push_back(std::move(a));
}

// The acting answer of that kind (and scene, for None); none when none is live.
std::function<void()> ActingAnswer(TypePobup kind, const std::string& scene) {
  const BackAnswer* best = nullptr;
  for (const BackAnswer& a : BackAnswers()) {
    if (a.kind != kind || a.scene != scene || !a.Live()) continue;
    if (!best || a.rank < best->rank || (a.rank == best->rank && a.order < best->order)) best = &a;
  }
  return best ? best->fn : nullptr;
}

void RunAnswer(TypePobup kind, const std::string& scene) {
  if (auto fn = ActingAnswer(kind, scene)) fn();  // a copy: the answer may register or drop answers
}

}  // namespace

void BackAndroid::RegisterAnswer(TypePobup kind, const engine::Object* owner, std::function<void()> answer, int rank) {
  BackAnswer a;
  a.kind = kind;
  a.rank = rank;
  a.owner = owner;
  a.fn = std::move(answer);
  AddAnswer(std::move(a));
}

void BackAndroid::RegisterSceneAnswer(const std::string& scene, const engine::Object* owner,
                                      std::function<void()> answer) {
  BackAnswer a;
  a.scene = scene;
  a.owner = owner;
  a.fn = std::move(answer);
  AddAnswer(std::move(a));
}

void BackAndroid::UnregisterAnswers(const engine::Object* owner) {
  if (!owner) return;
  std::erase_if(BackAnswers(), [owner](const BackAnswer& a) { return a.owner == owner; });
}

void BackAndroid::RegisterBlock(const std::string& scene, bool (*blocked)()) {
  BackBlocks().push_back({scene, blocked});
}

void BackAndroid::Start() {
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
}

void BackAndroid::ResetRunState() { instan.Reset(); }

bool BackAndroid::IsBlocked() {
  if (!DoorLoading::isOpenFinish) return true;
  // Each tutorial blocks the key on its own screen only: their flags stay set on the other
  // screens (the map tutorial until it is finished, the battle's until a battle finishes it),
  // which would leave the title without a back key.
  const std::string& scene = engine::SceneManager::ActiveSceneName();
  if (scene == "ChooseMap" && TutorialChooseMapFlag::IsTutorialChooseMap()) return true;
  for (const BackBlock& b : BackBlocks())
    if (b.scene == scene && b.blocked()) return true;
  return false;
}

void BackAndroid::Update() {
  if (IsBlocked()) return;
  countTime += engine::Time::fixedDeltaTime;
  if (!engine::Input::BackKeyUp()) return;
  if (!(countTime > kStepsBetweenPresses * engine::Time::fixedDeltaTime)) return;
  const TypePobup top = ControlClickPobup::GetPobupDisplaying();
  countTime = 0;
  Dispatch(top);
}

void BackAndroid::NoBoardOpen() {
  nameSceneCurrent = engine::SceneManager::ActiveSceneName();
  if (nameSceneCurrent == "ChooseMap") {
    if (BtnBack* b = BtnBack::instan.Get()) b->ChooseThis();
  } else if (nameSceneCurrent == "PlayGame") {
    RunAnswer(TypePobup::None, nameSceneCurrent);
  } else {
    RunAnswer(TypePobup::None, "");
  }
}

void BackAndroid::Dispatch(TypePobup top) {
  if (top == TypePobup::None)
    NoBoardOpen();
  else
    RunAnswer(top, "");
}
