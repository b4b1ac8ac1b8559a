/*
 * Builds the shared pieces of the menu screens: canvases, panels, buttons, labels, bars and the
 * texts and pictures they show. The builders add objects under a given parent and return a
 * reference to what they made, so a caller can adjust it or store a handle to it. Larger pieces
 * are stacked from smaller ones: a video offer is a plain button that is raised and then given an
 * icon. That order matters, because the icon step measures the finished button and moves its
 * "Label" child aside. Lookups go through the engine's services and fall back to a plain value
 * when a service or record is missing.
 */
#include "content/menus/ScreenKit.h"

#include "content/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuScreen.h"
#include "game/state/GameData.h"

#include <algorithm>
#include <array>

namespace starmane::content::menus {
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

std::string tr(const engine::Engine& engine, std::string_view term, std::string_view english) {
    const auto* localization = engine::i18n::Localization::of(engine);
    // The term is tested before it is translated, so a missing translation shows the caller's
    // English words and not whatever translate() gives for an unknown term.
    if (!localization || !localization->has(term)) return std::string(english);
    return localization->translate(term);
}

std::string numbered(std::string_view name, int index) {
    return std::string(name) + std::to_string(index);
}

// The episode's title from the story content, else its number.
std::string episodeTitle(const engine::Engine& engine, int episode) {
    // The service may be absent and the episode may have no record; both cases lead to the
    // numbered title below.
    const auto* data = engine.service<GameData>();
    const EpisodesData* record = data ? data->episode(episode) : nullptr;
    // Episodes count from 0 in code and from 1 on screen: episode 0 without a name reads "Episode
    // 1", while its term stays "EpisodeName0".
    const std::string english = record && !record->EpisodeName.empty()
                                    ? record->EpisodeName
                                    : "Episode " + std::to_string(episode + 1);
    return tr(engine, "EpisodeName" + std::to_string(episode), english);
}

// Gives an empty id when there is no story data or no record, so callers need no check of their
// own.
std::string episodePicture(const engine::Engine& engine, int episode) {
    const auto* data = engine.service<GameData>();
    const EpisodesData* record = data ? data->episode(episode) : nullptr;
    return record ? record->EpisodeRenderer : std::string();
}

// The story's pictures are ids the renderer may not draw; each episode also has a colour so
// its cards read apart either way.
engine::Color episodeColor(int episode) {
    static const std::array<engine::Color, 4> colors{
        engine::Color(0.55f, 0.85f, 0.45f, 1.f), engine::Color(0.8f, 0.55f, 0.95f, 1.f),
        engine::Color(0.75f, 0.9f, 1.f, 1.f), engine::Color(1.f, 0.7f, 0.45f, 1.f)};
    // In C++ the remainder of a negative number is negative, so 4 is added and the remainder taken
    // again: -1 gives -1, then 3, and 5 gives 1. The index stays within 0 to 3 for any episode
    // number. A change to the number of colours must change the fours here too.
    return colors[static_cast<std::size_t>(((episode % 4) + 4) % 4)];
}

std::string actPicture(const engine::Engine& engine, int episode, int act) {
    const auto* data = engine.service<GameData>();
    const LevelData* record = data ? data->level(episode, act) : nullptr;
    return record ? record->LevelRenderer : std::string();
}

// A dialog's close button that gives the screen record back.
void closesDialog(engine::ui::Button& button, SceneObject& root, UnicornMenus dialog) {
    // The closer sits on the dialog's root and keeps a handle to the button, so the button has to
    // be built before this is called.
    auto& closer = root.addComponent<DialogCloser>();
    closer.button = handle(button);
    closer.dialog = dialog;
}

SceneObject& screenCanvas(SceneObject& root, int sortOrder, ScreenKind kind) {
    root.addComponent<ui::RectTransform>().stretch();
    auto& canvas = root.addComponent<ui::Canvas>();
    canvas.sortOrder = sortOrder;
    // Beside a banner, on a tall phone or a 4:3 tablet, the whole screen still fits.
    canvas.fitsReference = true;
    // Overlays stay untagged, so closing the screens by this tag passes them over.
    if (kind == ScreenKind::Screen) root.setTag("UUI");
    return root;
}

void backdrop(SceneObject& root, engine::Color color) {
    SceneObject& back = widgets::fill(root, "Backdrop");
    // The canvas fits its reference size into windows of other shapes, so the backdrop has to
    // follow the window instead to reach its edges.
    back.getComponent<ui::RectTransform>()->coversWindow = true;
    back.addComponent<ui::Image>().color = color;
}

SceneObject& dialogPanel(SceneObject& root, std::string title, Vec2 size) {
    // Comes before the panel, so that the panel lies over the dimming and not under it.
    backdrop(root, palette::backdrop);
    // Centred in the space below the header strip.
    ui::Image& panel = widgets::image(root, "Panel", {Vec2(0.5f), size, Vec2(0.f, 60.f)},
                                      palette::panel, "rounded");
    // The title gives up 80 units on each side. The close button is 64 wide with its centre 44
    // from the edge, so it reaches 76 units in and a long title stays clear of it.
    label(panel.object(), "Title", {Vec2(0.5f, 0.f), Vec2(size.x - 160.f, 70.f), Vec2(0.f, 50.f)},
          std::move(title), 40.f);
    return panel.object();
}

ui::Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
                   engine::Color color) {
    return widgets::button(parent, std::move(name), place, std::move(label), color);
}

ui::Button& iconButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                       engine::Color color, Icon thing) {
    // The namespace is spelled out because Place belongs to engine::ui::widgets: an unqualified
    // call with a Place argument would find widgets::button as well and be ambiguous.
    ui::Button& made = menus::button(parent, std::move(name), place, std::move(label), color);
    leadingIcon(made, "Icon", icon(thing));
    return made;
}

ui::Text& label(SceneObject& parent, std::string name, const Place& place, std::string content,
                float fontSize) {
    ui::Text& text = widgets::text(parent, std::move(name), place, std::move(content), fontSize);
    text.color = palette::text;
    return text;
}

ui::Text& fittedLabel(SceneObject& parent, std::string name, const Place& place,
                      std::string content, float fontSize) {
    ui::Text& text = label(parent, std::move(name), place, std::move(content), fontSize);
    // The asked size is the upper limit, so short words do not grow to fill the place, and long
    // ones stop shrinking at 14.
    text.bestFit = true;
    text.maxFontSize = fontSize;
    text.minFontSize = 14.f;
    return text;
}

ui::Image& picture(SceneObject& parent, std::string name, const Place& place, std::string sprite,
                   engine::Color color) {
    // Colour and sprite change places here: this kit takes the sprite first, widgets::image the
    // colour.
    ui::Image& image = widgets::image(parent, std::move(name), place, color, std::move(sprite));
    image.preserveAspect = true;
    // Pictures often lie on buttons, so the tap has to reach the button beneath.
    image.raycastTarget = false;
    return image;
}

SceneObject& videoBadge(SceneObject& parent, std::string name, const Place& place) {
    ui::Image& badge = widgets::image(parent, std::move(name), place, palette::gold, "rounded");
    badge.raycastTarget = false;
    // The badge's word is longer in some languages: it shrinks to stay on the badge.
    ui::Text& mark = widgets::text(badge.object(), "Label", tr(parent.engine(), "AdBadge", "AD"),
                                   place.size.y * 0.5f);
    // The starting size is half the badge's height, for instance 17 on a badge 34 high, and it is
    // also the largest size the fitting may use.
    mark.bestFit = true;
    mark.maxFontSize = mark.fontSize;
    mark.minFontSize = 8.f;
    mark.color = engine::Color(0.2f, 0.1f, 0.3f, 1.f);
    return badge.object();
}

ui::Button& raised(ui::Button& button) {
    // Swaps the shape and leaves the colour alone. The button's own object must carry an Image.
    button.object().getComponent<ui::Image>()->sprite = engine::ui::shapes::Button;
    return button;
}

ui::Image& leadingIcon(ui::Button& button, std::string name, const ui::Picture& shown) {
    // The whole layout below is worked out from sizeDelta, so the button must have been built with
    // a fixed size.
    const Vec2 size = button.object().getComponent<ui::RectTransform>()->sizeDelta;
    const float side = size.y * 0.66f;
    const float margin = (size.y - side) / 2.f;
    // The icon takes 66% of the height and keeps the same margin at its left as above and below.
    // On a 300 by 100 button the side is 66, the margin 17 and the icon's centre 50 from the left
    // edge.
    ui::Image& image = picture(button.object(), std::move(name),
                               {Vec2(0.f, 0.5f), Vec2(side), Vec2(margin + side / 2.f, 0.f)},
                               shown.sprite, shown.color);
    // A button without a "Label" child just gets the icon. Otherwise the words take the room that
    // is left: on the 300 by 100 button they are 183 wide and shifted right by 41.5, so they run
    // from 100 to 283 and end one margin before the right edge.
    if (SceneObject* words = button.object().child("Label")) {
        const float left = side + 2.f * margin;
        words->getComponent<ui::RectTransform>()->anchorAt(
            Vec2(0.5f), Vec2(size.x - left - margin, size.y - 14.f),
            Vec2((left - margin) / 2.f, 0.f));
        auto* text = words->getComponent<ui::Text>();
        text->bestFit = true;
        // The size the label was built with becomes its limit, so a caller sets the font size
        // before adding the icon.
        text->maxFontSize = text->fontSize;
        text->minFontSize = 16.f;
    }
    return image;
}

ui::Button& videoOfferButton(SceneObject& parent, std::string name, const Place& place,
                             std::string label, engine::Color color, std::string iconName) {
    ui::Button& offer =
        raised(menus::button(parent, std::move(name), place, std::move(label), color));
    leadingIcon(offer, std::move(iconName),
                {std::string(engine::ui::shapes::Video), palette::videoIcon});
    return offer;
}

ui::Button& previewBuyButton(SceneObject& parent, std::string name, bool videos, int gems) {
    const engine::Engine& engine = parent.engine();
    const Place place{Vec2(1.f, 1.f), Vec2(260.f, 72.f), Vec2(-410.f, -50.f)};
    const Place icon{Vec2(0.f, 0.5f), Vec2(34.f), Vec2(30.f, 0.f)};
    // The plus signs bind tighter than the conditional, so the price is added to the gem wording
    // alone: 50 gems read "Buy for 50", and for a video offer `gems` is ignored.
    const std::string text =
        videos ? tr(engine, "WatchVideo", "Watch a video")
               : tr(engine, "CharacterBuyFor", "Buy for") + " " + std::to_string(gems);
    ui::Button& buy = menus::button(parent, std::move(name), place, text,
                                    videos ? palette::secondary : palette::gold);
    // The text moves over to leave the icon its room.
    if (SceneObject* words = buy.object().child("Label")) {
        words->getComponent<ui::RectTransform>()->anchoredPosition.x = 20.f;
    }
    // Both kinds of badge are named "Icon", so the child can be found the same way however the
    // good is paid for.
    if (videos) {
        videoBadge(buy.object(), "Icon", icon);
    } else {
        iconImage(buy.object(), "Icon", icon, Icon::Gem);
    }
    buy.object().setActive(false);
    return buy;
}

ui::Image& hintPill(SceneObject& holder, std::string words) {
    auto& pill = widgets::fill(holder, "Pill").addComponent<ui::Image>();
    pill.color = engine::Color(0.1f, 0.12f, 0.2f, 0.8f);
    pill.sprite = "rounded";
    pill.outlineColor = palette::hintRim;
    pill.outlineWidth = 2.f;
    pill.raycastTarget = false;
    // The inset of 3 is wider than the rim of 2, which keeps the letters off the rim.
    ui::Text& label =
        widgets::text(widgets::fill(pill.object(), "Inside", 3.f), "Label", std::move(words), 24.f);
    label.color = palette::hint;
    label.bestFit = true;
    label.raycastTarget = false;
    return pill;
}

SceneObject& tutorialHand(SceneObject& parent, std::string name, const Place& place) {
    // Made with picture(), so the hand takes no taps from the control it points at.
    ui::Image& hand = picture(parent, std::move(name), place, "hand", palette::hand);
    hand.object().setActive(false);
    return hand.object();
}

ui::Image& fillBar(SceneObject& parent, std::string name, const Place& place, engine::Color color,
                   float fill) {
    ui::Image& track = widgets::image(parent, std::move(name), place, palette::shade, "rounded");
    track.raycastTarget = false;
    // The inset of 4 leaves the dark track showing as an edge around the fill.
    SceneObject& fillObject = widgets::fill(track.object(), "Fill", 4.f);
    auto& image = fillObject.addComponent<ui::Image>();
    image.color = color;
    image.sprite = "rounded";
    image.raycastTarget = false;
    image.fillMethod = ui::FillMethod::Horizontal;
    image.setFillAmount(fill);
    // This is the fill, not the track: setFillAmount() can be called on it directly, but moving or
    // hiding the whole bar means going to its parent object.
    return image;
}

engine::Animator& uiAnimator(SceneObject& object,
                             std::shared_ptr<const engine::AnimatorController> controller) {
    auto& animator = object.addComponent<engine::Animator>();
    animator.controller = std::move(controller);
    animator.unscaledTime = true;
    return animator;
}

// Just builds the button. What a press does is wired up by the caller, for instance with
// closesDialog().
ui::Button& closeButton(SceneObject& panel, std::string name) {
    return button(panel, std::move(name), {Vec2(1.f, 0.f), Vec2(64.f), Vec2(-44.f, 44.f)}, "X",
                  palette::primary);
}

// Rows are centred one by one, so a short last row sits in the middle. With 5 cells in 3 columns
// of 100 by 80, cell 4 is in row 1, which holds 2 cells; it lands at (50, 40) and cell 3 at (-50,
// 40). `index` has to lie between 0 and count - 1, since the row's length is worked out from
// `count`.
Vec2 gridCell(int index, int columns, int count, Vec2 cell, Vec2 centre) {
    // Keeps the divisions below from dividing by zero.
    columns = std::max(columns, 1);
    const int rows = (std::max(count, 1) + columns - 1) / columns;
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    const float x = (static_cast<float>(index % columns) - (static_cast<float>(inRow) - 1.f) / 2.f);
    const float y = (static_cast<float>(row) - (static_cast<float>(rows) - 1.f) / 2.f);
    return centre + Vec2(x * cell.x, y * cell.y);
}

}  // namespace starmane::content::menus
