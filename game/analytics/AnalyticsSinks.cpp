/*
 * Wraps the calls into the two analytics services, so that a missing service or an exception ends
 * here and not in the caller. Both sends look their service up on every call and run it through
 * `guarded`.
 */
#include "game/analytics/AnalyticsSinks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <exception>

namespace starmane::analytics {
namespace {

// Runs one call into an analytics service; any error it raises is logged and swallowed.
template <class Call>
bool guarded(std::string_view service, std::string_view event, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        engine::log::warn("{} analytics lost \"{}\": {}", service, event, error.what());
    } catch (...) {
        engine::log::warn("{} analytics lost \"{}\": unknown error", service, event);
    }
    return false;
}

}  // namespace

void sendEngineEvent(engine::Engine& engine, std::string_view name,
                     const engine::AnalyticsValues& values) {
    auto* service = engine.service<engine::EngineAnalytics>();
    if (!service) return;
    guarded("engine", name, [&] { service->customEvent(name, values); });
}

bool sendAppEvent(engine::Engine& engine, std::string_view name,
                  const engine::AnalyticsParameters& parameters) {
    auto* service = engine.service<engine::AppAnalytics>();
    // An absent service counts as success, so a caller's loop over a group carries on; only a
    // throw gives false.
    if (!service) return true;
    return guarded("app", name, [&] { service->logEvent(name, parameters); });
}

std::string versionName(const engine::Engine& engine) {
    const auto* info = engine.service<engine::ApplicationInfo>();
    return info ? info->versionName : std::string();
}

// Both parameters are taken by value: the coroutine keeps its own copies across the wait, where
// references could dangle before `send` runs.
engine::Sequence sendAfterRealSeconds(double seconds, std::function<void()> send) {
    co_await engine::waitReal(seconds);
    send();
}

}  // namespace starmane::analytics
