/*
 * Runs the button that brings back a cloud backup on a first install. A tap or the registered
 * Restore method leads through SignInForRestore to OkRestore, which downloads the backup for
 * idUserFBase and hands it to Apply. Apply checks the record, writes it and the follow-up resets
 * in one storage transaction, then closes the door and loads the title scene. A failed sign-in,
 * download or check shows a status text and stops there.
 */
#include "data/player_old.h"

#include "app/flow/load_scene_start.h"
#include "app/flow/loading_door.h"
#include "data/backup_fields.h"
#include "data/data_map_exp_star.h"
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/login_google.h"
#include "data/restore_sign_in.h"
#include "data/sub_fire_base.h"
#include "data/tutorial_choose_map_flag.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Ref<PlayerOld> PlayerOld::instan;
std::string PlayerOld::idUserFBase;

void PlayerOld::ResetRunState() {
  instan.Reset();
  idUserFBase.clear();
}

// Registered at creation: a caller may reach the button before it has woken.
PlayerOld::PlayerOld() {
  RegisterMethod("OffThis", [this] { OffThis(); });
  RegisterMethod("Restore", [this] { Restore(); });
}

void PlayerOld::Start() {
  // Once the first install counts as done, the button hides and does not take the instan slot.
  if (!LoadSceneStart::IsFirstInstallApp()) {
    OffThis();
    return;
  }
  if (engine::SceneManager::ActiveSceneName() != "PlayGame") {
    engine::LogDebug("SetOnPlayerOld");
    if (auto* parent = transform().Parent()) parent->SetActive(false);
  }
  if (texNameBtn) texNameBtn->SetTex(Tex::IHAVEPLAYBEFORE());
  instan = this;
}

void PlayerOld::OffThis() {
  if (auto* parent = transform().Parent()) parent->SetActive(false);
}

void PlayerOld::Update() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  auto* collider = GetComponent<engine::Collider2D>();
  // The button may stand on the battle interface, which its own camera draws.
  engine::Camera* cam = engine::Camera::ForLayer(gameObject->layer);
  if (!cam) cam = engine::Camera::main();
  if (!collider || !cam) return;
  engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  if (!collider->OverlapPoint(engine::Vector2(world))) return;
  // A second tap within 0.1 seconds stops the earlier flash, which would otherwise restore the
  // normal colour too soon.
  corEfxClick.Stop();
  corEfxClick = StartCoroutine(EfxClick());
  Restore();
}

engine::Routine PlayerOld::EfxClick() {
  if (srBgBtn) srBgBtn->color = colorClick;
  co_await engine::WaitForSecondsRealtime(0.1f);
  if (srBgBtn) srBgBtn->color = colorNormal;
}

void PlayerOld::ShowTex(const std::string& text) {
  if (!texStatus) return;
  if (auto* panel = texStatus->transform().Parent()) panel->SetActive(true);
  texStatus->SetTex(text);
}

void PlayerOld::Restore() {
  idUserFBase = LoginGoogle::userLogin()->id();
  // A known id passes even when offline; OkRestore then tests the network itself and shows the
  // same message.
  if (idUserFBase.empty() && !engine::Device::IsNetworkReachable()) {
    ShowTex(Tex::YouConnectInternet());
    return;
  }
  // The callbacks capture this, so the Ref passed as owner keeps a late sign-in answer from
  // reaching a destroyed button.
  SignInForRestore(
      idUserFBase, engine::Ref<engine::Component>(this), [this] { OkRestore(); },
      [this] { ShowTex(Tex::StatusRestore() + ":\n" + Tex::LoginFalse()); }, RestoreSignIn::Asking);
}

void PlayerOld::OkRestore() {
  if (!engine::Device::IsNetworkReachable()) {
    ShowTex(Tex::YouConnectInternet());
    return;
  }
  engine::Ref<PlayerOld> self(this);
  Sub_FireBase::LoadUser(typeLoadData::backUp, idUserFBase, [self](const std::optional<std::string>& text) {
    if (self) self->Apply(text);
  });
}

void PlayerOld::Apply(const std::optional<std::string>& text) {
  // Missing text reads as no record, so a failed download and a malformed backup end in the same
  // status.
  auto record = JsonParse::FromJson<UserBackUp>(text);
  // A record that is incomplete or out of range is refused before anything local changes.
  if (!record || !DataPlayerFB::IsRestorable(*record)) {
    ShowTex(Tex::StatusRestore() + ":\n" + Tex::False());
    return;
  }
  {
    // The restore and everything it resets reach the save in one commit, before the scene changes.
    engine::Storage::Transaction restore;
    Tex::SetLanguage(Tex::GetIndexLanguageStatic());
    ShowTex(Tex::StatusRestore() + ":\n" + Tex::Success());
    // The backup goes in first, so that the steps below work on the restored progress and not on
    // the new install's.
    DataPlayerFB::SetUpDataRestore(*record);
    LoadSceneStart::OkFirstInstallApp();
    TutorialChooseMapFlag::SetTutorialChooseMapFinish();
    Data_MapExpStar::CheckOpenNewMap();
    // The daily gift's next time, the event log, the star gifts reached, the wheel tickets.
    RestoreFollowUp::RunAll(RestoreKind::FirstInstall);
  }
  // The scene is loaded from the callback handed to the door, not directly here.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::SceneManager::LoadScene("StartGame"); });
}
