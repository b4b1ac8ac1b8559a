/*
 * Maps each Icon to a shape and a colour, and makes images from that pair. icon holds the one
 * table, itemIcon turns a kind of item into an Icon, and iconImage looks up the table to place the
 * picture in a screen.
 */
#include "content/ui/Icons.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Shapes.h"

#include <utility>

namespace starmane::content {
namespace {

namespace shapes = engine::ui::shapes;
using engine::Color;

engine::ui::Picture drawn(std::string_view shape, Color color) {
    return {std::string(shape), color};
}

}  // namespace

const engine::ui::Picture& icon(Icon thing) {
    // Built on the first call and kept for the whole run, so the returned references stay valid.
    // The enum's value is the index, so entries must stand in the enum's order: Icon::Spin is 4
    // and takes the fifth entry, the wheel. A new Icon needs its entry at the same position, and a
    // place in AllIcons, whose size sets the length.
    static const std::array<engine::ui::Picture, AllIcons.size()> pictures{{
        drawn(shapes::Gem, Color(0.38f, 0.72f, 1.f, 1.f)),
        drawn(shapes::Coin, Color(1.f, 0.82f, 0.3f, 1.f)),
        drawn(shapes::Heart, Color(1.f, 0.35f, 0.6f, 1.f)),
        drawn(shapes::Key, Color(1.f, 0.82f, 0.3f, 1.f)),
        drawn(shapes::Wheel, Color(1.f, 0.6f, 0.25f, 1.f)),
        drawn(shapes::Chest, Color(0.72f, 0.42f, 0.18f, 1.f)),
        drawn(shapes::Gift, Color(1.f, 0.82f, 0.3f, 1.f)),
        drawn(shapes::Bolt, Color(1.f, 0.85f, 0.25f, 1.f)),
        drawn(shapes::Clock, Color(0.35f, 0.6f, 0.95f, 1.f)),
        drawn(shapes::Calendar, Color(0.96f, 0.45f, 0.72f, 1.f)),
        drawn(shapes::Unicorn, Color(0.98f, 0.96f, 1.f, 1.f)),
        drawn(shapes::Wings, Color(0.75f, 0.9f, 1.f, 1.f)),
        drawn(shapes::Mane, Color(0.96f, 0.45f, 0.72f, 1.f)),
        drawn(shapes::Horn, Color(1.f, 0.86f, 0.45f, 1.f)),
        drawn(shapes::Band, Color(1.f, 0.7f, 0.3f, 1.f)),
        drawn(shapes::Tail, Color(0.7f, 0.5f, 0.98f, 1.f)),
    }};
    return pictures[static_cast<std::size_t>(thing)];
}

Icon itemIcon(CharaterCustomization::Items kind) {
    using Items = CharaterCustomization::Items;
    // Skins, like a value without a case of its own, ends at the unicorn below.
    switch (kind) {
        case Items::Wings:
            return Icon::Wings;
        case Items::Hair:
            return Icon::Mane;
        case Items::Horns:
            return Icon::Horn;
        case Items::Bands:
            return Icon::Band;
        case Items::Tails:
            return Icon::Tail;
        case Items::Skins:
            break;
    }
    return Icon::Unicorn;
}

engine::ui::Image& iconImage(engine::SceneObject& parent, std::string name,
                             const engine::ui::widgets::Place& place, Icon thing) {
    const engine::ui::Picture& picture = icon(thing);
    engine::ui::Image& image =
        engine::ui::widgets::image(parent, std::move(name), place, picture.color, picture.sprite);
    image.preserveAspect = true;
    // With the image as a raycast target, a tap on it would not reach the button it sits on.
    image.raycastTarget = false;
    return image;
}

}  // namespace starmane::content
