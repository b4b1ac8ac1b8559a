/*
 * Times one update of the tween system while many tweens of three kinds run at once. The setup
 * gives each tween its own scene object and spreads the kinds and eases evenly by index. The loop
 * then calls the tween update directly, so the rest of an engine frame stays out of the figure.
 */
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using starmane::bench::virtualTime;

// 2,000 running tweens of the kinds a busy screen has: moves, scales and value tweens, with
// assorted eases, looping so none finishes during the run.
void BM_TweensUpdate(benchmark::State& state) {
    engine::Engine engine(virtualTime());
    auto& tweens = engine::tween::Tweens::install(engine);
    const int count = static_cast<int>(state.range(0));
    float sink = 0.f;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = engine.scene().createObject("Coin" + std::to_string(i));
        // The eases cycle through values 0 to 30 and the kinds through 3, so 93 tweens pass before
        // a pairing repeats.
        const auto ease = static_cast<engine::tween::Ease>(i % 31);
        switch (i % 3) {
            case 0:
                tweens.move(object, {float(i), 5.f, 0.f}, 1.5f)
                    .ease(ease)
                    .loops(0, engine::tween::LoopType::PingPong);
                break;
            case 1:
                tweens.scale(object, engine::Vec3(2.f), 0.8f).ease(ease).loops(0);
                break;
            default:
                // The callback adds to sink, which gives its work a result that must be kept.
                tweens
                    .value(
                        0.f, 1.f, 1.f, [&sink](float v) { sink += v; }, object.handle())
                    .ease(ease)
                    .loops(0);
        }
    }
    for (auto _ : state) {
        tweens.update(1.f / 60.f, 1.f / 60.f);
        benchmark::DoNotOptimize(sink);
    }
    // Counted after the loop, so a value below the argument would show that tweens ended during
    // the run.
    state.counters["tweens"] = static_cast<double>(tweens.count());
}
BENCHMARK(BM_TweensUpdate)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
