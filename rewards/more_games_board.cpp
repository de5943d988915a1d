/*
 * Runs the more-games popup: switching it on downloads the list, turns each game into a banner and
 * lines the banners up as pages. Without a list address it opens the developer page and closes
 * again. Control passes from OnEnable through LoadSettings and OnList to SetUp, and each banner
 * then fetches its own picture. Page events restart a timed slide, which ends when the popup is
 * switched off. Old banners are hidden and reused, not destroyed.
 */
#include "rewards/more_games_board.h"

#include "app/flow/control_click_pobup.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"
#include "rewards/more_games_snap.h"

using engine::GameObject;

namespace moreGame {

namespace {
// Pictures made from bytes share the sprite names' space: each banner takes a name of its own.
int lastPicture = 0;
}  // namespace

// ---- Banner -------------------------------------------------------------------------------------

BannerItem::BannerItem() {
  RegisterMethod("Select", [this] { Select(); });
  RegisterMethod("Exit", [this] { Exit(); });
}

void BannerItem::Setup(const LinkStruct& link) {
  if (auto* t = titleText.Get()) t->text = link.title;
  storeLink = link.storeLink;
  if (auto* l = loading.Get()) l->SetActive(true);
  if (auto* i = image.Get()) i->gameObject->SetActive(false);
  // Stops the picture of the game shown before, which could otherwise arrive late and replace the
  // new one.
  download.Stop();
  // The callback captures `this`; passing the banner as owner keeps it from running once the
  // banner is destroyed.
  download = Downloader::Download(
      link.imageUrl, {},
      [this](const std::optional<engine::HttpResponse>& answer) {
        if (!answer) return;  // the sign stays: the picture did not come
        // The name is chosen at the first answer and kept, so a reused banner loads later pictures
        // under the same name. Numbers follow the order of arrival, not the order of the list.
        if (pictureName.empty()) pictureName = "MoreGame/Banner" + std::to_string(++lastPicture);
        const std::vector<std::uint8_t> bytes(answer->body.begin(), answer->body.end());
        if (!engine::Renderer2D::AddSpriteFromPng(pictureName, bytes)) return;  // logged by the drawer
        if (auto* l = loading.Get()) l->SetActive(false);
        if (auto* i = image.Get()) {
          i->sprite = pictureName;
          i->gameObject->SetActive(true);
        }
      },
      this, kMaxPictureBytes);
}

// The link is checked again on opening, as storeLink is a public field that need not come from
// ParseList.
void BannerItem::Select() { OpenWebPage(storeLink, "more-games store link"); }

void BannerItem::Exit() {
  if (auto* board = GetComponentInParent<TessvaneMoreGame>()) board->Close();
}

void BannerItem::OnDestroy() {
  download.Stop();
  if (!pictureName.empty()) engine::Renderer2D::RemoveSpriteFromPng(pictureName);
}

// ---- Popup --------------------------------------------------------------------------------------

TessvaneMoreGame::TessvaneMoreGame() {
  RegisterMethod("Open", [this] { Open(); });
  RegisterMethod("Close", [this] { Close(); });
  RegisterMethod("LoadSettings", [this] { LoadSettings(); });
}

void TessvaneMoreGame::Awake() {
  snap = GetComponentInChildren<ScrollRectSnap>(true);
  // Without a snap component the popup still shows its banners, but they do not slide by
  // themselves.
  if (auto* s = snap.Get()) s->onPageSelected.Add(this, [this](int) { RestartAutoSlide(); });
}

void TessvaneMoreGame::Open() { gameObject->SetActive(true); }
void TessvaneMoreGame::Close() { gameObject->SetActive(false); }

void TessvaneMoreGame::OnEnable() {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::MoreGame);
  if (!ListAddress().empty()) {
    LoadSettings();
    return;
  }
  OpenSetting("links.developer");
  // Closing at once would switch the object off while it is still being switched on, so it waits a
  // frame.
  StartCoroutine(CloseNextFrame());
}

void TessvaneMoreGame::OnDisable() {
  ControlClickPobup::OffPobup(TypePobup::MoreGame);
  loadSettings.Stop();
  autoSlide.Stop();
}

engine::Routine TessvaneMoreGame::CloseNextFrame() {
  co_await engine::NextFrame();
  Close();
}

void TessvaneMoreGame::LoadSettings() {
  // A banner switched off here is what SetUp treats as free, so this must happen before a new list
  // arrives.
  for (auto& b : bannerItemObjs) {
    if (!b) continue;
    b->gameObject->SetActive(false);
    if (auto* s = snap.Get()) s->RemovePage(b->gameObject);
  }
  // Only one list download may run; an earlier answer would otherwise fill the banners a second
  // time.
  loadSettings.Stop();
  if (auto* l = loadingObj.Get()) l->SetActive(true);
  const std::string address = ListAddress();
  if (address.empty()) {
    OnList(std::nullopt);
    return;
  }
  loadSettings = Downloader::Download(
      address, {}, [this](const std::optional<engine::HttpResponse>& answer) { OnList(answer); }, this, kMaxListBytes);
}

void TessvaneMoreGame::OnList(const std::optional<engine::HttpResponse>& answer) {
  if (auto* l = loadingObj.Get()) l->SetActive(false);
  // An answer for a popup that is no longer visible is dropped.
  if (!gameObject->ActiveInHierarchy()) return;
  if (!answer || answer->body.empty()) {
    engine::Log("the more-games list did not come; the board closes");
    Close();
    return;
  }
  SetUp(ParseList(answer->body));
}

void TessvaneMoreGame::SetUp(const std::vector<LinkStruct>& games) {
  if (games.empty()) return;
  for (size_t i = 0; i < games.size(); ++i) {
    BannerItem* banner = nullptr;
    // Looks for a free banner by its own active flag. Switching it on below marks it as taken for
    // the next game: with 5 free banners and 7 games, 5 are reused and 2 are created.
    for (auto& b : bannerItemObjs)
      if (b && !b->gameObject->activeSelf()) {
        banner = b.Get();
        break;
      }
    if (banner) {
      banner->gameObject->SetActive(true);
    } else {
      GameObject* o = engine::Prefabs::Instantiate(bannerItemSource, bannerItemParent.Get());
      banner = o ? o->GetComponent<BannerItem>() : nullptr;
      if (!banner) {
        engine::Log("the more-games banner prefab \"" + bannerItemSource + "\" has no banner");
        return;
      }
      bannerItemObjs.emplace_back(banner);
    }
    const float k = static_cast<float>(i);
    // With the default step of 8 in x, the banners stand at 0, 8 and 16; z is left as it was.
    banner->transform().localPosition = {bannerStep.x * k, bannerStep.y * k, banner->transform().localPosition.z};
    banner->Setup(games[i]);
  }
  if (auto* s = snap.Get()) {
    // The pages are loaded only after every banner has its place.
    s->LoadPages();
    s->SetPage(0);
  }
}

// Every page shown restarts the wait, so the banners move on only while the player leaves them.
void TessvaneMoreGame::RestartAutoSlide() {
  // The old wait is stopped first so that two never run together. A hidden popup starts none,
  // since its OnDisable, which would stop it, has already run.
  autoSlide.Stop();
  if (gameObject->ActiveInHierarchy()) autoSlide = StartCoroutine(AutoSlide());
}

engine::Routine TessvaneMoreGame::AutoSlide() {
  co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(4, 6)));
  // The snap component is looked up after the wait, as it may have gone in the meantime.
  ScrollRectSnap* s = snap.Get();
  if (!s) co_return;
  // A neighbour equal to the current page counts as missing, and the other side is taken. If page
  // 0 has nothing before it, either outcome of the draw leads to page 1.
  const int back = s->GetIndex(s->indexCurrent, -1), forward = s->GetIndex(s->indexCurrent, 1);
  const bool tryBack = engine::Random::Range(0, 2) == 0;
  if (tryBack)
    s->SetPage(back != s->indexCurrent ? back : forward);
  else
    s->SetPage(forward != s->indexCurrent ? forward : back);
}

}  // namespace moreGame
