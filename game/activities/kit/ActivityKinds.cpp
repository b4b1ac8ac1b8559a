/*
 * Keeps the engine's one registry of activity kinds and reads the parameters an act sets. Kinds
 * are looked up by a linear search on their name, and add() keeps each name in the list once.
 */
#include "game/activities/kit/ActivityKinds.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <charconv>

namespace starmane {

float ActParameters::number(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    float value = fallback;
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2.5" gives 2.5, while "2.5m", " 2.5" and an empty text
    // give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string ActParameters::text(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

ActivityKinds& ActivityKinds::install(engine::Engine& engine) {
    if (ActivityKinds* kinds = of(engine)) return *kinds;
    return engine.services().emplace<ActivityKinds, ActivityKinds>();
}

ActivityKinds* ActivityKinds::of(const engine::Engine& engine) {
    return engine.service<ActivityKinds>();
}

const ActivityKind& ActivityKinds::add(ActivityKind kind) {
    auto made = std::make_shared<const ActivityKind>(std::move(kind));
    auto same = std::find_if(kinds_.begin(), kinds_.end(),
                             [&](const auto& known) { return known->name == made->name; });
    // Replacing swaps the shared pointer in place, so an activity that got the earlier kind
    // through share() keeps it alive and unchanged.
    if (same != kinds_.end()) {
        *same = made;
    } else {
        kinds_.push_back(made);
    }
    return *made;
}

const ActivityKind* ActivityKinds::find(std::string_view name) const {
    return share(name).get();
}

std::shared_ptr<const ActivityKind> ActivityKinds::share(std::string_view name) const {
    auto it = std::find_if(kinds_.begin(), kinds_.end(),
                           [&](const auto& known) { return known->name == name; });
    return it == kinds_.end() ? nullptr : *it;
}

}  // namespace starmane
