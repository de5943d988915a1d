/*
 * Keeps one object across scenes that downloads the followed players' records one at a time.
 * LoadFriend starts the routine, which asks Sub_FireBase for an id, waits for its answer, then
 * goes on to the next. The caller gets raw texts and can turn them into records with
 * GetLisUserFromLisObject.
 */
#include "data/player_flow.h"

#include <memory>
#include <optional>

#include "data/data_player_fb.h"
#include "data/json_parse.h"
#include "data/sub_fire_base.h"
#include "engine/world.h"

engine::Ref<PlayerFlow> PlayerFlow::instan;
PlayerFlow::DeleVoid PlayerFlow::deleWaitShowPlayFlow;

void PlayerFlow::ResetRunState() {
  instan.Reset();
  deleWaitShowPlayFlow.Clear();
}

void PlayerFlow::Awake() {
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
}

std::vector<User> PlayerFlow::GetLisUserFromLisObject(const std::vector<std::string>& texts) {
  std::vector<User> users;
  for (const auto& t : texts)
    if (auto u = JsonParse::FromJson<User>(t)) users.push_back(std::move(*u));
  return users;
}

void PlayerFlow::LoadFriend(std::function<void(const std::vector<std::string>&)> callBack) {
  // A request replaced here while still loading never runs its callBack.
  corShowFriend.Stop();
  corShowFriend = StartCoroutine(LoadUserFriend(std::move(callBack)));
}

engine::Routine PlayerFlow::LoadUserFriend(std::function<void(const std::vector<std::string>&)> callBack) {
  const std::vector<std::string> ids = DataPlayerFB::GetLisFlow();
  std::vector<std::string> texts;
  for (const auto& id : ids) {
    // Shared with the answer, which may come after this routine was stopped.
    struct Answer {
      bool done = false;
      std::optional<std::string> text;
    };
    auto answer = std::make_shared<Answer>();
    Sub_FireBase::LoadUser(typeLoadData::allData, id, [answer](const std::optional<std::string>& t) {
      answer->done = true;
      answer->text = t;
    });
    // An answer given inside the LoadUser call has already set done, so no wait is needed.
    if (!answer->done) {
      // Awaited as a named wait: GCC 12 destroys the temporaries of a co_await expression twice.
      auto wait = engine::WaitUntil([a = answer.get()] { return a->done; });
      co_await wait;
    }
    // A failed load leaves no entry, so positions in texts need not match positions in ids.
    if (answer->text) texts.push_back(*answer->text);
  }
  if (callBack) callBack(texts);
}
