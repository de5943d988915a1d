#pragma once
// Links out of the game: web pages, store pages and mail. Only http, https and mailto addresses
// are opened; any other scheme (file, intent, javascript, a program's own scheme) is refused and
// logged, so no text from outside can make the game open something else. Main thread only.
#include <string>

namespace engine {

class Links {
 public:
  Links() = delete;

  /// Opens `url` through PlatformCalls::OpenURL when it is an http, https or mailto address
  /// (scheme in any letter case) without spaces or control characters, and, for http and https,
  /// with a host. Returns whether it was handed over; a refusal is logged with the scheme only.
  static bool OpenURL(const std::string& url);

  /// True when OpenURL would hand `url` over.
  static bool IsAllowed(const std::string& url);

  /// "mailto:<address>?subject=<subject>&body=<body>", subject and body percent-encoded (spaces as
  /// %20, line breaks as %0D%0A, '&' and '?' escaped), so the typed text arrives as typed. An
  /// empty subject or body is left out. The address must be a plain one (no '?', '&', '%', spaces
  /// or control characters): otherwise the result is "" and nothing can be opened with it.
  static std::string MailToUrl(const std::string& address, const std::string& subject, const std::string& body);
};

}  // namespace engine
