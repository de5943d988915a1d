#pragma once
// The skill information panel of the hero board: one attack of the chosen hero (0 the normal
// attack, 1 skill 1, 2 skill 2) with its name, description, reload time, battle damage, picture
// and an arrow at the attack's button. It takes its own popup entry (BoardInfoSkillHero), so the
// back key closes it before the hero board. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class ScaleObj;
class TextInObj;
namespace engine {
class SpriteRenderer;
}

class Sub_ShowInfoDetailSkill : public engine::Component {
 public:
  /// The first panel to start.
  static inline engine::Ref<Sub_ShowInfoDetailSkill> instan;
  /// The panel object, shown and hidden by scaling.
  engine::Ref<ScaleObj> scaleObjScript;
  engine::Ref<TextInObj> texNameSkill, texContentSkill, texTypeAttackSkill, texDamageSkill;
  engine::Ref<engine::GameObject> tra_Arrow;
  /// The arrow's places for entries 0, 1, 2.
  std::vector<engine::Ref<engine::GameObject>> arrPosArrow;
  engine::Ref<engine::SpriteRenderer> srShowSkill;
  /// The pictures of heroes 1..6, each [normal attack, skill 1, skill 2].
  std::vector<std::vector<std::string>> lislisSprSkillHero;

  /// Opens (or reopens) the panel on entry `idSkill` of the chosen hero.
  void ShowInfoSkill(int idSkill);
  /// Opens the panel and runs `fill`; a panel already showing shrinks, closes and opens again,
  /// keeping one popup entry.
  void OnBoardInfoSkill(std::function<void()> fill);
  /// Removes the panel's entry, shrinks it and hides it at the end.
  void OffBoardInfoSkill();
  /// The damage the panel shows for entry `idSkill` of the chosen hero: the battle's value.
  static int DamageShown(int idSkill);

  Sub_ShowInfoDetailSkill();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void Fill(int idSkill);
  bool IsShowing() const;
};
