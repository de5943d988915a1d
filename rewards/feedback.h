#pragma once
// The link buttons: the game's store page, the maker's developer page, the social pages and the
// feedback mail. Every address is a setting ("links.store", "links.developer", "links.page",
// "links.group", "links.maker_page", "links.support_mail"); an unset or unsafe one opens nothing.
// Links open only through engine::Links (http, https and mailto, never through a shell). The
// feedback mail asks for the text on the on-screen keyboard and percent-encodes it into the
// link. Main thread only.
#include <string>

#include "engine/object.h"
#include "engine/routine.h"

class Feedback : public engine::Component {
 public:
  /// The running mail routine.
  engine::RoutineHandle corMail;

  Feedback();
  void Rate();
  void MoreGame();
  void FeedBackPageBrakmoor();
  void FeedBackGroupBrakmoor();
  void FeedBackPageTessvane();
  /// Nothing: the game has no social network.
  void AddFriendFace() {}
  /// Opens the keyboard with "BRAKMOOR"; once done, the mail to the support address.
  void FeedBackMail();
  /// The mail link for a typed text; "" when the support address is unset or unsafe.
  static std::string MailLink(const std::string& typed);

 private:
  static void OpenSetting(const char* key);
  engine::Routine IEMail();
};
