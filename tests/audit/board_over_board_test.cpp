// A board opened from another board stands above it: the profile board opened from the map
// screen's settings board answers its own close button and the back key, and the settings board
// answers again once it is closed.
#include <gtest/gtest.h>

#include "app/flow/control_click_pobup.h"
#include "engine/storage.h"
#include "rewards/sub_daily_gift.h"
#include "tests/audit/audit_walk.h"

namespace {

class BoardOverBoard : public AuditWalk {
 protected:
  void OpenSettingsThenBackup() {
    engine::Storage::SetInt("MapPopRate", -1);
    Data_DailyGift::SetNextTimeReceiveGift();
    LoadThroughDoor("ChooseMap", 1);
    TapPath("MenuChooseMap/BtnSetting");
    TapPath("BoardSetting/BtnBackup");
    ASSERT_EQ(Top(), TypePobup::BoardBackUp);
  }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(BoardOverBoard, TheProfileBoardFromTheSettingsAnswersItsCloseButtonThenTheSettingsDo) {
  OpenSettingsThenBackup();
  TapPath("BoardBackUp/BtnCloseBackUp");
  EXPECT_FALSE(Shown("BoardBackUp"));
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
  TapPath("BoardSetting/BtnCloseSetting");
  EXPECT_FALSE(Shown("BoardSetting"));
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_TRUE(findings.empty()) << findings.front();
}

TEST_F(BoardOverBoard, TheBackKeyClosesTheProfileBoardInSightAndLeavesTheSettings) {
  OpenSettingsThenBackup();
  BackKey();
  EXPECT_FALSE(Shown("BoardBackUp"));
  EXPECT_TRUE(Shown("BoardSetting"));
  EXPECT_EQ(Top(), TypePobup::BoardSetting);
}

}  // namespace
