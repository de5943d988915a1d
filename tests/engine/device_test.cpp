// Device information, the data folder's files, and the settings read at start-up.

#include "engine/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Runs the device and settings code against a throw-away folder and collects its log lines, since
// many cases are about what gets logged as well as what is returned. SetUp clears the settings,
// installs the log sink and only then calls Device::Init, so messages from Init are caught too.
// Calling Init again on the same folder plays the part of a restart. The language test uses no
// folder and works on the process's environment instead.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
    char pattern[] = "/tmp/device_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // Left uncreated, so that Init has to make it. Its parent also gives the tests a place outside
    // the data folder.
    data = dir / "data";
    Settings::Clear();
    SetLogSink([this](const std::string& line) { logs.push_back(line); });
    ASSERT_TRUE(Device::Init(data.string()));
  }

  void TearDown() override {
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    SetLogSink({});
    Settings::Clear();
    fs::remove_all(dir);
  }

  fs::path dir, data;
  std::vector<std::string> logs;
};

// Says nothing about length, so callers check for 32 characters separately.
bool IsLowerHex(const std::string& text) { return text.find_first_not_of("0123456789abcdef") == std::string::npos; }

TEST_F(DataFolder, OverrideFolderIsCreatedAndUsed) {
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(Device::PersistentDataPath(), data.string());
  ASSERT_TRUE(Device::Init(data.string() + "/"));
  EXPECT_EQ(Device::PersistentDataPath(), data.string());
}

TEST_F(DataFolder, DeviceIdIsMadeOnceAndKept) {
  const std::string id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(IsLowerHex(id)) << id;
  EXPECT_EQ(ReadFileBytes(data / "device_id"), id);

  ASSERT_TRUE(Device::Init(data.string()));
  EXPECT_EQ(Device::UniqueIdentifier(), id);

  // The id belongs to the data folder, not the machine: a new folder gets a new id.
  ASSERT_TRUE(Device::Init((dir / "other").string()));
  const std::string otherId = Device::UniqueIdentifier();
  EXPECT_NE(otherId, id);

  // A damaged id file is replaced by a fresh, valid id.
  std::ofstream(dir / "other" / "device_id") << "not an id";
  ASSERT_TRUE(Device::Init((dir / "other").string()));
  const std::string fresh = Device::UniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_TRUE(IsLowerHex(fresh)) << fresh;
  EXPECT_EQ(ReadFileBytes(dir / "other" / "device_id"), fresh);
}

TEST_F(DataFolder, WholeFilesAreReplacedAndBadNamesRefused) {
  ASSERT_TRUE(Device::WriteFile("save.json", "first version, longer than the second"));
  // Shorter than the first version, so leftover bytes would show if the old file were written over
  // in place.
  ASSERT_TRUE(Device::WriteFile("save.json", "second"));
  std::string read;
  ASSERT_TRUE(Device::ReadFile("save.json", read));
  EXPECT_EQ(read, "second");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
  // The listing also shows that Init alone writes no device_id; that file appears once the id is
  // asked for.
  EXPECT_EQ(names, std::vector<std::string>{"save.json"});  // no temporary left behind
  EXPECT_FALSE(Device::ReadFile("missing", read));
  // A failed read leaves the caller's string as it was.
  EXPECT_EQ(read, "second");

  // This file exists, so a failed read of ../outside comes from refusing the name, not from a
  // missing file.
  std::ofstream(dir / "outside") << "outside";
  for (const char* name : {"", "sub/file", "..", "../outside", "/etc/hostname"}) {
    SCOPED_TRACE(name);
    logs.clear();
    EXPECT_FALSE(Device::WriteFile(name, "x"));
    EXPECT_FALSE(Device::ReadFile(name, read));
    // One line for the write and one for the read: a bad name is logged, while a file that is
    // merely missing is not.
    EXPECT_EQ(logs.size(), 2u);
  }
  EXPECT_EQ(ReadFileBytes(dir / "outside"), "outside");
  EXPECT_EQ(read, "second");
}

// Paths that are there but are no readable file answer failure, logged, and never throw or block.
TEST_F(DataFolder, FoldersPipesAndMissingFilesAreNoFiles) {
  fs::create_directory(data / "folder");
  // Opening a pipe for reading normally blocks until a writer comes, so ReadFile has to find out
  // what the path is before an ordinary open.
  ASSERT_EQ(mkfifo((data / "pipe").c_str(), 0600), 0);
  std::string read = "kept";
  for (const char* name : {"folder", "pipe"}) {
    SCOPED_TRACE(name);
    logs.clear();
    EXPECT_FALSE(Device::ReadFile(name, read));
    EXPECT_EQ(read, "kept");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("not a regular file"), std::string::npos) << logs[0];
  }
  logs.clear();
  EXPECT_FALSE(Device::ReadFile("missing", read));
  EXPECT_TRUE(logs.empty()) << "a file not written yet is no fault";
  // Writing over a folder fails and leaves it.
  EXPECT_FALSE(Device::WriteFile("folder", "x"));
  EXPECT_TRUE(fs::is_directory(data / "folder"));
}

TEST(DeviceLanguage, ComesFromTheLocaleVariables) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* language;
  };
  // Only some languages are known: German gives Unknown, and so does eng, which shows that a match
  // on the first two letters is not enough.
  const Case cases[] = {
      {"", "en_US.UTF-8", "English"},
      {nullptr, "vi_VN", "Vietnamese"},
      {"ru_RU.UTF-8", "en_US.UTF-8", "Russian"},  // LC_ALL wins over LANG
      {"", "C", "Unknown"},
      {"", "de_DE.UTF-8", "Unknown"},
      {nullptr, nullptr, "Unknown"},
      {"", "eng", "Unknown"},
  };
  // Copied into strings because setenv may invalidate the pointers from getenv. The optional keeps
  // an unset variable apart from an empty one, so the environment is put back exactly.
  std::optional<std::string> savedAll, savedLang;
  if (const char* value = std::getenv("LC_ALL")) savedAll = value;
  if (const char* value = std::getenv("LANG")) savedLang = value;
  const auto put = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  for (const Case& c : cases) {
    put("LC_ALL", c.lcAll);
    put("LANG", c.lang);
    EXPECT_EQ(Device::SystemLanguage(), c.language) << (c.lcAll ? c.lcAll : "-") << " / " << (c.lang ? c.lang : "-");
  }
  put("LC_ALL", savedAll ? savedAll->c_str() : nullptr);
  put("LANG", savedLang ? savedLang->c_str() : nullptr);
}

TEST_F(DataFolder, SettingsFileIsReadAndTheCommandLineWins) {
  std::ofstream(data / "settings.ini") << "# local server\n"
                                          "server = http://localhost:8080/db\n"
                                          "token abc123secret\n"
                                          "  auth.token=a=b#c  \n"
                                          "\n"
                                          "retries = 3\n"
                                          "editor = Yes\n"
                                          "company = Test\n"
                                          "= orphan\n";
  Settings::Load(data.string());
  EXPECT_EQ(Settings::Get("server"), "http://localhost:8080/db");
  EXPECT_EQ(Settings::Get("auth.token"), "a=b#c");
  EXPECT_EQ(Settings::GetInt("retries"), 3);
  EXPECT_TRUE(Settings::GetBool("editor"));
  EXPECT_EQ(Settings::Get("missing", "def"), "def");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("line 3"), std::string::npos) << logs[0];
  EXPECT_NE(logs[1].find("line 9"), std::string::npos) << logs[1];

  Settings::ApplyCommandLine({"game", "--set", "server=https://example.org", "--set", "retries=x", "--headless"});
  Settings::Load(data.string());  // a reload keeps the command line on top
  EXPECT_EQ(Settings::Get("server"), "https://example.org");
  // The command line's x hides the file's 3. As it is no number, the caller's default of 5 comes
  // back, not the value underneath.
  EXPECT_EQ(Settings::GetInt("retries", 5), 5);
  EXPECT_EQ(Settings::Get("auth.token"), "a=b#c");

  // Values, secrets among them, never reach the log.
  for (const std::string& line : logs) {
    for (const char* secret : {"abc123secret", "a=b#c", "https://example.org", "orphan"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST_F(DataFolder, SettingsValuesReadAsNumbersAndSwitches) {
  const std::pair<const char*, bool> switches[] = {
      {"1", true},  {"true", true}, {"TRUE", true}, {"yes", true},
      {"0", false}, {"no", false},  {"on", false},  {"", false},
  };
  for (const auto& [text, on] : switches) {
    Settings::Set("flag", text);
    // The default passed is the opposite of the expected answer, so a pass proves that the text
    // decided. A text that is not a known yes, such as on, reads as false and does not fall back
    // to the default.
    EXPECT_EQ(Settings::GetBool("flag", !on), on) << text;
  }
  EXPECT_TRUE(Settings::GetBool("unset", true));
  Settings::Set("n", "-12");
  EXPECT_EQ(Settings::GetInt("n"), -12);
  Settings::Set("n", "12.5");
  // The whole text must be an integer: 12.5 is not cut to 12 but gives the default.
  EXPECT_EQ(Settings::GetInt("n", 7), 7);
}

TEST_F(DataFolder, DeveloperSettingsReachTheDeviceAnswers) {
  EXPECT_EQ(Device::AppVersion(), GAME_VERSION);
  EXPECT_EQ(Device::CompanyName(), GAME_COMPANY);
  EXPECT_FALSE(Device::IsEditor());
  Settings::Set("company", "Test");
  Settings::Set("editor", "true");
  // Only a developer build lets the settings change the company and the editor flag; other builds
  // keep their built-in answers.
  EXPECT_EQ(Device::CompanyName(), GAME_DEVELOPER_BUILD ? "Test" : GAME_COMPANY);
  EXPECT_EQ(Device::IsEditor(), static_cast<bool>(GAME_DEVELOPER_BUILD));

  EXPECT_TRUE(Device::IsNetworkReachable());
  Device::SetNetworkReachable(false);
  EXPECT_FALSE(Device::IsNetworkReachable());
  // The flag is process-wide and the fixture does not reset it, so it is set back for later tests.
  Device::SetNetworkReachable(true);
  EXPECT_TRUE(Device::IsNetworkReachable());
  EXPECT_FALSE(Device::DeviceName().empty());
}

}  // namespace
