/*
 * Polls the storage status each frame and shows one floating notice per problem episode. Awake
 * keeps a single copy across scenes, Update compares the current episode with shownEpisode, and
 * NoticeText picks the translated wording. ResetRunState clears both statics for a new run.
 */
#include "data/save_problem_notice.h"

#include "app/ui/floating_notice.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "text/tex.h"

engine::Ref<SaveProblemNotice> SaveProblemNotice::instan;
int SaveProblemNotice::shownEpisode = 0;

void SaveProblemNotice::Awake() {
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
}

void SaveProblemNotice::ResetRunState() {
  instan.Reset();
  shownEpisode = 0;
}

std::string SaveProblemNotice::NoticeText(int problem) {
  switch (static_cast<engine::Storage::Problem>(problem)) {
    case engine::Storage::Problem::Unreadable:
      return Tex::Tl({"Progress is not being saved:\nthe save file cannot be written",
                      "Tiến trình không được lưu:\nkhông thể ghi tệp lưu",
                      "Прогресс не сохраняется:\nфайл сохранения защищён от записи"});
    case engine::Storage::Problem::WriteFailed:
      return Tex::Tl({"Storage is full: progress is kept\nand saved when space frees",
                      "Bộ nhớ đầy: tiến trình được giữ\nvà lưu khi có chỗ trống",
                      "Память заполнена: прогресс будет\nсохранён, когда появится место"});
    default:
      return "";
  }
}

void SaveProblemNotice::Update() {
  const engine::Storage::Status status = engine::Storage::GetStatus();
  // After a notice for episode 2, shownEpisode is 2 and later frames stop here until the number
  // changes.
  if (status.problem == engine::Storage::Problem::None || status.episode == shownEpisode) return;
  if (!PopNoticeManager::Instance) return;
  // Recorded only past the manager check, so an episode without a manager stays pending.
  shownEpisode = status.episode;
  PopNoticeManager::PopNotice(NoticeText(static_cast<int>(status.problem)));
}
