/*
 * Resolves which hero the board acts on and carries out its paid steps: buying, levelling and
 * upgrading. Each step fetches the chosen hero's store, tests what could refuse it, takes the
 * payment and only then writes the gain. The choice sits in a static cache ahead of storage, so
 * later steps see a new choice at once.
 */
#include "heroes/sub_data_hero.h"

#include <algorithm>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"

std::vector<std::string> Sub_DataHero::lisSprHero;

int Sub_DataHero::indexHeroChoosed() {
  // A read that falls through to storage leaves the cache unset.
  if (indexHeroChoosedFixBug != -1) return indexHeroChoosedFixBug;
  return engine::Storage::GetInt("indexHeroChoosed1111", -1);
}

void Sub_DataHero::SetIndexHeroChoosed(int indexHero) {
  indexHeroChoosedFixBug = indexHero;
  engine::Storage::SetInt("indexHeroChoosed1111", indexHero);
}

int Sub_DataHero::GetIndexHeroChoosed() {
  const int i = indexHeroChoosed();
  return i == -1 ? 1 : i;
}

Data_Hero_Parent Sub_DataHero::GetDataHero(int indexHero) {
  return Data_Hero_Parent(indexHero >= 1 && indexHero <= 6 ? indexHero : 1);
}

IntitySkillHero Sub_DataHero::GetIntitySkill(int idSkill) {
  const IntityHero r = GetIntityHero();
  return idSkill == 1 ? r.skill1 : r.skill2;
}

bool Sub_DataHero::IsCanBuyHero() { return Data_MoneyGame::GetQuarn() >= GetMoneyToBuyHero(); }
bool Sub_DataHero::IsCanUpLevelExp(int expToUp) { return Data_MapExpStar::GetExp() >= expToUp; }

TypeStateBtnHero Sub_DataHero::GetTypeStateHero(int indexHero) {
  // Ownership is tested first, so an unbought hero shows buy even if its number is the one in use.
  if (!GetDataHero(indexHero).GetIsBuyThisHero()) return TypeStateBtnHero::buy;
  return indexHero == GetIndexHeroUse() ? TypeStateBtnHero::thisUsing : TypeStateBtnHero::selectToUse;
}

bool Sub_DataHero::BuyHero() {
  const Data_Hero_Parent hero = GetDataHeroScript();
  if (hero.GetIsBuyThisHero() || !IsCanBuyHero()) return false;
  bool paid = false;
  // The callback has to run before AddQuarn returns, because paid is a local that the next line
  // reads.
  Data_MoneyGame::AddQuarn(-hero.GetMoneyToBuy(), [&](bool ok) { paid = ok; });
  if (paid) hero.SetHeroIsBuyed();
  return paid;
}

bool Sub_DataHero::UpLevelWithExp() {
  const Data_Hero_Parent hero = GetDataHeroScript();
  if (!CheckLevelHeroMax::IsCanUpLevel(hero.GetLevelHero())) return false;
  // Exp already gathered toward this level counts; a hero past its need pays nothing more.
  const int x = std::max(0, hero.GetIntityHero(-1).expToUp - hero.GetExpCurrent());
  // With 100 needed and 30 gathered, x is 70 and the pool must hold 70.
  if (!IsCanUpLevelExp(x)) return false;
  if (!Data_MapExpStar::AddExp(-x)) return false;
  hero.UplevelHero();
  // A surplus is dropped, not carried over: 120 gathered of 100 leaves 0.
  hero.SetExpCurrent(0);
  return true;
}

bool Sub_DataHero::UpDamage(int which) {
  const Data_Hero_Parent hero = GetDataHeroScript();
  if (!IsCanUpLevelNumberDamage()) return false;
  const int level = which == 0   ? hero.GetLevelDamageHero()
                    : which == 1 ? hero.GetLevelDamageSkill1()
                                 : hero.GetLevelDamageSkill2();
  // The same cap as the 10s in CheckLevelHeroMax; change them together.
  if (level >= 10) return false;
  engine::Storage::Transaction save;
  hero.AddNumberToUpDate(-1);
  if (which == 0)
    hero.UplevelDamageHero();
  else if (which == 1)
    hero.UplevelDamageSkill1();
  else
    hero.UplevelDamageSkill2();
  return true;
}
