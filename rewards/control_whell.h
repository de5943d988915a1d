#pragma once
// The lucky-wheel board of the map screen (popup BoardCircleWell): each spin costs one ticket,
// taken at the press; the slot the wheel stops on pays its prize (exp, Quarn or one battle item).
// A spin that the board's closing cuts short gives its ticket back. Tickets: the stock ("TickitWhell",
// 3 at first), a free one every hour ("idCountTimeCircleWhell"), 500 Quarn each (a balance above
// 500 is needed), a rewarded video and the 20-ticket pack (granted, nothing is sold). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "rewards/reward_board.h"

class CircleWhell;
namespace engine {
class AudioClip;
}
class CheckOnOffBtn;
class CountTime;
class TextInObj;
class Btn_TimeAddTicketFree;
class Btn_VideoAddTicket;

/// The prize of a slot: exp, Quarn, or battle item (1-based) × 1.
struct WhellPrize {
  int exp = 0, quarn = 0, item = 0;
};

class ControlWhell : public engine::Component {
 public:
  engine::Ref<CircleWhell> circleWhellScript;
  engine::Ref<TextInObj> texNumberTickit, texBtnWhell, texBtnQuarn;
  engine::Ref<CheckOnOffBtn> onOffBtnWhell;
  engine::Ref<Btn_VideoAddTicket> btn_VideoAddTicket;
  engine::Ref<Btn_TimeAddTicketFree> btn_TimeAddTicketFree;
  std::vector<engine::Ref<CheckOnOffBtn>> arrOnOffBtn;
  /// The "double it" video buttons of slots 0, 1, 4 and 5 (no video is ever ready: kept hidden).
  std::vector<engine::Ref<engine::GameObject>> arrGiftVideo;
  /// Played when the wheel comes to rest.
  std::shared_ptr<engine::AudioClip> clipStop;

  static WhellPrize GetPrize(int slot);
  void OkStartWhell();
  void ShowInfoTickit();
  void AddTickit(int n);
  void OnOffAllBtnOther(bool on);
  /// An accepted press: takes one ticket; false (and no spin) when the stock is empty.
  bool WhenSpin();
  /// The wheel stopped on `slot`: pays it.
  void WhenFinishWhell(int slot);
  /// Stops the wheel; a spin cut short gives its ticket back.
  void StopWhell();
  /// The 20-ticket pack (granted).
  void TakeTicketPack();
  ControlWhell();
};

class Sub_CircleWhell : public RewardBoard {
 public:
  static inline engine::Ref<Sub_CircleWhell> instan;
  engine::Ref<ControlWhell> control;
  void OnCircleWhell();
  void OffCircleWhell();
  Sub_CircleWhell();
  void Start() override;
  static void ResetRunState() { instan.Reset(); }
};

/// The map-screen button; its badge shows while a video is ready.
class BtnOnBoardCircleWhell : public engine::Component {
 public:
  engine::Ref<TextInObj> texCircleWhell;
  engine::Ref<engine::GameObject> objNote;
  engine::Ref<Sub_CircleWhell> subWhell;
  void ChooseThis();
  BtnOnBoardCircleWhell();
  void Start() override;
};

/// The free ticket, once an hour.
class Btn_TimeAddTicketFree : public engine::Component {
 public:
  static constexpr const char* idCountTimeCircleWhell = "idCountTimeCircleWhell";
  engine::Ref<engine::GameObject> objNote;
  engine::Ref<CountTime> countTime;
  engine::Ref<CheckOnOffBtn> onOffThis;
  engine::Ref<ControlWhell> controlWhell;
  void Appear() { CountTime(); }
  void CountTime();
  void OnOffThis(bool on);
  void AddTicketFree();
  Btn_TimeAddTicketFree();
};

/// A ticket for a rewarded video (no video is ever ready).
class Btn_VideoAddTicket : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objNote;
  engine::Ref<ControlWhell> controlWhell;
  engine::Ref<CheckOnOffBtn> onOffBtn;
  void StartCheck();
  void OffBtn();
  void AddTicket();
  Btn_VideoAddTicket();

 private:
  engine::Routine CheckVideo();
  engine::RoutineHandle corCheckVideo;
};

/// A ticket for 500 Quarn.
class Btn_QuarnAddTicket : public engine::Component {
 public:
  engine::Ref<ControlWhell> controlWhell;
  void AddTicket();
  Btn_QuarnAddTicket();
};
