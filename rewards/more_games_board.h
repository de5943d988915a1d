#pragma once
// The more-games popup (MoreGame, 34): the maker's other games as paged banners from the list
// "moregame.txt", downloaded from the web folder of setting "links.more_games_site". Each banner's
// picture arrives on its own, after the list; a tap on a banner opens its store page. Without a
// list address the popup opens the maker's developer page and closes again. Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "rewards/more_games.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace moreGame {

class ScrollRectSnap;

/// One banner: the game's picture, its title, a loading sign until the picture has come.
class BannerItem : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> image;
  engine::Ref<engine::TextRenderer> titleText;
  engine::Ref<engine::GameObject> loading;
  DownloadHandle download;
  std::string storeLink;

  BannerItem();
  /// Shows the title, keeps the store link and starts loading the picture (the previous one of
  /// this banner stops). The picture replaces the loading sign once decoded; a failed download or
  /// an unreadable picture leaves the sign.
  void Setup(const LinkStruct& link);
  /// Opens the store link (http and https only).
  void Select();
  /// Closes the enclosing more-games popup.
  void Exit();
  /// The name of the picture this banner shows once loaded.
  const std::string& PictureName() const { return pictureName; }
  void OnDestroy() override;

 private:
  std::string pictureName;
};

class TessvaneMoreGame : public engine::Component {
 public:
  /// Prefab name of one banner.
  std::string bannerItemSource;
  engine::Ref<engine::GameObject> bannerItemParent;
  engine::Ref<engine::GameObject> loadingObj;
  std::vector<engine::Ref<BannerItem>> bannerItemObjs;
  engine::Ref<ScrollRectSnap> snap;
  DownloadHandle loadSettings;
  engine::RoutineHandle autoSlide;
  /// Banner i stands at i x bannerStep under bannerItemParent.
  engine::Vector3 bannerStep{8, 0, 0};

  TessvaneMoreGame();
  /// Shows the popup (the settings board's more-games entry).
  void Open();
  /// Hides the popup.
  void Close();
  /// (Re)loads the list and builds the banners.
  void LoadSettings();
  /// Fills the banners from `games`, in order, and loads the pages.
  void SetUp(const std::vector<LinkStruct>& games);

  void Awake() override;
  /// Pushes popup MoreGame; loads the list, or without a list address opens the developer page
  /// and closes.
  void OnEnable() override;
  /// Removes popup MoreGame and stops the list download and the auto-slide.
  void OnDisable() override;

 private:
  void OnList(const std::optional<engine::HttpResponse>& answer);
  void RestartAutoSlide();
  engine::Routine AutoSlide();
  engine::Routine CloseNextFrame();
};

}  // namespace moreGame
