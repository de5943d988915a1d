// The hero buttons' part of the placement drag controller: a press on the move button drags the
// hero's move marker, a press on an aimed skill button its aiming mark; the release beyond the
// button orders the hero through the button.
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "heroes/hero_buttons.h"
#include "heroes/sub_hero.h"

using engine::GameObject;

int ChooseObjOnToPlayPutMap::SelectHeroButton(BtnHeroOnToPlay& button) {
  isSetPosEfxObjChoosed = false;
  isHero = true;
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (hero) hero->ChooseThis();
  GameObject* drag = button.objToSetPos.Get();
  objToCreat = drag;
  heroCheckPosScript = drag ? drag->GetComponent<HeroCheckPosMouse>() : nullptr;
  engine::Ref<BtnHeroOnToPlay> ref(&button);
  CallBackControlHero = [ref](engine::Vector3 p) {
    if (BtnHeroOnToPlay* b = ref.Get()) b->ControlHeroInMap(p);
  };
  typeObjMoving = TypeObjMoving::posToHeroMove;
  switch (button.typeBtn) {
    case TypeBtnHero::normal:
      return 2;
    case TypeBtnHero::skill1:
      typeObjMoving = TypeObjMoving::skill1;
      rangerSkillHero = hero ? hero->GetRangerSkill(TypeSkillHero::skill1) : 0;
      isLandOn = hero && hero->CheckIsPutOnLand(TypeGetDamage::damageSkill1);
      isSkillHero = isLandOn;
      return 3;
    default:
      typeObjMoving = TypeObjMoving::skill2;
      rangerSkillHero = hero ? hero->GetRangerSkill(TypeSkillHero::skill2) : 0;
      isLandOn = hero && hero->CheckIsPutOnLand(TypeGetDamage::damageSkill2);
      isSkillHero = isLandOn;
      return 4;
  }
}

void ChooseObjOnToPlayPutMap::PrepareHeroDrag() {
  GameObject* drag = objToCreat.Get();
  srObjChoosed = drag ? drag->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!drag) {
    ResetClick();
    return;
  }
  // The aiming mark stays hidden until the drag is live, where the finger is.
  drag->SetActive(false);
  if (!isLandOn) return;
  if (engine::SpriteRenderer* circle = srRanger.Get()) {
    GameObject* co = circle->gameObject;
    co->transform.SetParent(drag, false);
    co->transform.localPosition = {0, 0, 0};
    co->transform.localScale = {rangerSkillHero, rangerSkillHero, 1};
    co->SetActive(true);
  }
  Sub_CreatNewObj::OnOffSprLand(true);
}

void ChooseObjOnToPlayPutMap::PutHero() {
  const engine::Vector3 finger = FingerWorld();
  if (!isSkillHero || objCanPut) {
    if (GameObject* place = objCanPut.Get())
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->objToSkillSetParentWhenPutLand = place;
    HeroCheckPosMouse* check = heroCheckPosScript.Get();
    if (!check || check->IsPosCanMove(finger)) {
      auto order = CallBackControlHero;
      ResetClick();
      if (order) order(finger);
      return;
    }
  }
  Cancel();
  ResetClick();
}
