// Frame overhead of the runtime core: component calls, sequences, templates.
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// The counter gives the virtual call a visible effect, so the loop measures dispatch plus one
// increment per component.
class Ticker : public Component {
  public:
    void frame() override { ++ticks; }
    int ticks = 0;
};

class Waiter : public Component {
  public:
    // The loop has no exit, so a started sequence keeps running and their number stays at count.
    Sequence loop() {
        while (true) co_await wait(0.001);
    }
};

struct Headless {
    Engine engine{starmane::bench::virtualTime()};
    void tick() { starmane::bench::frame(engine); }
};

// One frame over 10,000 active components; per-component time is the figure that matters.
void frameOverComponents(benchmark::State& state) {
    Headless h;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) h.engine.scene().createObject("T").addComponent<Ticker>();
    // One untimed frame first, so that first-frame work of the new components stays out of the
    // figure.
    h.tick();
    for (auto _ : state) h.tick();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(frameOverComponents)->Arg(10000);

void runningSequences(benchmark::State& state) {
    Headless h;
    const int count = static_cast<int>(state.range(0));
    auto& owner = h.engine.scene().createObject("W").addComponent<Waiter>();
    // Every loop() call makes its own coroutine, so one component owns 1,000 separate sequences.
    for (int i = 0; i < count; ++i) owner.startSequence(owner.loop());
    for (auto _ : state) h.tick();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(runningSequences)->Arg(1000);

// Instantiate a 20-object template and destroy it again (the destroy lands at frame end).
void instantiateAndDestroy(benchmark::State& state) {
    Headless h;
    h.engine.templates().add("Twenty", [](SceneObject& root) {
        SceneObject* parent = &root;
        for (int i = 0; i < 19; ++i) {
            // Parts 0 to 3 form a chain under the root, and part 4 goes back to the root to begin
            // the next chain. With the root, the 19 parts make 20 objects.
            SceneObject& child = root.scene().createObject("Part", i % 4 == 0 ? &root : parent);
            child.addComponent<Ticker>();
            parent = &child;
        }
    });
    const Template twenty = h.engine.templates().find("Twenty");
    for (auto _ : state) {
        SceneObject& made = h.engine.scene().instantiate(twenty, {1, 2, 3}, identityRotation());
        h.engine.scene().destroy(made);
        // No frame runs in this loop, so the destroy is flushed by hand; otherwise dead instances
        // would pile up across iterations.
        h.engine.scene().flushDestroys();
    }
}
BENCHMARK(instantiateAndDestroy);

}  // namespace
