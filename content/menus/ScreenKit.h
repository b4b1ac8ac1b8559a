#pragma once

#include "content/ui/Icons.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Widgets.h"
#include "game/analytics/UnicornMenus.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class Engine;
class SceneObject;
}  // namespace engine

// The pieces the game's screens are made of, in one look: canvases, dialog panels, buttons,
// badges and bars. Widgets are named after the fields their screen binds them to.
namespace starmane::content::menus {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::widgets::Place;

namespace palette {
inline const engine::Color backdrop{0.05f, 0.03f, 0.12f, 0.6f};
inline const engine::Color panel{0.24f, 0.16f, 0.42f, 0.96f};
inline const engine::Color card{0.36f, 0.26f, 0.6f, 1.f};
inline const engine::Color primary{0.96f, 0.45f, 0.72f, 1.f};
inline const engine::Color secondary{0.35f, 0.6f, 0.95f, 1.f};
inline const engine::Color accept{0.35f, 0.78f, 0.45f, 1.f};
inline const engine::Color gold{1.f, 0.82f, 0.3f, 1.f};
inline const engine::Color text{1.f, 1.f, 1.f, 1.f};
inline const engine::Color shade{0.f, 0.f, 0.f, 0.45f};
inline const engine::Color hand{1.f, 0.9f, 0.78f, 1.f};
// The hints' words and the rim of their pill, also on tabs that sit among the HUD's controls.
inline const engine::Color hint{1.f, 0.95f, 0.6f, 1.f};
inline const engine::Color hintRim{1.f, 0.95f, 0.6f, 0.9f};
// The picture of a video to watch, on every offer paid with one.
inline const engine::Color videoIcon{0.95f, 0.3f, 0.35f, 1.f};
}  // namespace palette

// Draw order of the layers a screen can sit in.
namespace order {
inline constexpr int hud = 5;
inline constexpr int screen = 10;
// Dialogs that leave the header above them, its counters in view.
inline constexpr int underHeader = 15;
inline constexpr int header = 20;
inline constexpr int dialog = 30;
inline constexpr int notice = 40;
inline constexpr int loading = 100;
}  // namespace order

template <class T>
engine::Handle<T> handle(T& component) {
    return engine::handleTo(component);
}

// "Name" + index, as the screens name their repeated widgets.
std::string numbered(std::string_view name, int index);

// The story's names and pictures, in the current language; an episode also has a colour so
// its cards read apart when the renderer cannot draw its picture.
std::string episodeTitle(const engine::Engine& engine, int episode);
std::string episodePicture(const engine::Engine& engine, int episode);
engine::Color episodeColor(int episode);
std::string actPicture(const engine::Engine& engine, int episode, int act);

// A dialog's close button that gives the screen record back.
void closesDialog(engine::ui::Button& button, SceneObject& root, UnicornMenus dialog);

// The term's text in the current language; `english` when no localization is loaded or the
// term is unknown. Screens are built anew on each entry, and a language change reloads the
// menu scene, so texts are looked up when built.
std::string tr(const engine::Engine& engine, std::string_view term, std::string_view english);

// Makes a template's root a screen: a canvas over the whole window drawn at `sortOrder`.
// Menu screens and dialogs are tagged "UUI", so they can be closed all at once.
enum class ScreenKind { Screen, Overlay };
SceneObject& screenCanvas(SceneObject& root, int sortOrder, ScreenKind kind = ScreenKind::Screen);

// A dimmed backdrop that swallows taps, and a panel with a title below the header strip
// (at most 580 tall to fit); returns the panel.
SceneObject& dialogPanel(SceneObject& root, std::string title, Vec2 size = {960.f, 560.f});
// A full-window background in one colour.
void backdrop(SceneObject& root, engine::Color color);

engine::ui::Button& button(SceneObject& parent, std::string name, const Place& place,
                           std::string label, engine::Color color = palette::secondary);
// A button with the icon of what it gives at its left and its words beside it, shrinking to fit.
engine::ui::Button& iconButton(SceneObject& parent, std::string name, const Place& place,
                               std::string label, engine::Color color, Icon thing);
engine::ui::Text& label(SceneObject& parent, std::string name, const Place& place,
                        std::string content, float fontSize = 28.f);
// A label that shrinks to fit its place (long words in some languages).
engine::ui::Text& fittedLabel(SceneObject& parent, std::string name, const Place& place,
                              std::string content, float fontSize);
engine::ui::Image& picture(SceneObject& parent, std::string name, const Place& place,
                           std::string sprite, engine::Color color = engine::Color(1.f));
// The "watch a video" badge, shown on offers paid with rewarded videos.
SceneObject& videoBadge(SceneObject& parent, std::string name, const Place& place);
// A screen's main offer: the button raised, so it reads as one to press.
engine::ui::Button& raised(engine::ui::Button& button);
// A raised button paid with a rewarded video: the video's picture on its left, the words after.
engine::ui::Button& videoOfferButton(SceneObject& parent, std::string name, const Place& place,
                                     std::string label, engine::Color color,
                                     std::string iconName = "AdLabel");
// A picture at a button's left, its words beside it, shrinking to fit.
engine::ui::Image& leadingIcon(engine::ui::Button& button, std::string name,
                               const engine::ui::Picture& shown);
// The character selection's buy button of a locked unicorn or item, under its preview: "Watch a
// video" or "Buy for" the gem price, with the price's badge. Hidden until the good is looked at.
engine::ui::Button& previewBuyButton(SceneObject& parent, std::string name, bool videos, int gems);
// A hint's words on a dark pill with a light rim, filling `holder`, so they read on the sky,
// grass, a dark den and a white wall alike; a long translation shrinks inside the rim. Taps go
// through it to the controls it explains.
engine::ui::Image& hintPill(SceneObject& holder, std::string words);
// A hidden tutorial hand that points at a control.
SceneObject& tutorialHand(SceneObject& parent, std::string name, const Place& place);
// A bar: a dark track with a fill image (horizontal fill, `fill` full) named "<name>/Fill".
engine::ui::Image& fillBar(SceneObject& parent, std::string name, const Place& place,
                           engine::Color color, float fill = 0.f);
// An animator on a widget that plays in real time, over a paused or slowed game.
engine::Animator& uiAnimator(SceneObject& object,
                             std::shared_ptr<const engine::AnimatorController> controller);
// A close button in the panel's top right corner.
engine::ui::Button& closeButton(SceneObject& panel, std::string name = "CloseButton");

// A grid position: cell `index` of a `columns`-wide grid of `cell`-sized cells centred on
// `centre` (in the parent's units from its middle).
Vec2 gridCell(int index, int columns, int count, Vec2 cell, Vec2 centre = Vec2(0.f));

}  // namespace starmane::content::menus
