// Links: which addresses are handed to the system, and how a mail link carries its text.
#include "engine/links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform_calls.h"

using engine::Links;

namespace {

// Swaps the system's URL opener and the log for in-memory lists, then checks what Links passes to
// each. The fixture installs this recorder and a log sink before every test: an address that gets
// through lands in opened, a refused one leaves a line in logged. The recorder holds only a
// pointer to the fixture's list and reports success every time, so it is never the cause of a
// false from Links::OpenURL.
struct Recorder : engine::PlatformCalls {
  std::vector<std::string>* opened;
  explicit Recorder(std::vector<std::string>* o) : opened(o) {}
  bool OpenURL(const std::string& url) override {
    opened->push_back(url);
    return true;
  }
};

class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlatformCalls::Install(std::make_unique<Recorder>(&opened));
    engine::SetLogSink([this](const std::string& l) { logged.push_back(l); });
  }
  void TearDown() override {
    // Sink and recorder both point into this fixture, so they are taken out before its lists are
    // destroyed.
    engine::SetLogSink(nullptr);
    engine::PlatformCalls::Install(nullptr);
  }
  std::vector<std::string> opened, logged;
};

TEST_F(LinksTest, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    std::string url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://play.example.com/store/apps/details?id=game", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com?subject=Hi", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=game", false},
      {"-help", false},
      {"https://", false},
      {"https:/example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--new-window", false},
      {"mailto:", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the sizes below count a single call: one opening or one log line,
    // not both.
    opened.clear();
    logged.clear();
    EXPECT_EQ(Links::OpenURL(c.url), c.opened) << c.url;
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(logged.size(), c.opened ? 0u : 1u) << c.url;
  }
  EXPECT_NE(logged.back().find("link refused"), std::string::npos);
}

TEST_F(LinksTest, MailBodiesArePercentEncodedAndAddressesChecked) {
  // A bare & or # would cut the body short. The \n goes out as %0D%0A and ü as its two UTF-8
  // bytes, %C3%BC.
  const std::string url = Links::MailToUrl("support@example.com", "FeedBack", "BRAKMOOR & co?\nline 2 = ü #1");
  EXPECT_EQ(url,
            "mailto:support@example.com?subject=FeedBack&body="
            "BRAKMOOR%20%26%20co%3F%0D%0Aline%202%20%3D%20%C3%BC%20%231");
  EXPECT_TRUE(Links::OpenURL(url));
  EXPECT_EQ(Links::MailToUrl("a@b.c", "", ""), "mailto:a@b.c");
  EXPECT_EQ(Links::MailToUrl("a@b.c", "", "x"), "mailto:a@b.c?body=x");
  // A bad address gives an empty string, which OpenURL refuses in turn.
  for (const char* bad : {"", "a@b.c?cc=evil@x.y", "a@b.c&body=x", "a b@c.d", "a@b.c\n"})
    EXPECT_EQ(Links::MailToUrl(bad, "s", "b"), "") << bad;
}

// The desktop form without a window (tests, headless runs) opens nothing: it only logs.
TEST_F(LinksTest, WithoutAWindowNothingIsLaunched) {
  engine::PlatformCalls::Install(nullptr);
  EXPECT_FALSE(Links::OpenURL("https://example.com/page?token=abc"));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].find("token"), std::string::npos) << logged[0];
}

}  // namespace
