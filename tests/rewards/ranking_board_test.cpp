// The map screen's ranking panel: its menu button opens it (signing in first) and the back key
// closes it; titles, tabs and captions in each language; the follow tab by the follow list; the
// name field stores every change and keeps the stored name when cleared; the search filters a
// handed list ignoring case; follow buttons follow and unfollow, refusing ids that are no cloud
// keys. Pictures in each language when BRAKMOOR_SHOTS=<folder> is set.
#include <SDL2/SDL_keycode.h>

#include "data/data_player_fb.h"
#include "engine/device.h"
#include "engine/physics.h"
#include "engine/text_keyboard.h"
#include "rewards/board_ranking.h"
#include "rewards/board_ranking_list.h"
#include "rewards/board_ranking_player.h"
#include "rewards/ranking_field.h"
#include "rewards/ranking_text.h"
#include "rewards/sub_rank.h"
#include "screens/lis_icon_hero.h"
#include "tests/data/cloud_flow_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"

namespace {
using Panel = WithShots<CloudFlow, WithoutShots::kRun>;
}  // namespace

class RankingBoard : public Panel {
 protected:
  void OpenPanel(bool start = true) {
    if (start) StartReturning();
    GoToMapScreen();
    Tap("BtnDailyRank");
    RunUntil([] { return Sub_Rank::instan && Sub_Rank::instan->IsOpen(); }, 20);
    RunFrames(40);  // slid in
  }
  static Rank_ShowLisUser* List() { return Find("RankListWindow")->GetComponent<Rank_ShowLisUser>(); }
  bool TabWhite(const std::string& name) {
    return Find(name)->GetComponent<OnOffTabRank>()->IsChosen() &&
           Find(name)->GetComponent<engine::SpriteRenderer>()->color == engine::Color::White();
  }
  /// Types into the open keyboard as the player would, then lets the field see it.
  void Type(const std::string& text) {
    engine::TextKeyboard::TakeText(text);
    RunFrames(1);
  }
  void Key(int key) {
    engine::TextKeyboard::TakeKey(key);
    RunFrames(1);
  }
};

TEST_F(RankingBoard, TheMenuButtonOpensThePanelInEachLanguageAndTheBackKeyClosesIt) {
  struct Case {
    int language;
    const char *pos, *tabDaily, *search, *social;
  };
  for (const Case& c : std::vector<Case>{{0, "POS", "Daily Rank", "Search", "Log In FaceBook"},
                                         {1, "STT", "Xếp hạng ngày", "Tìm kiếm", "Đăng nhập Facebook"},
                                         {2, "МЕСТО", "Рейтинг дня", "Поиск", "Войти через Facebook"}}) {
    SCOPED_TRACE(c.language);
    Tex::SetLanguage(c.language);
    OpenPanel(c.language == 0);
    ASSERT_TRUE(Sub_Rank::instan && Sub_Rank::instan->IsOpen());
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardRank);
    EXPECT_TRUE(LoginGoogle::isLoginSuccess());  // the button signed the player in first
    EXPECT_EQ(Text("TitleStt"), c.pos);
    EXPECT_EQ(Find("TabDaily")->Find("Label")->GetComponent<TextInObj>()->GetTex(), c.tabDaily);
    EXPECT_EQ(Text("TexSearch"), c.search);
    EXPECT_EQ(Find("BtnSocial")->Find("Label")->GetComponent<TextInObj>()->GetTex(), c.social);
    EXPECT_EQ(Text("TexNamePlayer"), DataPlayerFB::namePlayer());
    EXPECT_EQ(List()->RowsShown(), 0);  // nothing hands the list any players
    EXPECT_TRUE(Find("Empty")->ActiveInHierarchy());
    EXPECT_FALSE(Find("TabFollow")->activeSelf());  // only the player's own id is followed
    Shot("ranking_" + std::to_string(c.language));

    engine::Input::QueueBackKey();
    RunFrames(60);
    EXPECT_FALSE(Find("BoardRank")->activeSelf());
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  }
  Tex::SetLanguage(0);
}

TEST_F(RankingBoard, TheFollowTabShowsWhenAnotherPlayerIsFollowedAndTabsRecolour) {
  DataPlayerFB::AddFlow("friend1");
  OpenPanel();
  EXPECT_TRUE(Find("TabFollow")->activeSelf());
  EXPECT_TRUE(TabWhite("TabDaily"));
  const char* tabs[] = {"TabDaily", "TabFollow", "TabAll", "TabRich"};
  for (const char* chosen : {"TabAll", "TabFollow", "TabRich", "TabDaily"}) {
    Tap(chosen);
    for (const char* t : tabs) EXPECT_EQ(TabWhite(t), std::string(t) == chosen) << chosen << " " << t;
  }
  EXPECT_EQ(List()->RowsShown(), 0);  // the tabs only recolour
}

TEST_F(RankingBoard, TheNameFieldStoresEveryChangeAndKeepsTheStoredNameWhenCleared) {
  OpenPanel();
  Tap("InputNamePlayer");
  ASSERT_TRUE(engine::TextKeyboard::IsOpen());
  for (int i = 0; i < 30; ++i) Key(SDLK_BACKSPACE);
  Type("Zed");
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Zed");
  EXPECT_EQ(Text("TexNamePlayer"), "Zed");
  Type("\n\t\x07!");  // control characters never reach the name
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Zed!");
  // Every change is stored; the cleared field shows and keeps the name stored last ("Z"). The
  // keyboard's own text still holds the four dropped characters.
  for (int i = 0; i < 7; ++i) Key(SDLK_BACKSPACE);
  EXPECT_EQ(Text("TexNamePlayer"), "Z");
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Z");
  Key(SDLK_RETURN);
  EXPECT_FALSE(engine::TextKeyboard::IsOpen());
  EXPECT_EQ(Find("InputNamePlayer")->GetComponent<RankInputField>()->text(), "Z");

  // A name is cut at its limit; a cancelled keyboard puts the name from before back.
  Tap("InputNamePlayer");
  Type(std::string(40, 'x'));
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Z" + std::string(SetInforPlayer::kNameChars - 1, 'x'));
  engine::TextKeyboard::Cancel();
  RunFrames(1);
  EXPECT_EQ(DataPlayerFB::namePlayer(), "Z");
  EXPECT_EQ(Text("TexNamePlayer"), "Z");
}

TEST_F(RankingBoard, SearchAndFollowActOnAHandedListOnly) {
  OpenPanel();
  const std::string me = DataPlayerFB::GetIdUser();
  List()->ShowNameUser({User(me, "Me", 10, {{"firebase1", 7}}), User("p2", "Anna", 500, {{"firebase1", 12}}),
                        User("p3", "JOANNA", 20, {}), User("p4", "Đức Anh", 1, {}), User("bad/../id", "Eve", 0, {})});
  ASSERT_EQ(List()->RowsShown(), 5);
  EXPECT_FALSE(Find("Empty")->ActiveInHierarchy());
  Shot("ranking_rows");

  auto* find = Find("BoardRank")->GetComponent<FindUser>();
  struct Case {
    const char* typed;
    int rows;
  };
  for (const Case& c : std::vector<Case>{{"anna", 2}, {"ANN", 2}, {"đỨC", 1}, {"zz", 0}, {"", 5}}) {
    find->FindName(c.typed);
    EXPECT_EQ(List()->RowsShown(), c.rows) << c.typed;
  }
  find->FindName("joanna");
  EXPECT_EQ(List()->lisUser[0]->texIndex->GetTex(), "3");  // a found player keeps the list's place

  // Follow buttons: row order is the handed order.
  find->FindName("");
  auto row = [](int i) { return List()->lisUser[static_cast<size_t>(i)].Get(); };
  row(1)->ChooseFlow();
  EXPECT_TRUE(Rank_ShowUser::IsFollowed("p2"));
  EXPECT_TRUE(row(1)->objSprV->activeSelf());
  EXPECT_TRUE(Find("TabFollow")->activeSelf());
  row(1)->ChooseFlow();
  EXPECT_FALSE(Rank_ShowUser::IsFollowed("p2"));
  EXPECT_FALSE(Find("TabFollow")->activeSelf());
  const size_t before = DataPlayerFB::GetLisFlow().size();
  row(4)->ChooseFlow();  // not a cloud key
  row(0)->ChooseFlow();  // the player's own row
  EXPECT_EQ(DataPlayerFB::GetLisFlow().size(), before);
  EXPECT_TRUE(Rank_ShowUser::IsFollowed(me));

  // Rows below the window are clipped, and their follow buttons take no taps.
  std::vector<User> many;
  for (int i = 0; i < 10; ++i) many.emplace_back("q" + std::to_string(i), "Q", 0, std::map<std::string, int>{});
  List()->ShowNameUser(many);
  RunFrames(1);
  auto followTakesTaps = [&](int i) {
    return row(i)->gameObject->Find("BtnFollow")->GetComponent<engine::BoxCollider2D>()->enabled();
  };
  EXPECT_TRUE(followTakesTaps(0));
  EXPECT_TRUE(followTakesTaps(4));
  EXPECT_FALSE(followTakesTaps(8));
}

TEST_F(RankingBoard, OfflineTheSignInFailsAndThePanelStaysClosed) {
  StartReturning();
  GoToMapScreen();
  ASSERT_FALSE(LoginGoogle::isLoginSuccess());
  engine::Device::SetNetworkReachable(false);
  Tap("BtnDailyRank");
  RunFrames(30);
  EXPECT_FALSE(Find("BoardRank")->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
}

TEST_F(RankingBoard, TheAvatarButtonChoosesTheFaceAndTheSocialButtonStaysSignedOut) {
  OpenPanel();
  Tap("BtnAvatarRank");
  RunFrames(40);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardIconHero);
  LisIconHero::instan->ChooseIcon(2);
  LisIconHero::instan->OffBoard();
  RunFrames(40);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardRank);
  EXPECT_EQ(Find("BtnAvatarRank")->Find("Icon")->GetComponent<engine::SpriteRenderer>()->sprite, "Hero/Hero3");

  Tap("BtnSocial");
  RunFrames(10);
  auto* social = Find("InfoPlayer")->GetComponent<InfoPlayer>();
  EXPECT_TRUE(social->isFirstLoginF);
  EXPECT_EQ(Find("BtnSocial")->GetComponent<engine::SpriteRenderer>()->sprite, "UI/RankSocialOut");
  EXPECT_EQ(Find("BtnSocial")->Find("Label")->GetComponent<TextInObj>()->GetTex(), "Log In FaceBook");
  EXPECT_FALSE(Find("ShowInfoPlayer")->activeSelf());
}

TEST(RankingText, TypedTextIsCleanedAndNamesCompareIgnoringCase) {
  using namespace ranking_text;
  EXPECT_EQ(CleanTyped("a\nb\tc\x7f\xc2\x85z", 10), "abcz");
  EXPECT_EQ(CleanTyped("\xff\xc0\xafok\xed\xa0\x80", 10), "ok");  // broken, overlong and surrogate bytes
  EXPECT_EQ(CleanTyped("Người chơi", 4), "Ngườ");                 // cut on characters, not bytes
  EXPECT_EQ(Fold("ÀÉ ĐỨC Ơ Ư Ёж ЯБЛОКО"), "àé đức ơ ư ёж яблоко");
  EXPECT_TRUE(ContainsIgnoringCase("Quarn Queen", "QUEEN"));
  EXPECT_TRUE(ContainsIgnoringCase("anything", ""));
  EXPECT_FALSE(ContainsIgnoringCase("Ivan", "ivanov"));
}
