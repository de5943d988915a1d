#pragma once
// The campaign map strip of the map screen: one button per map (its place among its siblings + 1
// is its map), each with a stars panel of three rows (normal, hard, very hard; a harder row opens
// once the easier one has a star), a lock on locked maps and a connector toward the next map. The
// first time the screen shows a newly unlocked map, the previous map's row plays star by star and
// its connector grows ("MapSelectRunEfx" + map stores that it has run). Tapping a map targets it;
// tapping a difficulty box of the targeted map opens the pre-battle board; tapping a locked map
// opens the map information board. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class TextInObj;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

/// One row of five stars.
class DisplayNumberStar : public engine::Component {
 public:
  std::string sprStar = "UI/StarCampaign";
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSrStar;
  /// Puts the filled star on the first n stars (never clears one).
  void DisplayStarNow(int n);
  /// After 0.5 s, one star each 0.1 s, then `callBack` (also for n = 0).
  void DisplayStarStepByStep(int n, std::function<void()> callBack);
  void SetOnStar() { gameObject->SetActive(true); }
  void SetOffStar() { gameObject->SetActive(false); }

 private:
  engine::Routine StepByStep(int n, std::function<void()> callBack);
};

/// The stars panel of a map button: rows, locks over the harder rows and the difficulty boxes.
class DisplayStarInMapSelect : public engine::Component {
 public:
  float scaleSmall = 1, scaleBigger = 1.25f;
  std::vector<engine::Ref<DisplayNumberStar>> arrDisplayNumberStar;
  std::vector<engine::Ref<engine::GameObject>> arrObjLock;
  /// The difficulty boxes (their colliders go on only while the panel is enlarged).
  std::vector<engine::Ref<engine::BoxCollider2D>> lisBox;
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSr;
  /// [0] plain box, [1] the box to play next.
  std::vector<std::string> arrSprBG{"UI/BoxLevel", "UI/BoxLevelNext"};
  engine::Ref<engine::GameObject> tra_TutoClick;
  engine::Ref<TextInObj> texNormal, texHard, texVeryHard;

  void DisplayStar(int map);
  void DisplayStarStepByStep(int map, std::function<void()> callBack);
  void ScaleBigger(int map);
  void ScaleFlowDefault();
  void SetOnOffBox(bool on, int box);
  void SetSpriteBGBtn(int map);
  static bool IsUnlock(int map, int difficulty);
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ScaleTo(float target, std::function<void()> done);
  engine::RoutineHandle corScale;
};

class MapToSelect : public engine::Component {
 public:
  /// Fired when the enlarged panels are shrunk (branch buttons hide their play mark).
  static engine::Event<> deleOffSprPlayMapBranch;
  /// The stars panels enlarged now.
  static inline std::vector<engine::Ref<DisplayStarInMapSelect>> lisScale;
  /// The strip's one target marker.
  static inline engine::Ref<engine::GameObject> aniEfxTarget;

  engine::Ref<engine::GameObject> traConnectScale;
  engine::Ref<TextInObj> texNameThis;
  engine::Ref<engine::SpriteRenderer> srStateThis;
  /// [0] the locked face, [1] an open map, [2] the targeted map.
  std::vector<std::string> arrSprState;
  /// The locked face per difficulty.
  std::vector<std::string> arrSprLevelMap;
  engine::Ref<engine::GameObject> objLock;
  engine::Ref<DisplayStarInMapSelect> displayStarScript;

  int mapIndex() const { return transform().GetSiblingIndex() + 1; }
  /// The tap on the button: targets it (a locked map opens the information board instead).
  void ChooseThis();
  /// The tap on a difficulty box (1 normal, 2 hard, 3 very hard): opens the pre-battle board.
  void ChoseMode(int levelGamePlay);
  void SetPosAniEfxTarget(engine::GameObject* obj);
  void SetMapTarget();
  void Appear();
  void ScaleStar();
  static void OffAffScaleStar();
  void DisplayStarAndTraConnectNow();
  /// The button of map `map` on the same strip; null when there is none.
  MapToSelect* Sibling(int map) const;

  MapToSelect();
  void Awake() override;
  void Start() override;
  static void ResetRunState();

 private:
  engine::Routine RunTraConnect();
};

/// The map information board: what a map still asks for, beside its preview. It opens when a
/// locked map is tapped or any map is held for 0.51 s, and closes at the second release after it
/// opened or as soon as a popup is open.
class MapToSelect_TouchDisplayInfo : public engine::Component {
 public:
  static inline engine::Ref<MapToSelect_TouchDisplayInfo> instan;
  engine::Ref<engine::GameObject> traBoardInforMapSelect;
  engine::Ref<TextInObj> texInfo;
  engine::Ref<engine::GameObject> flickStar;
  engine::Ref<engine::SpriteRenderer> mapPreviewRenderer;
  engine::Ref<engine::GameObject> blackMask;
  float timeTouchDisplayInfo = 0.51f;
  float timeTouch = 0;
  bool isDisplayBoardInfo = false;
  int indexClick = 0;

  void OnOffBoardInfo(bool on, engine::GameObject* button, int map, bool fromButton);
  /// The board's sentence for a map.
  static std::string GetTexForMapSelect(int map);
  /// The last map a campaign can have.
  static constexpr int kLastMap = 55;
  /// The board's centre stays at or left of this x, so a button near the right edge keeps it on
  /// the screen.
  static constexpr float kBoardMaxX = 4.5f;
  void Awake() override;
  void Update() override;
  static void ResetRunState() { instan.Reset(); }
};
