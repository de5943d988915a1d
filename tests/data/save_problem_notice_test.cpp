// The player is told, with one floating notice per episode, when progress cannot reach the save.
#include "data/save_problem_notice.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "app/flow/loading_door.h"
#include "app/ui/floating_notice.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Storage;

class SaveProblem : public GameFixture {
 protected:
  // The texts of the notices shown now.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    if (auto* m = PopNoticeManager::Instance.Get())
      for (const auto& item : m->noticeItems)
        if (item && item->gameObject->ActiveInHierarchy()) texts.push_back(item->noticeText->text);
    return texts;
  }
};

TEST_F(SaveProblem, AFullDiskIsToldOncePerEpisode) {
  Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame" && Sub_DoorLoading::IsOpenFinish(); }, 300), 0);
  EXPECT_TRUE(Shown().empty());

  // A file-size limit stands in for a full disk. It is lifted again however the test ends. (No
  // fork: the game's worker threads may hold locks at that moment, and the child would wait forever.)
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  struct Lift {
    rlimit saved;
    ~Lift() { setrlimit(RLIMIT_FSIZE, &saved); }
  } lift{limit};
  const rlimit full{8192, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);

  const std::string big(300000, 'x');
  Storage::SetString("Big", big);
  RunFrames(2);
  const std::string told = SaveProblemNotice::NoticeText(static_cast<int>(Storage::Problem::WriteFailed));
  EXPECT_EQ(Shown(), std::vector<std::string>{told});
  Storage::SetString("Big", big + "y");  // the same episode: nothing more to tell
  RunFrames(200);                        // the notice goes after 3 s of real time
  EXPECT_TRUE(Shown().empty());
  setrlimit(RLIMIT_FSIZE, &limit);
  Storage::SetInt("Small", 1);  // space again: the episode ends
  setrlimit(RLIMIT_FSIZE, &full);
  Storage::SetString("Big", big + "z");  // a new episode is told again
  RunFrames(2);
  EXPECT_EQ(Shown(), std::vector<std::string>{told});
}

TEST_F(SaveProblem, TheTextFollowsTheLanguage) {
  for (int language : {0, 1, 2}) {
    Storage::SetInt("TypeLanguageGame", language);
    const std::string unreadable = SaveProblemNotice::NoticeText(static_cast<int>(Storage::Problem::Unreadable));
    const std::string full = SaveProblemNotice::NoticeText(static_cast<int>(Storage::Problem::WriteFailed));
    EXPECT_FALSE(unreadable.empty());
    EXPECT_NE(unreadable, full);
  }
  EXPECT_EQ(SaveProblemNotice::NoticeText(static_cast<int>(Storage::Problem::None)), "");
}

}  // namespace
