/*
 * Developer tools on top of a small immediate-mode panel. Each frame an owner calls Begin, asks
 * for its widgets and calls End. A widget is known only by its place in that sequence, so owners
 * must ask in the same order every frame, or focus and press state pass to another widget. The
 * launcher and the share test work through such a panel, while the victory and unlock tools do
 * their work once in Start.
 */
#include "devtools/dev_switches.h"

#include <algorithm>
#include <charconv>

#include "app/geometry/scene_authoring.h"
#include "battle/end/victory_gift.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/protect_ship_data.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/data_hero.h"
#include "rewards/sub_face_book.h"
#include "screens/sub_choose_mode.h"
#include "screens/tutorial_choose_map.h"

using engine::Vector3;

namespace {

constexpr int kBackspace = 8;     // the keycode of Backspace
constexpr int kPanelOrder = 900;  // over every scene's own drawing

// The whole text must be a number: "12" gives 12, while "", "12a" and a value too large for int
// return false and leave out untouched. A leading minus is read, a leading plus or blank is not.
bool ReadWholeNumber(const std::string& s, int& out) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

void DropLastCharacter(std::string& s) {
  if (s.empty()) return;
  // Walks back to the character's first byte so that it is erased whole: for the two bytes C3 A9
  // the index goes from 1 to 0 and both are removed.
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;  // UTF-8 continuation bytes
  s.erase(i);
}

}  // namespace

// ---- Panel --------------------------------------------------------------------------------------

bool DevPanel::Contains(const Rect& r, const Vector3& screen) {
  // Rectangles count y from the top, the pointer from the bottom. On a screen 600 pixels high, y
  // 10 with height 30 covers pointer y from 560 to 590, edges included.
  const float top = static_cast<float>(engine::Screen::height) - r.y;
  return screen.x >= r.x && screen.x <= r.x + r.width && screen.y <= top && screen.y >= top - r.height;
}

// Focus, press and edit buffer are kept on purpose: a press and its release usually fall in
// different frames.
void DevPanel::Begin() {
  next = 0;
  claimedPress = false;
}

DevPanel::Widget& DevPanel::Place(const Rect& r, const std::string& text, engine::Color backColor) {
  // Objects are built only when a frame asks for more widgets than any frame before it; otherwise
  // the entry at this place is reused.
  if (next == widgets.size()) {
    auto& w = engine::World::Get();
    engine::GameObject* o = w.CreateObject("DevPanelWidget", owner.gameObject);
    auto* back = o->AddComponent<engine::SpriteRenderer>();
    back->sprite = "DevPanel";
    back->sortingOrder = kPanelOrder;
    engine::GameObject* label = w.CreateObject("Text", o);
    auto* t = label->AddComponent<engine::TextRenderer>();
    t->sortingOrder = kPanelOrder + 1;
    widgets.push_back({o, back, t});
  }
  // The reference holds only until the next Place, whose push_back may move the list. The count
  // advances even if the drawing below is skipped, so later widgets keep their indexes.
  Widget& widget = widgets[next++];
  engine::GameObject* o = widget.obj.Get();
  const engine::Camera* cam = engine::Camera::main();
  if (!o || !cam) return widget;
  o->SetActive(true);
  const float h = static_cast<float>(engine::Screen::height);
  // An orthographic camera shows twice its orthographicSize over the screen height: size 5 on 600
  // pixels gives 10 / 600, about 0.017 units per pixel.
  const float unit = h > 0 ? 2 * cam->orthographicSize / h : 0;  // world units per pixel
  Vector3 centre = cam->ScreenToWorldPoint({r.x + r.width / 2, h - (r.y + r.height / 2), 0});
  o->transform.SetPosition({centre.x, centre.y, cam->transform().Position().z + 1});
  if (auto* back = widget.back.Get()) {
    back->size = {r.width * unit, r.height * unit};
    back->color = backColor;
  }
  if (auto* t = widget.text.Get()) {
    t->text = text;
    // Letters take 80 percent of the height, with the height capped at 24 pixels: a 40 pixel
    // button gets 19.2 pixels, not 32. The lower bound below keeps the font size at 1 or more.
    const float lineHeight = std::min(r.height, 24.f) * 0.8f * unit;
    t->fontSize = std::max(1, static_cast<int>(lineHeight * 10 / t->characterSize));
  }
  return widget;
}

void DevPanel::Label(const Rect& r, const std::string& text) { Place(r, text, engine::Color::Clear()); }

bool DevPanel::Button(const Rect& r, const std::string& text) {
  // Read before Place, which advances next.
  const int index = static_cast<int>(next);
  Place(r, text, {0.3f, 0.3f, 0.35f, 0.9f});
  const Vector3 p = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0) && Contains(r, p)) {
    pressed = index;
    claimedPress = true;
  }
  const bool click = engine::Input::GetMouseButtonUp(0) && pressed == index && Contains(r, p);
  // Any release ends the press, also one outside the rectangle, so dragging off the button cancels
  // the click. This must follow the line above, which still needs pressed.
  if (engine::Input::GetMouseButtonUp(0) && pressed == index) pressed = -1;
  return click;
}

std::string DevPanel::TextField(const Rect& r, const std::string& text) {
  const int index = static_cast<int>(next);
  if (engine::Input::GetMouseButtonDown(0) && Contains(r, engine::Input::mousePosition())) {
    // The buffer is filled only when the focus arrives; another press in the same field keeps the
    // unfinished text.
    if (focused != index) editBuffer = text;
    focused = index;
    claimedPress = true;
    engine::Input::StartTextInput();
  }
  std::string edited = text;
  if (focused == index) {
    // Only the focused field takes the typed text. It is added before Backspace is looked at, so a
    // character typed in the same frame is the one deleted.
    editBuffer += engine::Input::TakeTextInput();
    if (engine::Input::GetKeyDown(kBackspace)) DropLastCharacter(editBuffer);
    edited = editBuffer;
  }
  Place(r, edited, focused == index ? engine::Color{0.95f, 0.95f, 0.7f, 1} : engine::Color{0.85f, 0.85f, 0.85f, 1});
  // Place does not touch the text colour, so the field sets it for its light background.
  if (auto* t = widgets[static_cast<size_t>(index)].text.Get()) t->color = engine::Color::Black();
  return edited;
}

// Must come after the last widget: only then is claimedPress final and next the number of widgets
// in use.
void DevPanel::End() {
  for (size_t i = next; i < widgets.size(); ++i)
    if (auto* o = widgets[i].obj.Get()) o->SetActive(false);
  // A press anywhere else takes the focus off the fields.
  if (engine::Input::GetMouseButtonDown(0) && !claimedPress && focused >= 0) {
    focused = -1;
    engine::Input::StopTextInput();
  }
}

// ---- Launcher -----------------------------------------------------------------------------------

namespace caimpainMode {

void MenuSelect::Play() {
  Sub_ChooseMode::modeIndex = mode;
  Sub_DataMapPlay::SetDataMapPlay(map);
  // Any other number leaves the hero in use as it is, and the battle still starts.
  if (hero >= 1 && hero <= 6) {
    Data_Hero_Parent(hero).SetHeroIsBuyed();
    Data_Hero_Parent::SetIndexHeroUse(hero);
  }
  engine::SceneManager::LoadScene("PlayGame");
}

void MenuSelect::Update() {
  panel.Begin();
  panel.Label({10, 10, 60, 30}, "mode");
  // Text that does not read as a whole number is not taken: the value stays as it was.
  ReadWholeNumber(panel.TextField({70, 10, 100, 30}, std::to_string(mode)), mode);
  panel.Label({10, 50, 60, 30}, "map");
  ReadWholeNumber(panel.TextField({70, 50, 100, 30}, std::to_string(map)), map);
  panel.Label({10, 140, 60, 30}, "hero");
  ReadWholeNumber(panel.TextField({70, 140, 100, 30}, std::to_string(hero)), hero);
  // The click is only noted here; Play runs after End, when the panel's frame is complete.
  const bool play = panel.Button({10, 90, 160, 40}, "Play");
  panel.End();
  if (play) Play();
}

}  // namespace caimpainMode

// ---- Victory test -------------------------------------------------------------------------------

void TestVictory::Start() {
  using EndGameVictory::DataGiftVictory;
  Sub_Victory::SetUpCard(20, 1, {2});
  DataGiftVictory::expHerro = 99;
  DataGiftVictory::quarnBetting = 68;
  Sub_Victory::SetUpItem(8, {1, 2, 3});
  Sub_Victory::SetUpStar(20, 20, TypeGift(4, true, true, true, true));
  // Comes last because it is handed the gift as it stands after the calls above.
  Sub_Victory::SetUpRunStarUI(Sub_Victory::GetIntityGift(), nullptr, {1, 2, 3, 4, 5});
}

// ---- Developer unlock ---------------------------------------------------------------------------

void Test_Brakmoor::Start() {
  if (!IsDeveloperCompany()) return;
  scene_authoring::FollowFrameGuide();  // with the setting "guide.frame" at 1
  // Lives until the end of Start, so all the stores below fall within its scope.
  engine::Storage::Transaction unlock;
  // mapMax itself is left out: with 5, maps 1 to 4 get five stars at each difficulty and map 5 is
  // only opened further down. With 0 or 1 no stars are set.
  for (int i = 1; i < mapMax; ++i)
    for (int difficulty = 1; difficulty <= 3; ++difficulty) Data_MapExpStar::SetStarMap(i, 5, difficulty);
  ProtectShipData::SetMapCurrent(10);
  if (mapMax > 0) {
    engine::LogDebug("TEST UNLOCK MAP: " + std::to_string(mapMax));
    Data_MapExpStar::SetMapMax(mapMax);
    Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  }
  Data_MoneyGame::SetQuarn(quarnTest);
  Data_MapExpStar::AddExp(expTest);
  Data_Hero6().SetHeroIsBuyed();
}

// ---- Share test ---------------------------------------------------------------------------------

void UIFacebook::Update() {
  panel.Begin();
  const bool share = panel.Button({10, 10, 150, 100}, "Test share");
  panel.Label({10, 10, 100, 20}, done ? "Share done!" : "Share fail!");
  panel.End();
  if (share) {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it.
    engine::Ref<UIFacebook> self(this);
    Sub_FaceBook::ShareFaceBook("", [self](bool ok) {
      if (auto* ui = self.Get()) ui->done = ok;
    });
  }
}
