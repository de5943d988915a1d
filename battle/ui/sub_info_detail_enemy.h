#pragma once
// The enemy detail board: a grid with one card per icon of the enemy strip, showing the kind's
// name, its number and the hit points its enemies really get in this battle. The board pauses the
// battle (lock "PauseShowInfoDetailEnemy", music kept) while it is open, and its popup kind is
// InfoDetailEnemyWhenPlay; the back key and the board's close button close it.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class MoveObjToPos;
class TextInObj;

namespace InfoEnemyDisplayWhenPlay {

class InforEnemy;

/// One card of the grid.
class InfoDetailEnemy : public engine::Component {
 public:
  engine::Ref<TextInObj> texName, texNumber, texHeart;

  /// Writes the kind's name, the number and the hit points of one enemy of the kind.
  void ShowInfo(int idEnemy, int numberEnemy);
};

/// The grid of the board: the cards of every kind and the places they take.
class ControInfoDetailEnemy : public engine::Component {
 public:
  /// The cards of every land, sea and air kind, in kind order (entry kind − 1).
  std::vector<engine::Ref<InfoDetailEnemy>> lisDetailLand, lisDetailSea, lisDetailFly;
  /// Column and row spacing and the number of columns of the grid.
  float xPlus = 1, yPlus = 1;
  int numberColum = 5;
  /// The grid places, from child 0's position; computed once.
  std::vector<engine::Vector3> lisPos;
  bool isPlay = false, isRunAwake = false;

  /// Shows one card per icon, in the strip's order, at the grid places; hides every other card.
  void ShowInforAllEnemy(const std::vector<engine::Ref<InforEnemy>>& lisInfo);
  /// The card of an enemy id; none for an id without one.
  InfoDetailEnemy* GetDetail(int idEnemy) const;
  void Awake() override;

 private:
  void PrepareGrid();
};

/// The hit points one enemy of the id starts with in the running battle: in castle defense
/// the stats table's value × (0.05 × wave + 0.3), elsewhere × the campaign rate.
int HeartInBattle(int idEnemy);

}  // namespace InfoEnemyDisplayWhenPlay

/// The board's facade: the first board that starts in the scene.
class Sub_InfoDetailEnemy : public engine::Component {
 public:
  static inline engine::Ref<Sub_InfoDetailEnemy> instan;
  /// The board object shown while open; this component's own object when not set.
  engine::Ref<engine::GameObject> objBoard;
  engine::Ref<InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy> contro;
  /// The board's slide (to its target when opening, back when closing); without one the board
  /// shows and hides at once.
  engine::Ref<MoveObjToPos> moveBoardScript;
  const std::string pauseShowInfo = "PauseShowInfoDetailEnemy";

  /// Opens the board on the first board of the scene; nothing without one.
  static void ShowInforEnemyStatic(const std::vector<engine::Ref<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo);
  /// Fills the grid, shows and slides the board in, pushes its popup kind and pauses the battle.
  void ShowInfoEnemy(const std::vector<engine::Ref<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo);
  /// Removes its own popup entry, slides the board out, then hides it and resumes the battle.
  void OffBoard();

  Sub_InfoDetailEnemy();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::GameObject* Board() const { return objBoard ? objBoard.Get() : gameObject; }
  void WhenClosed();
  bool isOpen = false;
  bool isClosing = false;
};
