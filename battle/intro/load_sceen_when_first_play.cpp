/*
 * Plays the dialogue as numbered steps: NextTalk counts indexTalk up and runs Step1, Step2, a
 * pause and then EndTalk. The first call is a delayed one from Awake; later ones come from taps
 * and from ContinueTalkFromAnimation. SetTalk slides a bubble in and types its line through
 * callbacks, while isTalk and isRunningTex tell Update when the tap hint may show. Animation
 * events set the static flags that Sub_Talk hands out. BtnLoadScreen turns a press and its release
 * into bound actions or a skip.
 */
#include "battle/intro/load_sceen_when_first_play.h"

#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "battle/intro/tutorial_play_game.h"
#include "data/data_map_exp_star.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/typewriter.h"

using engine::GameObject;

namespace Talk {

namespace {
constexpr const char* kKeyShown = "LoadSceenWhenFirstPlay111";
constexpr float kFirstLineDelay = 4.5f;  // seconds of game time after the dialogue wakes

// Characters, not bytes: the lines are Vietnamese and Russian too.
int CountIntroChars(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte Cyrillic
  // letter counts as one.
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Breaks `text` into lines of at most `width` characters between words (a longer word stands alone).
std::string WrapWords(const std::string& text, int width) {
  std::string out, line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    // With width 10, "hello big" takes 9 characters; adding "world" would make 15, so that word
    // starts the next line.
    if (!line.empty() && CountIntroChars(line) + 1 + CountIntroChars(word) > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      flushWord();
      if (c == '\n') {
        out += line + "\n";
        line.clear();
      }
    } else {
      word += c;
    }
  }
  flushWord();
  return out + line;
}
}  // namespace

LoadSceenWhenFirstPlay::LoadSceenWhenFirstPlay() {
  // Invoke and CancelInvoke find methods by these strings, so a string changed here must change
  // there as well.
  RegisterMethod("NextTalk", [this] { NextTalk(); });
  RegisterMethod("EndTalk", [this] { EndTalk(); });
  RegisterMethod("SkipTalk", [this] { SkipTalk(); });
  RegisterMethod("ContinueTalkFromAnimation", [this] { ContinueTalkFromAnimation(); });
  RegisterMethod("StartZoom", [this] { StartZoom(); });
  RegisterMethod("StartHeroMove", [this] { StartHeroMove(); });
  RegisterMethod("Key_OffEfx", [this] { Key_OffEfx(); });
  RegisterMethod("Key_OffEfx2", [this] { Key_OffEfx2(); });
  RegisterMethod("FinishOffLoadScene", [this] { FinishOffLoadScene(); });
  RegisterMethod("OnOffHand", [this](const engine::CallArg& a) {
    if (const bool* on = std::get_if<bool>(&a)) OnOffHand(*on);
  });
}

bool LoadSceenWhenFirstPlay::IsTalkRunning() {
  const LoadSceenWhenFirstPlay* t = running.Get();
  // The activity test covers the path in Awake that hides the dialogue without setting
  // isFinishTalk.
  return t && t->gameObject->ActiveInHierarchy() && !isFinishTalk;
}

void LoadSceenWhenFirstPlay::ResetRunState() {
  isStartZoomStatic = false;
  isStartHeroMoveStatic = false;
  isFinishTalk = false;
  running.Reset();
}

void LoadSceenWhenFirstPlay::Awake() {
  // These flags are static and outlive a battle, so they are cleared before the scene check, for
  // ChooseMap too.
  isStartZoomStatic = false;
  isStartHeroMoveStatic = false;
  isFinishTalk = false;
  if (engine::SceneManager::ActiveSceneName() == "ChooseMap") {
    HideRoot();
    return;
  }
  running = this;
  // indexTalk is the place in this list, and NextTalk tests it against 2; a further step needs
  // that bound moved as well.
  lisStepTalk = {[this] { Step1(); }, [this] { Step2(); }};
  isStartTalk = true;
  isTalk = true;
  indexTalk = -1;
  if (Data_MapExpStar::typeLevelPlay() == 1) {
    Invoke("NextTalk", kFirstLineDelay);
    return;
  }
  EndTalk();
  HideRoot();
}

void LoadSceenWhenFirstPlay::Start() {
  // The first dialogue ever has no skip button.
  GameObject* skip = objBtnSkipp.Get();
  if (engine::Storage::GetInt(kKeyShown, 0) != 0) {
    if (skip) skip->SetActive(true);
  } else {
    engine::Storage::SetInt(kKeyShown, 1);
    if (skip) skip->SetActive(false);
  }
}

void LoadSceenWhenFirstPlay::OnDestroy() {
  if (running.Get() == this) running.Reset();
}

// Runs every frame, so an OnOffHand call from elsewhere lasts only until the next Update.
void LoadSceenWhenFirstPlay::Update() { OnOffHand(isTalk && !isRunningTex); }

void LoadSceenWhenFirstPlay::OnOffHand(bool isOn) {
  if (GameObject* hand = objHand.Get(); hand && hand->activeSelf() != isOn) hand->SetActive(isOn);
}

void LoadSceenWhenFirstPlay::NextTalk() {
  if (!isStartTalk) return;
  ++indexTalk;
  // A battle without a hero (castle defense, a ship stage that forbids it) has nobody to answer:
  // the enemy's line is followed by the closing.
  if (indexTalk == 1 && !Sub_Hero::instan) {
    indexTalk = 3;
    EndTalk();
    return;
  }
  if (indexTalk < 2) {
    lisStepTalk[static_cast<size_t>(indexTalk)]();
  } else if (indexTalk == 2) {
    // Index 2 has no line of its own: it is the pause after the hero's answer, and the next call
    // reaches EndTalk.
    isTalk = false;
  } else {
    EndTalk();
  }
}

void LoadSceenWhenFirstPlay::Step1() { SetTalk(enemyTalk, Tex::EnemyTalk1()); }

void LoadSceenWhenFirstPlay::Step2() {
  SetTalk(enemyTalk, "");
  SetTalk(heroTalk, Tex::HeroTalk3());
  StopTalkNextAnimationHero();
  if (GameObject* skip = objBtnSkipp.Get()) skip->SetActive(false);
}

void LoadSceenWhenFirstPlay::SetTalk(ObjTalk& talk, const std::string& text) {
  // Stays true until a typed line reports its end, so an early return or an emptied bubble keeps
  // the tap hint hidden.
  isRunningTex = true;
  MoveObjToPos* move = talk.moveTalk.Get();
  if (!move) return;
  // Emptying a bubble that never came in leaves it away: there is nothing to slide back.
  if (text.empty() && !move->gameObject->activeSelf()) return;
  move->gameObject->SetActive(true);
  if (TextInObj* t = talk.texTalk.Get()) t->SetTex("");
  if (text.empty()) {
    move->StartMoveWithTargetIsPosOrigin(true, nullptr);
    return;
  }
  engine::Ref<RunTex> typer = talk.texRun;
  // The slide and the typing end later, when this object or the typer may be gone, so both are
  // held as Refs and tested again in the callbacks.
  engine::Ref<LoadSceenWhenFirstPlay> self = this;
  const std::string lines = WrapWords(text, numberCharOneLine);
  move->StartMoveToTargetInThis(false, [typer, self, lines](GameObject*) {
    if (RunTex* r = typer.Get())
      r->RunNewText(lines, true, [self] {
        if (LoadSceenWhenFirstPlay* s = self.Get()) s->isRunningTex = false;
      });
  });
}

void LoadSceenWhenFirstPlay::StopTalkNextAnimationHero() {
  isTalk = false;
  if (engine::Animator* a = aniHero.Get()) a->SetTrigger("isTalkFinish");
}

void LoadSceenWhenFirstPlay::ContinueTalkFromAnimation() {
  // NextTalk clears isTalk when it reaches index 2, so it has to run before the line below sets
  // the flag and lets the tap hint return.
  if (!isTalk) NextTalk();
  isTalk = true;
}

void LoadSceenWhenFirstPlay::EndTalk() {
  // Once: later taps or a skip after the closing must not replay it.
  if (isEndTalk) return;
  isEndTalk = true;
  Sub_Sound::PlaySoundSingleStatic(clipHeroFinish, true);
  SetTalk(heroTalk, "");
  if (MoveObjToPos* m = enemyTalk.moveTalk.Get()) m->gameObject->SetActive(false);
  StopTalkNextAnimationHero();
  if (engine::Animator* a = aniHero.Get()) a->SetBool("isFinish", true);
}

void LoadSceenWhenFirstPlay::SkipTalk() {
  if (Tutorial_PlayGame* t = Tutorial_PlayGame::instan.Get()) {
    t->FinishTutorialPlayGame();
    return;
  }
  // No tutorial in this battle: the skip ends the dialogue itself; its closing animation still
  // releases the zoom and the hero.
  CancelInvoke("NextTalk");
  // A later NextTalk now counts past the steps to EndTalk, whose guard stops it, so no line can
  // start after the skip.
  if (indexTalk < 3) indexTalk = 3;
  EndTalk();
}

void LoadSceenWhenFirstPlay::Key_OffEfx() {
  for (const auto& o : arrObjEfx)
    if (GameObject* g = o.Get()) g->SetActive(false);
}

void LoadSceenWhenFirstPlay::Key_OffEfx2() {
  for (const auto& o : arrObjEfx2)
    if (GameObject* g = o.Get()) g->SetActive(false);
}

void LoadSceenWhenFirstPlay::FinishOffLoadScene() {
  isFinishTalk = true;
  HideRoot();
}

void LoadSceenWhenFirstPlay::HideRoot() {
  GameObject* parent = transform().Parent();
  // Takes the grandparent if there is one, else the parent, else this object itself.
  GameObject* root = parent ? parent->transform.Parent() : nullptr;
  if (!root) root = parent ? parent : gameObject;
  root->SetActive(false);
}

// ---- BtnLoadScreen ----

bool BtnLoadScreen::HitsThis() const {
  const engine::Camera* c = cam.Get();
  if (!c) return false;
  const engine::Vector3 s = engine::Input::mousePosition();
  const engine::Vector3 p = c->ScreenToWorldPoint({s.x, s.y, 0});
  for (const engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(engine::Vector2(p)))
    if (hit->gameObject == gameObject) return true;
  return false;
}

void BtnLoadScreen::Update() {
  // Each new press replaces the old result. The place of the release is not tested, so a press
  // begun here counts even when let go elsewhere.
  if (engine::Input::GetMouseButtonDown(0)) isPressed = HitsThis();
  if (!engine::Input::GetMouseButtonUp(0) || !isPressed) return;
  isPressed = false;
  for (const BoundAction& a : myEvent) a.Invoke();
  if (!isBtnSkipp) return;
  if (LoadSceenWhenFirstPlay* t = talkScript.Get()) {
    t->SkipTalk();
  } else if (Tutorial_PlayGame* tuto = Tutorial_PlayGame::instan.Get()) {
    tuto->FinishTutorialPlayGame();
  }
  // Only the skip button gets this far and hides itself; the others stay for the next tap.
  gameObject->SetActive(false);
}

}  // namespace Talk
