/*
 * Turns button presses into opened addresses. The plain link buttons all go through OpenSetting,
 * which looks up one setting and opens it at once. The mail button instead runs a coroutine that
 * waits for the on-screen keyboard and builds its link from the typed text.
 */
#include "rewards/feedback.h"

#include "engine/links.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/text_keyboard.h"

Feedback::Feedback() {
  RegisterMethod("Rate", [this] { Rate(); });
  RegisterMethod("MoreGame", [this] { MoreGame(); });
  RegisterMethod("FeedBackPageBrakmoor", [this] { FeedBackPageBrakmoor(); });
  RegisterMethod("FeedBackGroupBrakmoor", [this] { FeedBackGroupBrakmoor(); });
  RegisterMethod("FeedBackPageTessvane", [this] { FeedBackPageTessvane(); });
  RegisterMethod("AddFriendFace", [this] { AddFriendFace(); });
  RegisterMethod("FeedBackMail", [this] { FeedBackMail(); });
}

void Feedback::OpenSetting(const char* key) {
  const std::string url = engine::Settings::Get(key);
  if (url.empty()) {
    engine::Log(std::string("No address is set for ") + key);
    return;
  }
  engine::Links::OpenURL(url);
}

void Feedback::Rate() { OpenSetting("links.store"); }
void Feedback::MoreGame() { OpenSetting("links.developer"); }
void Feedback::FeedBackPageBrakmoor() { OpenSetting("links.page"); }
void Feedback::FeedBackGroupBrakmoor() { OpenSetting("links.group"); }
void Feedback::FeedBackPageTessvane() { OpenSetting("links.maker_page"); }

std::string Feedback::MailLink(const std::string& typed) {
  const std::string address = engine::Settings::Get("links.support_mail");
  if (address.empty()) return "";
  return engine::Links::MailToUrl(address, "FeedBack", typed);
}

void Feedback::FeedBackMail() {
  // A second press drops the routine still waiting on the keyboard, so one finished text cannot
  // open two mails.
  corMail.Stop();
  corMail = StartCoroutine(IEMail());
}

engine::Routine Feedback::IEMail() {
  engine::TextKeyboardSession session = engine::TextKeyboard::Open("BRAKMOOR");
  auto wait = engine::WaitUntil([session] { return session.IsFinished(); });
  co_await wait;
  // Leaving the keyboard in any state other than Done ends the routine without a mail.
  if (session.status() != engine::KeyboardStatus::Done) co_return;
  // Built only now because the text is final only after Done; an empty link means there is no
  // address to write to.
  const std::string link = MailLink(session.text());
  if (link.empty()) {
    engine::Log("No support mail address is set (links.support_mail)");
    co_return;
  }
  engine::Links::OpenURL(link);
}
