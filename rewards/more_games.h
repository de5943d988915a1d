#pragma once
// The maker's other games: the list format of "moregame.txt", the web downloader, the more-games
// button, the board of two games and the row of four games shown late in the campaign.
//
// Every address is a setting, never in the code: "links.developer" (the maker's developer page),
// "links.game1" to "links.game4" (the store pages of the maker's other games) and
// "links.more_games_site" (the web folder that holds "moregame.txt"). Store pages open only through
// engine::Links, and only http and https addresses. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/http.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace moreGame {

/// One game of the downloaded list.
struct LinkStruct {
  std::string title;
  std::string imageUrl;
  std::string storeLink;
};

/// The most games a list may bring; the rest are left out (logged).
inline constexpr size_t kMaxGames = 12;
/// The largest list and banner picture taken, in bytes.
inline constexpr size_t kMaxListBytes = 256u << 10;
inline constexpr size_t kMaxPictureBytes = 2u << 20;
/// The longest banner title shown, in bytes (cut on a character boundary).
inline constexpr size_t kMaxTitleBytes = 48;

/// True for an http or https address with a host (any letter case), nothing else.
bool IsWebAddress(const std::string& url);
/// Opens `url` through engine::Links when it is a web address; false (logged) otherwise.
bool OpenWebPage(const std::string& url, const std::string& what);
/// Opens the address held by setting `key`; false (logged) when unset or not a web address.
bool OpenSetting(const std::string& key);

/// Reads the list text: a JSON array of {title, imageUrl, storeLink}. Entries that are not objects,
/// lack a text field, or whose addresses are not http or https are left out, each with a log line;
/// at most kMaxGames are kept. Titles lose control characters and are cut to kMaxTitleBytes.
/// Text that is not a JSON array gives no games (logged).
std::vector<LinkStruct> ParseList(const std::string& text);

/// The address of "moregame.txt" under the folder of setting "links.more_games_site"; "" (logged)
/// when unset or not https. Plain http is taken only for this machine (127.0.0.1, localhost, [::1]).
std::string ListAddress();

/// A running download; Stop ends it and its callbacks never come.
class DownloadHandle {
 public:
  void Stop();
  bool IsRunning() const;

 private:
  friend class Downloader;
  engine::HttpCall call;
  engine::RoutineHandle routine;
};

/// The web downloader: one app-wide object that survives scene changes; the first copy wins and
/// later copies destroy themselves.
class Downloader : public engine::Component {
 public:
  static inline engine::Ref<Downloader> Instance;

  /// Sends a GET for `url` (at most `maxBytes` of answer). Every frame until it is done `progress`
  /// (when given) gets 0 to 1; then `result` gets the answer, or nothing when the request failed,
  /// answered an error status, gave an empty text or an HTML page ("<!DOCTYPE" anywhere). Neither
  /// callback runs once `owner` (when given) has been destroyed. Without a downloader nothing is
  /// started and no callback ever comes.
  static DownloadHandle Download(const std::string& url, std::function<void(float)> progress,
                                 std::function<void(const std::optional<engine::HttpResponse>&)> result,
                                 const engine::Object* owner = nullptr, size_t maxBytes = kMaxListBytes);
  /// Creates a scene object "Downloader" carrying a downloader (which keeps itself across scenes).
  static void CreateInstance();

  void Awake() override;
  static void ResetRunState() { Instance.Reset(); }

 private:
  engine::Routine Run(engine::HttpCall call, std::function<void(float)> progress,
                      std::function<void(const std::optional<engine::HttpResponse>&)> result,
                      std::shared_ptr<engine::LifeToken> owner, std::string origin);
};

/// The more-games button of a menu: it hides itself at start; its action opens the developer page.
class MoreGameManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonMoreGame, boardMoreGame;
  MoreGameManager();
  void Start() override;
  void OpenBoardMoreGame();
};

/// A board with two of the maker's games.
class BoardMoreGame : public engine::Component {
 public:
  BoardMoreGame();
  /// Open "links.game1" / "links.game2" and log a more-games click with the game's key.
  void SelectGame1();
  void SelectGame2();
};

/// The row of four games: shown only once the campaign is open beyond map 54.
class GameOther : public engine::Component {
 public:
  /// The highest unlocked map from which the row shows.
  static constexpr int kFromMap = 55;
  GameOther();
  void Start() override;
  /// Opens the store page of game n (1 to 4, "links.game<n>"); other numbers do nothing.
  void OpenGame(int n);
};

}  // namespace moreGame
