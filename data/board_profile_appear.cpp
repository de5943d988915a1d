/*
 * Runs the profile board: it fills the labels from local data, uploads the player's record and
 * restores it from the cloud. BackUp finds the user id and opens the confirm board, and OkBackUp
 * uploads under that id. Restore signs in, OkRestore loads the text, and ApplyRestore checks it,
 * writes it and reloads the scene. Both paths share the static user id and set the static success
 * flag that CheckAutoBackUp needs. Replies that use the board hold it by Ref, since it may be gone
 * when they arrive.
 */
#include "data/board_profile_appear.h"

#include "app/flow/load_scene_start.h"
#include "app/flow/loading_door.h"
#include "app/flow/my_debug.h"
#include "app/services/time_in_game.h"
#include "data/backup_fields.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/login_google.h"
#include "data/restore_sign_in.h"
#include "data/sub_board_backup.h"
#include "data/sub_fire_base.h"
#include "data/tutorial_choose_map_flag.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Storage;

engine::Ref<BoardProfileAppear> BoardProfileAppear::instan;
// Static, so the id and the success flag outlive the scene reload that ends a restore.
std::string BoardProfileAppear::idUserFBase;
bool BoardProfileAppear::isOkBackUpSuccess = false;

namespace {
// An unset label is skipped, so a board laid out without it still works.
void SetProfileText(const engine::Ref<TextInObj>& widget, const std::string& text) {
  if (widget) widget->SetTex(text);
}
}  // namespace

BoardProfileAppear::BoardProfileAppear() {
  // Registered at creation: the buttons may call in before the hidden board has woken.
  RegisterMethod("BackUp", [this] { BackUp(); });
  RegisterMethod("Restore", [this] { Restore(); });
  RegisterMethod("OkBackUp", [this] { OkBackUp(); });
  RegisterMethod("CheckAutoBackUp", [this] { CheckAutoBackUp(); });
}

// With the id empty OkBackUp returns at once, and with the flag down CheckAutoBackUp uploads
// nothing, so a fresh run does not carry on with the earlier user.
void BoardProfileAppear::ResetRunState() {
  instan.Reset();
  idUserFBase.clear();
  isOkBackUpSuccess = false;
}

void BoardProfileAppear::Awake() {
  // The first board to wake keeps the reference while it lives; a later one takes it only once it
  // is empty.
  if (!instan) instan = this;
}

void BoardProfileAppear::Start() {
  SetProfileText(texProfile, Tex::PROFILE());
  SetProfileText(texNameBoardPlayer, Tex::PlayerName());
  SetProfileText(texNameMaps, Tex::Normal());
  SetProfileText(texNameMaps1, Tex::Hard());
  SetProfileText(texNameMaps2, Tex::VeryHard());
  SetProfileText(texNameHeros, Tex::Heros());
  SetProfileText(texNameQuarns, Tex::Quarns());
  SetProfileText(texNameExps, Tex::Exps());
  SetProfileText(texNameBoardCound, Tex::CLOUD());
  SetProfileText(texNameConnectAss, Tex::Connectedas());
  SetProfileText(texNameLastBackups, Tex::LastBackup());
  SetProfileText(texBtnBackUp, Tex::BackUp());
  SetProfileText(texBtnRestore, Tex::Restore());
  SetStatus(Tex::StatusBackUp());
  Invoke("CheckAutoBackUp", 2);
}

void BoardProfileAppear::SetStatus(const std::string& text) { SetProfileText(texStatus, text); }

void BoardProfileAppear::AppearBoard() {
  SetProfileText(texBtnName, DataPlayerFB::namePlayer());
  SetProfileText(texMap, DataPlayerFB::GetStringMapMax(1));
  SetProfileText(texMap1, DataPlayerFB::GetStringMapMax(2));
  SetProfileText(texMap2, DataPlayerFB::GetStringMapMax(3));
  SetProfileText(texNumberHero, DataPlayerFB::GetNumberHero());
  SetProfileText(texNumberExp, std::to_string(Data_MapExpStar::GetExp()));
  SetProfileText(texNumberQuarn, std::to_string(Data_MoneyGame::GetQuarn()));
  SetProfileText(texNameConnectAs, Storage::GetString("NamePlayerBackUp", ""));
  SetProfileText(texDateBackUp, Storage::GetString("DayBackUp", ""));
  // Comes after the plain fill because ShowInfoPlayer may change the stored backup name and a
  // default player name, and then rewrites their labels.
  if (isOkBackUpSuccess) {
    SetProfileText(texDateBackUp, Storage::GetString("DayBackUp", ""));
    ShowInfoPlayer();
  }
}

void BoardProfileAppear::BackUp() {
  // Ignores a second press while a sign-in is pending. Every way out below lowers the flag again,
  // in the callback when a sign-in is needed.
  if (isRunBackUp) return;
  isRunBackUp = true;
  // Replaces the id kept from earlier, so for a player who is not signed in it stays empty until
  // the sign-in answers.
  idUserFBase = LoginGoogle::userLogin()->id();
  if (!idUserFBase.empty()) {
    if (boardOkBackUp) boardOkBackUp->OnBoard();
    isRunBackUp = false;
    return;
  }
  engine::Ref<BoardProfileAppear> self(this);
  auto onUser = [self](std::shared_ptr<GameServiceUser> user) {
    if (!self) return;
    if (user) {
      idUserFBase = user->id();
      if (self->boardOkBackUp) self->boardOkBackUp->OnBoard();
    } else {
      self->SetStatus(Tex::StatusBackUp() + ":\n" + Tex::LoginFalse());
    }
    self->isRunBackUp = false;
  };
  // A fresh desktop has no account yet: the silent sign-in would never find one, so the board asks.
  if (LoginGoogle::instan) {
    LoginGoogle::instan->LoginAsking(onUser);
  } else {
    // With no login object the request ends as a failed sign-in, which shows the status and frees
    // the button.
    onUser(nullptr);
  }
}

void BoardProfileAppear::OkBackUp() {
  if (idUserFBase.empty()) return;
  engine::Ref<BoardProfileAppear> self(this);
  Sub_FireBase::UpDataUserBackUp(idUserFBase, [self](bool ok) {
    if (!ok) {
      if (self) self->SetStatus(Tex::StatusBackUp() + ":\n" + Tex::False());
      engine::LogDebug("Back Up FALSE");
      return;
    }
    // Groups the writes below into one commit when the callback ends.
    Storage::Transaction save;
    Storage::SetInt("BackUpOKOKOKOKOKOK", 1);
    isOkBackUpSuccess = true;
    engine::LogDebug("Back Up OK");
    Storage::SetString("DayBackUp", TimeInGame::GetStrTimeToday());
    Storage::SetInt("CanClickRestoreBtn", -1);
    // The upload has succeeded whether or not the board still exists, so the marks are stored
    // before this check and only the labels depend on it.
    if (!self) return;
    SetProfileText(self->texDateBackUp, Storage::GetString("DayBackUp", ""));
    self->ShowInfoPlayer();
    self->SetStatus(Tex::StatusBackUp() + ":\n" + Tex::Success());
  });
}

void BoardProfileAppear::Restore() {
  // OkRestore runs only as the success callback, because it loads by idUserFBase, which has to be
  // filled by then.
  SignInForRestore(
      idUserFBase, engine::Ref<engine::Component>(this), [this] { OkRestore(); },
      [this] { SetStatus(Tex::StatusRestore() + ":\n" + Tex::LoginFalse()); }, RestoreSignIn::Asking);
}

void BoardProfileAppear::OkRestore() {
  engine::Ref<BoardProfileAppear> self(this);
  Sub_FireBase::LoadUser(typeLoadData::backUp, idUserFBase, [self](const std::optional<std::string>& text) {
    // If the board is gone before the text arrives, the restore is dropped with nothing changed.
    if (self) self->ApplyRestore(text);
  });
}

void BoardProfileAppear::ApplyRestore(const std::optional<std::string>& text) {
  // A reply that yields no record ends like one that IsRestorable refuses: a failure status, no
  // write and no reload.
  auto record = JsonParse::FromJson<UserBackUp>(text);
  // Checked before anything is written: a record with missing lists or values out of range would
  // leave the local progress half replaced.
  if (!record || !DataPlayerFB::IsRestorable(*record)) {
    SetStatus(Tex::StatusRestore() + ":\n" + Tex::False());
    return;
  }
  {
    // The restore and everything it resets reach the save in one commit, before the scene reloads.
    Storage::Transaction restore;
    Tex::SetLanguage(Tex::GetIndexLanguageStatic());
    isOkBackUpSuccess = true;
    SetStatus(Tex::StatusRestore() + ":\n" + Tex::Success());
    // Has to stay ahead of the follow-ups at the end of this block, which run on the assumption
    // that the record is already applied.
    DataPlayerFB::SetUpDataRestore(*record);
    LoadSceneStart::OkFirstInstallApp();
    TutorialChooseMapFlag::SetTutorialChooseMapFinish();
    Storage::SetInt("CanClickRestoreBtn", -1);
    if (srBtnRestore) srBtnRestore->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    ShowInfoPlayer();
    Data_MapExpStar::CheckOpenNewMap();
    // The daily gift's next time, the star gifts reached, the wheel tickets.
    RestoreFollowUp::RunAll(RestoreKind::Board);
  }
  // Reloading the active scene makes its objects start over on the restored values instead of
  // those they read earlier.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading,
                                   [] { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); });
}

// The stored mark survives a restart but the two statics do not: on a new launch the mark can read
// 1 while the success flag is still false, and nothing is uploaded.
void BoardProfileAppear::CheckAutoBackUp() {
  // Only after a backup or restore succeeded in this run: after a failed restore the local progress
  // may be older than the cloud's, and uploading it would overwrite the newer backup.
  if (Storage::GetInt("BackUpOKOKOKOKOKOK", 0) == 0 || idUserFBase.empty() || !isOkBackUpSuccess) return;
  if (!LoginGoogle::isLoginSuccess() || !engine::Device::IsNetworkReachable()) return;
  if (!engine::GameService::Get().IsAuthenticated()) return;
  // The callback touches no board member, so it needs no Ref. The result is only logged, and the
  // shown backup date stays that of the last confirmed backup.
  Sub_FireBase::UpDataUserBackUp(idUserFBase,
                                 [](bool ok) { MyDebug::Log(std::string("Auto Save: ") + (ok ? "True" : "False")); });
}

void BoardProfileAppear::ShowInfoPlayer() {
  auto user = LoginGoogle::userLogin();
  // Without a signed-in user the stored backup name is left as it was.
  if (!user->authenticated() || user->id().empty()) return;
  Storage::SetString("NamePlayerBackUp", user->userName());
  // Only the default name gives way to the account's; a name the player chose is kept.
  if (DataPlayerFB::namePlayer() == DataPlayerFB::GetNamePlayerDefault()) {
    DataPlayerFB::SetNamePlayer(user->userName());
    SetProfileText(texBtnName, DataPlayerFB::namePlayer());
  }
  SetProfileText(texNameConnectAs, Storage::GetString("NamePlayerBackUp", ""));
}
