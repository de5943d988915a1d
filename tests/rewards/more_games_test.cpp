// The maker's other games: the list downloaded from the maker's site (a web server on 127.0.0.1
// here), hostile lists, banner pictures arriving after the list, the paged banners, and the row of
// four games late in the campaign.
#include "rewards/more_games.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/ui/event_button.h"
#include "data/data_map_exp_star.h"
#include "engine/log.h"
#include "engine/render_sdl.h"
#include "engine/settings.h"
#include "rewards/hide_social_buttons.h"
#include "rewards/more_games_board.h"
#include "rewards/more_games_snap.h"
#include "rewards/sub_daily_gift.h"
#include "tests/rewards/link_recorder.h"
#include "tests/rewards/reward_fixture.h"
#include "tests/rewards/web_test_server.h"
#include "tests/support/solid_png.h"
#include "text/tex.h"

using moreGame::BannerItem;
using moreGame::ScrollRectSnap;
using moreGame::TessvaneMoreGame;

namespace {

// Drives the more-games popup from the settings board to a store page against a local web server.
// PutThreeGames places a list and its pictures there, OpenPopup points the setting at that server
// and taps its way in, and Await runs frames until the answers have taken effect. The server must
// hold its files before the popup opens, because opening it asks for the list. Opened links land
// in links and log lines in logged, where the tests compare them as text. Further tests take the
// list address, the row of four games and the downloader by themselves.
std::string Png(Uint8 r, Uint8 g, Uint8 b) {
  const std::vector<std::uint8_t> png = SolidPng(32, 16, r, g, b);
  return std::string(png.begin(), png.end());
}

// Builds one list entry by joining text, with no escaping, so the arguments must hold no quotes or
// backslashes. A broken entry has to be written out by hand, as the missing-field case does.
std::string Entry(const std::string& title, const std::string& image, const std::string& store) {
  return R"({"title":")" + title + R"(","imageUrl":")" + image + R"(","storeLink":")" + store + R"("})";
}

class MoreGames : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    Data_DailyGift::SetNextTimeReceiveGift();  // no board opens by itself
    ASSERT_FALSE(server.BaseUrl().empty());
    // The line break after each line lets a test look for two neighbouring log lines with a single
    // search.
    engine::SetLogSink([this](const std::string& line) { logged += line + "\n"; });
  }
  void TearDown() override {
    // The sink writes into this fixture, so it is taken off before anything else is torn down.
    engine::SetLogSink({});
    // True here only when a test opened the renderer itself and stopped early at a failed
    // assertion; a renderer that was already open for screenshots is left to its owner.
    if (drawing) engine::Renderer2D::Shutdown();
    RewardFixture::TearDown();
  }
  std::string Site() const { return server.BaseUrl() + "/games/"; }
  /// The maker's list of three games with their pictures.
  void PutThreeGames() {
    std::string list = "[";
    const char* names[] = {"Sky Harbour", "Iron Valley", "Star Tide"};
    for (int i = 0; i < 3; ++i) {
      const std::string png = "/pics/" + std::to_string(i) + ".png";
      // The red value runs 0, 80, 160, so the three pictures differ in content as well as in
      // address.
      server.Put(png, Png(static_cast<Uint8>(80 * i), 200, 40));
      list +=
          (i ? "," : "") + Entry(names[i], server.BaseUrl() + png, "https://store.example/game" + std::to_string(i));
    }
    server.Put("/games/moregame.txt", list + "]");
  }
  /// Opens the popup through the settings board's entry.
  void OpenPopup() {
    engine::Settings::Set("links.more_games_site", Site());
    OpenMapScreen();
    TapNamed("MenuChooseMap/BtnSetting", 40);
    // Only two frames follow this tap, so the caller can still see the popup waiting for its list.
    TapNamed("BoardSetting/BtnMoreGame", 2);
  }
  /// Frames until `done`, at most `seconds` of wall time (the answers come from another thread).
  bool Await(const std::function<bool()>& done, double seconds = 10) {
    // The limit is wall time because the server answers in real time, however much game time the
    // frames cover. The short sleep gives the other threads room between frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Asked once more after the loop, so an answer that arrives in the last frame before the limit
    // still counts. The condition is called many times and must therefore change nothing.
    return done();
  }
  // The object is used unchecked, so the map screen must have been opened first.
  static TessvaneMoreGame* Popup() { return FindPath("TessvaneMoreGame")->GetComponent<TessvaneMoreGame>(); }
  // Lists the banners in use, in list order. Once one is hidden, the positions here no longer
  // match those in bannerItemObjs.
  static std::vector<BannerItem*> Banners() {
    std::vector<BannerItem*> out;
    for (auto& b : Popup()->bannerItemObjs)
      if (b && b->gameObject->activeSelf()) out.push_back(b.Get());
    return out;
  }
  static bool PictureShown(BannerItem* b) { return b->image && b->image->gameObject->activeSelf(); }
  /// A horizontal swipe over the banners by `units` world units (negative: to the left).
  void Swipe(float units) {
    engine::Camera* cam = engine::Camera::main();
    // The swipe is given in world units and turned into screen points, so its length on the
    // banners does not hang on the window size.
    const engine::Vector3 at = FindPath("TessvaneMoreGame/Snap")->transform.Position();
    const engine::Vector2 from(cam->WorldToScreenPoint(at));
    const engine::Vector2 to(cam->WorldToScreenPoint({at.x + units, at.y, at.z}));
    engine::Input::QueuePointerDown(from);
    RunFrames(1);
    for (int k = 1; k <= 4; ++k) {
      // Four equal moves: a swipe of -1.2 units goes in steps of -0.3, with a frame after each so
      // that the drag is seen as it happens.
      engine::Input::QueuePointerMove(from + (to - from) * (static_cast<float>(k) / 4));
      RunFrames(1);
    }
    RunFrames(2);  // the pointer rests: the release carries no movement
    engine::Input::QueuePointerUp(to);
    RunFrames(1);
  }
  WebTestServer server;
  LinkRecorder links;
  // Set while a renderer opened by the test itself is up; TearDown goes by it.
  bool drawing = false;
  std::string logged;
};

TEST_F(MoreGames, TheListComesFromTheSiteAndThePicturesArriveAfterIt) {
  PutThreeGames();
  OpenPopup();
  EXPECT_EQ(Top(), TypePobup::MoreGame);
  EXPECT_TRUE(FindPath("TessvaneMoreGame/LoadingList")->activeSelf()) << "the list is on its way";
  ASSERT_TRUE(Await([] { return !Banners().empty(); }));
  EXPECT_FALSE(FindPath("TessvaneMoreGame/LoadingList")->activeSelf());
  std::vector<BannerItem*> banners = Banners();
  ASSERT_EQ(banners.size(), 3u);
  for (BannerItem* b : banners) {
    EXPECT_FALSE(PictureShown(b)) << "in the frame of the list, no picture has come yet";
    EXPECT_TRUE(b->loading->activeSelf());
  }
  // Pictures are decoded only with a drawer; opened now, before the frame that can bring them
  // (the frames are slow with one, so it is not open from the start).
  if (!shots) drawing = engine::Renderer2D::Init(nullptr);
  // Covers both ways in: the renderer opened just above, or the one already open when screenshots
  // are taken.
  ASSERT_TRUE(engine::Renderer2D::Ready());
  EXPECT_EQ(banners[1]->titleText->text, "Iron Valley");
  ASSERT_TRUE(Await([&] { return PictureShown(banners[0]) && PictureShown(banners[1]) && PictureShown(banners[2]); }));
  for (BannerItem* b : banners) {
    EXPECT_FALSE(b->loading->activeSelf());
    EXPECT_EQ(b->image->sprite, b->PictureName());
  }
  EXPECT_NE(banners[0]->PictureName(), banners[1]->PictureName());
  Shot("more_games_banners");
  if (drawing) engine::Renderer2D::Shutdown();  // the frames below need no drawing
  drawing = false;
  const std::vector<std::string> asked = server.Requests();
  // One request for the list and one for each of the three pictures, so nothing is fetched twice.
  // Only the list's place is checked, since the pictures may be asked for in any order.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0], "/games/moregame.txt");
  // Three dots, the first marked; a tap on the shown banner opens its store page.
  auto* dots = FindPath("TessvaneMoreGame/Dots")->GetComponent<moreGame::PageNode>();
  ASSERT_EQ(dots->nodes.size(), 3u);
  EXPECT_TRUE(dots->nodes[0]->activeSelf());
  EXPECT_FALSE(dots->nodes[1]->activeSelf());
  RunFrames(30);
  Tap(banners[0]->gameObject);
  RunFrames(2);
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/game0"});
  // Its close button closes the popup.
  TapNamed("TessvaneMoreGame/MoreGameBanner/BtnExit", 2);
  EXPECT_FALSE(FindPath("TessvaneMoreGame")->activeSelf());
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
}

TEST_F(MoreGames, SwipesAndArrowsTurnOnePageAndTheGlideEndsOnThePage) {
  PutThreeGames();
  OpenPopup();
  ASSERT_TRUE(Await([] { return Banners().size() == 3; }));
  ScrollRectSnap* snap = Popup()->snap.Get();
  engine::GameObject* content = snap->content.Get();
  RunFrames(60);
  EXPECT_FALSE(snap->IsGliding());
  // This swipe and the next, 0.8 and 1.2 units, lie on either side of the distance that turns a
  // page.
  Swipe(-0.8f);  // not far enough: back to the same page
  EXPECT_EQ(snap->indexCurrent, 0);
  Swipe(-1.2f);
  EXPECT_EQ(snap->indexCurrent, 1);
  const int frames = RunUntil([snap] { return !snap->IsGliding(); }, 200);
  ASSERT_GE(frames, 0) << "the glide ends";
  // The second page lies 18 units along, so the content moves 18 to the left. The comparison is
  // exact: a glide that stops merely close to the page fails.
  EXPECT_EQ(content->transform.localPosition.x, -18) << "exactly on the page";
  TapNamed("TessvaneMoreGame/BtnNext", 2);
  EXPECT_EQ(snap->indexCurrent, 2);
  TapNamed("TessvaneMoreGame/BtnNext", 2);
  EXPECT_EQ(snap->indexCurrent, 2) << "the last page stays the last";
  Swipe(1.2f);
  EXPECT_EQ(snap->indexCurrent, 1);
  // A hidden page is no page: stepping from the first skips it.
  Banners()[1]->gameObject->SetActive(false);
  // The page list is built again after the banner is hidden; it then holds the first and third
  // banners as pages 0 and 1.
  snap->LoadPages();
  snap->SetPage(0);
  TapNamed("TessvaneMoreGame/BtnNext", 2);
  EXPECT_EQ(snap->indexCurrent, 1) << "the third banner is the second page now";
  EXPECT_EQ(snap->pages[1].Get(), Popup()->bannerItemObjs[2]->gameObject);
  // Left alone, the banners move on by themselves after 4 or 5 seconds.
  RunSeconds(5.2f);
  EXPECT_EQ(snap->indexCurrent, 0);
}

TEST_F(MoreGames, HostileOrBrokenListsAreRefusedWithAClearLog) {
  const std::string pic = server.BaseUrl() + "/p.png";
  std::string huge = "[";
  // An entry takes more than 60 bytes, so 5000 of them pass 300000 and exceed the limit of 262144.
  for (int i = 0; i < 5000; ++i) huge += (i ? "," : "") + Entry("G" + std::to_string(i), pic, "https://s.example/g");
  huge += "]";
  // What the server answers and what must follow: how many banners show, whether the popup closes
  // by itself, and a piece of the log. A readable list leaves the popup open even when no entry
  // survives; a failed download closes it.
  struct Case {
    std::string name, body;
    int status;
    size_t banners;
    bool closes;
    std::string log;
  };
  const std::vector<Case> cases{
      {"script store link",
       "[" + Entry("A", pic, "javascript:alert(1)") + "," + Entry("B", pic, "https://s.example/b") + "]", 200, 1, false,
       "more-games entry 1: store link refused: only http and https addresses are taken (javascript)"},
      {"file picture", "[" + Entry("A", "file:///etc/passwd", "https://s.example/a") + "]", 200, 0, false,
       "more-games entry 1: picture refused: only http and https addresses are taken (file)"},
      {"mail store link", "[" + Entry("A", pic, "mailto:x@example.com") + "]", 200, 0, false, "(mailto)"},
      {"missing field", R"([{"title":"A","imageUrl":")" + pic + R"("}, 7])", 200, 0, false,
       "more-games entry 1: no text \"storeLink\"; left out\nmore-games entry 2: not an object; left out"},
      {"not a list", R"({"title":"A"})", 200, 0, false, "the more-games list is not a JSON array of games"},
      {"huge list", huge, 200, 0, true, "failed: the answer is larger than 262144 bytes"},
      {"web page", "<!DOCTYPE html><p>sorry</p>", 200, 0, true, "failed: a web page, not the data"},
      {"missing file", "", 404, 0, true, "failed: status 404"},
      {"empty", "", 200, 0, true, "failed: an empty answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that a message left by an earlier one cannot satisfy the search
    // below.
    logged.clear();
    server.Put("/games/moregame.txt", c.body, c.status);
    OpenPopup();
    // The loading sign goes out for good and bad lists alike, which makes it the one end that all
    // the cases share.
    ASSERT_TRUE(Await([] { return !FindPath("TessvaneMoreGame/LoadingList")->activeSelf(); }));
    RunFrames(2);
    EXPECT_EQ(Banners().size(), c.banners);
    EXPECT_EQ(FindPath("TessvaneMoreGame")->activeSelf(), !c.closes);
    EXPECT_NE(logged.find(c.log), std::string::npos) << logged;
  }
  // Twenty good entries: only the first twelve are read.
  std::string many = "[";
  for (int i = 0; i < 20; ++i) many += (i ? "," : "") + Entry("G" + std::to_string(i), pic, "https://s.example/g");
  server.Put("/games/moregame.txt", many + "]");
  logged.clear();
  OpenPopup();
  // Of the twenty entries twelve become banners, so kMaxGames is 12, the number the log line
  // names.
  ASSERT_TRUE(Await([] { return Banners().size() == moreGame::kMaxGames; }));
  EXPECT_NE(logged.find("the more-games list holds 20 entries; only the first 12 are read"), std::string::npos);
  EXPECT_TRUE(FindPath("TessvaneMoreGame/MoreGameBanner/Loading")->activeSelf()) << "no picture at /p.png";
}

TEST_F(MoreGames, TheListAddressIsHttpsAndWithoutOneThePopupOpensTheDeveloperPage) {
  struct Case {
    const char* site;
    const char* address;
  };
  // An empty address means refused. A missing slash is added before the file name, the scheme
  // counts in either case but is kept as written, and plain http passes for localhost though not
  // for another host.
  for (const Case& c :
       {Case{"https://maker.example/games", "https://maker.example/games/moregame.txt"},
        Case{"HTTPS://maker.example/", "HTTPS://maker.example/moregame.txt"}, Case{"http://maker.example/", ""},
        Case{"http://localhost:8080/x/", "http://localhost:8080/x/moregame.txt"}, Case{"ftp://maker.example/", ""},
        Case{"javascript:alert(1)//", ""}, Case{"https:///nohost", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.site);
    engine::Settings::Set("links.more_games_site", c.site);
    EXPECT_EQ(moreGame::ListAddress(), c.address);
  }
  EXPECT_NE(logged.find("links.more_games_site must be an https address (http)"), std::string::npos);
  // No list address: the developer page, and the popup closes again.
  engine::Settings::Set("links.more_games_site", "");
  engine::Settings::Set("links.developer", "https://store.example/dev/maker");
  OpenMapScreen();
  TapNamed("MenuChooseMap/BtnSetting", 40);
  TapNamed("BoardSetting/BtnMoreGame", 3);
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/dev/maker"});
  EXPECT_FALSE(FindPath("TessvaneMoreGame")->activeSelf());
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  // With no list address the popup goes straight to the developer page, and nothing is asked of
  // the server.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(MoreGames, TheRowOfFourGamesShowsFromMap55AndTheOtherButtonsStayHidden) {
  for (int g = 1; g <= 4; ++g)
    engine::Settings::Set("links.game" + std::to_string(g), "https://store.example/other" + std::to_string(g));
  Data_MapExpStar::SetMapMax(54);
  OpenMapScreen();
  EXPECT_FALSE(FindPath("SelectMap_Manager/GameOther")->activeSelf());
  EXPECT_FALSE(FindPath("MoreGameManager/BtnMoreGame")->activeSelf()) << "the more-games button hides itself";
  Data_MapExpStar::SetMapMax(55);
  // The screen is opened again after the change of map, and the row is looked up afresh on it.
  OpenMapScreen();
  engine::GameObject* row = FindPath("SelectMap_Manager/GameOther");
  ASSERT_TRUE(row->activeSelf());
  // It stands above the strip's last maps.
  engine::GameObject* strip = FindPath("SelectMap_Manager");
  const float lastMap = strip->Find("Map55")->transform.localPosition.x;
  EXPECT_NEAR(row->transform.localPosition.x, lastMap - 0.5f, 0.01f);
  auto* other = row->GetComponent<moreGame::GameOther>();
  // Games are numbered from 1, so 0 and 5 are the nearest values outside the range on either side.
  other->OpenGame(0);
  other->OpenGame(5);
  EXPECT_TRUE(links.opened.empty()) << "only games 1 to 4";
  other->OpenGame(3);
  FindPath("BoardMoreGame")->GetComponent<moreGame::BoardMoreGame>()->SelectGame2();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://store.example/other3", "https://store.example/other2"}));
  // Buttons that open a more-games board or the developer page are hidden at a scene load; the
  // settings board's entry and the row of games stay.
  engine::GameObject* opener = FindPath("MoreGameManager/BtnMoreGame");
  // The button had hidden itself, so it is switched on first; otherwise the check after
  // ProcessScene would prove nothing.
  opener->SetActive(true);
  engine::GameObject* twoGames = engine::World::Get().CreateObject("OpenTwoGames");
  // This button's single action targets the more-games board, the kind of opener that has to be
  // hidden.
  twoGames->AddComponent<Event_Button>()->myEvent = {
      {FindPath("BoardMoreGame")->GetComponent<moreGame::BoardMoreGame>(), "SetActive", true}};
  HideFacebookButtons::ProcessScene("ChooseMap");
  EXPECT_FALSE(opener->activeSelf());
  EXPECT_FALSE(twoGames->activeSelf());
  EXPECT_TRUE(FindPath("BoardSetting/BtnMoreGame")->activeSelf());
  EXPECT_TRUE(row->activeSelf());
  // A store page that is not a web address is refused.
  engine::Settings::Set("links.game4", "intent://open#Intent;end");
  other->OpenGame(4);
  // Game 4 is within the range, so it is the address that stops it: the count stays at the two
  // links opened before.
  EXPECT_EQ(links.opened.size(), 2u);
  EXPECT_NE(logged.find("links.game4: only http and https addresses are opened (intent)"), std::string::npos);
}

}  // namespace

TEST_F(MoreGames, PicturesInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  PutThreeGames();
  Data_MapExpStar::SetMapMax(55);
  engine::Storage::SetInt("CheckAutoOnBuyInApp", 2);  // the bonus offer does not open by itself
  engine::Settings::Set("links.more_games_site", Site());
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    const std::string l = "_" + std::to_string(language);
    OpenMapScreen();
    RunSeconds(3);  // the strip has glided to its last map
    Shot("game_row" + l);
    TapNamed("MenuChooseMap/BtnSetting", 40);
    Shot("settings_more_games" + l);
    TapNamed("BoardSetting/BtnMoreGame", 2);
    // The third banner is looked at only once there are three. The limit is 60 seconds instead of
    // 10 because frames are slow while a renderer is open.
    ASSERT_TRUE(Await([] { return Banners().size() == 3 && PictureShown(Banners()[2]); }, 60))
        << Banners().size() << " banners; asked " << server.Requests().size() << "\n"
        << logged;
    Shot("more_games" + l);
    TapNamed("TessvaneMoreGame/BtnNext", 40);
    Shot("more_games_page2" + l);
  }
}

TEST_F(MoreGames, TheDownloaderReportsProgressEveryFrameAndWithoutItNothingComes) {
  server.Put("/big.bin", std::string(200000, 'x'));
  OpenMapScreen();
  ASSERT_TRUE(moreGame::Downloader::Instance);
  std::vector<float> progress;
  int answers = 0;
  size_t size = 0;
  // The last argument caps the answer at 1048576 bytes, well above the 200000 that the server
  // sends.
  moreGame::DownloadHandle handle = moreGame::Downloader::Download(
      server.BaseUrl() + "/big.bin", [&](float p) { progress.push_back(p); },
      [&](const std::optional<engine::HttpResponse>& r) {
        ++answers;
        size = r ? r->body.size() : 0;
      },
      nullptr, 1u << 20);
  ASSERT_TRUE(Await([&] { return answers > 0; }));
  // A few more frames, so that a second answer to the same download would show in the count.
  RunFrames(3);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(size, 200000u);
  ASSERT_FALSE(progress.empty()) << "reported while it ran";
  for (float p : progress) EXPECT_TRUE(p >= 0 && p <= 1) << p;
  // A stopped download never answers; without a downloader nothing starts.
  handle = moreGame::Downloader::Download(server.BaseUrl() + "/big.bin", {}, [&](const auto&) { ++answers; });
  // Stopped before another frame runs, so the handler has had no frame in which to be called.
  handle.Stop();
  engine::Destroy(moreGame::Downloader::Instance->gameObject);
  RunFrames(1);
  handle = moreGame::Downloader::Download(server.BaseUrl() + "/big.bin", {}, [&](const auto&) { ++answers; });
  EXPECT_FALSE(handle.IsRunning());
  // Real time and then frames, so a late answer from the stopped download could still arrive; the
  // count must stay at the 1 from the first download.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  RunFrames(5);
  EXPECT_EQ(answers, 1);
}
