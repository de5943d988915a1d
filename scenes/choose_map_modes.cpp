// The map screen's modes: the mode panel (its button slides in 2 s after the screen starts), the
// mode-choice board with the protect-ship and castle-defense cards, and the protect-ship stage
// board with one button per stage preview, the chosen stage's rules, missions and gifts, and Fight.
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "engine/assets.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/ui_show_item_card.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "screens/mode_cards.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

constexpr int kModeBoardOrder = 44;

// A button of a mode board: it reacts only while its board is on top.
GameObject* AddModeTap(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                       engine::Vector2 size, TypePobup board, engine::Component* target, const std::string& action) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, kModeBoardOrder + 1, {board});
  b->GetComponent<Event_Button>()->myEvent = {{target, action, {}}};
  return b;
}

// One mode card: it rests below the view and slides up to its marker when the board opens.
Button_ChooseMode* AddModeCard(GameObject* board, Board_ChooseMode* choose, Board_SpecialMode* special,
                               GamePlayMode mode, const std::string& name, float x) {
  GameObject* marker = World::Get().CreateObject("Pos" + name, board);
  marker->transform.localPosition = {x, -0.35f, -0.1f};
  GameObject* card =
      AddSprite(name, board, "UI/ModeCard", {x, -10.5f, -0.1f}, {4.4f, 5.2f}, kModeBoardOrder + 1)->gameObject;
  auto* slide = card->AddComponent<MoveObjToPos>();
  slide->traPosTarget = marker;
  slide->speedMove = 0.25f;
  choose->allMoveObjects.emplace_back(slide);
  auto* c = card->AddComponent<Button_ChooseMode>();
  c->gamePlayMode = mode;
  c->boardChooseMode = choose;
  c->boardSpecialMode = special;
  // The header sits on the card's ribbon (2.8 wide) and the missions on its panel: longer texts shrink.
  c->texHeader = AddText("Header", card, {0, 1.72f, 0}, 30, kModeBoardOrder + 3);
  FitToWidth(c->texHeader.Get(), 2.5f);
  c->texMission1 = AddText("Mission1", card, {0, 0.95f, 0}, 19, kModeBoardOrder + 3);
  c->texMission2 = AddText("Mission2", card, {0, 0.4f, 0}, 19, kModeBoardOrder + 3);
  c->texMission3 = AddText("Mission3", card, {0, -0.15f, 0}, 19, kModeBoardOrder + 3);
  for (TextInObj* mission : {c->texMission1.Get(), c->texMission2.Get(), c->texMission3.Get()})
    FitToWidth(mission, 3.6f);
  const std::string button = mode == GamePlayMode::ProtectShip ? "BtnProtectShip" : "BtnCastleDefense";
  GameObject* ok = AddModeTap(button, card, "UI/BtnUp", {0, -1.7f, -0.1f}, {2.4f, 0.8f}, TypePobup::BoardChooseMode, c,
                              "ChooseCard");
  c->textBtnLabel = AddText("Label", ok, {0, 0.03f, 0}, 26, kModeBoardOrder + 4);
  return c;
}

void AddChooseModeBoard(GameObject* holder, Board_ChooseMode* choose, Board_SpecialMode* special) {
  GameObject* modes = World::Get().CreateObject("BoardChooseMode", holder);
  modes->transform.localPosition = {0, 0, -3};
  choose->parentBoard = modes;
  auto* cover = AddSprite("Cover", modes, "UI/Dim", {0, 0, 0.2f}, {100, 60}, kModeBoardOrder - 1);
  cover->color.a = 0;
  // The cards stand apart: the cover takes the taps between and around them, which would
  // otherwise reach the map strip beneath.
  cover->gameObject->AddComponent<engine::BoxCollider2D>()->size = {100, 60};
  choose->bgCoverRenderer = cover;
  // Between the map screen's own title, which the cover only dims, and the cards, clear of both:
  // closer to the dimmed title the two read as one line.
  choose->texHeader = AddText("Header", modes, {0, 2.55f, 0}, 44, kModeBoardOrder + 3);
  AddModeCard(modes, choose, special, GamePlayMode::ProtectShip, "CardProtectShip", -2.5f);
  AddModeCard(modes, choose, special, GamePlayMode::CastleDefense, "CardCastleDefense", 2.5f);
  AddModeTap("BtnCloseMode", modes, "UI/BtnClose", {5.1f, 2.55f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardChooseMode,
             choose, "OffBoard");
  modes->SetActive(false);
}

DisplayStageInformations* AddStageInformations(GameObject* stages) {
  GameObject* panel = World::Get().CreateObject("StageInformations", stages);
  panel->transform.localPosition = {2.4f, 0, 0};
  auto* info = panel->AddComponent<DisplayStageInformations>();
  info->texStageName = AddText("StageName", panel, {0, 2.05f, 0}, 32, kModeBoardOrder + 3);
  info->texMissionName = AddText("MissionName", panel, {-1.6f, 0.35f, 0}, 20, kModeBoardOrder + 3);
  info->texMissionInfo = AddText("MissionInfo", panel, {0.3f, -0.25f, 0}, 17, kModeBoardOrder + 3);
  info->texGifts = AddText("Gifts", panel, {-1.9f, -1.15f, 0}, 20, kModeBoardOrder + 3);
  AddSprite("IconExp", panel, "UI/IconExp", {-0.9f, -1.15f, -0.01f}, {0.45f, 0.45f}, kModeBoardOrder + 3);
  info->texGiftExp = AddText("GiftExp", panel, {-0.3f, -1.15f, 0}, 20, kModeBoardOrder + 3);
  AddSprite("IconQuarn", panel, "UI/IconQuarn", {0.6f, -1.15f, -0.01f}, {0.4f, 0.4f}, kModeBoardOrder + 3);
  info->texGiftCoin = AddText("GiftCoin", panel, {1.25f, -1.15f, 0}, 20, kModeBoardOrder + 3);
  GameObject* row = World::Get().CreateObject("GiftItems", panel);
  row->transform.localPosition = {0.4f, -1.85f, -0.01f};
  auto* items = row->AddComponent<UIShowItemCard>();
  SetItemRowEnds(*items, 1.8f, 0.375f);
  items->sizeIcon = 0.6f;
  items->sortingOrder = kModeBoardOrder + 3;
  info->uiShowItem = items;
  return info;
}

void AddStageBoard(GameObject* holder, Board_SpecialMode* special) {
  GameObject* stages =
      AddSprite("BoardProtectShip", holder, "UI/BoardStages", {0, 0, -3}, {11, 7}, kModeBoardOrder)->gameObject;
  stages->AddComponent<engine::BoxCollider2D>()->size = {11, 7};
  special->parent = stages;
  // Veiled like every other board; the title in the middle of the board's ribbon.
  AddDimBehind(stages, kModeBoardOrder);
  special->texHeader = AddText("Header", stages, {0, 2.63f, 0}, 40, kModeBoardOrder + 3);
  special->texMission = AddText("Mission", stages, {2.4f, 1.3f, 0}, 18, kModeBoardOrder + 3);
  special->effectSelect =
      AddSprite("Select", stages, "UI/MapTarget", {0, 0, -0.1f}, {1.4f, 1.4f}, kModeBoardOrder + 1)->gameObject;
  special->effectSelect->SetActive(false);
  special->stageInformations = AddStageInformations(stages);
  const int count = std::max(1, engine::Assets::CountInFolder("Map/MapProtectShip"));
  for (int n = 1; n <= count; ++n) {
    GameObject* b = AddModeTap("Stage" + std::to_string(n), stages, "UI/MapButton",
                               {-4.3f + 1.3f * ((n - 1) % 3), 1.6f - 1.3f * ((n - 1) / 3), -0.1f}, {1.1f, 1.1f},
                               TypePobup::BoardProtectShip, nullptr, "");
    auto* stage = b->AddComponent<ButtonStageProtectShip>();
    b->GetComponent<Event_Button>()->myEvent = {{stage, "SelectStage", {}}};
    stage->map = n;
    stage->board_ProtectShip = special;
    stage->mapText = AddText("Number", b, {0, 0, 0}, 30, kModeBoardOrder + 3);
    stage->lockObj =
        AddSprite("Lock", b, "UI/LockSmall", {0.35f, 0.35f, -0.05f}, {0.32f, 0.38f}, kModeBoardOrder + 3)->gameObject;
  }
  GameObject* fight = AddModeTap("BtnFight", stages, "UI/BtnUp", {2.4f, -2.6f, -0.1f}, {2.6f, 0.8f},
                                 TypePobup::BoardProtectShip, special, "OnPressedButtonPlay");
  special->texBtnPlay = AddText("Label", fight, {0, 0.03f, 0}, 26, kModeBoardOrder + 4);
  special->stageInformations->texBtnFight = special->texBtnPlay;
  AddModeTap("BtnCloseStages", stages, "UI/BtnClose", {5.05f, 3.05f, -0.1f}, {0.8f, 0.8f}, TypePobup::BoardProtectShip,
             special, "OffBoard");
  stages->SetActive(false);
}

// The mode panel: its button rests left of the view until the panel slides in.
void AddModePanel(Board_ChooseMode* choose) {
  GameObject* mode = AddTapTarget("BtnChooseMode", nullptr, "UI/BtnMode", {-11.5f, -4.1f, 0}, {3.0f, 0.9f}, 20);
  mode->GetComponent<Event_Button>()->myEvent = {{choose, "OnBoard", {}}};
  AddText("Label", mode, {0, 0.03f, 0}, 26, 21, Tex::CHOOSEMODE());
  auto* slide = mode->AddComponent<MoveObjToPos>();
  slide->posTarget = {-6.2f, -4.1f, 0};
  slide->typeMoveObj.typeMoveFinish = TypeMoveFnish::noOff;
  mode->SetActive(false);
  auto* panel = World::Get().CreateObject("Sub_ChooseMode")->AddComponent<Sub_ChooseMode>();
  panel->parentMove = slide;
}

}  // namespace

void BuildModeBoards() {
  GameObject* holder = World::Get().CreateObject("ModeBoards");
  auto* choose = holder->AddComponent<Board_ChooseMode>();
  auto* special = holder->AddComponent<Board_SpecialMode>();
  AddChooseModeBoard(holder, choose, special);
  AddStageBoard(holder, special);
  AddModePanel(choose);
}

}  // namespace scenes
