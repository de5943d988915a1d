#include "scenes/backup_board.h"

#include <string>

#include "app/event_button.h"
#include "app/move_obj_to_pos.h"
#include "data/board_profile_appear.h"
#include "data/sub_board_backup.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

constexpr int kBoardOrder = 60;
constexpr int kConfirmOrder = 80;

engine::Ref<TextInObj> AddText(const std::string& name, GameObject* parent, Vector3 pos, int fontSize, int order) {
  GameObject* o = World::Get().CreateObject(name, parent);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingOrder = order;
  return o->AddComponent<TextInObj>();
}

GameObject* AddButton(const std::string& name, GameObject* parent, Vector3 pos, engine::Vector2 size, int order,
                      std::vector<TypePobup> allowed) {
  GameObject* b = World::Get().CreateObject(name, parent);
  b->transform.localPosition = pos;
  auto* sr = b->AddComponent<engine::SpriteRenderer>();
  sr->sprite = name;
  sr->size = size;
  sr->sortingOrder = order;
  b->AddComponent<engine::BoxCollider2D>()->size = size;
  b->AddComponent<DataStateTouchInObj>();
  auto* button = b->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->lisEfxWhenChoosed = {{TypeDisplayEfxWhenChoosed::ChangeSizeScale, TypeHoldEfxWhenChoosed::AutoOff}};
  button->arrCanTypeClick = std::move(allowed);
  button->srThis = sr;
  return b;
}

// A board that slides in from `origin` to `target` (world points) and lies hidden until opened.
GameObject* AddBoardObject(const std::string& name, GameObject* parent, Vector3 origin, Vector3 target,
                           engine::Vector2 size, int order) {
  GameObject* board = World::Get().CreateObject(name, parent, false);
  board->transform.localPosition = origin;
  auto* back = board->AddComponent<engine::SpriteRenderer>();
  back->sprite = name;
  back->size = size;
  back->color = {0.16f, 0.2f, 0.3f, 0.96f};
  back->sortingOrder = order;
  // The backing swallows taps meant for what lies under the board.
  board->AddComponent<engine::BoxCollider2D>()->size = size;
  board->AddComponent<MoveObjToPos>()->posTarget = target;
  return board;
}

void AddConfirmBoard(GameObject* root, BoardProfileAppear* profile) {
  GameObject* board = AddBoardObject("BoardOKBackUp", root, {0, 12, -2}, {0, 0, -2}, {6, 3.6f}, kConfirmOrder);
  auto* confirm = board->AddComponent<Sub_BoardOKBackUp>();
  confirm->boardMove = board->GetComponent<MoveObjToPos>();
  confirm->texContent = AddText("TexContent", board, {0, 0.7f, 0}, 30, kConfirmOrder + 1);
  const std::vector<TypePobup> gate{TypePobup::BackUpConfirm};
  GameObject* ok = AddButton("BtnOkBackUp", board, {-1.4f, -1, 0}, {2.2f, 0.9f}, kConfirmOrder + 1, gate);
  ok->GetComponent<Event_Button>()->myEvent = {{profile, "OkBackUp", {}}, {confirm, "OffBoard", {}}};
  AddText("Label", ok, {0, 0, 0}, 30, kConfirmOrder + 2)->SetTexGizmos(Tex::Ok());
  GameObject* cancel = AddButton("BtnCancelBackUp", board, {1.4f, -1, 0}, {2.2f, 0.9f}, kConfirmOrder + 1, gate);
  cancel->GetComponent<Event_Button>()->myEvent = {{confirm, "OffBoard", {}}};
  AddText("Label", cancel, {0, 0, 0}, 30, kConfirmOrder + 2)->SetTexGizmos(Tex::No());
  profile->boardOkBackUp = confirm;
}

// The label / value rows of the profile.
void AddProfileTexts(GameObject* board, BoardProfileAppear* p) {
  const int o = kBoardOrder + 1;
  p->texProfile = AddText("TexProfile", board, {0, 3.3f, 0}, 44, o);
  p->texNameBoardPlayer = AddText("TexNameBoardPlayer", board, {-3, 2.4f, 0}, 30, o);
  p->texBtnName = AddText("TexBtnName", board, {1.5f, 2.4f, 0}, 30, o);
  p->texNameMaps = AddText("TexNameMaps", board, {-3.6f, 1.5f, 0}, 26, o);
  p->texMap = AddText("TexMap", board, {-2.2f, 1.5f, 0}, 26, o);
  p->texNameMaps1 = AddText("TexNameMaps1", board, {-0.5f, 1.5f, 0}, 26, o);
  p->texMap1 = AddText("TexMap1", board, {0.7f, 1.5f, 0}, 26, o);
  p->texNameMaps2 = AddText("TexNameMaps2", board, {2.5f, 1.5f, 0}, 26, o);
  p->texMap2 = AddText("TexMap2", board, {4, 1.5f, 0}, 26, o);
  p->texNameHeros = AddText("TexNameHeros", board, {-3.6f, 0.7f, 0}, 26, o);
  p->texNumberHero = AddText("TexNumberHero", board, {-2.2f, 0.7f, 0}, 26, o);
  p->texNameQuarns = AddText("TexNameQuarns", board, {-0.5f, 0.7f, 0}, 26, o);
  p->texNumberQuarn = AddText("TexNumberQuarn", board, {0.9f, 0.7f, 0}, 26, o);
  p->texNameExps = AddText("TexNameExps", board, {2.5f, 0.7f, 0}, 26, o);
  p->texNumberExp = AddText("TexNumberExp", board, {4, 0.7f, 0}, 26, o);
  p->texNameBoardCound = AddText("TexNameBoardCound", board, {0, -0.2f, 0}, 36, o);
  p->texNameConnectAss = AddText("TexNameConnectAss", board, {-3, -1, 0}, 26, o);
  p->texNameConnectAs = AddText("TexNameConnectAs", board, {1.5f, -1, 0}, 26, o);
  p->texNameLastBackups = AddText("TexNameLastBackups", board, {-3, -1.7f, 0}, 26, o);
  p->texDateBackUp = AddText("TexDateBackUp", board, {1.5f, -1.7f, 0}, 26, o);
  p->texStatus = AddText("TexStatus", board, {0, -3.5f, 0}, 24, o);
}

}  // namespace

void AddBackUpBoard(GameObject* camera) {
  auto& w = World::Get();
  if (!w.FindObjectOfType<CheckClickPobup>(true)) {
    auto* dispatcher = w.CreateObject("CheckClickPobup")->AddComponent<CheckClickPobup>();
    dispatcher->arrCameraCheck = {camera->GetComponent<engine::Camera>()};
  }
  GameObject* root = w.CreateObject("Sub_BoardBackUp");
  auto* control = root->AddComponent<Sub_BoardBackUp>();

  GameObject* open = AddButton("BtnOpenBackUp", nullptr, {6.8f, -4.2f, 0}, {2.6f, 0.9f}, 10, {TypePobup::None});
  open->GetComponent<Event_Button>()->myEvent = {{control, "OnBoard", {}}};
  AddText("Label", open, {0, 0, 0}, 28, 11)->SetTexGizmos(Tex::Backup());

  GameObject* board = AddBoardObject("BoardBackUp", root, {20, 0, -1}, {0, 0, -1}, {11, 8.4f}, kBoardOrder);
  auto* profile = board->AddComponent<BoardProfileAppear>();
  control->boardMove = board->GetComponent<MoveObjToPos>();
  control->boardProfile = profile;
  AddProfileTexts(board, profile);

  const std::vector<TypePobup> gate{TypePobup::BoardBackUp};
  GameObject* backUp = AddButton("BtnBackUpCloud", board, {-2, -2.6f, 0}, {2.6f, 0.9f}, kBoardOrder + 1, gate);
  backUp->GetComponent<Event_Button>()->myEvent = {{profile, "BackUp", {}}};
  profile->texBtnBackUp = AddText("Label", backUp, {0, 0, 0}, 28, kBoardOrder + 2);
  GameObject* restore = AddButton("BtnRestoreCloud", board, {2, -2.6f, 0}, {2.6f, 0.9f}, kBoardOrder + 1, gate);
  restore->GetComponent<Event_Button>()->myEvent = {{profile, "Restore", {}}};
  profile->texBtnRestore = AddText("Label", restore, {0, 0, 0}, 28, kBoardOrder + 2);
  profile->srBtnRestore = restore->GetComponent<engine::SpriteRenderer>();
  GameObject* close = AddButton("BtnCloseBackUp", board, {5, 3.7f, 0}, {0.8f, 0.8f}, kBoardOrder + 1, gate);
  close->GetComponent<Event_Button>()->myEvent = {{control, "OffBoard", {}}};

  AddConfirmBoard(root, profile);
}

}  // namespace scenes
