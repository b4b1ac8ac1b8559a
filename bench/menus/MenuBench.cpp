#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"
#include "game/menus/MenuManagerScript.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The game's content on a headless engine with an in-memory store.
struct Game {
    engine::VirtualClock* clock = nullptr;
    engine::Engine engine{options()};

    Game() {
        engine.services().provide<engine::KeyValueStore>(std::make_shared<engine::KeyValueStore>(
            std::make_unique<engine::MemoryStoreBackend>()));
        if (auto error = starmane::content::registerContent(engine)) std::abort();
    }
    ~Game() { engine.shutdown(); }

    engine::Engine::Options options() {
        auto virtualClock = std::make_unique<engine::VirtualClock>();
        clock = virtualClock.get();
        engine::Engine::Options made;
        made.clock = std::move(virtualClock);
        return made;
    }
    void frame() {
        clock->advance(1.0 / 60.0);
        engine.tick();
    }
};

// An entry into the menu scene: the scene's objects, the handover to the kept menu manager,
// the header and the main menu built from their templates, and the first frame.
void BM_EnterMainMenu(benchmark::State& state) {
    Game game;
    game.engine.scenes().loadScene("MainMenu");
    game.frame();
    for (auto _ : state) {
        game.engine.scenes().loadScene("MainMenu");
        game.frame();
        benchmark::DoNotOptimize(starmane::MenuManagerScript::instance.get());
    }
}
BENCHMARK(BM_EnterMainMenu)->Unit(benchmark::kMillisecond);

// One frame of the main menu at rest (layout of the header, menu and 3D backdrop).
void BM_MainMenuFrame(benchmark::State& state) {
    Game game;
    game.engine.scenes().loadScene("MainMenu");
    for (int i = 0; i < 30; ++i) game.frame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
