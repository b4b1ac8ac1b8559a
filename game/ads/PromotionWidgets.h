#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace starmane {

// What the promotion widgets share: the turn to the next app not already on the device, the
// click report and the store page.

// The index of the next of `count` entries whose app is not installed, advancing `sequence`
// past it; none when every app is installed (or there are no entries).
std::optional<std::size_t> nextUninstalled(
    int& sequence, std::size_t count,
    const std::function<std::string_view(std::size_t)>& packageAt);

// A tap on a widget.
void reportWidgetClick();

// Opens the store page of `package` (nothing for none), after reporting the click; coming back
// from the store shows no app-open ad.
void openPromotedApp(engine::Engine& engine, const std::string& package);

}  // namespace starmane
