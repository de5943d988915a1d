/*
 * Turns achievement indexes into ids and reports them to the game service as fully done. One
 * component survives scene loads as the shared instance and, eight seconds after its start,
 * reports again from the saved stars, so a win stored while signed out can still be sent in a
 * later run. The button class only forwards its click to that instance.
 */
#include "data/sub_achivement.h"

#include "data/data_map_exp_star.h"
#include "data/login_google.h"
#include "engine/game_service.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Ref<Sub_Achivement> Sub_Achivement::instan;

namespace {

// The loop uses the same formula as the unlocks, so both agree on which map indexes exist: map 6
// at difficulty 1 gives 61, while no pair gives 11, because map 1 at difficulty 1 is 2.
bool HasId(int index) {
  if (index == 1 || index == 4 || index == 5 || index == 9991 || index == 9992 || index == 9993) return true;
  for (int map = 1; map <= 15; ++map)
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      if (Sub_Achivement::GetIndexAchivementWinMap(map, difficulty) == index) return true;
  return false;
}

}  // namespace

std::string Sub_Achivement::GetIdAchivement(int index) {
  return HasId(index) ? "brakmoor.achievement." + std::to_string(index) : std::string();
}

int Sub_Achivement::GetIndexAchivementWinMap(int map, int difficulty) {
  static const int kNormal[] = {2, 3, 6, 7, 8};
  if (difficulty == 1 && map >= 1 && map <= 5) return kNormal[map - 1];
  return map * 10 + difficulty;
}

void Sub_Achivement::ResetRunState() { instan.Reset(); }

void Sub_Achivement::Awake() {
  // A second copy destroys its object and leaves before registering anything; the first one stays
  // shared.
  if (instan && instan.Get() != this) {
    engine::Destroy(gameObject);
    return;
  }
  instan = this;
  engine::DontDestroyOnLoad(gameObject);
  RegisterMethod("ReportMapAchivementsFromSave", [this] { ReportMapAchivementsFromSave(); });
}

void Sub_Achivement::Start() { Invoke("ReportMapAchivementsFromSave", 8); }

void Sub_Achivement::UnlockAchivement(int index) {
  const std::string id = GetIdAchivement(index);
  if (id.empty()) return;
  engine::GameService::Get().ReportProgress(id, 100, nullptr);
}

void Sub_Achivement::ReportMapAchivementsFromSave() {
  // Tested when the delay ends, so a sign-in during those eight seconds still counts.
  if (!LoginGoogle::instan || !LoginGoogle::isLoginSuccess()) return;
  for (int map = 1; map <= 15; ++map)
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      if (Data_MapExpStar::GetStarMap(map, difficulty) >= 5)
        UnlockAchivement(GetIndexAchivementWinMap(map, difficulty));
}

void Sub_Achivement::ShowAchivement() {
  // Without a login object there is nothing to sign in with, so the view opens directly.
  if (!LoginGoogle::instan || LoginGoogle::isLoginSuccess()) {
    engine::GameService::Get().ShowAchievementsUI();
    return;
  }
  LoginGoogle::instan->LoginManually([](bool ok) {
    if (ok) engine::GameService::Get().ShowAchievementsUI();
  });
}

Btn_ShowAchivement::Btn_ShowAchivement() {
  RegisterMethod("ShowAchivement", [this] { ShowAchivement(); });
}

void Btn_ShowAchivement::ShowAchivement() {
  if (Sub_Achivement::instan) Sub_Achivement::instan->ShowAchivement();
}

void Btn_ShowAchivement::Start() {
  if (texLabel) texLabel->SetTex(Tex::ACHIEVEMENTS());
}
