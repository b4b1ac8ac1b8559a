#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// What the act's own screens (the summary and the pause screen) share: banner calls that
// skip silently without an ad controller, the button feedback, and the way out to a scene.
namespace starmane::screens {

void showBanner(bool native);
void hideBanner(bool native);
void hideBanners();
void feedback(engine::Engine& engine);
void playSound(std::string_view name);
void stopBackgroundSound(std::string_view name);
// Leaves for `scene` behind the loading screen. No summary survives the trip: a rewarded
// video asked from one is given up with it.
void leaveFor(engine::Engine& engine, std::string_view scene);

// Opens the header (with its gem counter, where flying gems land) unless the scene has one.
void ensureHeader();

}  // namespace starmane::screens
