#pragma once
// Tells the player, once per episode, that their progress is not reaching the save file: the file
// could not be opened for writing (this run's progress is kept in memory only), or the disk
// refused a write (progress waits in memory and is saved when the disk takes writes again).
// An app-wide service: the first copy survives every scene change and later copies destroy
// themselves. The notice is a floating notice of the scene's PopNoticeManager; an episode that
// begins while no manager is present is shown as soon as one is.
#include "engine/object.h"

class SaveProblemNotice : public engine::Component {
 public:
  static engine::Ref<SaveProblemNotice> instan;

  void Awake() override;
  void Update() override;

  /// The notice text of a storage problem, in the current language ("" for none).
  static std::string NoticeText(int problem);
  static void ResetRunState();

 private:
  // The storage episode last told to the player.
  static int shownEpisode;
};
