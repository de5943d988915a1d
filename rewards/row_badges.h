#pragma once
// Badges of a reward board with rows: badge 0 on the map-screen button (while the board is
// closed), badges 1..n on the rows that can be taken. All hidden when no row can be taken.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class RowBadges : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrObjNotice;
  bool isBoardAppeared = false;
  void AppearBoardThis();
  void OffBoardThis();
  void CheckNotice();
  void Update() override;  // checks again at most twice a second: the day may turn meanwhile

 protected:
  virtual int RowCount() const = 0;
  virtual bool IsRowReady(int row) const = 0;  // row 1..RowCount()

 private:
  void Show(size_t i, bool on);
  float timeOptimal = 0;
  bool isOffAll = false;
};
