/*
 * Runs the player's own card: the name field, the avatar and the social profile button. A typed
 * name goes through NamePlayer, which cleans it, stores it and, when a ranking list is attached,
 * carries it into that list's records and rows. InfoPlayer signs in or out through Sub_FaceBook
 * and redraws from the facade's current state. Callbacks hold engine::Ref handles and check them
 * first, because the component may be gone when they run.
 */
#include "rewards/board_ranking_player.h"

#include "battle/ui/board_parts.h"
#include "data/data_map_exp_star.h"
#include "data/data_player_fb.h"
#include "rewards/board_ranking_list.h"
#include "rewards/ranking_field.h"
#include "rewards/ranking_text.h"
#include "rewards/sub_face_book.h"
#include "screens/lis_icon_hero.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {
// The component's own chooser comes first, then the shared one. Both can be missing, so callers
// check for null.
LisIconHero* Chooser(const engine::Ref<LisIconHero>& own) { return own ? own.Get() : LisIconHero::instan.Get(); }
}  // namespace

// ---- Name and avatar --------------------------------------------------------------------------

SetInforPlayer::SetInforPlayer() {
  RegisterMethod("SetSpirtePlayer", [this] { SetSpirtePlayer(); });
}

void SetInforPlayer::Start() {
  const std::string name = DataPlayerFB::namePlayer();
  RankInputField* field = inputNamePlayer.Get();
  if (field) {
    field->characterLimit = kNameChars;
    // Filled in without notifying, so that showing the stored name is not taken for typing.
    field->SetTextWithoutNotify(name);
  }
  SetLabelText(texName, name);
  ShowIcon();
  // With a list attached the field is not hooked up here; NamePlayer then has to be called from
  // elsewhere.
  if (field && !rankShowLisUserScript) {
    engine::Ref<SetInforPlayer> self(this);
    field->onValueChanged = [self](const std::string& t) {
      if (auto* s = self.Get()) s->NamePlayer(t);
    };
  }
  if (field) {
    // A field left empty shows the kept name again once the keyboard closes.
    engine::Ref<RankInputField> f(field);
    field->onEndEdit = [f](const std::string& t) {
      if (t.empty())
        if (auto* x = f.Get()) x->SetTextWithoutNotify(DataPlayerFB::namePlayer());
    };
  }
}

void SetInforPlayer::NamePlayer(const std::string& typed) {
  Rank_ShowLisUser* list = rankShowLisUserScript.Get();
  if (list) {
    engine::GameObject* parent = gameObject->transform.Parent();
    if (parent && !parent->ActiveInHierarchy()) return;
  }
  // The cleaned text is what gets tested, shown and stored, so input that cleaning reduces to
  // nothing counts as empty and the old name stays.
  const std::string text = ranking_text::CleanTyped(typed, kNameChars);
  if (text.empty()) {
    SetLabelText(texName, DataPlayerFB::namePlayer());
    return;
  }
  SetLabelText(texName, text);
  DataPlayerFB::SetNamePlayer(text);
  if (!list) return;
  // The row texts come from these records, so the own record must change too; otherwise the
  // ShowLisUser call below would bring the old name back.
  for (User& u : list->lisDataUser)
    if (u.id == DataPlayerFB::GetIdUser()) u.username = text;
  if (auto* own = list->showUserUI.Get()) SetLabelText(own->texName, text);
  // The search is emptied before the whole list is shown, so the field never holds a filter that
  // the rows do not follow.
  if (auto* find = list->finUserScript.Get()) find->ResetInput();
  list->ShowLisUser(list->lisDataUser);
}

void SetInforPlayer::SetSpirtePlayer() {
  LisIconHero* chooser = Chooser(lisIconHeroScript);
  if (!chooser) return;
  engine::Ref<SetInforPlayer> self(this);
  chooser->OnBoardChooseIcon([self] {
    if (auto* s = self.Get()) s->ShowIcon();
  });
}

void SetInforPlayer::ShowIcon() {
  LisIconHero* chooser = Chooser(lisIconHeroScript);
  if (auto* sr = srIconPlayer.Get(); sr && chooser) sr->sprite = chooser->GetIcon();
}

// ---- Social profile ---------------------------------------------------------------------------

void ShowInfoPlayer::Show(const std::string& name) {
  SetLabelText(texName, name);
  SetLabelText(texNameScore, Tex::SCORE());
  SetLabelText(texScore, std::to_string(Data_MapExpStar::GetMapMax()));
  // -1 stands for an unknown place. `place` and `line` both turn it into an empty text, so number
  // and caption vanish together; 5 gives "5" beside its caption.
  const auto place = [](int p) { return p == -1 ? std::string() : std::to_string(p); };
  const auto line = [](int p, const std::string& caption) { return p == -1 ? std::string() : caption; };
  SetLabelText(texNamePosAll, line(DataPlayerFB::pos, Tex::PosAll()));
  SetLabelText(texMyPosAll, place(DataPlayerFB::pos));
  SetLabelText(texNamePosToDay, line(DataPlayerFB::posToDay, Tex::PosToDay()));
  SetLabelText(texMyPosToDay, place(DataPlayerFB::posToDay));
  SetLabelText(texNamePosFriend, line(DataPlayerFB::posFriend, Tex::PosFriend()));
  SetLabelText(texMyPosFriend, place(DataPlayerFB::posFriend));
}

InfoPlayer::InfoPlayer() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}

void InfoPlayer::ChooseThis() {
  if (!Sub_FaceBook::IsLoggedIn()) {
    isFirstLoginF = true;
    engine::Ref<InfoPlayer> self(this);
    // The answer's flag is ignored: Appear asks the facade again, so a refused sign-in simply
    // redraws the signed-out button.
    Sub_FaceBook::LoginFacebookStatic([self](bool) {
      if (auto* s = self.Get()) s->Appear();
    });
    return;
  }
  Sub_FaceBook::LogoutFacebookStatic();
  Appear();
}

void InfoPlayer::Appear() {
  const bool in = Sub_FaceBook::IsLoggedIn();
  if (auto* sr = srBtn.Get()) sr->sprite = arrSpr[in ? 1 : 0];
  SetLabelText(texNameBtn, in ? Tex::LogOutFB() : Tex::LogInFB());
  ShowInfoPlayer* profile = showInforPlayerScript.Get();
  if (!profile) return;
  // The profile is filled only when signed in; signed out, it is hidden with its old texts, which
  // the next Show replaces.
  profile->gameObject->SetActive(in);
  if (in) profile->Show(Sub_FaceBook::UserName());
}
