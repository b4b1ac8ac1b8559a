#include "bench/support/VirtualTime.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/Autoplayer.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using starmane::autoplay::Autoplayer;

// The wall time of the bot winning the first act (the tree kick) from the main menu of a fresh
// install, on the headless runner's virtual clock; `game_seconds` is the play it took.
void BM_AutoplayFirstAct(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::Engine engine{starmane::bench::virtualTime()};
        starmane::bench::provideMemoryStore(engine);
        engine::Input::install(engine);
        engine::ui::UiSystem::install(engine);
        platform::installPhysics(engine);
        platform::installNavigation(engine);
        if (auto error = starmane::content::registerContent(engine)) std::abort();
        Autoplayer bot(engine, {.acts = 1, .idleSeconds = 60.0, .actSeconds = 300.0});
        engine.scenes().loadScene("MainMenu");
        while (!engine.quitRequested()) starmane::bench::frame(engine);
        if (!bot.goalReached()) state.SkipWithError("the bot did not win the act");
        gameSeconds = engine.time().time();
        engine.shutdown();
    }
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_AutoplayFirstAct)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
