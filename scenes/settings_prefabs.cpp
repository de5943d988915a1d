// The settings board of the map screen (two volume sliders, the backup and avatar entries), the
// avatar chooser (the six hero faces in a grid) and the name board's slide.
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "app/ui/slider.h"
#include "data/sub_board_backup.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/map_boards.h"
#include "scenes/start_game.h"
#include "screens/lis_icon_hero.h"
#include "rewards/feedback.h"
#include "screens/sub_setting.h"
#include "text/language_board.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;

namespace scenes::map_boards {

namespace {

using choose_map::AddSprite;
using choose_map::AddText;

// The settings parts added here use orders 70 to 75. The chooser and the name board start at 85
// and so draw over them, with room between for the language board at 76.
constexpr int kSettingsOrder = 70;
constexpr int kIconOrder = 85;

// The track is the slider object itself and the knob its child, so the knob's x is measured from
// the track's middle. The collider is 0.7 high over a 0.3 track, which makes the thin bar easier
// to hit.
Slider* AddVolumeSlider(GameObject* board, const std::string& name, float y, const std::string& icon) {
  GameObject* o =
      AddSprite(name, board, "UI/SliderTrack", {0.5f, y, -0.02f}, {5.6f, 0.3f}, kSettingsOrder + 3)->gameObject;
  o->AddComponent<engine::BoxCollider2D>()->size = {6.0f, 0.7f};
  auto* slider = o->AddComponent<Slider>();
  // The knob's travel stops 0.2 short of each end of the 5.6 wide track, whose half is 2.8. The
  // knob is created at 2.6, the trackEnd position.
  slider->trackStart = -2.6f;
  slider->trackEnd = 2.6f;
  slider->handle =
      AddSprite("Knob", o, "UI/SliderKnob", {2.6f, 0, -0.02f}, {0.55f, 0.55f}, kSettingsOrder + 4)->gameObject;
  AddSprite("Icon", board, icon, {-2.9f, y, -0.02f}, {0.6f, 0.6f}, kSettingsOrder + 3);
  return slider;
}

// Returns the chooser so that BuildSettings can bind the avatar button to it. The component sits
// on the holder, which stays active while the board is switched off.
LisIconHero* AddAvatarChooser() {
  GameObject* holder = engine::World::Get().CreateObject("LisIconHero");
  auto* chooser = holder->AddComponent<LisIconHero>();
  // Rests at y 12: with a height of 6 its lower edge is at 9, well above the view, and the slide's
  // posTarget brings it down to -0.2.
  GameObject* board = AddBoardFace("BoardIconHero", holder, "UI/BoardIconHero", {0, 12, -5}, {7, 6}, kIconOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = {0, -0.2f, -5};
  chooser->boardMoveScript = slide;
  // In the middle of the board's ribbon.
  chooser->texNameBoard = AddText("Title", board, {0, 2.12f, 0}, 32, kIconOrder + 3);
  constexpr TypePobup gate = TypePobup::BoardIconHero;
  GameObject* icons = engine::World::Get().CreateObject("Icons", board);
  // Starting one disX left of the board's middle centres three columns, at x -1.6, 0 and 1.6. Six
  // faces then take two rows, at y 0.5 and -1.05.
  icons->transform.localPosition = {-1.6f, 0.5f, -0.05f};
  chooser->traParentIcon = icons;
  chooser->numberX = 3;
  chooser->disX = 1.6f;
  chooser->disY = -1.55f;
  // The number from 1 to 6 picks the sprite, Hero1 to Hero6. The faces are all created at the
  // origin of Icons, so LayoutIcons has to run after the loop, when there is something to place.
  for (int h = 1; h <= 6; ++h) {
    GameObject* b = AddBoardButton("Icon" + std::to_string(h), icons, "Hero/Hero" + std::to_string(h), {0, 0, 0},
                                   {1.2f, 1.2f}, kIconOrder + 3, gate);
    AddSprite("Back", b, "UI/HeroButton", {0, 0, 0.02f}, {1.3f, 1.3f}, kIconOrder + 2);
    auto* icon = b->AddComponent<BtnIconHero>();
    icon->lisIconScript = chooser;
    // The handler is on the icon itself, not on the chooser, so a tap arrives at the face that was
    // touched; lisIconScript leads from there to the shared chooser.
    b->GetComponent<Event_Button>()->myEvent = {{icon, "ChooseIcon", {}}};
  }
  chooser->LayoutIcons();
  chooser->traPosIconChoosed =
      AddSprite("Choosed", board, "UI/FrameChoosed", {0, 0, -0.2f}, {1.45f, 1.45f}, kIconOrder + 5)->gameObject;
  GameObject* close =
      AddBoardButton("BtnCloseIcon", board, "UI/BtnClose", {3.1f, 2.6f, -0.05f}, {0.8f, 0.8f}, kIconOrder + 3, gate);
  close->GetComponent<Event_Button>()->myEvent = {{chooser, "OffBoard", {}}};
  board->SetActive(false);
  return chooser;
}

void AddNameBoard() {
  GameObject* holder = engine::World::Get().CreateObject("Sub_ChangeName");
  auto* name = holder->AddComponent<Sub_ChangeName>();
  GameObject* board = AddBoardFace("BoardChangeName", holder, "UI/BoardChangeName", {0, 12, -5}, {7, 3.2f}, kIconOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = {0, 0, -5};
  name->moveChangeName = slide;
  AddText("Title", board, {0, 1.05f, 0}, 30, kIconOrder + 3, Tex::YourName());
  board->SetActive(false);
}

}  // namespace

// The chooser is built first because the avatar button needs it as its target. The menu receives
// just the entry button.
void BuildSettings(GameObject* menu) {
  LisIconHero* chooser = AddAvatarChooser();
  AddNameBoard();
  GameObject* holder = engine::World::Get().CreateObject("Sub_Setting");
  auto* setting = holder->AddComponent<Sub_Setting>();
  GameObject* board = AddBoardFace("BoardSetting", holder, "UI/BoardSetting", {0, 12, -4}, {9, 7}, kSettingsOrder);
  auto* slide = board->AddComponent<MoveObjToPos>();
  slide->posTarget = {0, -0.2f, -4};
  setting->moveBoardSetting = slide;
  auto* captions = board->AddComponent<TextBoardSetting>();
  // Buttons given this gate react only while the settings board is the top popup, so they stay
  // quiet under the chooser or the language board.
  constexpr TypePobup gate = TypePobup::BoardSetting;
  // In the middle of the board's ribbon.
  captions->texNameBoard = AddText("Title", board, {0, 2.52f, 0}, 32, kSettingsOrder + 3);
  setting->sliderSoundNornal = AddVolumeSlider(board, "SliderSound", 1.5f, "UI/IconSound");
  setting->sliderSoundTrack = AddVolumeSlider(board, "SliderMusic", 0.4f, "UI/IconMusic");
  GameObject* backup =
      AddBoardButton("BtnBackup", board, "UI/BtnBuy", {-1.7f, -1.2f, -0.02f}, {2.4f, 0.8f}, kSettingsOrder + 3, gate);
  captions->texBackup = AddText("Label", backup, {0, 0.04f, 0}, 24, kSettingsOrder + 5);
  // Looked up rather than passed in, so the backup board must already exist when this runs;
  // otherwise the button is shown with no action.
  if (auto* backUpBoard = engine::World::Get().FindObjectOfType<Sub_BoardBackUp>(true))
    backup->GetComponent<Event_Button>()->myEvent = {{backUpBoard, "OnBoard", {}}};
  GameObject* avatar = AddBoardButton("BtnAvatar", board, "UI/BtnHeroAction", {1.7f, -1.2f, -0.02f}, {2.8f, 0.8f},
                                      kSettingsOrder + 3, gate);
  avatar->GetComponent<Event_Button>()->myEvent = {{chooser, "OnBoardChooseIcon", {}}};
  AddText("Label", avatar, {0, 0.04f, 0}, 20, kSettingsOrder + 5, Tex::NAMEBOARDICON());
  // The language entry opens the same language board as the title's settings.
  AddLanguageEntry(board);
  // AddLanguageEntry places its button for the title's board, at (0, 0.1), so it is found by name
  // and moved into this board's lower row.
  if (GameObject* language = board->Find("BtnLanguage")) {
    language->transform.localPosition = {-1.5f, -2.35f, -0.02f};
    if (auto* label = language->Find("Label")) captions->texLanguage = label->GetComponent<TextInObj>();
  }
  if (GameObject* holder = engine::World::Get().Find("LanguageControl", true)) {
    setting->languageControl = holder->GetComponent<LanguageControl>();
    // In front of the settings board, so its buttons take the taps.
    if (GameObject* languageBoard = holder->Find("BoardLanguage")) {
      languageBoard->transform.localPosition.z = -5;
      // The target needs the same depth, or the slide would carry the board back to z -2, behind
      // the settings board at -4.
      if (auto* slide = languageBoard->GetComponent<MoveObjToPos>()) slide->posTarget.z = -5;
    }
  }
  // The fan page and the feedback mail, under their own holder: the social buttons are hidden on
  // every scene load, and hiding these moves none of the others.
  {
    auto* links = holder->AddComponent<Feedback>();
    GameObject* social = engine::World::Get().CreateObject("SocialLinks", board);
    // Stacked left of the language entry, below the backup button.
    social->transform.localPosition = {-2.75f, -2.35f, 0};
    GameObject* page = AddBoardButton("BtnFanpage", social, "UI/BtnBoardBlue", {0, 0.28f, -0.02f}, {2.0f, 0.45f},
                                      kSettingsOrder + 3, gate);
    page->GetComponent<Event_Button>()->myEvent = {{links, "FeedBackPageBrakmoor", {}}};
    captions->texFanpage = AddText("Label", page, {0, 0.03f, 0}, 18, kSettingsOrder + 5);
    GameObject* mail = AddBoardButton("BtnMail", social, "UI/BtnBoardBlue", {0, -0.28f, -0.02f}, {2.0f, 0.45f},
                                      kSettingsOrder + 3, gate);
    mail->GetComponent<Event_Button>()->myEvent = {{links, "FeedBackMail", {}}};
    captions->texMail = AddText("Label", mail, {0, 0.03f, 0}, 18, kSettingsOrder + 5);
  }
  GameObject* close = AddBoardButton("BtnCloseSetting", board, "UI/BtnClose", {4.0f, 3.05f, -0.05f}, {0.8f, 0.8f},
                                     kSettingsOrder + 3, gate);
  close->GetComponent<Event_Button>()->myEvent = {{setting, "OffMoveSetting", {}}};
  GameObject* open = AddMenuEntry("BtnSetting", menu, "UI/MenuSetting", {-8.0f, -0.35f, 0}, Tex::Setting());
  // Handlers are bound by method name as text, so a renamed method still compiles but its button
  // no longer finds it.
  open->GetComponent<Event_Button>()->myEvent = {{setting, "OnSetting", {}}};
  setting->evenButton = open->GetComponent<Event_Button>();
  // Hidden last, after its children and their links are in place; the holder with Sub_Setting
  // stays active to answer the menu entry.
  board->SetActive(false);
}

}  // namespace scenes::map_boards
