// Server text made safe to log: secrets and query strings hidden, control characters escaped,
// long text cut on a whole character.
#include <gtest/gtest.h>

#include "engine/http.h"

using engine::Http;

namespace {

// Each case passes the same secret. It is hidden wherever it stands in the text, while a query is
// hidden whole, up to a space or closing quote; a question mark followed by a space starts none.
TEST(HttpSafeText, HidesSecretsAndQueriesAndEscapesControls) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"Permission denied", "Permission denied"},
      {"bad token tk/+1 here", "bad token <hidden> here"},
      {"GET /a.json?auth=tk%2F%2B1&x=2 failed", "GET /a.json?<hidden> failed"},
      {"why? because", "why? because"},
      {"line\n[game] forged", "line\\n[game] forged"},
      {"cr\r tab\t esc\x1b[2J del\x7f", "cr\\r tab\\t esc\\x1b[2J del\\x7f"},
      {"url \"https://h/p?q=1\" end", "url \"https://h/p?<hidden>\" end"},
  };
  for (const Case& c : cases) EXPECT_EQ(Http::SafeText(c.in, {"tk/+1"}), c.out) << c.in;
  EXPECT_EQ(Http::SafeText("ab", {""}), "ab") << "an empty secret hides nothing";
}

TEST(HttpSafeText, LongTextIsCutOnAWholeCharacter) {
  // In UTF-8 the ü takes bytes 10 and 11. A limit of 10 would split it, so it is dropped; 11 keeps
  // it. The dots come on top of the limit.
  const std::string text = std::string(9, 'a') + "ü" + "tail";
  EXPECT_EQ(Http::SafeText(text, {}, 10), std::string(9, 'a') + "...");
  EXPECT_EQ(Http::SafeText(text, {}, 11), std::string(9, 'a') + "ü...");
}

}  // namespace
