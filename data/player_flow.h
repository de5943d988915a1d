#pragma once
// The followed players: turns downloaded JSON texts into public score records and loads the
// records of the followed players one after another from the all-time score list.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "data/cloud_records.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"

class PlayerFlow : public engine::Component {
 public:
  using DeleVoid = engine::Event<const std::vector<User>&>;

  static engine::Ref<PlayerFlow> instan;
  /// The running loader.
  engine::RoutineHandle corShowFriend;
  /// The map screen listens to it; nothing raises it.
  static DeleVoid deleWaitShowPlayFlow;

  /// Each text read as a User; texts that do not read as one are skipped; order kept.
  static std::vector<User> GetLisUserFromLisObject(const std::vector<std::string>& texts);

  /// Stops a loader still running, then starts LoadUserFriend.
  void LoadFriend(std::function<void(const std::vector<std::string>&)> callBack);
  /// For each id of the follow list (this device's own id included), in order: reads
  /// "AllUserNew/<id>" and waits for the answer; answers with the texts that came back.
  engine::Routine LoadUserFriend(std::function<void(const std::vector<std::string>&)> callBack);

  void Awake() override;
  void CheckLisUserFlow() {}

  static void ResetRunState();
};
