// Each check of the screen audit catches its fault on a small screen built wrong on purpose, and
// stays quiet on the same screen built right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/title_widgets.h"
#include "tests/audit/screen_audit.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

namespace {

using engine::GameObject;
using engine::World;

const audit::Place kPlace{"Fixture", "board", "en"};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

bool Says(const std::vector<std::string>& lines, const std::string& path, const std::string& what) {
  for (const auto& l : lines)
    if (l.find(" / " + path + " / ") != std::string::npos && l.find(what) != std::string::npos) return true;
  return false;
}

class AuditChecks : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameObject* cam = scenes::AddMainCamera();
    World::Get().CreateObject("CheckClickPobup")->AddComponent<CheckClickPobup>()->arrCameraCheck = {
        cam->GetComponent<engine::Camera>()};
  }
  static engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, const std::string& sprite,
                                        engine::Vector3 pos, engine::Vector2 size, int order) {
    return scenes::choose_map::AddSprite(name, parent, sprite, pos, size, order);
  }
  static engine::TextRenderer* Text(const std::string& name, GameObject* parent, engine::Vector3 pos,
                                    const std::string& text, int size, int order) {
    GameObject* o = World::Get().CreateObject(name, parent);
    o->transform.localPosition = pos;
    auto* t = o->AddComponent<engine::TextRenderer>();
    t->text = text;
    t->fontSize = size;
    t->sortingOrder = order;
    return t;
  }
  /// A shown board: a backing with a tap box and its veil, as the game's boards are made.
  static GameObject* Board(const std::string& name, engine::Vector3 at, engine::Vector2 size, int order) {
    GameObject* board = scenes::AddSlidingBoard(name, nullptr, at, at, size, order);
    board->SetActive(true);
    return board;
  }
};

// A board opened from another must draw above it and take the taps on its frame: opened with a
// lower order and a farther depth, the board it came from draws over it and takes its taps.
TEST_F(AuditChecks, StackingFindsTheBoardBeneathDrawnAndTappedOverTheTopOne) {
  struct Case {
    int topOrder;
    float topZ;
    bool faulty;
  };
  for (const Case& c : {Case{60, -1, true}, Case{90, -6, false}}) {
    World::Get().Reset();
    SetUp();
    GameObject* settings = Board("Settings", {0, 0, -4}, {9, 7}, 70);
    scenes::AddMenuButton("BtnClose", settings, {4.1f, 3.2f, -0.05f}, {0.8f, 0.8f}, 73);
    GameObject* backup = Board("Backup", {0, 0, c.topZ}, {11, 8.4f}, c.topOrder);
    RunFrames(1);
    const auto found = audit::CheckStacking(kPlace, {backup, backup, {}});
    EXPECT_EQ(Says(found, "Settings", "draws over the board on top (Backup)"), c.faulty) << Joined(found);
    EXPECT_EQ(Says(found, "Settings/BtnClose", "takes the tap"), c.faulty) << Joined(found);
    EXPECT_EQ(found.empty(), !c.faulty) << Joined(found);
  }
}

TEST_F(AuditChecks, OverlapFindsButtonsOnButtonsTextsOnButtonsAndPartsOutsideTheirBoard) {
  GameObject* board = Board("Board", {0, 0, -1}, {8, 5}, 50);
  scenes::AddMenuButton("BtnA", board, {-1, 0, -0.1f}, {2, 1}, 51);
  scenes::AddMenuButton("BtnB", board, {0.5f, 0.2f, -0.1f}, {2, 1}, 51);  // half on BtnA
  GameObject* own = scenes::AddMenuButton("BtnC", board, {2.5f, -1.5f, -0.1f}, {2, 1}, 51);
  Text("Label", own, {0, 0, -0.01f}, "OK", 20, 52);  // on its own button: fine
  Text("Title", board, {-1, 0.4f, -0.01f}, "TITLE", 30, 52);  // on BtnA, which it does not belong to
  Sprite("Ribbon", board, "UI/BoardInfoMap", {0, 2.8f, -0.01f}, {4, 1}, 51);  // above the frame
  scenes::AddMenuButton("Free", nullptr, {-7, -4, -0.1f}, {1, 1}, 10);
  RunFrames(1);
  const auto found = audit::CheckOverlap(kPlace, {board, board, {}}, {});
  EXPECT_TRUE(Says(found, "Board/BtnB", "overlaps the tappable Board/BtnA")) << Joined(found);
  EXPECT_TRUE(Says(found, "Board/Title", "lies on the button Board/BtnA")) << Joined(found);
  EXPECT_TRUE(Says(found, "Board/Ribbon", "lies outside its board's frame")) << Joined(found);
  EXPECT_FALSE(Says(found, "Board/BtnC/Label", "")) << Joined(found);
  EXPECT_FALSE(Says(found, "Free", "")) << Joined(found);
  EXPECT_EQ(found.size(), 3u) << Joined(found);
}

TEST_F(AuditChecks, OverlapFindsAButtonRunningPastThePanelItStandsOn) {
  GameObject* board = Board("Board", {0, 0, -1}, {12, 7}, 50);
  Sprite("List", board, "UI/PanelInfo", {1, 0, -0.01f}, {8, 5}, 51);
  scenes::AddMenuButton("TabIn", board, {0, 2, -0.1f}, {2, 0.6f}, 52);
  scenes::AddMenuButton("TabOut", board, {4.5f, 2, -0.1f}, {2, 0.6f}, 52);  // its right end past the list's
  RunFrames(1);
  const auto found = audit::CheckOverlap(kPlace, {board, board, {}}, {});
  EXPECT_TRUE(Says(found, "Board/TabOut", "runs past the panel it stands on, Board/List")) << Joined(found);
  EXPECT_EQ(found.size(), 1u) << Joined(found);
}

TEST_F(AuditChecks, OverlapFindsABoardTextOnATextOfTheScreenBeneathOutsideItsFrame) {
  Text("TitleSelectMap", nullptr, {0, 3.5f, 0}, "SELECT MAP", 50, 10);
  GameObject* board = Board("BoardChooseMode", {0, -0.5f, -1}, {9, 7}, 50);
  Text("Title", board, {0, 3.45f, -0.01f}, "CHOOSE MODE", 50, 52);  // just under the title beneath, over the frame
  RunFrames(1);
  const auto found = audit::CheckOverlap(kPlace, {board, board, {}}, {});
  EXPECT_TRUE(Says(found, "BoardChooseMode/Title", "lies on the text TitleSelectMap of the screen beneath"))
      << Joined(found);
}

TEST_F(AuditChecks, FitFindsTextsShrunkBelowSixtyPercentAndTextsPastTheirPanel) {
  GameObject* board = Board("Board", {0, 0, -1}, {8, 5}, 50);
  GameObject* tab = Sprite("Tab", board, "UI/BtnBuy", {0, 1, -0.1f}, {1.5f, 0.6f}, 51)->gameObject;
  Text("Name", tab, {0, 0, -0.01f}, "A NAME FAR TOO LONG FOR ITS TAB", 20, 52);
  struct Case {
    const char* name;
    int designed, now;
    bool faulty;
  };
  for (const Case& c : {Case{"Small", 30, 17, true}, Case{"Fine", 30, 18, false}}) {
    engine::TextRenderer* t = Text(c.name, board, {0, -1, -0.01f}, "X", c.now, 52);
    auto* w = t->gameObject->AddComponent<TextInObj>();
    w->typeFixSizeTex = TextInObj::TypeFixSize::fixAnchor;
    w->maxSizeFont = c.designed;
    w->sizeTex = 1;
  }
  RunFrames(1);
  // The widgets refit at wake; the fitted size is set again as the scene would leave it.
  board->Find("Small")->GetComponent<engine::TextRenderer>()->fontSize = 17;
  board->Find("Fine")->GetComponent<engine::TextRenderer>()->fontSize = 18;
  const auto found = audit::CheckFit(kPlace, {board, board, {}}, {});
  EXPECT_TRUE(Says(found, "Board/Small", "shrinks to size 17 of its designed 30")) << Joined(found);
  EXPECT_FALSE(Says(found, "Board/Fine", "")) << Joined(found);
  EXPECT_TRUE(Says(found, "Board/Tab/Name", "runs past its panel Board/Tab")) << Joined(found);
}

// Bars as the scenes build them: a track, and a fill that grows by its holder's x scale, by its own
// x scale, or by the picture's drawn share.
TEST_F(AuditChecks, BarsFindFillsGrowingFromTheirMiddleSqueezedOrOutsideTheTrack) {
  GameObject* board = Board("Board", {0, 0, -1}, {10, 6}, 50);
  struct Case {
    const char* name;
    float y;
    int kind;  // 0 scaled about its middle, 1 a holder at the left scaled, 2 cut by "_Progress", 3 too long
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {"Middle", 2, 0, {"fills from"}},
      {"Left", 1, 1, {"is squeezed"}},
      {"Cut", 0, 2, {}},
      {"Long", -1, 3, {"lies outside its track"}},
  };
  for (const Case& c : cases) {
    GameObject* row = World::Get().CreateObject(c.name, board);
    row->transform.localPosition = {0, c.y, -0.01f};
    Sprite("Back", row, "UI/BarBack", {}, {4, 0.34f}, 51);
    if (c.kind == 0) {
      Sprite("Fill", row, "UI/BarFill", {0, 0, -0.01f}, {4, 0.34f}, 52)->gameObject->transform.localScale = {0.1f, 1, 1};
    } else if (c.kind == 1) {
      GameObject* pivot = World::Get().CreateObject("Bar", row);
      pivot->transform.localPosition = {-2, 0, -0.01f};
      pivot->transform.localScale = {0.1f, 1, 1};
      Sprite("Fill", pivot, "UI/BarFill", {2, 0, 0}, {4, 0.34f}, 52);
    } else if (c.kind == 2) {
      Sprite("Fill", row, "UI/BarFill", {0, 0, -0.01f}, {4, 0.34f}, 52)->SetFloat("_Progress", 0.1f);
    } else {
      Sprite("Fill", row, "UI/BarFill", {0.3f, 0, -0.01f}, {4.6f, 0.34f}, 52);
    }
  }
  RunFrames(1);
  const auto found = audit::CheckBars(kPlace, {board, board, {}}, {});
  size_t expected = 0;
  for (const Case& c : cases) {
    expected += c.says.size();
    const std::string fill = std::string("Board/") + c.name + (c.kind == 1 ? "/Bar/Fill" : "/Fill");
    for (const std::string& what : c.says) EXPECT_TRUE(Says(found, fill, what)) << c.name << ": " << Joined(found);
  }
  EXPECT_EQ(found.size(), expected) << Joined(found);
}

// A button's picture that takes taps with its label empty, hidden or drawn under the picture shows
// no label; a labelled one, an empty caption off a button's middle, a button switched off and an
// input field showing its placeholder are fine.
TEST_F(AuditChecks, LabelsFindButtonsWhoseLabelIsEmptyHiddenOrUnderThePicture) {
  GameObject* board = Board("Board", {0, 0, -1}, {12, 7}, 50);
  struct Case {
    const char* name;
    const char* text;
    int order;
    bool shown;
    const char* says;  // "" for none
  };
  const std::vector<Case> cases = {
      {"BtnFine", "Up 50", 53, true, ""},
      {"BtnEmpty", "", 53, true, "its label Text is empty"},
      {"BtnHidden", "Buy", 53, false, "its label Text is hidden"},
      {"BtnUnder", "No", 51, true, "its label Text is drawn under the button's picture"},
  };
  float y = 2.5f;
  for (const Case& c : cases) {
    GameObject* b = Sprite(c.name, board, "UI/BtnUp", {-2, y, -0.1f}, {2.4f, 0.8f}, 52)->gameObject;
    b->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 0.8f};
    Text("Text", b, {0, 0.03f, -0.01f}, c.text, 22, c.order)->gameObject->SetActive(c.shown);
    y -= 1.2f;
  }
  // A choice button's price under its picture may be empty: it is a caption, not its label.
  GameObject* choice = Sprite("Choice", board, "UI/ChoiceButton", {3, 1, -0.1f}, {1.2f, 1.2f}, 52)->gameObject;
  choice->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
  Text("Price", choice, {0, -0.45f, -0.01f}, "", 18, 53);
  // A button switched off may stand empty; an input field shows its placeholder while it is empty.
  GameObject* off = Sprite("BtnOff", board, "UI/BtnUp", {3, -0.5f, -0.1f}, {2.4f, 0.8f}, 52)->gameObject;
  off->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Text("Text", off, {0, 0.03f, -0.01f}, "", 22, 53);
  GameObject* input = Sprite("Input", board, "UI/BtnUp", {3, -2, -0.1f}, {2.4f, 0.8f}, 52)->gameObject;
  input->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 0.8f};
  Text("Text", input, {0, 0, -0.01f}, "", 22, 53);
  Text("Placeholder", input, {0, 0, -0.01f}, "Search", 22, 53);
  RunFrames(1);
  const auto found = audit::CheckLabels(kPlace, {board, board, {}}, {});
  size_t expected = 0;
  for (const Case& c : cases) {
    const std::string what = c.says;
    if (what.empty()) {
      EXPECT_FALSE(Says(found, std::string("Board/") + c.name, "")) << Joined(found);
      continue;
    }
    ++expected;
    EXPECT_TRUE(Says(found, std::string("Board/") + c.name, what)) << c.name << ": " << Joined(found);
  }
  EXPECT_EQ(found.size(), expected) << Joined(found);
}

}  // namespace

// A button or text built past the view's edge on the shown screen is a finding; the same inside
// the view, and a closed board's button waiting below the view, are not.
TEST_F(AuditChecks, InViewFindsButtonsAndTextsBuiltPastTheViewsEdge) {
  scenes::AddMenuButton("BtnInside", nullptr, {7.5f, 3, -0.1f}, {1, 1}, 10);
  scenes::AddMenuButton("BtnPast", nullptr, {8.9f, 1, -0.1f}, {1, 1}, 10);  // half past the right edge
  Text("TexPast", nullptr, {-9.5f, -2, -0.1f}, "LEFT", 30, 10);
  GameObject* closed = scenes::AddSlidingBoard("Closed", nullptr, {0, -12, -4}, {0, 0, -4}, {6, 4}, 50);
  scenes::AddMenuButton("BtnOnClosed", closed, {0, 0, -0.1f}, {1, 1}, 51);
  closed->SetActive(true);
  // Its veil hidden, as a board's is until it opens.
  for (GameObject* c : closed->transform.Children())
    if (auto* sr = c->GetComponent<engine::SpriteRenderer>(); sr && sr->sprite == "UI/Dim") c->SetActive(false);
  RunFrames(1);
  const auto found = audit::CheckInView(kPlace, {}, {});
  EXPECT_TRUE(Says(found, "BtnPast", "past the right edge")) << Joined(found);
  EXPECT_TRUE(Says(found, "TexPast", "past the left edge")) << Joined(found);
  EXPECT_FALSE(Says(found, "BtnInside", "")) << Joined(found);
  EXPECT_FALSE(Says(found, "Closed/BtnOnClosed", "")) << Joined(found);
  EXPECT_EQ(found.size(), 2u) << Joined(found);
}
