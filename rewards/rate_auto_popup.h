#pragma once
// The rate prompt of the map screen. It shows once the player has unlocked the map stored in the
// local int "MapPopRate" (default 3); closing it moves that map three past the highest unlocked
// one, and a five-star rating stops the prompt for good (-1) and opens the confirm board, whose OK
// leads to the store page and whose Feedback opens the feedback mail. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class Feedback;

class BoardRate : public engine::Component {
 public:
  int rate = 0;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::GameObject> buttonRate;
  engine::Ref<engine::GameObject> boardConfirmRate;

  BoardRate();
  /// Shows the first n stars; the rate button only once a star is chosen.
  void SetRate(int n);
  /// Closes the board; a five-star rating then opens the confirm board and ends the prompt.
  void Rate();
  /// Closes the board without rating (its close button).
  void Close();
  void OnEnable() override;

 private:
  /// Hides the board; only a close of the shown board moves the prompt on.
  void Hide();
};

class BoardConfirmRate : public engine::Component {
 public:
  engine::Ref<Feedback> feedback;
  BoardConfirmRate();
  void OnOk();
  void OnFeedback();
  void OnDecline();
};

class RateAutoPopup : public engine::Component {
 public:
  /// The rate board; it starts hidden in the scene.
  engine::Ref<engine::GameObject> boardRate;

  /// The stored "MapPopRate" (-1: never again).
  static int GetMapPop();
  static void SetMapPop(int map);
  /// Whether the prompt shows now: not -1 and the highest unlocked map has reached it.
  static bool ShouldShow();
  void Start() override;
};
