/*
 * Builds an engine around a VirtualClock, moves that clock and ticks the engine as one step, and
 * can hand it a key-value store kept in memory.
 */
#include "bench/support/VirtualTime.h"

#include "engine/core/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"

#include <cstdlib>
#include <memory>

namespace starmane::bench {

engine::Engine::Options virtualTime() {
    engine::Engine::Options options;
    options.clock = std::make_unique<engine::VirtualClock>();
    return options;
}

void frame(engine::Engine& engine, double seconds) {
    auto* clock = dynamic_cast<engine::VirtualClock*>(&engine.clock());
    // A benchmark on the steady clock would measure waiting; refuse it loudly.
    if (!clock) std::abort();
    // Advance first, so the tick that follows sees the new time rather than the previous frame's.
    clock->advance(seconds);
    engine.tick();
}

void provideMemoryStore(engine::Engine& engine) {
    engine.services().provide<engine::KeyValueStore>(
        std::make_shared<engine::KeyValueStore>(std::make_unique<engine::MemoryStoreBackend>()));
}

}  // namespace starmane::bench
