#pragma once
// Objects most scenes carry: the camera, the input-event object, menu buttons and texts.
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/services/sound_service.h"
#include "engine/math.h"
#include "engine/object.h"

class TextInObj;
class UIShowItemCard;

namespace scenes {

/// The main orthographic camera at the origin, tagged "MainCamera".
engine::GameObject* AddMainCamera(float orthographicSize = 5.f);
/// An input-event object with its duplicate remover (the first copy survives every scene).
engine::GameObject* AddEventSystem();
/// A picture over the whole 16:9 view (18 x 10.2), behind everything else of the scene.
engine::GameObject* AddBackground(const std::string& sprite);
/// A plain text at a world position.
engine::GameObject* AddLabel(const std::string& name, const std::string& text, engine::Vector3 pos, int fontSize);
/// A text object under `parent` at local `pos` with a text widget (the widget sets its text in the
/// current language); the caller gives it its text.
TextInObj* AddMenuText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize,
                       int order);
/// A tappable menu button under `parent` at local `pos`: sprite named `name` of `size` (world units),
/// a box collider of the same size, the press effect, reacting on release under the popups in
/// `allowed`. It has no label; the caller adds one as it needs.
engine::GameObject* AddMenuButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                                  engine::Vector2 size, int order, std::vector<TypePobup> allowed = {TypePobup::None});

/// The packaged clip `name` as a one-clip list for a sound part; empty when there is none.
SoundInGame::Clips NamedClips(const std::string& name);

/// The dimmed scene behind a board: a dark veil over the whole view, child of `board` and drawn
/// just behind it on its sorting layer, so it shows and hides with the board.
engine::GameObject* AddDimBehind(engine::GameObject* board, int boardOrder, const std::string& layer = "Default");
/// The fill of a bar whose track (a picture with rounded ends) of `trackSize` stands at local
/// `trackCentre` under `parent`: a holder at the left end of the track's straight part, whose x scale
/// is the fill, with the fill picture inside the straight part (so a part fill never reaches the
/// rounded ends it would poke out of). Holder and picture take the parent's layer and the sorting
/// layer `layer`. Returns the holder.
engine::GameObject* AddBarFill(const std::string& name, engine::GameObject* parent, engine::Vector3 trackCentre,
                               engine::Vector2 trackSize, const std::string& sprite, int order,
                               const std::string& layer = "Default");
/// Share of a button's or board's width that its label may fill (the rest is its rounded ends).
inline constexpr float kLabelRoom = 0.86f;
/// Fits the widget's texts into `width` world units from now on (its authored font size is the
/// cap): for labels that share a picture with others, in columns. FitLabelsToBoxes leaves it so.
void FitToWidth(TextInObj* label, float width);
/// As FitToWidth, for a label of two or more words set once: when one line would shrink below two
/// thirds of its authored size, it is broken onto two lines at the space nearest its middle (at
/// most three quarters of that size, so two lines keep to a button's height) and fitted again.
void FitToWidthOrWrap(TextInObj* label, float width);
/// Fits every text that sits on a picture (a button, a board) into that picture's width: a text
/// widget keeps its authored font size as its cap and from now on shrinks any text it is given
/// that would run wider; a plain text is shrunk once. Call at the end of a scene's build, after
/// the labels have their texts.
void FitLabelsToBoxes();

/// Gives an item row its two end markers, children of the row at x -halfWidth and +halfWidth
/// (y 0, z -0.01), and caps its half-spacing at maxHalfSpacing.
void SetItemRowEnds(UIShowItemCard& row, float halfWidth, float maxHalfSpacing);

}  // namespace scenes
