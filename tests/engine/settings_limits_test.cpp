// Settings from hostile files: huge lines, a settings file or a font path that is no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// Each test works in its own temporary folder and collects the log lines written meanwhile, since
// a refused file shows only as an empty value and a log line.
class SettingsLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X letters, so the pattern has to be a
    // writable array.
    char pattern[] = "/tmp/settings_limits_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    engine::SetLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    Settings::Clear();
    // The sink holds a pointer to this fixture and must be taken out before the fixture is
    // destroyed.
    engine::SetLogSink({});
    fs::remove_all(dir);
  }
  fs::path dir;
  std::vector<std::string> logs;
};

TEST_F(SettingsLimits, AHugeLineIsSkippedWithOneLogLine) {
  {
    // The inner block closes the file, so all of it is on disk before Load reads it.
    std::ofstream file(dir / "settings.ini", std::ios::binary);
    file << "server = http://localhost:1/db\r\n";
    // The whole file stays below 1 MB, so only this line is refused and the settings around it
    // still load.
    file << "token = " << std::string(900 * 1024, 'k') << "\n";  // one line of 900 KB
    file << "retries = 3\n";
  }
  Settings::Load(dir.string());
  EXPECT_EQ(Settings::Get("server"), "http://localhost:1/db");
  EXPECT_EQ(Settings::Get("token"), "");
  EXPECT_EQ(Settings::GetInt("retries"), 3);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("line 2"), std::string::npos) << logs[0];
  // The log names the line by its number and must not repeat the value, which may be secret.
  EXPECT_EQ(logs[0].find("kkkk"), std::string::npos);

  // A file past 1 MB is not settings at all.
  std::ofstream(dir / "settings.ini", std::ios::binary) << "a = 1\n" << std::string(2 * 1024 * 1024, '#');
  logs.clear();
  Settings::Load(dir.string());
  // The valid first line is not used either: the file is refused as a whole.
  EXPECT_EQ(Settings::Get("a"), "");
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(SettingsLimits, ASettingsFileThatIsAPipeIsNotRead) {
  ASSERT_EQ(mkfifo((dir / "settings.ini").c_str(), 0600), 0);
  Settings::Load(dir.string());  // returns at once instead of waiting for a writer
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(SettingsLimits, FilePathsNameRegularFilesOnly) {
  ASSERT_EQ(mkfifo((dir / "fifo.ttf").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.ttf");
  std::ofstream(dir / "font.ttf") << "not really a font, but a file";
  // Only the kind of file and its size matter, not the contents, so plain text named as a font is
  // accepted.
  const std::pair<std::string, bool> cases[] = {
      {(dir / "fifo.ttf").string(), false},   {(dir / "folder.ttf").string(), false},
      {"/dev/zero", false},                   {(dir / "missing.ttf").string(), false},
      {(dir / "font.ttf").string(), true},
  };
  for (const auto& [path, usable] : cases) {
    SCOPED_TRACE(path);
    Settings::Clear();
    logs.clear();
    Settings::Set("font.path", path);
    EXPECT_EQ(Settings::GetFilePath("font.path"), usable ? path : "");
    // Even the usable file has 29 bytes and is refused under a limit of 4.
    EXPECT_EQ(Settings::GetFilePath("font.path", 4), "");  // larger than 4 bytes
  }
  Settings::Clear();
  EXPECT_EQ(Settings::GetFilePath("font.path"), "");  // unset: nothing to say
}

}  // namespace
