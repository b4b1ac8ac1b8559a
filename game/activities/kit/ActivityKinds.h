#pragma once

#include "game/activities/kit/ActivityKind.h"

#include <deque>
#include <memory>
#include <string_view>

namespace engine {
class Engine;
}

namespace starmane {

// The engine's registered activity kinds, by name. Kinds keep their address for the engine's
// life, so a running activity may hold on to its kind.
class ActivityKinds {
  public:
    static ActivityKinds& install(engine::Engine& engine);
    static ActivityKinds* of(const engine::Engine& engine);

    // Registers a kind; one of the same name is replaced.
    const ActivityKind& add(ActivityKind kind);
    const ActivityKind* find(std::string_view name) const;
    const std::deque<std::shared_ptr<const ActivityKind>>& all() const { return kinds_; }
    std::shared_ptr<const ActivityKind> share(std::string_view name) const;

  private:
    std::deque<std::shared_ptr<const ActivityKind>> kinds_;
};

}  // namespace starmane
