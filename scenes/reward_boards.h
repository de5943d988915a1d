#pragma once
// The map screen's reward boards and their menu buttons (right edge and bottom row of the view):
// daily gift, win gifts, lucky wheel, quests, star gifts, VIP tiers, bonus and starter offers and
// the gift map. Shared pieces for the builders of each board.
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "engine/math.h"
#include "engine/object.h"

class CountTime;
class RewardBoard;
class TextInObj;

namespace scenes {

/// Every reward board of the map screen, with its menu button.
void BuildRewardBoards();

namespace reward_boards {
constexpr int kOrder = 50;
/// Where a board's title stands so that its capitals sit in the middle of the board's ribbon:
/// on the large board ("UI/BoardReward", 13 x 8.6) and on the small one ("UI/BoardRewardSmall", 8 x 5.2).
constexpr float kTitleY = 3.52f;
constexpr float kSmallTitleY = 1.8f;
void BuildDailyGift(engine::GameObject* menu);
void BuildStarGift(engine::GameObject* menu);
void BuildWheel(engine::GameObject* menu);
void BuildDailyPlay(engine::GameObject* menu);
void BuildQuest(engine::GameObject* menu);
void BuildGiftMap(engine::GameObject* menu);
void BuildVip(engine::GameObject* menu);
void BuildOffers(engine::GameObject* menu);

/// A round menu button with its caption under it; it reacts only while no board is open.
engine::GameObject* AddMenuButton(const std::string& name, engine::GameObject* menu, const std::string& sprite,
                                  engine::Vector3 pos, const std::string& caption);
/// The notice badge at the top right of a button (drawn at `order`: above a board for its buttons).
engine::GameObject* AddBadge(engine::GameObject* button, engine::Vector3 pos = {0.42f, 0.42f, -0.05f}, int order = 23);
/// The board holder with its facade, and the board picture resting below the view (dark veil
/// behind, taps meant for what lies under it swallowed). Returns the picture.
engine::GameObject* AddBoard(engine::GameObject* holder, RewardBoard* facade, const std::string& sprite,
                             engine::Vector2 size, int order = kOrder);
/// A tap target of a board: reacts only while `kind` is on top; calls `method` on `target`.
engine::GameObject* AddBoardButton(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                   engine::Vector3 pos, engine::Vector2 size, TypePobup kind, engine::Component* target,
                                   const std::string& method, int order = kOrder + 2);
/// The button's click is the reward chime (buttons that grant something).
engine::GameObject* ClaimSound(engine::GameObject* button);
/// A text on a board.
TextInObj* AddBoardText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int size,
                        const std::string& text = "", int order = kOrder + 4);
/// The sprites of the eight battle items, item 1 first.
std::vector<std::string> ItemIcons();
/// A countdown text on a board (the caller starts it).
CountTime* AddCountdown(engine::GameObject* parent, engine::Vector3 pos, int size, int order = kOrder + 4);
}  // namespace reward_boards

}  // namespace scenes
