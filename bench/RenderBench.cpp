// Frame cost at 1280×720 in a real window (run under xvfb-run for Mesa's software GL):
// 500 primitives, 2 particle systems and a 300-widget screen. frame_cpu_ms is this thread's
// CPU time per frame (our code plus the GL driver's share on this thread); frame_wall_ms and
// fps include waiting for the software rasterizer.
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/ui_draw/FontMetrics.h"
#include "platform/window/GameWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

using namespace engine::render;
using engine::Color;
using engine::Vec3;

void buildPrimitives(engine::Scene& scene) {
    constexpr MeshKind kinds[] = {MeshKind::Box,      MeshKind::Sphere, MeshKind::Capsule,
                                  MeshKind::Cylinder, MeshKind::Cone,   MeshKind::Torus};
    // The grid has 25 columns and 20 rows, 1.6 apart. Object 27 falls in column 2 of row 1, which
    // gives x = -16.8 and z = 1.6.
    for (int i = 0; i < 500; ++i) {
        auto& object = scene.createObject("Primitive");
        object.transform().setPosition(
            {static_cast<float>(i % 25) * 1.6f - 20.f, 0.5f, static_cast<float>(i / 25) * 1.6f});
        // The heading varies without randomness, so runs draw the same scene: object 30 gets 510 %
        // 360 = 150 degrees.
        object.transform().setEulerAngles({0.f, static_cast<float>(i * 17 % 360), 0.f});
        // Colours repeat after 7 objects and shapes after 6, so a pairing of the two comes back
        // only after 42 objects.
        const float hue = static_cast<float>(i % 7) / 7.f;
        object.addComponent<MeshRenderer>(
            kinds[i % 6], Material::solid(Color(0.4f + 0.6f * hue, 0.5f, 1.f - hue, 1.f)));
    }
    auto& ground = scene.createObject("Ground");
    ground.transform().setLocalScale({80.f, 1.f, 80.f});
    ground.addComponent<MeshRenderer>(MeshKind::Plane, Material::solid(rgb(110, 180, 90)));
}

void buildParticles(engine::Scene& scene) {
    for (const float x : {-6.f, 6.f}) {
        auto& object = scene.createObject("Particles");
        object.transform().setPosition({x, 1.f, 8.f});
        object.transform().setEulerAngles({-90.f, 0.f, 0.f});
        auto& particles = object.addComponent<engine::ParticleSystem>();
        // At 200 particles a second living 1 to 2 seconds, a system settles near 300 live ones if
        // the lifetimes spread evenly. The 120 warm-up frames in the benchmark are there to reach
        // that level.
        particles.emissionRate = 200.f;
        particles.startLifetime = {1.f, 2.f};
        particles.startSize = {0.1f, 0.3f};
        particles.startColor = Color(1.f, 0.8f, 0.3f, 1.f);
        particles.gravityModifier = 0.3f;
    }
}

void buildScreen(engine::Scene& scene) {
    using namespace engine::ui;
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<RectTransform>().stretch();
    canvas.addComponent<Canvas>();
    // Each pass adds a button image, an icon and a label, so 100 passes give the 300 widgets.
    for (int i = 0; i < 100; ++i) {
        auto& button = scene.createObject("Button" + std::to_string(i), &canvas);
        // Ten buttons to a row. The steps of 122 and 66 exceed the 110 by 56 size, so neighbours
        // keep gaps of 12 and 10. Button 37 is in column 7 of row 3, at (924, 238).
        button.addComponent<RectTransform>().anchorAt(
            {0.f, 0.f}, {110.f, 56.f},
            {70.f + static_cast<float>(i % 10) * 122.f, 40.f + static_cast<float>(i / 10) * 66.f});
        auto& image = button.addComponent<Image>();
        image.sprite = "button";
        image.color = Color(0.5f, 0.3f, 0.8f, 0.85f);
        button.addComponent<Button>();
        auto& icon = scene.createObject("Icon", &button);
        icon.addComponent<RectTransform>().anchorAt({0.f, 0.5f}, {30.f, 30.f}, {20.f, 0.f});
        // Neighbouring icons use different sprites, so the screen does not consist of one repeated
        // image.
        icon.addComponent<Image>().sprite = i % 2 == 0 ? "gem" : "star";
        auto& label = scene.createObject("Label", &button);
        label.addComponent<RectTransform>().stretch();
        auto& text = label.addComponent<Text>();
        text.text = "Item " + std::to_string(i);
        text.fontSize = 20.f;
    }
}

// CPU time of the calling thread: our code and the GL driver's work on this thread, but not
// the time spent waiting for the software rasterizer's threads.
double threadMilliseconds() {
    timespec now{};
    // The clock counts for the calling thread only, so a difference means something only between
    // two readings on the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Both parts are brought to milliseconds: 2 s and 500,000 ns give 2000.5.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_FrameAt720p(benchmark::State& state) {
    engine::Engine engine(starmane::bench::virtualTime());
    std::string error;
    platform::GameWindow::Options windowOptions;
    // With vsync or pacing on, a frame would wait for its turn, and the wall time and fps would
    // show that wait instead of the cost of the frame.
    windowOptions.vsync = false;
    windowOptions.paceFrames = false;
    auto window = platform::GameWindow::open(windowOptions, error);
    // Without a window there is nothing to render into. SkipWithError only marks the run as
    // failed, so the function must also return before it touches the window.
    if (!window) {
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return;
    }
    engine::ui::UiSystem::install(engine);
    platform::installFontMetrics(engine);
    {
        // The construction object lives to the end of this block, so the whole scene is built
        // within its scope and the warm-up frames run after it has ended.
        engine::Scene::Construction construction(engine.scene());
        auto& camera = engine.scene().createObject("Camera");
        camera.transform().setPosition({0.f, 12.f, -14.f});
        camera.transform().lookAt({0.f, 0.f, 12.f});
        camera.addComponent<Camera>();
        auto& sun = engine.scene().createObject("Sun");
        sun.transform().setEulerAngles({50.f, 30.f, 0.f});
        // The first argument switches only the shadows of this light; the rest of the scene stays
        // the same, so two runs can be compared.
        sun.addComponent<DirectionalLight>().castShadows = state.range(0) != 0;
        engine.scene().createObject("Air").addComponent<Atmosphere>();
        buildPrimitives(engine.scene());
        buildParticles(engine.scene());
        if (state.range(1) != 0) buildScreen(engine.scene());
    }
    // Warm up: particles reach their steady count, meshes are uploaded.
    for (int i = 0; i < 120; ++i) starmane::bench::frame(engine);
    double cpuMilliseconds = 0.0;
    double tickMilliseconds = 0.0;
    double wallMilliseconds = 0.0;
    for (auto _ : state) {
        // Events are handled before the clocks are read, so they stay out of the CPU and wall
        // counters, though the benchmark's own time per iteration includes them.
        window->pumpEvents(engine);
        const double cpuStart = threadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        starmane::bench::frame(engine);
        // Both CPU sums start from the same cpuStart, so the total contains the tick. If the tick
        // takes 2 ms and rendering 3 ms, this adds 2 and the later line adds 5; the difference of
        // the two counters is the rendering share.
        tickMilliseconds += threadMilliseconds() - cpuStart;
        window->render(engine);
        cpuMilliseconds += threadMilliseconds() - cpuStart;
        wallMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const auto& stats = window->stats();
    // Turns a sum over the run into a mean per frame. It must be used after the loop, when the
    // iteration count is final.
    const auto perFrame = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["frame_cpu_ms"] = perFrame(cpuMilliseconds);
    state.counters["tick_cpu_ms"] = perFrame(tickMilliseconds);
    state.counters["frame_wall_ms"] = perFrame(wallMilliseconds);
    // A rate counter is divided by the elapsed time, which UseRealTime makes wall time: 300 frames
    // in 3 seconds show as 100.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // These three are taken as they stand after the loop and are not divided by the iterations.
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshInstances;
    state.counters["particles"] = stats.particles;
    // The engine is shut down while the window still exists. The window was declared later, so it
    // is destroyed before the engine object.
    engine.shutdown();
}
// Arguments: shadows on/off, the 300-widget screen on/off; the first is the full frame.
BENCHMARK(BM_FrameAt720p)
    ->ArgNames({"shadows", "widgets"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
