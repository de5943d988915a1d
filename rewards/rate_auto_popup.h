#pragma once
// The rate prompt of the map screen. It shows once the player has unlocked the map stored in the
// local int "MapPopRate" (default 3); closing it moves that map three past the highest unlocked
// one, and a five-star rating stops the prompt for good (-1) and opens the confirm board, whose OK
// leads to the store page and whose Feedback opens the feedback mail.
//
// The shown board takes its own popup entry (BoardRate) so the map screen's buttons wait while it
// is up. It shows a little after the scene starts and only while no other board is open, so the
// boards that open by themselves at the start open first and keep their taps. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class Feedback;

class BoardRate : public engine::Component {
 public:
  /// The board of the current scene (absent once its scene is gone); the back key closes it.
  static inline engine::Ref<BoardRate> instan;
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
  /// The back key: closes the confirm board when it is shown, else the rate board.
  static void CloseTop();
  void Awake() override;
  /// Resets the stars and pushes popup BoardRate.
  void OnEnable() override;
  /// Removes its popup entry. A disable by a scene unload moves nothing.
  void OnDisable() override;
  /// Forgets both boards' handles.
  static void ResetRunState();

 private:
  /// Hides the board; only a close of the shown board moves the prompt on.
  void Hide();
};

class BoardConfirmRate : public engine::Component {
 public:
  static inline engine::Ref<BoardConfirmRate> instan;
  engine::Ref<Feedback> feedback;
  BoardConfirmRate();
  void Awake() override;
  /// Pushes popup BoardRate while shown, so only its own buttons react.
  void OnEnable() override;
  void OnDisable() override;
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
  /// Seconds of game time after the start before the prompt may show: the boards that open by
  /// themselves at the start come first.
  static constexpr float kDelay = 2.2f;
  /// When due, shows the board kDelay seconds later, once no other board is open.
  void Start() override;

 private:
  engine::Routine ShowWhenFree();
};
