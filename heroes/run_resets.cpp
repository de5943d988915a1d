// Puts the heroes' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "engine/run_reset.h"
#include "heroes/call_hero_appear.h"
#include "heroes/hero_life.h"
#include "heroes/hero_move.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"

namespace {

void ResetHeroesStatics() {
  Sub_Hero::ResetRunState();
  Sub_BoardHerroChoosed::ResetRunState();
  ChooseHero::ResetRunState();
  Sub_DataHero::ResetRunState();
  DataHeroInObj::instan.Reset();
  DataHeroInObj::intityHero = IntityHero{};
  PosFirstAppearHero::ResetRunState();
  HeroDie::deleWhenDie.Clear();
  BtnHeroControl::timeReborn = 10;
  BtnHeroControl::ResetRunState();
  HeroCheckPosMouse::ResetRunState();
  EfxObjChoosedSkill1::ResetRunState();
  ButtonHero_Activation::stageSpecialMode = 1;
  CallHeroAppear::stageSpecialMode = 1;
}

const engine::RunReset kHeroesRunReset("heroes", &ResetHeroesStatics);

}  // namespace
