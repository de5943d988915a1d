#pragma once
// The adapters through which the rest of the battle talks to an enemy (Sub_Enemy) and to an
// enemy-owned cannon (Sub_EnemyCannon), and the look variant of the soldiers (Enemy111). Each
// finds its companion parts on the same object when the object wakes.
#include <array>
#include <memory>

#include "app/geometry/battle_interfaces.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"
#include "engine/object.h"

class Enemy_Appear_Parent;
class Enemy_Attacked_Parent;
class Enemy_Move_Parent;
class EnemyCannonAttacked;

class Sub_Enemy : public engine::Component,
                  public IHeart,
                  public IAppearEnemy,
                  public IGetTypeTerrain,
                  public IEnemyInTunnel,
                  public ICanAttacked,
                  public IGetPos,
                  public IGetDistanWithExit {
 public:
  engine::Ref<Enemy_Data_InObj> enemyData;
  engine::Ref<Enemy_Appear_Parent> enemyAppear;
  engine::Ref<Enemy_Attacked_Parent> enemyAttacked;
  engine::Ref<Enemy_Move_Parent> enemyMove;
  /// The mover was taken from the parent object (a boss part without a mover of its own).
  bool isScriptMoveFromParent = false;
  bool isCannAttacked = true;

  /// Terrain-checked damage or healing through the damage part.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                   bool isAppearFromFly) override;
  TypeTerrain GetTypeTerrain() override;
  /// False without a mover; else in a tunnel or on the first 500 lane points.
  bool GetIsInTunnel() override;
  bool IsCanAttacked() override { return isCannAttacked; }
  void SetIsCanAttacked(bool value) { isCannAttacked = value; }
  /// The current position, or for posMoveNext the mover's next step (current position when the
  /// mover is the parent's).
  engine::Vector3 GetPos(TypeGetPos type, engine::GameObject* asker) override;
  int GetDistanWithExit() override;
  int GetIndexCurrent() override;
  int GetIDEnemy() const;

  void Awake() override;

 protected:
  /// What AppearEnemy runs; boss adapters override it.
  virtual void AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                            bool isAppearFromFly);
};

class Sub_EnemyCannon : public engine::Component,
                        public IHeart,
                        public IGetTypeTerrain,
                        public IEnemyInTunnel,
                        public ICanAttacked,
                        public IGetPos,
                        public IGetDistanWithExit {
 public:
  engine::Ref<Enemy_Data_InObj> enemyData;
  engine::Ref<EnemyCannonAttacked> enemyAttacked;
  bool isCannAttacked = true;

  /// Ignores the mask.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  TypeTerrain GetTypeTerrain() override;
  bool GetIsInTunnel() override { return false; }
  bool IsCanAttacked() override { return isCannAttacked; }
  void SetIsCanAttacked(bool value) { isCannAttacked = value; }
  engine::Vector3 GetPos(TypeGetPos type, engine::GameObject* asker) override;
  /// 50000, so a cannon comes after every walking enemy when targets are ordered by the exit.
  int GetDistanWithExit() override { return 50000; }
  int GetIndexCurrent() override { return 200; }

  void Awake() override;
};

/// The soldiers' look variant: one of two looks, chosen once per object (five chances in six for
/// the second).
class Enemy111 : public Enemy_GetComponentData {
 public:
  std::array<engine::Ref<engine::GameObject>, 2> arrObjOn;
  std::array<EnemyShadow, 2> arrShadow;
  int index = 0;

  void Awake() override;
  /// Shows the chosen look and hides the other; called at wake-up and at every appearance.
  void Appear();
};
