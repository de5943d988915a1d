// Menu layout helpers and floating notices: grid layouts and content sizing, the home buttons'
// look, the map-choice re-layout, and the notice slots.
#include "app/ui/menu_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/event_button.h"
#include "app/ui/floating_notice.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::Bounds2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

class GridTest : public GameFixture {
 protected:
  // Makes a list with numbered children and runs the frame that lays it out. The fields are filled
  // in before the batch closes, so the first layout already sees them. Cells of 2 with 0.5 between
  // them give a step of 2.5 both ways.
  GridLayoutManager* MakeGrid(int children, int columns, bool flexible = false) {
    auto& w = World::Get();
    w.BeginBatch();
    GameObject* list = w.CreateObject("List");
    for (int i = 0; i < children; ++i) w.CreateObject("Item" + std::to_string(i), list);
    auto* g = list->AddComponent<GridLayoutManager>();
    g->fixedColumnCount = columns;
    g->flexible = flexible;
    g->cellSize = {2, 2};
    g->spacing = {0.5f, 0.5f};
    g->paddingTL = {0, 0.25f};
    w.EndBatch();
    RunFrames(1);  // lays out when it starts
    return g;
  }
  // Reads the k-th child in the order the items were made, relative to the list.
  static Vector3 At(GridLayoutManager* g, int k) { return g->transform().GetChild(k)->transform.localPosition; }
};

TEST_F(GridTest, ColumnsAreCentredAndRowsGoDown) {
  struct Case {
    int children, columns, rows;
    std::vector<float> xs;  // of the first row
  };
  // Rows are rounded up: 7 items in 3 columns need 3. Column q stands at (q - (columns - 1) / 2) *
  // 2.5, so four columns start at -1.5 * 2.5 = -3.75.
  const Case cases[] = {{7, 3, 3, {-2.5f, 0, 2.5f}}, {4, 4, 1, {-3.75f, -1.25f, 1.25f, 3.75f}}, {3, 1, 3, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    GridLayoutManager* g = MakeGrid(c.children, c.columns);
    EXPECT_EQ(g->rowCount, c.rows);
    for (size_t q = 0; q < c.xs.size(); ++q) EXPECT_FLOAT_EQ(At(g, static_cast<int>(q)).x, c.xs[q]);
    for (int k = 0; k < c.children; ++k) {
      // The last, partly filled row uses the same columns: the seventh item stands at -2.5 and is
      // not centred on its own.
      EXPECT_FLOAT_EQ(At(g, k).x, c.xs[static_cast<size_t>(k % c.columns)]);
      // The first row's centre is the top padding plus half a cell down, at -1.25; the next rows
      // follow at -3.75 and -6.25.
      EXPECT_FLOAT_EQ(At(g, k).y, -(0.25f + 1) - 2.5f * static_cast<float>(k / c.columns));
    }
  }
}

TEST_F(GridTest, NoColumnsPlaceNothingAndTheFlexibleCountFollowsTheScreen) {
  GridLayoutManager* none = MakeGrid(3, 0);
  EXPECT_EQ(none->rowCount, 0);
  // With no columns the children are left where they were made.
  EXPECT_EQ(At(none, 2), (Vector3{0, 0, 0}));

  GridLayoutManager* wide = MakeGrid(3, 0, true);  // 1280 x 720: (17.07 x 2) / 2.5
  // 34.13 / 2.5 is 13.65, rounded down to 13. The result is written back to fixedColumnCount, and
  // three items then fit in one row.
  EXPECT_EQ(wide->fixedColumnCount, 13);
  EXPECT_EQ(wide->rowCount, 1);
  // At a ratio of 0.5 the half width would be 9.6 * 0.5 = 4.8, which gives 9.6 / 2.5 = 3 columns.
  // The minimum of 5.4 gives 10.8 / 2.5 = 4.32, so 4.
  EXPECT_EQ(wide->FlexibleColumnCount(0.5f), 4);  // a tall screen still gets 5.4 x 2 wide

  wide->cellSize = {0, 0};
  wide->spacing = {0, 0};  // no step: no column count instead of a division by zero
  EXPECT_EQ(wide->FlexibleColumnCount(16.f / 9), 0);
  wide->UpdateGridLayout();
  // The count of one row from the earlier layout must be cleared, not kept.
  EXPECT_EQ(wide->rowCount, 0);
}

TEST_F(GridTest, ContentAndBoundAreSizedOnceToTheRowsAndTheTallerView) {
  struct Case {
    float ortho;
    int children;
    float boundHeight, boundOffset, contentHeight;
  };
  // Bound 8 high at offset 0; rows of 2 with 0.5 between and 0.25 padding top and bottom.
  const Case cases[] = {{9.6f, 3, 8, 0, 8}, {10.6f, 3, 10, -1, 10}, {9.6f, 12, 8, 0, 4 * 2 + 0.5f + 3 * 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ortho);
    // The previous case's camera and grid must be gone before the next view height is set up.
    World::Get().Reset();
    auto* cam = World::Get().CreateObject("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject->tag = "MainCamera";
    cam->orthographicSize = c.ortho;
    auto& w = World::Get();
    w.BeginBatch();
    GameObject* list = w.CreateObject("List");
    for (int i = 0; i < c.children; ++i) w.CreateObject("Item", list);
    auto* g = list->AddComponent<GridLayoutManager>();
    g->fixedColumnCount = 3;
    g->flexible = false;
    g->cellSize = {2, 2};
    g->spacing = {0.5f, 0.5f};
    g->paddingTL = {0, 0.25f};
    auto* bound = w.CreateObject("Bound")->AddComponent<engine::BoxCollider2D>();
    bound->size = {6, 8};
    auto* content = w.CreateObject("Content")->AddComponent<engine::BoxCollider2D>();
    g->fixedBound = bound;
    g->boxContent = content;
    w.EndBatch();
    RunFrames(1);
    EXPECT_FLOAT_EQ(bound->size.y, c.boundHeight);
    EXPECT_FLOAT_EQ(bound->offset.y, c.boundOffset);
    EXPECT_FLOAT_EQ(content->size.y, c.contentHeight);
    // The content's top stands at the bound's top.
    EXPECT_FLOAT_EQ(content->transform().localPosition.y + c.contentHeight / 2, c.boundHeight / 2 + c.boundOffset);
    g->UpdateGridLayout();
    // Growing by the 2 extra units again would make the second case 12 high, so a repeated layout
    // must leave the bound alone.
    EXPECT_FLOAT_EQ(bound->size.y, c.boundHeight);  // sized once
  }
}

class HomeButtonsTest : public GameFixture {};

// Home holds both lists: the buttons to restore and the boards to watch. The check runs inside
// SetActive, as no frame passes between closing a board and reading the colour.
TEST_F(HomeButtonsTest, TheButtonsGetTheirFullLookBackWhenTheLastBoardCloses) {
  auto& w = World::Get();
  w.BeginBatch();
  GameObject* b = w.CreateObject("HomeButton");
  auto* button = b->AddComponent<Event_Button>();
  auto* label = w.CreateObject("Label", b)->AddComponent<engine::TextRenderer>();
  button->texThis = label;
  auto* a1 = w.CreateObject("Board1")->AddComponent<HomeBoardChecker>();
  auto* a2 = w.CreateObject("Board2")->AddComponent<HomeBoardChecker>();
  auto* home = w.CreateObject("Home")->AddComponent<HomeCheckOnButtonColor>();
  home->allEventButtons = {button};
  home->allCheckers = {a1, a2};
  w.EndBatch();
  // Dims the label to 0.3, the look that must stay for as long as a board is shown.
  button->OffEfxThis();
  ASSERT_FLOAT_EQ(label->color.a, 0.3f);
  a1->gameObject->SetActive(false);  // Board2 is still shown
  EXPECT_FLOAT_EQ(label->color.a, 0.3f);
  a2->gameObject->SetActive(false);
  EXPECT_FLOAT_EQ(label->color.a, 1);
}

// A map-choice menu: a column of buttons (Btn_DailyGift among them, the shop bound to
// "AppearShop") and an ITEMS button at (3, 0).
class MapMenuTest : public GameFixture {
 protected:
  // The scene is registered with an empty builder, so its objects come from Build and the tests
  // themselves.
  void SetUp() override {
    GameFixture::SetUp();
    engine::SceneManager::Register("Menu", [] {});
    engine::SceneManager::LoadScene("Menu");
  }
  // Makes a 1 x 1 button, so its bounds reach 0.5 to each side of its centre. pos is relative to
  // the parent; a method name, if given, is bound as the button's event.
  static GameObject* Button(const std::string& name, GameObject* parent, Vector3 pos, const std::string& method = "") {
    GameObject* b = World::Get().CreateObject(name, parent);
    b->transform.localPosition = pos;
    auto* sr = b->AddComponent<engine::SpriteRenderer>();
    sr->size = {1, 1};
    auto* e = b->AddComponent<Event_Button>();
    if (!method.empty()) e->myEvent = {{e, method, {}}};
    return b;
  }
  // The column stands at x = -6, so its buttons have other world positions than the local ones
  // given here: the shop is at (-6, 1.8). withDaily = false leaves out one button for the test of
  // an incomplete menu.
  void Build(bool withDaily = true) {
    column = World::Get().CreateObject("Column");
    column->transform.localPosition = {-6, 0, 0};
    if (withDaily) Button("Btn_DailyGift", column, {0, 3, 0});
    shop = Button("Btn_Shop", column, {0, 1.8f, 0}, "AppearShop");
    low1 = Button("Low1", column, {0, -3, 0});
    low2 = Button("Low2", column, {0, -2, 0});
    mid = Button("Mid", column, {0, 0, 0});
    items = Button("Btn_Items", nullptr, {3, 0, 0});
    auto* t = World::Get().CreateObject("Text", items)->AddComponent<engine::TextRenderer>();
    // The caption has spaces around it and small letters, so a search by text has to allow for
    // both.
    t->text = "  items ";
  }
  GameObject *column = nullptr, *shop = nullptr, *items = nullptr, *low1 = nullptr, *low2 = nullptr, *mid = nullptr;
};

TEST_F(MapMenuTest, TheShopTakesTheSlotOfTheNearestHiddenButtonUnderItems) {
  Build();
  // From ITEMS at (3, 0) the distances are about 3.04 for far, 1.28 for near and 2.06 for aside.
  // aside is the closest in height, so choosing by height alone would pick the wrong slot.
  GameObject* far = Button("Hidden1", nullptr, {3.5f, -3, 0});
  GameObject* near = Button("Hidden2", nullptr, {2.2f, -1, 5});
  GameObject* aside = Button("Hidden3", nullptr, {5, -0.5f, 0});
  for (GameObject* h : {far, near, aside}) h->SetActive(false);
  ChooseMapUIAdjust::Apply("Menu", {far, near, aside});
  const Vector3 p = shop->transform.Position();  // through the column's parent space: to the float
  // The slot is a world position while the shop hangs under a column at x = -6, so its local x has
  // to become 8.2. The slot's z of 5 must not come along.
  EXPECT_NEAR(p.x, 2.2f, 1e-5f);
  EXPECT_NEAR(p.y, -1, 1e-5f);
  EXPECT_EQ(p.z, 0);  // the shop keeps its own depth
}

TEST_F(MapMenuTest, WithoutASlotTheShopGoesRightAlignedUnderItems) {
  Build();
  ChooseMapUIAdjust::Apply("Menu", {});
  // ITEMS spans 2.5..3.5 and -0.5..0.5; the shop (1 x 1) goes right-aligned, its top 0.35 below.
  const Bounds2D r = ChooseMapUIAdjust::ButtonBounds(*shop);
  // With these edges the shop's centre stands at (3, -1.35).
  EXPECT_NEAR(r.max.x, 3.5f, 1e-5f);
  EXPECT_NEAR(r.max.y, -0.5f - 0.35f, 1e-5f);
}

TEST_F(MapMenuTest, TheTwoLowestButtonsCloseUpBelowTheThirdLowest) {
  Build();
  // This button sets the result: without it the only step from the third lowest on would be 3.
  Button("Top", column, {0, 4.2f, 0});
  // The shop is passed to be left out of the sorting, so its height of 1.8 is not in the list
  // below.
  ChooseMapUIAdjust::RaiseSmallButtons(*column, shop);
  // Sorted: -3, -2, 0, 3, 4.2 -> the smallest step from the third on is 1.2.
  EXPECT_FLOAT_EQ(low1->transform.localPosition.y, -1.2f);
  EXPECT_FLOAT_EQ(low2->transform.localPosition.y, -1.2f);
}

// Btn_DailyGift is left out, and the shop must then stay exactly where it was. The positions are
// compared without a tolerance because nothing may be written at all.
TEST_F(MapMenuTest, NothingMovesWhenAPieceIsMissing) {
  Build(false);
  const Vector3 before = shop->transform.Position();
  ChooseMapUIAdjust::Apply("Menu", {});
  EXPECT_EQ(shop->transform.Position(), before);
  ChooseMapUIAdjust::Apply("Elsewhere", {});
  EXPECT_EQ(shop->transform.Position(), before);
}

class NoticeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Stands in for the notice prefab: the manager makes its items by this name, and an item needs
    // its text field set before a notice can be shown.
    engine::Prefabs::Register("TestNotice", [](GameObject* parent) {
      GameObject* o = World::Get().CreateObject("Notice", parent);
      auto* item = o->AddComponent<PopNoticeItem>();
      item->noticeText = o->AddComponent<engine::TextRenderer>();
      return o;
    });
    auto* m = World::Get().CreateObject("Notices")->AddComponent<PopNoticeManager>();
    m->noticeItemSource = "TestNotice";
    m->cameraView = World::Get().CreateObject("View");
  }
  // The index follows the order in which the items were made. It does not tell their age as
  // notices, since a reused item keeps its index.
  static float Y(int made) {
    return PopNoticeManager::Instance->noticeItems[static_cast<size_t>(made)]->transform().Position().y;
  }
};

TEST_F(NoticeTest, OlderNoticesMoveUpASlotUpToTheThird) {
  PopNoticeManager::PopNotice("one");
  PopNoticeManager::PopNotice("two");
  PopNoticeManager::PopNotice("three");
  // 40 frames are 0.8 s, enough for 4 units, so the notices have come to rest at 0, 1 and 2.
  RunFrames(40);  // 5 units per second of real time
  EXPECT_FLOAT_EQ(Y(2), 0);
  EXPECT_FLOAT_EQ(Y(1), 1);
  EXPECT_FLOAT_EQ(Y(0), 2);
  PopNoticeManager::PopNotice("four");
  RunFrames(10);
  // 10 frames are 0.2 s, exactly the one unit from slot 2 to slot 3. The small tolerance allows
  // for adding up ten steps.
  EXPECT_NEAR(Y(0), 3, 1e-5f);
  PopNoticeManager::PopNotice("five");
  RunFrames(10);
  // Slot 3 is the last one, so the oldest notice stays there when the next one arrives.
  EXPECT_NEAR(Y(0), 3, 1e-5f);
  // No notice was hidden in between, so there was none to reuse and each call made a new item.
  EXPECT_EQ(PopNoticeManager::Instance->noticeItems.size(), 5u);
}

TEST_F(NoticeTest, AHiddenNoticeIsReusedAsTheNewest) {
  PopNoticeManager::PopNotice("one");
  PopNoticeManager::PopNotice("two");
  RunFrames(20);
  // Hides the older item, which frees it for the next notice.
  PopNoticeManager::Instance->noticeItems[0]->Off();
  PopNoticeManager::PopNotice("three");
  EXPECT_EQ(PopNoticeManager::Instance->noticeItems.size(), 2u);
  EXPECT_EQ(PopNoticeManager::Instance->noticeItems[0]->noticeText->text, "three");
  // noticeItemPoping keeps the newest in front, apart from the order in noticeItems, so the reused
  // item has to move to the front although its index stays 0.
  EXPECT_EQ(PopNoticeManager::Instance->noticeItemPoping.front().Get(),
            PopNoticeManager::Instance->noticeItems[0].Get());
  RunFrames(40);
  // The reused item starts again from the lowest slot, and "two", until now the newest, moves up
  // to 1.
  EXPECT_FLOAT_EQ(Y(0), 0);
  EXPECT_FLOAT_EQ(Y(1), 1);

  World::Get().Destroy(PopNoticeManager::Instance->gameObject);
  RunFrames(1);
  // The call is static and can come when the manager is gone. Reaching the end of the test is the
  // whole check.
  PopNoticeManager::PopNotice("nobody");  // no manager: nothing
  SUCCEED();
}

}  // namespace
