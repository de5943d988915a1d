#pragma once
// The battle screen's information texts: map name and difficulty icon, the wave counter with its
// banner and sounds, battle money, hearts and Quarn (money and hearts pulse when they change),
// and a praise or tip when each wave begins. The battle controller calls these whenever a value
// changes; every text goes through TextInObj::SetTex. Main thread only.
#include <array>
#include <string>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class TextInObj;

class DisplayInforWhenPlay : public engine::Component {
 public:
  engine::Ref<TextInObj> tex_NameTypePlay, tex_Wave, tex_Money, tex_Heart, tex_Quarn, tex_Praise, texInForEfxWave,
      texAutoSave;
  /// Shown whenever the wave counter is drawn.
  engine::Ref<engine::GameObject> flickTexWave;
  /// The wave banner, shown for every banner.
  engine::Ref<engine::GameObject> objLastWave;
  SoundInGame::Clip clipLastWave, clipNextWave;
  /// The difficulty icon and its sprites for difficulties 1, 2 and 3.
  engine::Ref<engine::SpriteRenderer> srLevelMap;
  std::array<std::string, 3> arrSprLevelMap;
  engine::RoutineHandle corTexMoney, corHeart;

  /// Number of waves, given by the controller at start.
  int waveMax = 0;
  /// Hearts last drawn.
  int heartCurrent = 20;
  /// No praise shown yet in this battle.
  bool isFirst = true;
  /// Hearts at the last praise that found a loss, and the battle's starting hearts.
  static int heartOld;
  static int heartMax;

  /// Difficulty icon, and the name: "GIFT" on a gift map, the branch map's name, else the map
  /// number. The title is not used.
  void DisplayNameTypePlay(const std::string& title);
  /// Wave counter n of waveMax; with n > 0 also the banner ("LAST WAVE" for the last wave, else
  /// "WAVE n/max") and its sound. `show` false only clears the counter.
  void DisplayTexWave(int n, bool show);
  void DisplayTexMoney(int money);
  void DisplayTexHeart(int hearts);
  void DisplayTexQuarn(int quarn);
  /// A tip, a normal or a perfect praise judged on the hearts lost and the wave counter.
  void DisplayTexPraise(int seconds, int wave);

  void Start() override;
  static void ResetRunState() {
    heartOld = 20;
    heartMax = 20;
  }

 private:
  /// Where a text's pulse stands; a pulse asked for while one runs starts that one over.
  struct PulseRun {
    engine::Ref<TextInObj> text;
    float scale = 1;
    bool growing = true;
    long startedAt = -1;  // the frame it (re)started in
  };
  PulseRun pulseMoney, pulseHeart;
  /// Scale 1 growing by 0.12 per frame below 2, then shrinking by 0.12 per frame above 1.12, then 1.
  engine::Routine PulseIE(PulseRun& run);
  void Pulse(const engine::Ref<TextInObj>& text, engine::RoutineHandle& handle, PulseRun& run);
};

/// Hides its object a fixed time after each time it is shown (the banner, the praise and the
/// counter's flicker).
class OffAfterShown : public engine::Component {
 public:
  /// Seconds of game time the object stays shown.
  float timeShow = 2;
  void OnEnable() override;
  void Awake() override;
};
