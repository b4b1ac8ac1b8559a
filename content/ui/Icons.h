#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "game/menus/CharaterCustomization.h"

#include <array>
#include <string>

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The things the game shows a picture of wherever they appear: what the player owns, spends and
// wins, and the items a unicorn wears. Each has one icon, the same on every screen.
enum class Icon {
    Gem,
    Coin,
    Energy,
    Key,
    Spin,
    Chest,
    Gift,
    Boost,
    Timer,
    Calendar,
    Unicorn,
    Wings,
    Mane,
    Horn,
    Band,
    Tail,
};

inline constexpr std::array<Icon, 16> AllIcons{
    Icon::Gem,  Icon::Coin,  Icon::Energy, Icon::Key,      Icon::Spin,    Icon::Chest,
    Icon::Gift, Icon::Boost, Icon::Timer,  Icon::Calendar, Icon::Unicorn, Icon::Wings,
    Icon::Mane, Icon::Horn,  Icon::Band,   Icon::Tail};

// The thing's shape of the engine's kit in its colour.
const engine::ui::Picture& icon(Icon thing);

// The icon of a kind of item; the unicorns' own kind ("Skins") shows a unicorn.
Icon itemIcon(CharaterCustomization::Items kind);

// The icon as an image that lets taps through to what it sits on.
engine::ui::Image& iconImage(engine::SceneObject& parent, std::string name,
                             const engine::ui::widgets::Place& place, Icon thing);

}  // namespace starmane::content
