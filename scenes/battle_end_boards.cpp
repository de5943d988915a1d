// The battle's end boards on the interface: the victory board (stars, items, counters, hero panel,
// Retry and Continue) and the defeat board (tip, Retry or load wave, Back to map). Both
// lie in front of the tap blocker, so their buttons take taps while it is shown.
#include <string>

#include "app/motion/anim_event_hooks.h"
#include "app/motion/texture_scroll.h"
#include "battle/control_game_play.h"
#include "battle/end/check_on_btn_load_game.h"
#include "battle/end/display_exp_hero_end_game.h"
#include "battle/end/end_boards.h"
#include "battle/end/end_game.h"
#include "battle/end/ui_victory.h"
#include "battle/ui/sub_save_scene.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "rewards/run_number.h"
#include "rewards/ui_show_item_card.h"
#include "scenes/battle_save_board.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/common_objects.h"
#include "text/typewriter.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace battle_ui;
using EndGameVictory::UIVictory;

constexpr int kEndBoardOrder = 100;
constexpr float kEndBoardDepth = -2;  // in front of the tap blocker (−1) and the bar (0)

// An animation state that plays once on real time: the object grows from `fromScale` to 1 in
// `grow` seconds, and the events fire at their times.
void AddPopAnimation(GameObject* o, const std::string& name, float length, float fromScale, float grow,
                     std::vector<engine::AnimationEvent> events) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.tracks = {{engine::AnimatedProperty::ScaleX, {{0, fromScale}, {grow, 1}}},
                 {engine::AnimatedProperty::ScaleY, {{0, fromScale}, {grow, 1}}}};
  clip.events = std::move(events);
  auto* ani = o->AddComponent<engine::Animator>();
  ani->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  ani->AddState(engine::AnimatorState(name, clip));
}

template <class T>
T* AddEndButton(const std::string& name, GameObject* board, Vector2 pos, const std::string& action) {
  Event_Button* b =
      AddUiButton(name, board, {pos.x, pos.y, 0}, {3, 0.9f}, kEndBoardOrder + 5, nullptr, action, {TypePobup::Endgame});
  auto* c = b->gameObject->AddComponent<T>();
  b->myEvent.push_back(BoundAction{c, action, {}});
  c->texBtn = AddUiText("TexBtn", b->gameObject, {}, 32, kEndBoardOrder + 6);
  return c;
}

// The video sign of a Retry button (shown on gift maps).
void AddVideoSign(BtnPlayAgain* again) {
  GameObject* sign = AddUiObject("SprVideo", again->gameObject, {1.2f, 0.3f, -0.02f}, false);
  AddUiSprite(sign, "UI/SprVideo", {0.45f, 0.45f}, kEndBoardOrder + 7);
  again->objSprVideo = sign;
}

TextInObj* AddCountUp(const std::string& name, GameObject* board, Vector2 pos, const std::string& icon,
                      RunNumber*& counter) {
  GameObject* o = AddUiObject("Icon" + name, board, {pos.x, pos.y, 0});
  AddUiSprite(o, icon, {0.6f, 0.6f}, kEndBoardOrder + 2);
  GameObject* holder = AddUiObject("RunNumber" + name, board, {pos.x + 1.1f, pos.y, 0});
  counter = holder->AddComponent<RunNumber>();
  TextInObj* text = AddUiText("Tex" + name, holder, {}, 34, kEndBoardOrder + 3);
  text->SetTex("0");
  counter->texNumber = text;
  return text;
}

DisplayExpHeroEndGame* AddHeroPanel(GameObject* board, UIVictory& victory) {
  GameObject* panel = AddUiObject("HeroPanel", board, {0, -1.5f, 0});
  auto* exp = panel->AddComponent<DisplayExpHeroEndGame>();
  GameObject* picture = AddUiObject("HeroPicture", panel, {-2.9f, 0, 0});
  picture->AddComponent<EndGameVictory::SetSpriteHero>()->srHero =
      AddUiSprite(picture, "UI/Hero1", {1.1f, 1.1f}, kEndBoardOrder + 2);
  exp->texLevel = AddUiText("TexLevel", panel, {-1.7f, 0.35f, 0}, 30, kEndBoardOrder + 3);
  exp->texExp = AddUiText("TexExp", panel, {0.7f, 0.35f, 0}, 26, kEndBoardOrder + 3);
  GameObject* holder = AddUiObject("BarExp", panel, {0.7f, -0.2f, 0});
  AddUiSprite(holder, "UI/BarExpBack", {4, 0.3f}, kEndBoardOrder + 2);
  // The bar's x scale is the fill: it grows from the track's left end.
  exp->traScale = AddBarFill("Bar", holder, {0, 0, -0.01f}, {4, 0.3f}, "UI/BarExp", kEndBoardOrder + 3, "UI");
  GameObject* mask = AddUiObject("MaskHero", panel, {0, 0, -0.02f}, false);
  AddUiSprite(mask, "UI/MaskHero", {7, 1.3f}, kEndBoardOrder + 4);
  victory.maskHero = mask;
  return exp;
}

void AddVictoryBoard(GameObject* ui, EndGame& end) {
  GameObject* root = AddUiObject("Victory", ui, {0, 0, kEndBoardDepth}, false);
  auto* victory = root->AddComponent<UIVictory>();
  GameObject* board = AddUiObject("BoardVictory", root, {});
  victory->objBoardVictory = board;
  AddUiSprite(board, "UI/BoardVictory", {9.5f, 8}, kEndBoardOrder);
  AddDimBehind(root, kEndBoardOrder, "UI");
  // The board's animation starts the stars at its end, through the board's relay.
  AddPopAnimation(board, "Ani_Victory", 0.5f, 0.7f, 0.3f, {{0.5f, "KeyAction"}});
  board->AddComponent<KeyFromAnimation>()->myEvent.push_back(BoundAction{victory, "StartShowStar", {}});
  // On the ribbon's middle: capitals stand above a line's centre, so the text sits a little low.
  victory->texNameVictory = AddUiText("TexNameVictory", board, {0, 3.12f, 0}, 60, kEndBoardOrder + 2);
  for (int i = 0; i < 5; ++i) {
    GameObject* star = AddUiObject("Star" + std::to_string(i + 1), board, {-2.4f + 1.2f * i, 2.2f, 0}, false);
    AddUiSprite(star, "UI/StarCampaign", {1, 1}, kEndBoardOrder + 3);
    star->AddComponent<SpriteRendererBackground>()->sprites = {"UI/StarCampaign", "UI/StarMode"};
    auto* anim = star->AddComponent<EndGameVictory::StarAnimation>();
    anim->indexStar = i + 1;
    anim->uiVictoryScript = victory;
    anim->arrClipStar = {engine::AudioClips::Get("Star")};
    AddPopAnimation(star, "Ani_Star", 0.4f, 1.8f, 0.25f, {{0, "CallSoundStar"}, {0.4f, "FinishAnimationStar"}});
    victory->arrObjStar.emplace_back(star);
  }
  victory->texGift = AddUiText("TexGift", board, {-3.6f, 1.0f, 0}, 30, kEndBoardOrder + 2);
  GameObject* row = AddUiObject("ItemRow", board, {0.4f, 1.0f, -0.01f});
  auto* items = row->AddComponent<UIShowItemCard>();
  items->sortingOrder = kEndBoardOrder + 2;  // over the board's backing
  SetItemRowEnds(*items, 3.2f, 0.55f);
  victory->uiShowItemCardScript = items;
  RunNumber* quarn = nullptr;
  RunNumber* exp = nullptr;
  AddCountUp("Quarn", board, {-2.8f, -0.2f}, "UI/IconQuarn", quarn);
  AddCountUp("Exp", board, {0.8f, -0.2f}, "UI/IconExp", exp);
  victory->runNumberQuarn = quarn;
  victory->runNumberExp = exp;
  end.displayHeroScript = AddHeroPanel(board, *victory);
  // On the board's inner panel, clear of its lower edge.
  AddVideoSign(AddEndButton<BtnPlayAgain>("BtnPlayAgain", board, {-2, -3.05f}, "PlayAgain"));
  AddEndButton<BtnContinue>("BtnContinue", board, {2, -3.05f}, "Continue");
  end.objVictory = root;
}

void AddDefeatBoard(GameObject* ui, EndGame& end, Sub_SaveScene* saveBoard) {
  GameObject* root = AddUiObject("Defeat", ui, {0, 0, kEndBoardDepth}, false);
  AddUiSprite(root, "UI/BoardDefeat", {9.5f, 7}, kEndBoardOrder);
  AddDimBehind(root, kEndBoardOrder, "UI");
  auto* defeat = root->AddComponent<EndGame_Defeat>();
  defeat->texDefeat = AddUiText("TexDefeat", root, {0, 2.6f, 0}, 60, kEndBoardOrder + 2);

  GameObject* tip = AddUiObject("TexTip", root, {0, 1.2f, -0.01f});
  auto* tipText = tip->AddComponent<engine::TextRenderer>();
  tipText->fontSize = 26;
  tipText->sortingLayerName = "UI";
  tipText->sortingOrder = kEndBoardOrder + 2;
  auto* typing = tip->AddComponent<RunTex>();
  typing->tex = tipText;
  auto* tips = tip->AddComponent<TexDefeat>();
  tips->texRun = typing;
  tips->widthTip = 8;  // the board's width inside its frame

  // Retry and the load-wave button share a place: the board shows one of them.
  Event_Button* loadWave = AddUiButton("BtnLoadWave", root, {-2, -2.2f, 0}, {3.4f, 0.9f}, kEndBoardOrder + 5, saveBoard,
                                       "OnBoardSaveScene", {TypePobup::Endgame});
  defeat->texLoadWave = AddUiText("TexLoadWave", loadWave->gameObject, {}, 32, kEndBoardOrder + 6);
  FitToWidth(defeat->texLoadWave.Get(), 3.4f * kLabelRoom);
  BtnPlayAgain* retry = AddEndButton<BtnPlayAgain>("BtnPlayAgain", root, {-2, -2.2f}, "PlayAgain");
  AddVideoSign(retry);
  BtnContinue* back = AddEndButton<BtnContinue>("BtnContinue", root, {2, -2.2f}, "Continue");
  back->typeDisplayTex = BtnContinue::TypeTexContinue::BackToMap;
  auto* choice = root->AddComponent<CheckOnBtnLoadGame>();
  choice->objBtnRestart = retry->gameObject;
  choice->objBtnLoadGame = loadWave->gameObject;
  choice->objBtnBackToMap = back->gameObject;
  end.objGameOver = root;
}

}  // namespace

void BuildBattleEndBoards(GameObject* interfaceRoot, ControlGamePlay& control) {
  EndGame* end = control.endGameScript.Get();
  if (!end) return;
  end->arrClipWin = {engine::AudioClips::Get("Victory")};
  end->arrClipDefeat = {engine::AudioClips::Get("Defeat")};
  // The load-wave board first: the defeat board's button opens it.
  Sub_SaveScene* saveBoard = BuildSaveBoard(interfaceRoot);
  AddVictoryBoard(interfaceRoot, *end);
  AddDefeatBoard(interfaceRoot, *end, saveBoard);
}

}  // namespace scenes
