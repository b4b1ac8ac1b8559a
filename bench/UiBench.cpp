/*
 * Measures the UI system on a fixed screen of 300 widgets: layout with a hit test, a tap, and a
 * walk over the draw items. Each benchmark builds its own screen, whose constructor ends with a
 * layout. The tap and draw benchmarks rely on that layout, as they do not run one themselves.
 */
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace widgets = engine::ui::widgets;

using starmane::bench::virtualTime;

// A busy screen of 300 widgets: a header row, a grid of cards with labels, a scrolling list
// of buttons, and a few dialogs' worth of panels.
struct Screen {
    // The engine must stay declared before ui, whose initializer uses it; members are initialized
    // in the order of declaration.
    engine::Engine engine{virtualTime()};
    engine::ui::UiSystem& ui = engine::ui::UiSystem::install(engine);
    // The member shares its name with the namespace alias. Lookup in front of :: ignores
    // variables, so widgets::button still finds the namespace.
    int widgets = 0;

    Screen() {
        engine::SceneObject& canvas = widgets::canvas(engine.scene(), "Canvas");
        engine::SceneObject& header =
            widgets::rect(canvas, "Header", {{0.5f, 0.f}, {1200, 80}, {0, 45}});
        header.addComponent<engine::ui::RowLayout>().spacing = 10.f;
        for (int i = 0; i < 8; ++i)
            add(widgets::button(header, "Tab" + std::to_string(i), {{0, 0}, {130, 70}, {}}, "Tab"));
        engine::SceneObject& grid = widgets::rect(canvas, "Grid", {{0.3f, 0.55f}, {700, 560}, {}});
        auto& layout = grid.addComponent<engine::ui::GridLayout>();
        layout.cellSize = {130, 80};
        layout.cellSpacing = {8, 8};
        for (int i = 0; i < 30; ++i) {
            auto& card =
                widgets::button(grid, "Card" + std::to_string(i), {}, "Card " + std::to_string(i));
            add(card);
            widgets::image(card.object(), "Icon", {{0.1f, 0.5f}, {30, 30}, {}}, {1, 1, 0, 1},
                           "gem");
            // The icon is the third widget of a card, after the two that add() counted, so 30
            // cards make 90.
            ++widgets;
        }
        auto& list = widgets::scrollView(canvas, "List", {{0.8f, 0.55f}, {380, 560}, {}});
        // The scroll view itself counts as three widgets.
        widgets += 3;
        for (int i = 0; i < 60; ++i) {
            add(widgets::button(list.content->object(), "Item" + std::to_string(i),
                                {{0, 0}, {0, 60}, {}}, "Item " + std::to_string(i)));
        }
        // Tabs give 16, cards 90, the list 3 and its items 120, which makes 229. The 71 panels
        // fill up to 300, so a change to the parts above alters the mix but not the total, as long
        // as they stay below 300.
        while (widgets < 300) {
            widgets::image(canvas, "Panel" + std::to_string(widgets), {{0.5f, 0.5f}, {40, 40}, {}});
            ++widgets;
        }
        ui.layout();
    }
    void add(engine::ui::Button&) { widgets += 2; }  // the button's image and its label
};

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    Screen screen;
    const engine::Vec2 points[] = {{100, 40}, {400, 300}, {1020, 400}, {640, 360}, {5, 700}};
    std::size_t at = 0;
    for (auto _ : state) {
        screen.ui.layout();
        // The postfix increment starts at the first point and the remainder wraps after the fifth,
        // so hits on different parts of the screen are averaged.
        benchmark::DoNotOptimize(screen.ui.raycast(points[at++ % std::size(points)]));
    }
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiTapRoute(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        // Press and release use the same pointer and the same spot, so every iteration completes a
        // tap and leaves no pointer held for the next.
        screen.ui.pointerDown(0, {400, 300});
        screen.ui.pointerUp(0, {400, 300});
    }
}
BENCHMARK(BM_UiTapRoute)->Unit(benchmark::kMicrosecond);

void BM_UiDrawWalk(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        int items = 0;
        // The visitor only counts, so the time is that of the walk itself, without any drawing.
        screen.ui.visitDrawItems([&items](const engine::ui::DrawItem&) { ++items; });
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_UiDrawWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
