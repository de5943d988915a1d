#pragma once
// The avatar chooser: a grid of avatar icons; the choice is stored ("IndexIcon"). Before any
// choice the avatar is drawn once at random and stored, so every later read shows the same one.
// It takes its own popup entry (BoardIconHero), so the back key closes it. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;

class LisIconHero : public engine::Component {
 public:
  /// The first chooser to start.
  static inline engine::Ref<LisIconHero> instan;
  int numberX = 3;
  float disX = 1.4f, disY = -1.4f;
  engine::Ref<TextInObj> texNameBoard;
  engine::Ref<MoveObjToPos> boardMoveScript;
  engine::Ref<engine::GameObject> traPosIconChoosed;
  /// One child per avatar, in order.
  engine::Ref<engine::GameObject> traParentIcon;
  /// The avatar sprites in child order (LayoutIcons fills it).
  std::vector<std::string> lisSpr;
  std::function<void()> callBackWhenChangeIcon;

  /// Keeps the callback, shows the board, pushes popup BoardIconHero and slides in.
  void OnBoardChooseIcon(std::function<void()> callBack);
  /// The stored avatar; with none stored, one drawn now (uniformly over the icons) and stored.
  int GetIndexIcon() const;
  std::string GetIcon() const;
  /// Stores the choice, moves the marker, runs the callback.
  void ChooseIcon(int index);
  /// Runs the callback, removes the board's own popup entry, slides out and hides.
  void OffBoard();
  /// Places the icon children in rows of numberX (x = column × disX, y = row × disY) and collects
  /// their sprites into lisSpr.
  void LayoutIcons();

  LisIconHero();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void MoveMarker(int index);
};

/// One avatar icon: its index is its place among its siblings.
class BtnIconHero : public engine::Component {
 public:
  engine::Ref<LisIconHero> lisIconScript;
  void ChooseIcon();
  BtnIconHero();
};
