#pragma once
// The base of enemy movement: the lane walk. An enemy walks one lane of one road from its start
// point to the last point, a whole number of lane points per frame (its speed, scaled by the game
// speed), so its speed in the world is tied to the lane spacing and to 50 frames per second. The
// first enemy at each start point of a wave announces it with an incoming-enemy marker, and
// enemies at announced start points wait there until the wave is released (then 10.1 s of game
// time, less when the wave is called again). On the way the lane's tunnel, heart-loss, fast and
// slow zones apply and the road alarm is raised near the end; at the last point the walk hands
// over to its callback, or the enemy dies at the end of its road (one heart lost). The terrain
// movers (enemy_terrain_move.h) choose the road. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/motion/shadow.h"
#include "battle/roads/intity_path.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/events.h"
#include "engine/math.h"
#include "engine/routine.h"

class Enemy_Die_Parent;
class Sub_Enemy;

class Enemy_Move_Parent : public Enemy_GetComponentData {
 public:
  /// The enemy's class for road permissions (template value).
  TypeLevelEnemyToCheckRoadMove typeLevelEnemyToCheckMove;
  /// The mover's own shadow, used when the data's record names no shadow transform.
  EnemyShadow eShadow;
  engine::Ref<Enemy_Die_Parent> enemyDieScript;
  engine::Ref<Shadow> shadowScript;
  /// The road kind walked: sky for air enemies and sea for sea enemies (set at every appearance);
  /// land enemies keep the template's value.
  TypeRoadDraw typeRoadToMove = TypeRoadDraw::land;
  /// The lane point one speed step ahead, kept from the last step.
  engine::Vector3 posMoveNext;
  /// The first enemy of its wave to wait at a marked start point.
  bool isThisFirst = false;
  engine::Vector3 posAppear;
  /// Raised after the enemy reached the end of its lane (its death or callback has run).
  engine::Event<> onMoveEnd;

  /// Start points announced with a marker; emptied when the battle scene is torn down.
  static inline std::vector<engine::Vector3> lisPosDelay;
  /// How near (in x and in y) a start point must be to a listed one to count as listed.
  static constexpr float epsilonDelay = 0.369f;
  /// How much earlier than planned the wave's first waiting enemy was called away (s, <= 0).
  static inline float timeDelayMinus = 0;
  /// Marked start points of the current wave; 0 means the next is the wave's first.
  static inline int indexSetPos = 0;

  /// Finds the die part and adds the shadow.
  void Start() override;
  /// Per appearance, before StartMove: off the map at (−88, −88, 0), speed back to its default,
  /// out of any tunnel, the road kind of its terrain, no lane and lane index 0 until the walk
  /// sets them.
  virtual void Appear();
  /// Chooses the road and starts the walk (the terrain movers and the soldier movers).
  virtual void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                         bool isAppearFromFly) = 0;

  /// Walks a random lane of road `roadIndex` of typeRoadToMove; from wave index
  /// trunc(wave count x rate) on, a random road that admits the enemy's class instead. With no
  /// lane there, one retry on another admitting road (logged).
  void MoveWithRoadIndex(int roadIndex, int indexPosInLisToMove, float rateWaveToAppearAllRoad);
  /// Starts the lane walk from lane point `indexPosAppear` (clamped to the lane); at the end the
  /// callback runs instead of the death at the end of the road. An enemy with no lane leaves the
  /// map quietly (logged): back to its pool, off the registry, no heart and no reward.
  void StartMoveByList(std::shared_ptr<const IntityPath> intityPathToMove, int indexPosAppear,
                       std::function<void()> callBack);

  /// The lane point one speed step ahead (the current position before the first step).
  engine::Vector3 GetPosMoveNext();
  /// In a tunnel or on the first 500 lane points: not a target.
  bool IsCheckIndexPosWithLis() const { return isMoveInTunnel || isStartMove; }
  /// Inside a tunnel zone at the last step.
  bool IsMoveInTunnel() const { return isMoveInTunnel; }
  /// The last step's lane index was below 500.
  bool IsStartMove() const { return isStartMove; }
  /// Sets both flags, and tells the physics search classes of the object's colliders (TellSearches)
  /// when their answer changes.
  void SetTunnelFlags(bool inTunnel, bool onStartStretch);
  /// Whether `index` lies in a zone of the [start, end] pairs: start <= index <= end for the first
  /// zone, start < index <= end for later ones.
  static bool IsCheckIndexPosWithLis(const std::vector<int>& lisIndex, int index);

  int RoadIndexMax() const;
  /// A random lane of road `roadIndex` of the kind.
  std::shared_ptr<const IntityPath> GetIntityPathToMove(TypeRoadDraw typeRoad, int roadIndex) const;
  /// A land road not reserved for dropped soldiers: −1 first takes a random admitting road; a road
  /// without such an entry falls back to a random entry.
  std::shared_ptr<const IntityPath> GetIntityPathRoadLandNormal(int roadIndex) const;

  /// Forgets the start points and the counters, as at app start.
  static void ResetRunState() {
    lisPosDelay.clear();
    timeDelayMinus = 0;
    indexSetPos = 0;
  }

 protected:
  engine::Routine MoveByList(std::shared_ptr<const IntityPath> path, int indexPosAppear, std::function<void()> callBack);

 private:
  // The stepping part of the walk. The routine MoveByList runs the markers, the start hold and the
  // first step up to its wait, then hands over to this step, which the routine scheduler runs at
  // the routine's place, frame after frame, as the routine would have resumed: the rest of one
  // step after the wait, then the next step up to its wait, and at the lane's end the end.
  // Aligned to a cache line, its step's fields first: the scheduler fetches its first lines ahead.
  class alignas(64) Walk : public engine::FrameStep {
   public:
    explicit Walk(Enemy_Move_Parent& mover) : mover(mover) {}
    void Step() override;
    void Prefetch() const override;

    // The lane's zone lists, looked up once per walk; only non-empty lists are checked per step.
    struct Zones {
      const std::vector<int>* tunnel = nullptr;
      const std::vector<int>* minusHeart = nullptr;
      const std::vector<int>* fast = nullptr;
      const std::vector<int>* slow = nullptr;
    };
    Enemy_Move_Parent& mover;
    const LanePoints* points = nullptr;
    const std::vector<float>* angles = nullptr;
    int i = 0;  // the lane index of the current step
    int count = 0;
    int indexAlarm = 0;  // the lane's
    int extraSpeed = 0;
    int endFactor = 1;
    int speedSeen = 0;  // the speed at the last step (for prefetching)
    Zones zones;
    // What a step reads, as last seen: for prefetching only, never followed.
    std::array<const void*, 14> seen{};
    std::shared_ptr<const IntityPath> path;
    std::function<void()> callBack;
  };

  // The wait at an announced start point until the wave is released (and its 10.1 s), one check
  // a frame, run by the scheduler at the walk routine's place as the routine's loop would have
  // resumed; at its end the walk's first step, and the walk takes its place.
  class Hold : public engine::FrameStep {
   public:
    explicit Hold(Enemy_Move_Parent& mover) : mover(mover) {}
    void Step() override;
    void Prefetch() const override;
    Enemy_Move_Parent& mover;
    double deadline = 0;
    bool shortened = false;
    engine::Ref<engine::GameObject> marker;  // the start point's incoming-enemy marker
  };

  bool IsStartListed() const;
  /// One frame of the hold: false when it is over (then nothing of this frame's check ran
  /// beyond the test that ended it).
  bool HoldOneFrame();
  /// After the hold (or with none): the marker off, the walk's first step; false when the lane
  /// has no point to walk.
  bool EndHoldAndStep(bool wasHeld);
  void SetPosAngleThisAndPosShadow(const engine::Vector3& pos, float angle);
  void LeaveWithoutLane();
  /// One step up to its wait: at lane index walk.i (raised to 0), the zones checked.
  void StepOnLane();
  /// The rest of a step after its wait: the alarm, the end of the battle, the advance.
  void StepDone();
  /// The end of the lane: the callback, else the death at the end of the road; then onMoveEnd.
  void EndOfLane(std::function<void()> callBack);
  /// Keeps where the walk's steps read (Walk::seen).
  void NoteWhatStepsRead();
  /// The object's enemy part when the targeting searches' terrain and tunnel tests of this object
  /// read it and it reads this mover (the usual enemy), else nullptr.
  Sub_Enemy* OwnTargetPart() const;
  /// Sets the search classes of the object's colliders (engine::Physics2D::SetSearchClasses) to
  /// those of the cannons that may take it: its terrain's, none while it is in a tunnel or on its
  /// start stretch, every class for an object whose parts are not the usual enemy's.
  void TellSearches();
  bool isMoveInTunnel = false;
  bool isStartMove = false;
  engine::RoutineHandle corMove;
  Walk walk{*this};
  Hold hold{*this};
};
