/*
 * Builds the profile and backup boards, their open button and, when the scene has none, the tap
 * dispatcher. The root carries the control that opens and closes the profile board, and both
 * boards hang under it side by side. Buttons reach the components by method name: the open and
 * close buttons call the control, the backup and restore buttons the profile, and the
 * confirmation's buttons the profile and its own component. The profile also holds handles to its
 * texts and to the confirmation, so it has to exist before either is made.
 */
#include "scenes/backup_board.h"

#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "data/board_profile_appear.h"
#include "data/sub_board_backup.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "scenes/title_widgets.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::World;

// The profile board opens from the map screen and from the settings board (order 70, depth -4):
// it draws above that board and stands in front of it for the taps, and its confirmation above it.
constexpr int kBackupBoardOrder = 90;
// Must stay above everything on the profile board: that board's button labels are drawn at 90 + 2
// = 92, while the confirmation starts at 100 and its own labels reach 102.
constexpr int kConfirmOrder = 100;
constexpr float kBackupBoardZ = -6;
constexpr float kConfirmZ = -7;

// Needs a finished `profile`, because the two are linked both ways: the OK button calls it, and it
// receives the handle to this board at the end.
void AddBackupConfirmBoard(GameObject* root, BoardProfileAppear* profile) {
  GameObject* board = AddSlidingBoard("BoardOKBackUp", root, {0, 12, kConfirmZ}, {0, 0, kConfirmZ}, {6, 3.6f}, kConfirmOrder);
  auto* confirm = board->AddComponent<Sub_BoardOKBackUp>();
  confirm->boardMove = board->GetComponent<MoveObjToPos>();
  confirm->texContent = AddMenuText("TexContent", board, {0, 0.7f, 0}, 30, kConfirmOrder + 1);
  // Both buttons here are tied to the confirmation's popup, while those of the profile board are
  // tied to BoardBackUp, so the two sets do not share a gate.
  const std::vector<TypePobup> gate{TypePobup::BackUpConfirm};
  GameObject* ok = AddMenuButton("BtnOkBackUp", board, {-1.4f, -1, 0}, {2.2f, 0.9f}, kConfirmOrder + 1, gate);
  // OK has two events, the profile's OkBackUp and the closing of this board; Cancel has only the
  // closing. The names are plain strings, so renaming a method there means changing them here too.
  ok->GetComponent<Event_Button>()->myEvent = {{profile, "OkBackUp", {}}, {confirm, "OffBoard", {}}};
  AddMenuText("Label", ok, {0, 0, 0}, 30, kConfirmOrder + 2)->SetTexGizmos(Tex::Ok());
  GameObject* cancel = AddMenuButton("BtnCancelBackUp", board, {1.4f, -1, 0}, {2.2f, 0.9f}, kConfirmOrder + 1, gate);
  cancel->GetComponent<Event_Button>()->myEvent = {{confirm, "OffBoard", {}}};
  AddMenuText("Label", cancel, {0, 0, 0}, 30, kConfirmOrder + 2)->SetTexGizmos(Tex::No());
  profile->boardOkBackUp = confirm;
}

// The label / value rows of the profile.
void AddProfileTexts(GameObject* board, BoardProfileAppear* p) {
  // One above the board's own order, the same as its buttons; the button labels go one higher
  // still.
  const int o = kBackupBoardOrder + 1;
  // These texts are made without any words: the profile component gets their handles and is what
  // can fill them. A text added here needs a field there as well.
  p->texProfile = AddMenuText("TexProfile", board, {0, 3.3f, 0}, 44, o);
  p->texNameBoardPlayer = AddMenuText("TexNameBoardPlayer", board, {-3, 2.4f, 0}, 30, o);
  p->texBtnName = AddMenuText("TexBtnName", board, {1.5f, 2.4f, 0}, 30, o);
  // The next two rows share three columns of label and value. The labels stand at x -3.6, -0.5 and
  // 2.5 in both, so a label moved in one row should be moved in the other.
  p->texNameMaps = AddMenuText("TexNameMaps", board, {-3.6f, 1.5f, 0}, 26, o);
  p->texMap = AddMenuText("TexMap", board, {-2.2f, 1.5f, 0}, 26, o);
  p->texNameMaps1 = AddMenuText("TexNameMaps1", board, {-0.5f, 1.5f, 0}, 26, o);
  p->texMap1 = AddMenuText("TexMap1", board, {0.7f, 1.5f, 0}, 26, o);
  p->texNameMaps2 = AddMenuText("TexNameMaps2", board, {2.5f, 1.5f, 0}, 26, o);
  p->texMap2 = AddMenuText("TexMap2", board, {4, 1.5f, 0}, 26, o);
  p->texNameHeros = AddMenuText("TexNameHeros", board, {-3.6f, 0.7f, 0}, 26, o);
  p->texNumberHero = AddMenuText("TexNumberHero", board, {-2.2f, 0.7f, 0}, 26, o);
  p->texNameQuarns = AddMenuText("TexNameQuarns", board, {-0.5f, 0.7f, 0}, 26, o);
  p->texNumberQuarn = AddMenuText("TexNumberQuarn", board, {0.9f, 0.7f, 0}, 26, o);
  p->texNameExps = AddMenuText("TexNameExps", board, {2.5f, 0.7f, 0}, 26, o);
  p->texNumberExp = AddMenuText("TexNumberExp", board, {4, 0.7f, 0}, 26, o);
  p->texNameBoardCound = AddMenuText("TexNameBoardCound", board, {0, -0.2f, 0}, 36, o);
  p->texNameConnectAss = AddMenuText("TexNameConnectAss", board, {-3, -1, 0}, 26, o);
  p->texNameConnectAs = AddMenuText("TexNameConnectAs", board, {1.5f, -1, 0}, 26, o);
  p->texNameLastBackups = AddMenuText("TexNameLastBackups", board, {-3, -1.7f, 0}, 26, o);
  p->texDateBackUp = AddMenuText("TexDateBackUp", board, {1.5f, -1.7f, 0}, 26, o);
  p->texStatus = AddMenuText("TexStatus", board, {0, -3.5f, 0}, 24, o);
  // The row labels stand in columns beside their values.
  for (TextInObj* label : {p->texNameMaps.Get(), p->texNameMaps1.Get(), p->texNameMaps2.Get(), p->texNameHeros.Get(),
                           p->texNameQuarns.Get(), p->texNameExps.Get()})
    FitToWidth(label, 2.2f);
}

}  // namespace

void AddBackUpBoard(GameObject* camera) {
  auto& w = World::Get();
  // A dispatcher already in the scene is kept with its own camera list; `camera` is used only for
  // a new one, and must then carry a Camera component.
  if (!w.FindObjectOfType<CheckClickPobup>(true)) {
    auto* dispatcher = w.CreateObject("CheckClickPobup")->AddComponent<CheckClickPobup>();
    dispatcher->arrCameraCheck = {camera->GetComponent<engine::Camera>()};
  }
  GameObject* root = w.CreateObject("Sub_BoardBackUp");
  auto* control = root->AddComponent<Sub_BoardBackUp>();

  // Made without a parent, so it stands apart from the boards and does not move with them. Its
  // gate is None, unlike the buttons on the boards.
  GameObject* open = AddMenuButton("BtnOpenBackUp", nullptr, {6.8f, -4.2f, 0}, {2.6f, 0.9f}, 10, {TypePobup::None});
  open->GetComponent<Event_Button>()->myEvent = {{control, "OnBoard", {}}};
  AddMenuText("Label", open, {0, 0, 0}, 28, 11)->SetTexGizmos(Tex::Backup());

  // The two places are 20 units to the right and the centre, at the same depth, so the board keeps
  // its position in front while it slides.
  GameObject* board = AddSlidingBoard("BoardBackUp", root, {20, 0, kBackupBoardZ}, {0, 0, kBackupBoardZ}, {11, 8.4f}, kBackupBoardOrder);
  auto* profile = board->AddComponent<BoardProfileAppear>();
  control->boardMove = board->GetComponent<MoveObjToPos>();
  control->boardProfile = profile;
  AddProfileTexts(board, profile);

  const std::vector<TypePobup> gate{TypePobup::BoardBackUp};
  GameObject* backUp =
      AddMenuButton("BtnBackUpCloud", board, {-2, -2.6f, 0}, {2.6f, 0.9f}, kBackupBoardOrder + 1, gate);
  backUp->GetComponent<Event_Button>()->myEvent = {{profile, "BackUp", {}}};
  // The labels of these two buttons are handed to the profile without a text, unlike the fixed
  // label of the open button.
  profile->texBtnBackUp = AddMenuText("Label", backUp, {0, 0, 0}, 28, kBackupBoardOrder + 2);
  GameObject* restore =
      AddMenuButton("BtnRestoreCloud", board, {2, -2.6f, 0}, {2.6f, 0.9f}, kBackupBoardOrder + 1, gate);
  restore->GetComponent<Event_Button>()->myEvent = {{profile, "Restore", {}}};
  profile->texBtnRestore = AddMenuText("Label", restore, {0, 0, 0}, 28, kBackupBoardOrder + 2);
  // The restore button's picture is handed over too, which lets the profile change its look; the
  // backup button gives only its label.
  profile->srBtnRestore = restore->GetComponent<engine::SpriteRenderer>();
  // Fits just inside the upper right corner: the board reaches 5.5 and 4.2 from its centre, the
  // button 5 + 0.4 = 5.4 and 3.7 + 0.4 = 4.1. A smaller board needs a new place for it.
  GameObject* close = AddMenuButton("BtnCloseBackUp", board, {5, 3.7f, 0}, {0.8f, 0.8f}, kBackupBoardOrder + 1, gate);
  close->GetComponent<Event_Button>()->myEvent = {{control, "OffBoard", {}}};

  // The confirmation is a child of the root and not of the profile board, so it slides on its own
  // path.
  AddBackupConfirmBoard(root, profile);
}

}  // namespace scenes
