// The rate prompt of the map screen: five stars, the rate button and a close button; after five
// stars the confirm board offers the store page, the feedback mail or later.
//
// The prompt stands behind every other board of the map screen, in depth and in drawing order, and
// its buttons react only while its own popup is on top: a board that opens over it keeps its taps.
#include "app/ui/event_button.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/feedback.h"
#include "rewards/rate_auto_popup.h"
#include "scenes/choose_map.h"
#include "scenes/common_objects.h"
#include "scenes/more_games_prefabs.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

using namespace choose_map;

// Above the map strip, the counters and the menu (10 to 22), below the mode boards (44 and up).
constexpr int kRateOrder = 30;
// In front of the map strip and the map information board (-1), behind every other board (-3 and nearer).
constexpr float kRateDepth = -2.5f;
const std::vector<TypePobup> kRateGate{TypePobup::BoardRate};

GameObject* AddRateButton(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector3 pos,
                          engine::Vector2 size, int order, engine::Component* target, const std::string& action,
                          engine::CallArg arg = {}) {
  GameObject* b = AddTapTarget(name, parent, sprite, pos, size, order, kRateGate);
  b->GetComponent<Event_Button>()->myEvent = {{target, action, arg}};
  return b;
}

GameObject* AddBoardPicture(const std::string& name, GameObject* holder, float z, int order) {
  GameObject* board = AddSprite(name, holder, "UI/BoardRewardSmall", {0, 0, z}, {8, 5.2f}, order)->gameObject;
  board->AddComponent<engine::BoxCollider2D>()->size = {8, 5.2f};
  AddDimBehind(board, order);
  return board;
}

GameObject* AddRateConfirmBoard(GameObject* holder, Feedback* feedback) {
  GameObject* board = AddBoardPicture("BoardConfirmRate", holder, kRateDepth - 0.2f, kRateOrder + 5);
  auto* confirm = board->AddComponent<BoardConfirmRate>();
  confirm->feedback = feedback;
  AddText("Title", board, {0, 1.83f, 0}, 30, kRateOrder + 7, Tex::Rate());
  AddText("Thanks", board, {0, 0.55f, 0}, 28, kRateOrder + 7, Tex::RateThanks());
  struct Choice {
    const char* name;
    const char* action;
    float x;
    std::string label;
  };
  for (const Choice& c :
       {Choice{"BtnRateOk", "OnOk", -2.4f, Tex::Ok()}, Choice{"BtnRateFeedback", "OnFeedback", 0, Tex::RateFeedback()},
        Choice{"BtnRateLater", "OnDecline", 2.4f, Tex::RateDecline()}}) {
    GameObject* b =
        AddRateButton(c.name, board, "UI/BtnUp", {c.x, -1.1f, -0.1f}, {2.2f, 0.8f}, kRateOrder + 6, confirm, c.action);
    AddText("Label", b, {0, 0.03f, 0}, 24, kRateOrder + 8, c.label);
  }
  board->SetActive(false);
  return board;
}

}  // namespace

void BuildRatePrompt() {
  GameObject* holder = World::Get().CreateObject("RatePrompt");
  auto* feedback = holder->AddComponent<Feedback>();
  auto* popup = holder->AddComponent<RateAutoPopup>();
  GameObject* board = AddBoardPicture("BoardRate", holder, kRateDepth, kRateOrder);
  // Starts hidden: the prompt shows it when due, and only a close of the shown board counts.
  board->SetActive(false);
  auto* rate = board->AddComponent<BoardRate>();
  popup->boardRate = board;
  AddText("Title", board, {0, 1.83f, 0}, 30, kRateOrder + 2, Tex::RateTitle());
  for (int i = 0; i < 5; ++i) {
    const engine::Vector3 at{-2.4f + 1.2f * static_cast<float>(i), 0.35f, -0.1f};
    AddRateButton("Star" + std::to_string(i + 1), board, "UI/StarEmpty", at, {1, 1}, kRateOrder + 3, rate, "SetRate",
                  i + 1);
    GameObject* lit =
        AddSprite("Lit" + std::to_string(i + 1), board, "UI/StarCampaign", {at.x, at.y, -0.2f}, {1, 1}, kRateOrder + 4)
            ->gameObject;
    rate->stars.emplace_back(lit);
  }
  GameObject* button =
      AddRateButton("BtnRate", board, "UI/BtnUp", {0, -1.4f, -0.1f}, {2.4f, 0.8f}, kRateOrder + 3, rate, "Rate");
  AddText("Label", button, {0, 0.03f, 0}, 26, kRateOrder + 4, Tex::RateButton());
  rate->buttonRate = button;
  AddRateButton("BtnCloseRate", board, "UI/BtnClose", {3.7f, 2.3f, -0.1f}, {0.7f, 0.7f}, kRateOrder + 3, rate, "Close");
  rate->boardConfirmRate = AddRateConfirmBoard(holder, feedback);
}

}  // namespace scenes
