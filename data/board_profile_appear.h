#pragma once
// The cloud backup board's content and flows: the player's profile (name, unlocked maps, heroes,
// Quarn, exp), the game-service account it is connected to, the date of the last backup, and the
// "Back Up" and "Restore" buttons, with the automatic backup 2 s after the board starts.
//
// Local storage: "NamePlayerBackUp" (the account last shown as connected), "DayBackUp" (the date of
// the last successful backup, d/M/yyyy), "BackUpOKOKOKOKOKOK" (1 once a backup succeeded on this
// device), "CanClickRestoreBtn" (-1 after a successful backup or restore).
//
// Button actions reach it by name: "BackUp", "Restore", "OkBackUp". Main thread only.
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj;
class Sub_BoardOKBackUp;

class BoardProfileAppear : public engine::Component {
 public:
  BoardProfileAppear();

  /// The first board that wakes.
  static engine::Ref<BoardProfileAppear> instan;
  /// The game-service player id of the last backup or restore request of this run.
  static std::string idUserFBase;
  /// A backup or restore succeeded in this run.
  static bool isOkBackUpSuccess;
  /// Latch of the backup button while its sign-in runs.
  bool isRunBackUp = false;

  engine::Ref<engine::SpriteRenderer> srBtnRestore;
  engine::Ref<Sub_BoardOKBackUp> boardOkBackUp;
  engine::Ref<TextInObj> texProfile, texNameBoardPlayer, texNameMaps, texNameMaps1, texNameMaps2, texNameHeros,
      texNameQuarns, texNameExps, texMap, texMap1, texMap2, texNumberHero, texNumberQuarn, texNumberExp, texBtnName,
      texNameBoardCound, texNameConnectAss, texNameConnectAs, texNameLastBackups, texDateBackUp, texBtnBackUp,
      texBtnRestore, texStatus;

  /// Fills the profile, the account line and the last backup date.
  void AppearBoard();
  /// "Back Up": signs in when needed (asking the player when the silent sign-in finds nobody, which
  /// on the desktop makes the local account), then asks for confirmation.
  void BackUp();
  /// Confirmed backup: uploads the local progress under idUserFBase and shows the outcome.
  void OkBackUp();
  /// "Restore": signs in as "Back Up" does, then OkRestore.
  void Restore();
  /// Loads the backup; a record that reads and passes DataPlayerFB::IsRestorable is applied and
  /// the scene reloads behind the door; anything else shows "False" and changes nothing.
  void OkRestore();
  /// Uploads silently when the player backed up or restored successfully in this run and is still
  /// signed in, online, on the game service itself.
  void CheckAutoBackUp();
  /// The connected account line; a player still on the generated name takes the account's name.
  void ShowInfoPlayer();

  void Awake() override;
  /// Sets the fixed labels and schedules "CheckAutoBackUp" 2 s of game time later.
  void Start() override;

  static void ResetRunState();

 private:
  void SetStatus(const std::string& text);
  void ApplyRestore(const std::optional<std::string>& text);
};
