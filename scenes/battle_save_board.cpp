// The battle's autosave and load-wave board on the interface: the writer, its controller and the
// restorer, and the board with its title, close button and thirty wave buttons in six columns.
// The board rests below the view and slides up over the battle, or over the defeat board.
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "battle/save/save_scene.h"
#include "battle/ui/sub_save_scene.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/cannon_builders.h"
#include "scenes/common_objects.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace battle_ui;

constexpr int kSaveOrder = 130;   // over the end boards (100 and up)
constexpr float kSaveDepth = -3;  // in front of the end boards (−2)
constexpr float kRestY = -12;     // below the view
constexpr int kColumns = 6, kButtons = 30;
constexpr engine::Vector2 kSaveButtonSize{1.5f, 0.95f};

SaveScene::Btn_ChooseWave* AddWaveButton(GameObject* parent, int wave, SaveScene::Control_SaveScene* control) {
  const int i = wave - 1;
  const Vector3 at{-4.125f + 1.65f * static_cast<float>(i % kColumns), 1.55f - 1.1f * static_cast<float>(i / kColumns),
                   -0.02f};
  Event_Button* tap = AddUiButton("BtnWave", parent, at, kSaveButtonSize, kSaveOrder + 2, nullptr, "ChooseThis",
                                  {TypePobup::BoardSaveScene});
  GameObject* o = tap->gameObject;
  o->name = "WAVE " + std::to_string(wave);
  auto* button = o->AddComponent<SaveScene::Btn_ChooseWave>();
  tap->myEvent.push_back(BoundAction{button, "ChooseThis", {}});
  button->waveIndex = wave;
  button->controlScript = control;
  button->boxThis = o->GetComponent<engine::BoxCollider2D>();
  button->texNameWave = AddUiText("TexNameWave", o, {0, 0.18f, 0}, 24, kSaveOrder + 3);
  button->texHeartGame = AddUiText("TexHeartGame", o, {0, -0.2f, 0}, 18, kSaveOrder + 3);
  FitToWidth(button->texNameWave.Get(), kSaveButtonSize.x * kLabelRoom);
  FitToWidth(button->texHeartGame.Get(), kSaveButtonSize.x * kLabelRoom);
  GameObject* dark = AddUiObject("ObjDark", o, {0, 0, -0.03f}, false);
  AddUiSprite(dark, "UI/WaveDark", kSaveButtonSize, kSaveOrder + 4);
  button->objDark = dark;
  return button;
}

}  // namespace

Sub_SaveScene* BuildSaveBoard(GameObject* interfaceRoot) {
  GameObject* holder = AddUiObject("SaveScene", interfaceRoot, {0, 0, kSaveDepth});
  auto* writer = holder->AddComponent<SaveScene::SaveScene>();
  auto* control = holder->AddComponent<SaveScene::Control_SaveScene>();
  auto* restore = holder->AddComponent<SaveScene::ShowWaveToPlayContinue>();
  writer->controlScript = control;
  control->saveSceneScript = writer;
  control->loadToShowScript = restore;
  restore->controlSaveSceneScript = control;
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 106}) restore->lisPrefabCannon.push_back(CannonPrefabName(kind));
  for (int kind : {1, 2, 7, 8, 111}) restore->lisPrefabItem.push_back(ItemPrefabName(kind));
  // The label sits with the battle's information texts; it shows wherever saves are written.
  if (GameObject* label = interfaceRoot->Find("DisplayInforWhenPlay/ObjAutoSave")) {
    label->SetActive(true);
    writer->objTexAutoSave = label;
  }

  auto* facade = holder->AddComponent<Sub_SaveScene>();
  facade->controlScript = control;
  GameObject* board = AddUiObject("BoardSaveScene", holder, {0, kRestY, 0}, false);
  AddUiSprite(board, "UI/BoardLoadWave", {11, 7.6f}, kSaveOrder);
  board->AddComponent<engine::BoxCollider2D>()->size = {11, 7.6f};
  AddDimBehind(board, kSaveOrder, "UI");
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = holder->transform.Position();
  facade->moveScript = slide;
  GameObject* marker = AddUiObject("PosCameraEndgame", holder, {0, kRestY, -15});
  facade->traPosCameraEndgame = marker;
  facade->texNameBoard = AddUiText("TexNameBoard", board, {0, 3.0f, 0}, 40, kSaveOrder + 2);
  FitToWidth(facade->texNameBoard.Get(), 5.6f);
  AddUiButton("BtnClose", board, {5.05f, 3.35f, -0.02f}, {0.8f, 0.8f}, kSaveOrder + 2, facade, "OffBoardSaveScene",
              {TypePobup::BoardSaveScene});

  GameObject* buttons = AddUiObject("ParentBtn", board, {});
  control->traParentBtn = buttons;
  for (int wave = 1; wave <= kButtons; ++wave)
    control->lisBtnChooseWave.emplace_back(AddWaveButton(buttons, wave, control));
  return facade;
}

}  // namespace scenes
