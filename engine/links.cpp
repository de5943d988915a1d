/*
 * Decides which addresses may leave the program, passes those to the platform to open, and builds
 * mailto addresses from plain text. OpenURL checks through IsAllowed before anything reaches
 * PlatformCalls, and MailToUrl returns an empty string, which OpenURL refuses, for an address it
 * can't use.
 */
#include "engine/links.h"

#include <algorithm>
#include <cctype>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/platform_calls.h"

namespace engine {

namespace {

std::string SchemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  std::string scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return "";
  for (char& c : scheme) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
    c = static_cast<char>(std::tolower(u));
  }
  return scheme;
}

bool HasSpaceOrControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f;
  });
}

bool HasHost(const std::string& url, size_t schemeLength) {
  if (url.compare(schemeLength, 3, "://") != 0) return false;
  const size_t start = schemeLength + 3;
  const size_t end = url.find_first_of("/?#", start);
  return (end == std::string::npos ? url.size() : end) > start;
}

// RFC 3986's unreserved characters stay; every other byte (UTF-8 included) is percent-encoded.
std::string Encode(const std::string& text) { return Http::Escape(text); }

// Mail programs expect CRLF between lines of a mailto body.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the first half of a CRLF pair, as the '\n' that follows writes both; a lone '\r' or
    // '\n' becomes one pair.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool Links::IsAllowed(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  if (HasSpaceOrControl(url)) return false;
  if (scheme == "http" || scheme == "https") return HasHost(url, scheme.size());
  // "mailto:" alone is 7 characters and is refused; something must follow the colon.
  return scheme == "mailto" && url.size() > scheme.size() + 1;
}

bool Links::OpenURL(const std::string& url) {
  if (!IsAllowed(url)) {
    const std::string scheme = SchemeOf(url);
    Log("link refused: only http, https and mailto addresses are opened (scheme \"" +
        Http::SafeText(scheme.empty() ? "none" : scheme, {}, 40) + "\")");
    return false;
  }
  return PlatformCalls::Get().OpenURL(url);
}

std::string Links::MailToUrl(const std::string& address, const std::string& subject, const std::string& body) {
  // These characters would end the address part early or be read as an escape.
  if (address.empty() || HasSpaceOrControl(address) || address.find_first_of("?&%#") != std::string::npos) return "";
  std::string url = "mailto:" + address;
  std::string sep = "?";
  if (!subject.empty()) {
    // Line breaks are converted before encoding, which hides them. Subject "Hi" with body "a\nb"
    // appends "?subject=Hi&body=a%0D%0Ab"; a body alone starts with "?".
    url += sep + "subject=" + Encode(WithCrLf(subject));
    sep = "&";
  }
  if (!body.empty()) url += sep + "body=" + Encode(WithCrLf(body));
  return url;
}

}  // namespace engine
