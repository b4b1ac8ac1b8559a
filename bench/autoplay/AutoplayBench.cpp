#include "bench/support/VirtualTime.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/Autoplayer.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using starmane::autoplay::Autoplayer;

struct BotRun {
    bool won = false;
    double gameSeconds = 0.0;
};

// The bot playing `acts` acts from the main menu of a fresh install, on the headless runner's
// virtual clock; baked navmeshes are kept in `navmeshCache` when given.
BotRun playFromTheMainMenu(int acts, const std::optional<std::filesystem::path>& navmeshCache) {
    engine::Engine engine{starmane::bench::virtualTime()};
    starmane::bench::provideMemoryStore(engine);
    engine::Input::install(engine);
    engine::ui::UiSystem::install(engine);
    platform::installPhysics(engine);
    platform::installNavigation(engine, navmeshCache);
    if (auto error = starmane::content::registerContent(engine)) std::abort();
    Autoplayer bot(engine, {.acts = acts, .idleSeconds = 60.0, .actSeconds = 300.0});
    engine.scenes().loadScene("MainMenu");
    while (!engine.quitRequested()) starmane::bench::frame(engine);
    const BotRun run{bot.goalReached(), engine.time().time()};
    engine.shutdown();
    return run;
}

void report(benchmark::State& state, const BotRun& run, int acts) {
    if (!run.won) state.SkipWithError("the bot did not win its acts");
    state.counters["game_seconds"] = run.gameSeconds;
    state.counters["acts_per_wall_second"] =
        benchmark::Counter(static_cast<double>(acts) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["game_seconds_per_wall_second"] = benchmark::Counter(
        run.gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The wall time of the bot winning the first act (the tree kick); `game_seconds` is the play it
// took.
void BM_AutoplayFirstAct(benchmark::State& state) {
    BotRun run;
    for (auto _ : state) run = playFromTheMainMenu(1, std::nullopt);
    report(state, run, 1);
}
BENCHMARK(BM_AutoplayFirstAct)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The whole story, 40 acts, in one process. Argument 0: a first launch, which bakes the navmesh
// of each of the four worlds once; 1: a later launch, which finds them in the data dir's cache.
void BM_WholeStoryAutoplay(benchmark::State& state) {
    constexpr int acts = 40;
    const bool laterLaunch = state.range(0) == 1;
    const auto cache = std::filesystem::temp_directory_path() /
                       ("starmane-bench-navmesh-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    if (laterLaunch) playFromTheMainMenu(acts, cache);
    BotRun run;
    for (auto _ : state) {
        run = playFromTheMainMenu(acts, laterLaunch ? std::optional(cache) : std::nullopt);
    }
    std::filesystem::remove_all(cache);
    report(state, run, acts);
}
BENCHMARK(BM_WholeStoryAutoplay)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
