#include "bench/support/VirtualTime.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/sound/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/effects/LineRenderer.h"
#include "game/level/GameManagerScript.h"
#include "game/level/NavmeshPathDraw.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first act of the first episode, loaded and settled, with its HUD.
class ActRun {
  public:
    ActRun() : engine_(starmane::bench::virtualTime()) {
        starmane::bench::provideMemoryStore(engine_);
        platform::installPhysics(engine_);
        platform::installNavigation(engine_);
        starmane::content::registerGameSounds(engine_);
        starmane::content::registerGamePlayScene(engine_);
        engine_.scenes().loadScene("GamePlay");
        for (int i = 0; i < 60; ++i) step();
    }
    ~ActRun() { engine_.shutdown(); }

    void step() { starmane::bench::frame(engine_); }
    engine::Engine& engine() { return engine_; }

  private:
    engine::Engine engine_;
};

// One frame of an act with its HUD on screen (the whole game's frame, for scale).
void BM_ActFrameWithHud(benchmark::State& state) {
    ActRun act;
    for (auto _ : state) act.step();
}
BENCHMARK(BM_ActFrameWithHud)->Unit(benchmark::kMicrosecond);

// One redraw of the guide line from the act's start to its destination: the path query and
// the ground rays along it, as the line does ten times a second.
void BM_GuideLineRedraw(benchmark::State& state) {
    ActRun act;
    auto* hub = starmane::GameManagerScript::instance.get();
    if (!hub || !hub->currentPlayer || !hub->CurrentAct) {
        state.SkipWithError("the act did not start");
        return;
    }
    engine::SceneObject& drawer = act.engine().scene().createObject("Guide");
    drawer.transform().setPosition(hub->currentPlayer->transform().position());
    drawer.addComponent<engine::LineRenderer>();
    auto& guide = drawer.addComponent<starmane::NavmeshPathDraw>();
    guide.recalculatePath = false;
    if (engine::SceneObject* destination = hub->CurrentAct->child("Destination")) {
        guide.destination = destination->handle();
    }
    for (auto _ : state) {
        guide.Draw();
        benchmark::DoNotOptimize(guide.corners().size());
    }
    state.counters["points"] =
        static_cast<double>(drawer.getComponent<engine::LineRenderer>()->positionCount());
}
BENCHMARK(BM_GuideLineRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
