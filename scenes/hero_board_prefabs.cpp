// The hero board of the map screen: its menu button with the badge, the hero list panel (six hero
// buttons, their to-buy locks and the chosen and in-use frames), the hero information panel
// (picture, name, level and exp bar, level-up, buy and select buttons, the three upgrade tracks with
// their information buttons, the points and the reset), and the skill information panel.
#include "app/motion/move_obj_to_pos.h"
#include "app/motion/scale_obj.h"
#include "app/ui/event_button.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/map_boards.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_show_info_detail_skill.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace scenes::map_boards {

namespace {

using BoardHero::ControlBoardHero;
using choose_map::AddSprite;
using choose_map::AddText;

// The board's parts reach from 69 (the dimming) to 78 (the label of the buy confirmation). The
// skill panel starts at 90, so it is drawn over the whole board.
constexpr int kHeroBoardOrder = 70;
constexpr int kPanelOrder = 90;
// The board's buttons are gated by this popup type, so they answer while the hero board is the
// open popup and not while another one covers it.
constexpr TypePobup kHeroGate = TypePobup::Herro;

std::string HeroPicture(int h) { return "Hero/Hero" + std::to_string(h); }

// Hero numbers run from 1 to 6 while the lists filled from them start at 0, so hero h is found at
// index h - 1.
void AddHeroList(GameObject* list, ControlBoardHero* control, UICommondBoardHero* common) {
  AddText("Title", list, {0, 3.05f, 0}, 32, kHeroBoardOrder + 4, Tex::Heros());  // in the middle of the ribbon
  for (int h = 1; h <= 6; ++h) {
    // Two columns and three rows, the row coming from integer division: hero 1 is at (-1, 1.75),
    // hero 4 at (1, 0) and hero 6 at (1, -1.75).
    const float x = (h - 1) % 2 == 0 ? -1.0f : 1.0f;
    const float y = 1.75f - 1.75f * static_cast<float>((h - 1) / 2);
    GameObject* b = AddBoardButton("Hero" + std::to_string(h), list, HeroPicture(h), {x, y, -0.05f}, {1.0f, 1.0f},
                                   kHeroBoardOrder + 4, kHeroGate);
    // The touch box takes the 1.3 size of the back picture, not the 1.0 of the portrait, so the
    // visible rim can be tapped too.
    b->GetComponent<engine::BoxCollider2D>()->size = {1.3f, 1.3f};
    AddSprite("Back", b, "UI/HeroButton", {0, 0, 0.02f}, {1.3f, 1.3f}, kHeroBoardOrder + 3);
    auto* button = b->AddComponent<BtnChooseHero>();
    button->indexHero = h;
    // The hero's number travels in indexHero, not in the event's argument, so the six buttons can
    // share one action name.
    b->GetComponent<Event_Button>()->myEvent = {{button, "ChooseHero", {}}};
    GameObject* badge =
        AddSprite("StateBuy", b, "UI/LockSmall", {0.42f, -0.4f, -0.1f}, {0.32f, 0.38f}, kHeroBoardOrder + 7)
            ->gameObject;
    badge->SetActive(false);
    button->objStateBuy = badge;
    // The push order is the hero order; changing it would attach a button to another hero's
    // number.
    control->arrTraBtnHero.emplace_back(b);
  }
  // There is one frame of each kind for the whole list. They belong to the list and not to a
  // button, so they can be moved from hero to hero. At 1.6 and 1.45 around a 1.3 button, the
  // in-use frame still shows outside the chosen one when both mark the same hero.
  GameObject* using_ =
      AddSprite("FrameUsing", list, "UI/FrameUsing", {0, 0, -0.01f}, {1.6f, 1.6f}, kHeroBoardOrder + 5)->gameObject;
  GameObject* chosen =
      AddSprite("FrameChoosed", list, "UI/FrameChoosed", {0, 0, -0.02f}, {1.45f, 1.45f}, kHeroBoardOrder + 6)
          ->gameObject;
  common->traStateUsing = using_;
  common->traStateChoosed = chosen;
  common->sprStepOn = "UI/StepOn";
  common->sprStepOff = "UI/StepOff";
}

// One upgrade track: icon, information button, battle value, ten steps and the plus button.
DisplayLisStepUp* AddTrack(GameObject* info, int track, ControlBoardHero* control, UINumberToUp* numbers,
                           Sub_ShowInfoDetailSkill* panel, std::vector<engine::Ref<GameObject>>& arrowPlaces) {
  // The track must be 0, 1 or 2 (damage, first skill, second skill). The rows stand at y = 1.55,
  // 0.1 and -1.35. The member choices below treat anything above 1 as the second skill, but the
  // action table has just three entries, so a fourth track needs changes in both.
  const float y = 1.55f - 1.45f * static_cast<float>(track);
  GameObject* row = engine::World::Get().CreateObject("Track" + std::to_string(track), info);
  row->transform.localPosition = {1.9f, y, 0};
  // A starting picture; the pictures for each hero and track are listed in UINumberToUp.
  engine::SpriteRenderer* icon =
      AddSprite("Icon", row, "Hero/Hero1", {-1.9f, 0, -0.01f}, {0.9f, 0.9f}, kHeroBoardOrder + 4);
  (track == 0 ? numbers->srDamage : track == 1 ? numbers->srSkill1 : numbers->srSkill2) = icon;
  // The information buttons also answer while the panel shows: another entry replaces it.
  GameObject* i = choose_map::AddTapTarget("BtnInfo", row, "UI/BtnInfo", {-1.35f, 0.35f, -0.05f}, {0.5f, 0.5f},
                                           kHeroBoardOrder + 5, {kHeroGate, TypePobup::BoardInfoSkillHero});
  // The track number is the argument, so the three information buttons share one action, and the
  // panel uses the number to tell the entries apart.
  i->GetComponent<Event_Button>()->myEvent = {{panel, "ShowInfoSkill", track}};
  // An empty object half a unit above the information button marks where the panel's arrow goes.
  // The places are appended in call order, so their index equals the track.
  GameObject* arrowAt = engine::World::Get().CreateObject("ArrowAt", i);
  arrowAt->transform.localPosition = {0, 0.5f, 0};
  arrowPlaces.emplace_back(arrowAt);
  TextInObj* value = AddText("Value", row, {0.3f, 0.25f, 0}, 22, kHeroBoardOrder + 5);
  (track == 0 ? numbers->texDamageNormal : track == 1 ? numbers->texDamageSkill1 : numbers->texDamageSkill2) = value;
  GameObject* steps = engine::World::Get().CreateObject("Steps", row);
  auto* display = steps->AddComponent<DisplayLisStepUp>();
  // The centres run from -1.0 to 1.52 in steps of 0.28. The pictures are 0.26 wide, which leaves a
  // gap of 0.02 and ends the row before the plus button. More steps would need a smaller pitch.
  for (int s = 0; s < 10; ++s)
    display->lisSrStep.emplace_back(AddSprite("Step" + std::to_string(s), steps, "UI/StepOff",
                                              {-1.0f + 0.28f * static_cast<float>(s), -0.22f, -0.01f}, {0.26f, 0.26f},
                                              kHeroBoardOrder + 5));
  GameObject* plus =
      AddBoardButton("BtnUp", row, "UI/BtnPlus", {2.45f, 0, -0.05f}, {0.55f, 0.55f}, kHeroBoardOrder + 5, kHeroGate);
  // Indexed by track, in the same order as the member choices in this function.
  static const char* kActions[] = {"UpLevelDamageHero", "UpLevelSkill1", "UpLevelSkill2"};
  plus->GetComponent<Event_Button>()->myEvent = {{control, kActions[track], {}}};
  auto* box = plus->GetComponent<engine::BoxCollider2D>();
  (track == 0 ? control->boxBtnUpDamage : track == 1 ? control->boxBtnUpSkill1 : control->boxBtnUpSkill2) = box;
  return display;
}

// The skill panel has to exist already, because the information buttons of the tracks are bound to
// it here.
void AddHeroInfo(GameObject* info, ControlBoardHero* control, Sub_ShowInfoDetailSkill* panel) {
  auto* picture = info->AddComponent<UISprHero>();
  for (int h = 1; h <= 6; ++h) picture->arrSprHero.push_back(HeroPicture(h));
  picture->srThis = AddSprite("Picture", info, "Hero/Hero1", {-3.4f, 0.75f, -0.01f}, {2.3f, 2.3f}, kHeroBoardOrder + 3);
  control->uiSprHeroScript = picture;
  auto* name = info->AddComponent<UINameHero>();
  name->texNameHero = AddText("Name", info, {0, 3.05f, 0}, 34, kHeroBoardOrder + 4);
  control->uiNameHeroScript = name;
  // Stands on the centre of the hero's picture, two orders above it, so the lock covers the
  // picture.
  control->heroLockedObj =
      AddSprite("HeroLocked", info, "UI/Lock", {-3.4f, 0.75f, -0.05f}, {0.9f, 1.05f}, kHeroBoardOrder + 5)->gameObject;

  // Owned: level, exp bar and the level-up button.
  GameObject* unlock = engine::World::Get().CreateObject("Unlock", info);
  // Everything that just an owned hero needs hangs under this one object, and its counterpart
  // "Lock" holds the purchase. The control can thus swap the two states by switching two objects.
  // Both use the spot at y = -2.05 for their main button.
  control->unlockObj = unlock;
  auto* level = unlock->AddComponent<UILevelHero>();
  control->uiLevelHeroScript = level;
  AddText("LabelLevel", unlock, {-4.25f, -0.75f, 0}, 22, kHeroBoardOrder + 4, Tex::Level());
  level->texLevel = AddText("Level", unlock, {-3.4f, -0.75f, 0}, 26, kHeroBoardOrder + 4);
  GameObject* bar = engine::World::Get().CreateObject("Bar", unlock);
  bar->transform.localPosition = {-3.4f, -1.25f, -0.01f};
  AddSprite("Back", bar, "UI/BarExpBack", {0, 0, 0.005f}, {2.6f, 0.26f}, kHeroBoardOrder + 3);
  // The full width of the exp bar, equal to the size the fill is created with. The two have to
  // change together, or a full bar would no longer match its back.
  level->sizeMax = {2.6f, 0.26f};
  level->sprProgressBar = AddSprite("Fill", bar, "UI/BarExp", {0, 0, -0.005f}, {2.6f, 0.26f}, kHeroBoardOrder + 4);
  level->texExp = AddText("Exp", bar, {0, 0, -0.02f}, 16, kHeroBoardOrder + 6);
  GameObject* up = AddBoardButton("BtnUpLevel", unlock, "UI/BtnUp", {-3.4f, -2.05f, -0.02f}, {2.4f, 0.8f},
                                  kHeroBoardOrder + 4, kHeroGate);
  up->GetComponent<Event_Button>()->myEvent = {{control, "UpLevelHero", {}}};
  control->boxBtnUp = up->GetComponent<engine::BoxCollider2D>();
  // The label shares the button with the exp it costs.
  FitToWidthOrWrap(AddText("Label", up, {-0.45f, 0.04f, 0}, 20, kHeroBoardOrder + 6, Tex::UpLevel()), 1.3f);
  AddSprite("IconExp", up, "UI/IconExp", {0.45f, 0.04f, -0.01f}, {0.3f, 0.3f}, kHeroBoardOrder + 6);
  // The price is a text of its own beside the icon, so the label, wrapped to a width of 1.3, does
  // not run into it.
  level->texNumberBuyExp = AddText("Need", up, {0.82f, 0.04f, 0}, 16, kHeroBoardOrder + 6);
  GameObject* select = AddBoardButton("BtnSelect", unlock, "UI/BtnHeroAction", {-3.4f, -3.0f, -0.02f}, {2.8f, 0.8f},
                                      kHeroBoardOrder + 4, kHeroGate);
  select->GetComponent<Event_Button>()->myEvent = {{control, "SelectHero", {}}};
  AddText("Label", select, {0, 0.04f, 0}, 24, kHeroBoardOrder + 6, Tex::Select());
  control->buttonSelect = select;
  // The "in use" text stands exactly where the select button is, so the two are alternatives:
  // showing both would draw one over the other.
  control->selectedObj =
      AddText("Selected", unlock, {-3.4f, -3.0f, 0}, 26, kHeroBoardOrder + 6, Tex::InUse())->gameObject;

  // Not owned: the Quarn buy button with its price and its confirming look.
  GameObject* lock = engine::World::Get().CreateObject("Lock", info);
  control->lockObj = lock;
  GameObject* buy = AddBoardButton("BtnBuyHero", lock, "UI/BtnBuy", {-3.4f, -2.05f, -0.02f}, {2.4f, 0.8f},
                                   kHeroBoardOrder + 4, kHeroGate);
  auto* buyer = buy->AddComponent<ButtonBuyHero>();
  // Both taps of a purchase arrive here. The confirming picture below gets no event of its own, so
  // the second tap also reaches OnBuy, which has to tell the two apart.
  buy->GetComponent<Event_Button>()->myEvent = {{buyer, "OnBuy", {}}};
  buyer->controBoardHeroScript = control;
  AddSprite("IconQuarn", buy, "UI/IconQuarn", {-0.5f, 0.04f, -0.01f}, {0.36f, 0.36f}, kHeroBoardOrder + 5);
  control->priceQuarnText = AddText("Price", buy, {0.3f, 0.04f, 0}, 24, kHeroBoardOrder + 6);
  // As large as the button and drawn above its icon and price, so while it shows, it hides the
  // price and asks the question instead.
  GameObject* confirm =
      AddSprite("Confirm", buy, "UI/BtnBuyConfirm", {0, 0, -0.03f}, {2.4f, 0.8f}, kHeroBoardOrder + 7)->gameObject;
  AddText("Label", confirm, {0, 0.04f, 0}, 24, kHeroBoardOrder + 8, Tex::Buy() + "?");
  confirm->SetActive(false);
  buyer->confirmObj = confirm;
  // A list with a single entry: one buy button serves whichever hero is being looked at.
  control->buttonBuyHeroes = {buyer};

  // The upgrade tracks, the points and the reset.
  auto* numbers = info->AddComponent<UINumberToUp>();
  control->uiNumberToUpScript = numbers;
  // Three parallel lists with hero h at index h - 1. For hero 3 they hold "Hero/Hero3",
  // "Hero/Skill3_1" and "Hero/Skill3_2".
  for (int h = 1; h <= 6; ++h) {
    numbers->sprDamage.push_back(HeroPicture(h));
    numbers->sprSkill1.push_back("Hero/Skill" + std::to_string(h) + "_1");
    numbers->sprSkill2.push_back("Hero/Skill" + std::to_string(h) + "_2");
  }
  std::vector<engine::Ref<GameObject>> arrowPlaces;
  // The calls must run in track order, because each appends its arrow place to the same list.
  numbers->lisNumberToUpDamageHero = AddTrack(info, 0, control, numbers, panel, arrowPlaces);
  numbers->lisNumberToUpDamageSkill1 = AddTrack(info, 1, control, numbers, panel, arrowPlaces);
  numbers->lisNumberToUpDamageSkill2 = AddTrack(info, 2, control, numbers, panel, arrowPlaces);
  // This takes a copy, so it has to follow the three calls; a place added later would not reach
  // the panel.
  panel->arrPosArrow = arrowPlaces;
  AddSprite("IconPoints", info, "UI/StarCampaign", {3.7f, 2.45f, -0.01f}, {0.45f, 0.45f}, kHeroBoardOrder + 4);
  numbers->texNumberToUp = AddText("Points", info, {4.2f, 2.45f, 0}, 28, kHeroBoardOrder + 4);
  GameObject* reset = AddBoardButton("BtnReset", info, "UI/BtnNo", {3.9f, -2.95f, -0.02f}, {1.8f, 0.8f},
                                     kHeroBoardOrder + 4, kHeroGate);
  reset->GetComponent<Event_Button>()->myEvent = {{control, "ResetNumberLevel", {}}};
  AddText("Label", reset, {0, 0.04f, 0}, 22, kHeroBoardOrder + 6, Tex::Reset());
}

// The panel's script sits on the holder, and the face is the part that is scaled and hidden. The
// script therefore stays reachable for the information buttons while nothing is showing.
Sub_ShowInfoDetailSkill* AddSkillPanel() {
  GameObject* holder = engine::World::Get().CreateObject("Sub_ShowInfoDetailSkill");
  auto* panel = holder->AddComponent<Sub_ShowInfoDetailSkill>();
  // Over the hero list and picture, so the arrow shows the attack's button beside it.
  GameObject* face =
      AddBoardFace("BoardInfoSkill", holder, "UI/BoardInfoSkill", {-4.6f, -0.2f, -6}, {6.6f, 3.8f}, kPanelOrder);
  auto* scale = face->AddComponent<ScaleObj>();
  scale->scaleDefault = 1;
  scale->scaleTarget = 0.05f;
  scale->speedScale = 0.19f;
  panel->scaleObjScript = scale;
  // The close button answers just while this panel is the open popup, unlike the information
  // buttons, which accept both popup types.
  constexpr TypePobup gate = TypePobup::BoardInfoSkillHero;
  panel->texNameSkill = AddText("Name", face, {0, 1.35f, 0}, 30, kPanelOrder + 3);
  panel->texContentSkill = AddText("Content", face, {0.7f, 0.3f, 0}, 18, kPanelOrder + 3);
  // Centred at 0.7, the text may span from -1.45 to 2.85. The picture ends at -1.55 and the panel
  // at 3.3, so a wider limit would soon touch the picture.
  FitToWidth(panel->texContentSkill.Get(), 4.3f);  // between the skill's picture and the panel's edge
  panel->texTypeAttackSkill = AddText("TimeLoad", face, {0.7f, -0.7f, 0}, 20, kPanelOrder + 3);
  panel->texDamageSkill = AddText("Damage", face, {0.7f, -1.2f, 0}, 22, kPanelOrder + 3);
  panel->srShowSkill = AddSprite("Picture", face, "Hero/Hero1", {-2.3f, -0.35f, -0.01f}, {1.5f, 1.5f}, kPanelOrder + 2);
  GameObject* close = AddBoardButton("BtnCloseInfoSkill", face, "UI/BtnClose", {2.95f, 1.55f, -0.05f}, {0.7f, 0.7f},
                                     kPanelOrder + 3, gate);
  close->GetComponent<Event_Button>()->myEvent = {{panel, "OffBoardInfoSkill", {}}};
  // The arrow is a child of the holder and not of the face, so it is not scaled with the panel and
  // has to be hidden separately, as the next statement does.
  panel->tra_Arrow =
      AddSprite("Arrow", holder, "UI/ArrowSkill", {0, 0, -6.5f}, {0.5f, 0.5f}, kPanelOrder + 4)->gameObject;
  panel->tra_Arrow->SetActive(false);
  // The inner order matches the track numbers sent by the information buttons: 0 is the hero's
  // picture, 1 and 2 are the skills. Hero 4 with track 2 is entry [3][2], "Hero/Skill4_2".
  for (int h = 1; h <= 6; ++h)
    panel->lislisSprSkillHero.push_back(
        {HeroPicture(h), "Hero/Skill" + std::to_string(h) + "_1", "Hero/Skill" + std::to_string(h) + "_2"});
  face->SetActive(false);
  return panel;
}

}  // namespace

// The build order follows the bindings: the skill panel comes first because the tracks refer to
// it, then the board, and last the menu entry, whose action needs the facade.
void BuildHeroBoard(GameObject* menu) {
  Sub_ShowInfoDetailSkill* panel = AddSkillPanel();
  GameObject* holder = engine::World::Get().CreateObject("Sub_BoardHero");
  auto* facade = holder->AddComponent<Sub_BoardHero>();
  auto* common = holder->AddComponent<UICommondBoardHero>();
  // The board's control stays awake with its holder (the hero icons outside the board register
  // with it); the content under it shows only while the board is open.
  auto* control = holder->AddComponent<ControlBoardHero>();
  GameObject* content = engine::World::Get().CreateObject("BoardHero", holder);
  facade->controlBoardHeroScript = control;
  control->clipChooseHero = engine::AudioClips::Get("HeroChoose");
  control->clipHeroToBuy = engine::AudioClips::Get("HeroToBuy");
  control->clipBuyHeroOk = engine::AudioClips::Get("HeroBuyOk");
  control->clipSelectHeroToUse = engine::AudioClips::Get("HeroSelectUse");
  control->clipOffBoardHero = engine::AudioClips::Get("HeroBoardOff");
  control->clipUpLevelAllOk = engine::AudioClips::Get("HeroLevelUp");
  control->clipUpNumberOk = engine::AudioClips::Get("HeroPointUp");
  control->clipResetOk = engine::AudioClips::Get("HeroReset");
  control->objContent = content;
  // The dimming stands at z = -3.9, just behind the panels at -4, and one order below them. Its
  // collider is as large as the picture, so it also covers the area beside the panels.
  GameObject* dark = AddSprite("BGDark", content, "UI/Dim", {0, 0, -3.9f}, {100, 60}, kHeroBoardOrder - 1)->gameObject;
  dark->AddComponent<engine::BoxCollider2D>()->size = {100, 60};
  control->objBGDark = dark;
  // Both panels are built outside the view, the list at x = -16 and the information at x = 16, and
  // slide in from opposite sides.
  GameObject* list =
      AddBoardFace("PanelHeroList", content, "UI/BoardHeroList", {-16, -0.2f, -4}, {5, 7.8f}, kHeroBoardOrder, false);
  auto* slideList = list->AddComponent<MoveObjToPos>();
  // With its width of 5 the list ends up from -8.75 to -3.75. The information panel, 10.6 wide at
  // 2.45, starts at -2.85, which leaves a gap of 0.9. Changing a width means adjusting a target
  // too.
  slideList->posTarget = {-6.25f, -0.2f, -4};
  control->moveBoardSelectScript = slideList;
  GameObject* info = AddBoardFace("PanelHeroInfo", content, "UI/BoardHeroInfo", {16, -0.2f, -4}, {10.6f, 7.8f},
                                  kHeroBoardOrder, false);
  auto* slideInfo = info->AddComponent<MoveObjToPos>();
  slideInfo->posTarget = {2.45f, -0.2f, -4};
  control->moveBoardInfoScript = slideInfo;
  AddHeroList(list, control, common);
  AddHeroInfo(info, control, panel);
  GameObject* close = AddBoardButton("BtnCloseHero", info, "UI/BtnClose", {4.85f, 3.45f, -0.05f}, {0.8f, 0.8f},
                                     kHeroBoardOrder + 4, kHeroGate);
  // Closing goes through the facade, like opening, and not straight to the control.
  close->GetComponent<Event_Button>()->myEvent = {{facade, "OffBoard", {}}};
  // Hidden once everything is in place. The holder stays active, so the menu button can still call
  // the facade.
  content->SetActive(false);

  GameObject* open = AddMenuEntry("BtnHero", menu, "UI/MenuHero", {-8.0f, 1.1f, 0}, Tex::Heros());
  open->GetComponent<Event_Button>()->myEvent = {{facade, "AppearBoardHero", {}}};
  // The notice part sits on the menu button, outside the board's content, so its badge can show
  // while the board is closed.
  auto* notice = open->AddComponent<Notice_BoardHero>();
  notice->objNotice = AddSprite("Notice", open, "UI/Badge", {0.4f, 0.4f, -0.02f}, {0.36f, 0.36f}, 22)->gameObject;
  notice->objNotice->SetActive(false);
  control->noticeBoardHeroScript = notice;
}

}  // namespace scenes::map_boards
