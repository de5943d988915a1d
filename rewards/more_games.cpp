/*
 * Handles the links to other games: checks addresses, reads the downloaded game list, runs
 * downloads and serves the simple menu buttons. Pages open through OpenSetting or OpenWebPage,
 * which both end in the same IsWebAddress check that ReadEntry applies to list entries. Downloads
 * start in the static Downloader::Download, which needs a live Instance, and are then followed
 * frame by frame in a coroutine on that object. Callers hold a DownloadHandle to stop them.
 */
#include "rewards/more_games.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "data/data_map_exp_star.h"
#include "engine/links.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "rewards/face_book_event.h"

namespace moreGame {

namespace {

std::string LowerAscii(std::string s) {
  // std::tolower is undefined for negative values, which a plain char above 0x7f can be, hence the
  // cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "scheme" of an address in lower case; "" when it has none.
std::string SchemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  return colon == std::string::npos ? "" : LowerAscii(url.substr(0, colon));
}

// The host of an http(s) address in lower case, without user or port.
std::string HostOf(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return "";
  // Without a path, find_first_of gives npos and substr simply runs to the end. From
  // "u:p@Shop:80/x" this keeps "u:p@Shop:80"; the steps below reduce it to "shop".
  std::string host = url.substr(start + 3, url.find_first_of("/?#", start + 3) - (start + 3));
  if (const size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  // A bracketed IPv6 host contains colons itself, so it is cut at the bracket instead of the port
  // colon. If the closing bracket is missing, npos + 1 wraps to 0 and the host comes out empty,
  // which IsWebAddress refuses.
  if (host.rfind('[', 0) == 0) return LowerAscii(host.substr(0, host.find(']') + 1));
  return LowerAscii(host.substr(0, host.find(':')));
}

// What a log line may show of an address from outside: its scheme, cut short.
std::string Shown(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  return engine::Http::SafeText(scheme.empty() ? "no scheme" : scheme, {}, 24);
}

// Drops control characters and cuts to `most` bytes without splitting a UTF-8 character.
std::string CleanTitle(const std::string& text, size_t most) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7f) out += ch;
  }
  if (out.size() <= most) return out;
  // out[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut moves
  // back, so a character is dropped whole: if a two-byte one fills bytes 47 and 48 and `most` is
  // 48, the cut falls at 47.
  size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
  return out.substr(0, cut) + "...";
}

bool TextField(const nlohmann::json& entry, const char* key, std::string& out) {
  const auto it = entry.find(key);
  // The type check comes before get, which would throw on a number or an object. An empty text
  // counts as missing, as the last line shows.
  if (it == entry.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return !out.empty();
}

std::optional<LinkStruct> ReadEntry(const nlohmann::json& e, size_t index) {
  const std::string where = "more-games entry " + std::to_string(index + 1) + ": ";
  if (!e.is_object()) {
    engine::Log(where + "not an object; left out");
    return std::nullopt;
  }
  LinkStruct link;
  // The pairs point into `link`, so the loop fills the fields as it checks them; the first bad
  // field drops the whole entry.
  for (auto [key, field] : {std::pair{"title", &link.title}, std::pair{"imageUrl", &link.imageUrl},
                            std::pair{"storeLink", &link.storeLink}}) {
    if (!TextField(e, key, *field)) {
      engine::Log(where + "no text \"" + key + "\"; left out");
      return std::nullopt;
    }
  }
  for (auto [what, url] : {std::pair{"picture", &link.imageUrl}, std::pair{"store link", &link.storeLink}}) {
    if (!IsWebAddress(*url)) {
      engine::Log(where + what + " refused: only http and https addresses are taken (" + Shown(*url) + "); left out");
      return std::nullopt;
    }
  }
  link.title = CleanTitle(link.title, kMaxTitleBytes);
  return link;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  // The scheme alone is not enough: engine::Links must also accept the address, and a text such as
  // "https:shop" fails for want of a host.
  return (scheme == "http" || scheme == "https") && engine::Links::IsAllowed(url) && !HostOf(url).empty();
}

bool OpenWebPage(const std::string& url, const std::string& what) {
  if (!IsWebAddress(url)) {
    engine::Log(what + ": only http and https addresses are opened (" + Shown(url) + ")");
    return false;
  }
  return engine::Links::OpenURL(url);
}

bool OpenSetting(const std::string& key) {
  const std::string url = engine::Settings::Get(key);
  if (url.empty()) {
    engine::Log("No address is set for " + key);
    return false;
  }
  return OpenWebPage(url, key);
}

std::vector<LinkStruct> ParseList(const std::string& text) {
  // With exceptions turned off, bad JSON gives a discarded value, which is tested next.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    engine::Log("the more-games list is not a JSON array of games; no banners");
    return {};
  }
  if (list.size() > kMaxGames)
    engine::Log("the more-games list holds " + std::to_string(list.size()) + " entries; only the first " +
                std::to_string(kMaxGames) + " are read");
  std::vector<LinkStruct> games;
  // The limit counts entries read, not games kept: if 2 of the first 12 are refused the result has
  // 10, and entry 13 is not taken in their place.
  for (size_t i = 0; i < list.size() && i < kMaxGames; ++i)
    if (std::optional<LinkStruct> link = ReadEntry(list[i], i)) games.push_back(std::move(*link));
  return games;
}

std::string ListAddress() {
  std::string site = engine::Settings::Get("links.more_games_site");
  if (site.empty()) return "";
  const std::string scheme = SchemeOf(site), host = HostOf(site);
  // HostOf keeps the brackets of an IPv6 host, so the loopback address is compared with them.
  const bool local = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
  if (!IsWebAddress(site) || (scheme != "https" && !local)) {
    engine::Log("links.more_games_site must be an https address (" + Shown(site) + "); the list is not loaded");
    return "";
  }
  // The folder may be set with or without its final slash. `site` is not empty here, so back() is
  // valid.
  if (site.back() != '/') site += '/';
  return site + "moregame.txt";
}

// ---- Downloads ----------------------------------------------------------------------------------

void DownloadHandle::Stop() {
  // Cancels the transfer and also ends the coroutine that holds the callbacks. BannerItem::Setup
  // calls this on handles that have not started anything yet.
  call.Cancel();
  routine.Stop();
}

bool DownloadHandle::IsRunning() const { return routine.IsRunning(); }

void Downloader::Awake() {
  if (Instance) {
    engine::Destroy(gameObject);
    return;
  }
  Instance = this;
  // Detached from its parent first, so it no longer hangs on a scene object when it is marked to
  // outlive the scene.
  transform().SetParent(nullptr);
  engine::DontDestroyOnLoad(gameObject);
}

void Downloader::CreateInstance() { engine::World::Get().CreateObject("Downloader")->AddComponent<Downloader>(); }

DownloadHandle Downloader::Download(const std::string& url, std::function<void(float)> progress,
                                    std::function<void(const std::optional<engine::HttpResponse>&)> result,
                                    const engine::Object* owner, size_t maxBytes) {
  DownloadHandle handle;
  Downloader* self = Instance.Get();
  if (!self) return handle;
  engine::HttpRequest request;
  request.url = url;
  request.Apply(engine::HttpLimits::FromSettings());
  // The caller can only tighten the limit from the settings, not raise it.
  request.maxBodyBytes = std::min(request.maxBodyBytes, maxBytes);
  handle.call = engine::Http::SendAsync(request, {}, self);
  // The coroutine belongs to the downloader, not to the owner, so the owner's life token goes
  // along to tell when it is destroyed. Only the origin is passed on for log lines, not the full
  // address.
  handle.routine = self->StartCoroutine(self->Run(handle.call, std::move(progress), std::move(result),
                                                  owner ? owner->Token() : nullptr, engine::Http::SafeOrigin(url)));
  return handle;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine Downloader::Run(engine::HttpCall call, std::function<void(float)> progress,
                                std::function<void(const std::optional<engine::HttpResponse>&)> result,
                                std::shared_ptr<engine::LifeToken> owner, std::string origin) {
  const auto ownerGone = [owner] { return owner && !owner->alive; };
  while (!call.IsDone()) {
    if (ownerGone()) co_return;
    if (progress) progress(call.Progress());
    co_await engine::NextFrame();
  }
  // The owner may have been destroyed during the last wait, which the loop leaves without another
  // check.
  if (ownerGone() || !result) co_return;
  const engine::HttpResponse& r = call.Response();
  const bool failed =
      !r.ok || r.status < 200 || r.status >= 300 || r.body.empty() || r.body.find("<!DOCTYPE") != std::string::npos;
  if (failed) {
    std::string why = r.ok ? "status " + std::to_string(r.status) : engine::Http::SafeText(r.error, {}, 80);
    // A 2xx status reaches this point only because of its body, so the status number would explain
    // nothing: a 204 without content logs "an empty answer", while a 404 keeps "status 404".
    if (r.ok && r.status >= 200 && r.status < 300)
      why = r.body.empty() ? "an empty answer" : "a web page, not the data";
    engine::Log("download from " + origin + " failed: " + why);
    result(std::nullopt);
  } else {
    result(r);
  }
}

// ---- Buttons and boards -------------------------------------------------------------------------

MoreGameManager::MoreGameManager() {
  // The hiding of social buttons matches this same method name, so the two must change together.
  RegisterMethod("OpenBoardMoreGame", [this] { OpenBoardMoreGame(); });
}

void MoreGameManager::Start() {
  if (auto* b = buttonMoreGame.Get()) b->SetActive(false);
}

void MoreGameManager::OpenBoardMoreGame() { OpenSetting("links.developer"); }

BoardMoreGame::BoardMoreGame() {
  RegisterMethod("SelectGame1", [this] { SelectGame1(); });
  RegisterMethod("SelectGame2", [this] { SelectGame2(); });
}

void BoardMoreGame::SelectGame1() {
  OpenSetting("links.game1");
  // The click is logged whether or not the page opened.
  FaceBookEvent::LogEventClickMoreGame("game1");
}

void BoardMoreGame::SelectGame2() {
  OpenSetting("links.game2");
  FaceBookEvent::LogEventClickMoreGame("game2");
}

GameOther::GameOther() {
  RegisterMethod("OpenGame", [this](const engine::CallArg& a) {
    if (const int* n = std::get_if<int>(&a)) OpenGame(*n);
  });
}

// Checked once, at start: a highest map of 54 hides the row, 55 shows it.
void GameOther::Start() { gameObject->SetActive(Data_MapExpStar::GetMapMax() >= kFromMap); }

void GameOther::OpenGame(int n) {
  // Keeps the number within the four settings that exist; 3 opens "links.game3".
  if (n < 1 || n > 4) return;
  OpenSetting("links.game" + std::to_string(n));
}

}  // namespace moreGame
