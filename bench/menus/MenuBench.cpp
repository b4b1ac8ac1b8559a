#include "bench/support/VirtualTime.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "game/menus/MenuManagerScript.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The game's content on a headless engine with an in-memory store.
struct Game {
    engine::Engine engine{starmane::bench::virtualTime()};

    Game() {
        starmane::bench::provideMemoryStore(engine);
        if (auto error = starmane::content::registerContent(engine)) std::abort();
    }
    ~Game() { engine.shutdown(); }

    void frame() { starmane::bench::frame(engine); }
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
