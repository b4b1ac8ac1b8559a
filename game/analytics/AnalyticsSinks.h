#pragma once

#include "engine/analytics/Analytics.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace starmane::analytics {

// Each send reaches the engine's service of that kind, if it has one. An error of the service
// is logged and that event is lost: a broken analytics backend never stops the game, and a
// failing service never keeps an event from the other one.
void sendEngineEvent(engine::Engine& engine, std::string_view name,
                     const engine::AnalyticsValues& values);
// False when the service threw, so a caller can skip the rest of a group of app events.
bool sendAppEvent(engine::Engine& engine, std::string_view name,
                  const engine::AnalyticsParameters& parameters);

// The application's version name (empty when the app did not provide it): several events use
// it as their key.
std::string versionName(const engine::Engine& engine);

// Waits `seconds` of real time, so a paused game (time scale 0) still reports, then sends.
engine::Sequence sendAfterRealSeconds(double seconds, std::function<void()> send);

}  // namespace starmane::analytics
