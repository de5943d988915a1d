#include "tests/audit/audit_walk.h"

#include <algorithm>
#include <cctype>

#include "app/flow/back_key.h"
#include "app/flow/loading_door.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"
#include "screens/choice_buttons.h"

namespace {

using engine::GameObject;

GameObject* Descendant(GameObject* root, const std::string& name, bool shownOnly) {
  for (GameObject* c : root->transform.Children()) {
    if (c->name == name && (!shownOnly || c->ActiveInHierarchy())) return c;
    if (GameObject* d = Descendant(c, name, shownOnly)) return d;
  }
  return nullptr;
}

// The first object of that name anywhere, in creation order.
GameObject* First(const std::string& name, bool shownOnly) {
  for (const auto& o : engine::World::Get().Objects())
    if (o->name == name && !o->IsDestroyPending() && (!shownOnly || o->ActiveInHierarchy())) return o.get();
  return nullptr;
}

GameObject* FindIn(const std::string& path, bool shownOnly) {
  size_t slash = path.find('/');
  GameObject* o = First(path.substr(0, slash), shownOnly);
  while (o && slash != std::string::npos) {
    const size_t next = path.find('/', slash + 1);
    o = Descendant(o, path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1),
                   shownOnly);
    slash = next;
  }
  return o;
}

// A board's veil: the dark picture over the whole view that shows and hides with the board.
bool IsVeil(const GameObject& o) {
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return false;
  auto* sr = o.GetComponent<engine::SpriteRenderer>();
  return sr && sr->enabled() && sr->sprite == "UI/Dim" && sr->color.a > 0.01f && sr->size.x >= 50;
}

// The object that carries a board's backing: the board itself, else its one picture beside the
// veil; null for a board of several panels.
GameObject* FrameOf(GameObject* root) {
  if (auto* sr = root->GetComponent<engine::SpriteRenderer>(); sr && !sr->sprite.empty()) return root;
  GameObject* frame = nullptr;
  for (GameObject* c : root->transform.Children()) {
    auto* sr = c->GetComponent<engine::SpriteRenderer>();
    if (!sr || sr->sprite.empty() || sr->sprite == "UI/Dim" || !c->ActiveInHierarchy()) continue;
    if (frame) return nullptr;
    frame = c;
  }
  return frame;
}

}  // namespace

GameObject* AuditWalk::FindPath(const std::string& path) {
  if (GameObject* o = FindIn(path, true)) return o;
  return FindIn(path, false);
}

void AuditWalk::TapPath(const std::string& path, int settleFrames) {
  GameObject* o = FindPath(path);
  if (!o || !o->ActiveInHierarchy()) {
    findings.push_back(sceneLabel + " / - / " + languageLabel + " / " + path + " / the walk finds no shown object to tap");
    return;
  }
  Tap(o);
  RunFrames(settleFrames);
}

void AuditWalk::BackKey(int settleFrames) {
  RunFrames(11);
  engine::Input::QueueBackKey();
  RunFrames(settleFrames);
}

void AuditWalk::LoadThroughDoor(const std::string& scene, float seconds) {
  if (!BackAndroid::instan) {
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartApp();
    RunUntil([] { return Sub_DoorLoading::IsOpenFinish() && Scene() == "StartGame"; }, 300);
  }
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [scene] { engine::SceneManager::LoadScene(scene); });
  RunUntil([scene] { return Scene() == scene && Sub_DoorLoading::IsOpenFinish(); }, 400);
  NewScene();
  RunSeconds(seconds);
}

void AuditWalk::SkipFirstOpeningPrompts() {
  engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
  engine::Storage::SetInt("MapPopRate", -1);
  engine::Storage::SetInt("FirstInstallApp", 1);
}

void AuditWalk::UseScreen(int width, int height) {
  engine::Screen::width = width;
  engine::Screen::height = height;
  // The picture's surface is made at the screen's size when the drawer opens: open it afresh.
  if (shots) shots = engine::Renderer2D::Init(nullptr);
}

void AuditWalk::Audit(const std::string& label) {
  // Boards that closed leave the list; boards that showed join it on top, in the order they were made.
  std::erase_if(open, [](const audit::TopBoard& b) {
    for (GameObject* c : b.root->transform.Children())
      if (IsVeil(*c)) return false;
    return true;
  });
  for (const auto& o : engine::World::Get().Objects()) {
    if (!IsVeil(*o)) continue;
    GameObject* root = o->transform.Parent();
    if (!root || std::any_of(open.begin(), open.end(), [&](const audit::TopBoard& b) { return b.root == root; }))
      continue;
    open.push_back({root, FrameOf(root), {}});
  }
  // The pre-battle board's choice pictures fly between its slots from the scene's root.
  for (audit::TopBoard& b : open) {
    b.members.clear();
    for (auto* mover : engine::World::Get().FindObjectsOfType<ObjOnBoardMove_Parent>(false))
      if (b.Holds(mover->gameObject))
        if (GameObject* icon = mover->objMove.Get()) b.members.push_back(icon);
  }
  const audit::TopBoard top = open.empty() ? audit::TopBoard{} : open.back();
  const std::vector<audit::TopBoard> others(open.begin(), open.end() - (open.empty() ? 0 : 1));
  const audit::Place place{sceneLabel, label, languageLabel};
  std::vector<std::string> found = audit::AuditScreen(place, top, others);
  if (shots) {
    std::string name = sceneLabel + "_" + languageLabel + "_" + label;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    engine::Renderer2D::DrawScene();
    engine::Renderer2D::SavePng(folder + "/" + name + ".png");
  }
  findings.insert(findings.end(), found.begin(), found.end());
}
