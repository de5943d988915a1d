/*
 * Runs the title scene and the trips between it and the map screen, where the scene load is handed
 * to the door as a callback. The version check is a chain: Start requests the published version,
 * WhenVersionRead compares it with the app's own, and a newer one opens the board and raises a
 * static flag. The update button polls that flag and reopens the board through the static
 * instance. Constructors register the methods by name, so renaming a registered string breaks
 * whatever calls it by that name.
 */
#include "app/flow/title_scene.h"

#include <algorithm>
#include <charconv>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "data/data_map_exp_star.h"
#include "data/sub_fire_base.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

engine::Ref<BtnBack> BtnBack::instan;
engine::Ref<CheckVersionUpdate> CheckVersionUpdate::instan;
bool CheckVersionUpdate::isNewVersion = false;
std::string CheckVersionUpdate::versionNew;

namespace {
const char* const kTitleScene = "StartGame";
const char* const kMapScene = "ChooseMap";

// Rebuilds the dotted form for the log, with a dot before each part but the first: {1, 0, 5} gives
// "1.0.5".
std::string Joined(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "." : "") + std::to_string(v[i]);
  return s;
}
}  // namespace

// ---- Background, tap, back button, labels -------------------------------------------------------

void BG_StartGame::Awake() {
  // A renderer assigned beforehand wins; the lookup on the own object is only the fallback.
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  // A background with no sprite listed keeps the one it has rather than drawing from nothing.
  if (srThis && !lisSpr.empty())
    srThis->sprite = lisSpr[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lisSpr.size())))];
}

void BG_StartGame::Start() { Sub_DoorLoading::OpenDoorStatic(nullptr); }

Btn_TabToPlay::Btn_TabToPlay() {
  RegisterMethod("TapToPlay", [this] { TapToPlay(); });
}

void Btn_TabToPlay::TapToPlay() {
  // The callback captures nothing, so it does not depend on this button when the door runs it.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene(kMapScene); });
}

BtnBack::BtnBack() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void BtnBack::Start() { instan = this; }

void BtnBack::ResetRunState() { instan.Reset(); }

void BtnBack::ChooseThis() {
  // Checked before the door is touched, so a call from another scene neither closes the door nor
  // loads the title.
  if (engine::SceneManager::ActiveSceneName() != kMapScene) return;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::SceneManager::LoadScene(kTitleScene); });
}

void CheckOpenNewMapStartGame::Start() { Data_MapExpStar::CheckOpenNewMap(); }

void TexSceneBegin::Start() {
  if (auto* t = texStartGame.Get()) t->SetTex(Tex::STARTGAME());
  if (auto* t = texSeting.Get()) t->SetTex(Tex::Setting());
}

void VersionCode::Start() {
  if (auto* t = GetComponent<engine::TextRenderer>()) t->text = "Version " + engine::Device::AppVersion();
}

// ---- Versions -----------------------------------------------------------------------------------

std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const size_t end = dot == std::string::npos ? text.size() : dot;
    // Catches empty text, a leading dot, two dots in a row and a trailing dot: after "1." start
    // equals the text's size, so the last part is empty.
    if (end == start) return std::nullopt;
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    // Digits only: from_chars would also take a leading '-'.
    if (*first < '0' || *first > '9') return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The error code rejects a part too large for int; the pointer test rejects leftovers, as in
    // "5b", where parsing stops at the 'b'.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

int CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The shorter version is padded with zeros: {1, 2} against {1, 2, 1} ties twice, then compares
    // 0 with 1 and returns -1.
    const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// ---- Version check and update board -------------------------------------------------------------

CheckVersionUpdate::CheckVersionUpdate() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void CheckVersionUpdate::ResetRunState() {
  // Start destroys its object while instan is set, so the handle must be dropped for a new run's
  // first check to work.
  instan.Reset();
  isNewVersion = false;
  versionNew.clear();
}

void CheckVersionUpdate::Start() {
  if (instan) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  versionThis = engine::Device::AppVersion();
  engine::Ref<CheckVersionUpdate> self(this);
  Sub_FireBase::LoadVersion([self](const std::optional<std::string>& answer) {
    // An answer for a title copy that is gone belongs to a visit that has ended.
    if (auto* check = self.Get()) check->WhenVersionRead(answer);
  });
}

void CheckVersionUpdate::WhenVersionRead(const std::optional<std::string>& answer) {
  if (engine::SceneManager::ActiveSceneName() != kTitleScene || !answer) return;
  // Stored before parsing, so text that is not a version still replaces the previous value, though
  // it opens no board.
  versionNew = *answer;
  engine::LogDebug("versionNew: " + versionNew);
  const auto published = ParseVersion(versionNew);
  const auto own = ParseVersion(versionThis);
  if (!published || !own) return;
  engine::LogDebug("verNew: " + Joined(*published) + " verThis: " + Joined(*own));
  if (CompareVersions(*own, *published) < 0) {
    OnBoard();
    isNewVersion = true;
  }
}

void CheckVersionUpdate::OnBoard() {
  // The popup entry is pushed even when no slide is set, so each opening needs its OffBoard to
  // remove it.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardUpNewVersion);
  if (auto* parent = objParentBoard.Get()) parent->SetActive(true);
  MoveObjToPos* slide = moveBoardScript.Get();
  if (!slide) return;
  engine::Ref<RunTex> text = texContent;
  slide->StartMove(
      false,
      [text](engine::GameObject*) {
        // versionNew is static and read when the slide's callback runs, so the lambda needs no
        // pointer to this component, only the text's handle.
        if (auto* t = text.Get()) t->RunNewText(Tex::ContentNewVersion() + "\n" + versionNew, false, nullptr);
      },
      true);
}

void CheckVersionUpdate::OffBoard() {
  engine::Ref<engine::GameObject> parent = objParentBoard;
  // Shared by both ways of closing; it holds the parent's handle instead of this. With a slide,
  // the popup entry stays until the slide calls back.
  auto hide = [parent](engine::GameObject* board) {
    if (board) board->SetActive(false);
    if (auto* p = parent.Get()) p->SetActive(false);
    ControlClickPobup::OffPobupTop(TypePobup::BoardUpNewVersion);
  };
  if (auto* slide = moveBoardScript.Get())
    slide->StartMove(false, hide);
  else
    hide(nullptr);
}

// ---- Update button ------------------------------------------------------------------------------

Btn_UpdateVersion::Btn_UpdateVersion() {
  RegisterMethod("CheckOn", [this] { CheckOn(); });
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void Btn_UpdateVersion::Start() { InvokeRepeating("CheckOn", 2, 1); }

void Btn_UpdateVersion::CheckOn() {
  if (!CheckVersionUpdate::isNewVersion) {
    // This switches off the component's own object, so showing it again depends on a later CheckOn
    // call.
    gameObject->SetActive(false);
    return;
  }
  gameObject->SetActive(true);
  if (auto* at = tra_PosDefault.Get()) transform().SetPosition(at->transform.Position());
}

void Btn_UpdateVersion::ChooseThis() {
  // Without a live version check the tap does nothing.
  if (auto* check = CheckVersionUpdate::instan.Get()) {
    engine::LogDebug("Choose UpVersion");
    check->OnBoard();
  }
}
