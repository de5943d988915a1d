#pragma once
// The player's own card on the ranking panel: name field, shown name and avatar (SetInforPlayer),
// and the social-network profile button with its profile display (InfoPlayer, ShowInfoPlayer).
// This build has no social network: the button asks the social facade to sign in, no answer
// comes, and the button stays signed out. Main thread only.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj;
class RankInputField;
class Rank_ShowLisUser;
class LisIconHero;

class SetInforPlayer : public engine::Component {
 public:
  /// The most characters a name keeps.
  static constexpr size_t kNameChars = 16;
  engine::Ref<engine::SpriteRenderer> srIconPlayer;
  engine::Ref<TextInObj> texName;
  engine::Ref<RankInputField> inputNamePlayer;          // may be absent
  engine::Ref<Rank_ShowLisUser> rankShowLisUserScript;  // may be absent
  engine::Ref<LisIconHero> lisIconHeroScript;

  SetInforPlayer();
  /// Shows the stored name (in the field too) and the chosen avatar; a field without a list is
  /// listened to with NamePlayer.
  void Start() override;
  /// A change of the name field: an empty text shows the stored name and stores nothing; any other
  /// text is shown and stored as the player's name at once. With a list, its own row shows the
  /// new name and the list is shown again with the search emptied. Nothing while the component
  /// has a list and its parent object is hidden.
  void NamePlayer(const std::string& text);
  /// Opens the avatar chooser; its answer shows the newly chosen avatar.
  void SetSpirtePlayer();
  void ShowIcon();
};

/// The social profile: avatar, name, highest map and the three places (blank while unknown).
class ShowInfoPlayer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srIcon;
  engine::Ref<TextInObj> texName, texNameScore, texScore, texNamePosAll, texMyPosAll, texNamePosToDay, texMyPosToDay,
      texNamePosFriend, texMyPosFriend;
  /// Fills the profile of a signed-in social user named `name`.
  void Show(const std::string& name);
};

class InfoPlayer : public engine::Component {
 public:
  engine::Ref<ShowInfoPlayer> showInforPlayerScript;
  engine::Ref<TextInObj> texNameBtn;
  engine::Ref<engine::SpriteRenderer> srBtn;
  /// Signed out, signed in.
  std::string arrSpr[2];
  bool isFirstLoginF = false;

  InfoPlayer();
  /// Signed out: asks the social facade to sign in. Signed in: signs out.
  void ChooseThis();
  /// Shows the button's state: picture, caption and, when signed in, the profile.
  void Appear();
};
