#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectTransform;
namespace widgets = engine::ui::widgets;

TEST(CanvasScale, FollowsTheWindowBetweenWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1280.f, 720.f}, 0.5f, 1.f},      {{2560.f, 1440.f}, 0.5f, 2.f},
        {{2560.f, 720.f}, 0.f, 2.f},       {{2560.f, 720.f}, 1.f, 1.f},
        {{2560.f, 720.f}, 0.5f, 1.41421f}, {{2048.f, 1536.f}, 1.f, 2.13333f},
    };
    for (const auto& c : cases) {
        engine::ui::Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactorFor(c.screen), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Anchored rects on a phone-like and a tablet-like window: corners stay at their corners,
// stretched rects follow the window, sizes scale with the canvas.
TEST_F(UiTest, AnchorsHoldAcrossAspectRatios) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 screen;
        Rect expected;
    };
    const Vec2 phone{2400.f, 1080.f};   // 20:9, scale sqrt(1.875 * 1.5) = 1.6771
    const Vec2 tablet{2048.f, 1536.f};  // 4:3, scale sqrt(1.6 * 2.1333) = 1.8475
    const float p = std::sqrt(1.875f * 1.5f);
    const float t = std::sqrt(1.6f * 2048.f / 960.f);
    const Case cases[] = {
        {"top-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 10},
         {100, 50},
         phone,
         {{20 * p, 10 * p}, {120 * p, 60 * p}}},
        {"bottom-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -10},
         {100, 50},
         tablet,
         {{2048 - 120 * t, 1536 - 60 * t}, {2048 - 20 * t, 1536 - 10 * t}}},
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         phone,
         {{1200 - 100 * p, 540 - 50 * p}, {1200 + 100 * p, 540 + 50 * p}}},
        {"full width bar at the top",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 0},
         {-40, 80},
         tablet,
         {{20 * t, 0}, {2048 - 20 * t, 80 * t}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-100, -100},
         phone,
         {{50 * p, 50 * p}, {2400 - 50 * p, 1080 - 50 * p}}},
    };
    for (const auto& c : cases) {
        engine::SceneObject& object = widgets::rect(canvas(), c.name, {});
        auto* rect = object.getComponent<RectTransform>();
        rect->setAnchors(c.anchorMin, c.anchorMax);
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.position;
        rect->sizeDelta = c.size;
        settle();
        ui().setScreenSize(c.screen);
        const Rect got = rectOf(object);
        EXPECT_NEAR(got.min.x, c.expected.min.x, 0.01f) << c.name;
        EXPECT_NEAR(got.min.y, c.expected.min.y, 0.01f) << c.name;
        EXPECT_NEAR(got.max.x, c.expected.max.x, 0.01f) << c.name;
        EXPECT_NEAR(got.max.y, c.expected.max.y, 0.01f) << c.name;
        scene().destroy(object);
        ui().setScreenSize(engine::ui::UiSystem::defaultScreenSize);
        step();
    }
}

TEST_F(UiTest, ChildrenNestInsideTheirParentAndFollowItsScale) {
    engine::SceneObject& panel =
        widgets::rect(canvas(), "Panel", {{0.5f, 0.5f}, {400, 200}, {0, 0}});
    engine::SceneObject& corner = widgets::rect(panel, "Corner", {{1, 0}, {40, 40}, {0, 0}});
    settle();
    EXPECT_EQ(rectOf(corner), (Rect{{820, 240}, {860, 280}}));
    panel.transform().setLocalScale(engine::Vec3(0.5f, 0.5f, 1.f));
    ui().layout();
    // The panel halves about its centre; the child keeps its place within it at half size.
    EXPECT_EQ(rectOf(panel), (Rect{{540, 310}, {740, 410}}));
    EXPECT_EQ(rectOf(corner), (Rect{{730, 300}, {750, 320}}));
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenInOrder) {
    engine::SceneObject& row = widgets::rect(canvas(), "Row", {{0, 0}, {500, 100}, {250, 50}});
    auto& rowLayout = row.addComponent<engine::ui::RowLayout>();
    rowLayout.spacing = 10.f;
    rowLayout.padding = {5, 5, 5, 5};
    engine::SceneObject& a = widgets::rect(row, "A", {{0, 0}, {100, 40}, {}});
    engine::SceneObject& b = widgets::rect(row, "B", {{0, 0}, {50, 40}, {}});
    engine::SceneObject& hidden = widgets::rect(row, "Hidden", {{0, 0}, {50, 40}, {}});
    hidden.setActive(false);
    engine::SceneObject& c = widgets::rect(row, "C", {{0, 0}, {70, 40}, {}});

    engine::SceneObject& grid = widgets::rect(canvas(), "Grid", {{0, 0}, {330, 400}, {165, 500}});
    auto& gridLayout = grid.addComponent<engine::ui::GridLayout>();
    gridLayout.cellSize = {100, 50};
    gridLayout.cellSpacing = {10, 5};
    std::vector<engine::SceneObject*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&widgets::rect(grid, "Cell" + std::to_string(i), {}));

    engine::SceneObject& column = widgets::rect(canvas(), "Column", {{1, 0}, {200, 0}, {-100, 0}});
    auto& columnLayout = column.addComponent<engine::ui::ColumnLayout>();
    columnLayout.fitContent = true;
    columnLayout.expandWidth = true;
    column.getComponent<RectTransform>()->pivot = Vec2(0.5f, 0.f);
    for (int i = 0; i < 3; ++i)
        widgets::rect(column, "Item" + std::to_string(i), {{0, 0}, {10, 30}, {}});
    settle();

    EXPECT_EQ(rectOf(a), (Rect{{5, 5}, {105, 45}}));
    EXPECT_EQ(rectOf(b), (Rect{{115, 5}, {165, 45}}));
    EXPECT_EQ(rectOf(c), (Rect{{175, 5}, {245, 45}}));
    // Three 100-wide cells fit a 330 row with 10 between them; the fourth starts a new row.
    EXPECT_EQ(rectOf(*cells[2]), (Rect{{220, 300}, {320, 350}}));
    EXPECT_EQ(rectOf(*cells[3]), (Rect{{0, 355}, {100, 405}}));
    // The column grew to its three items and stretched them to its width.
    EXPECT_FLOAT_EQ(rectOf(column).height(), 90.f);
    EXPECT_EQ(rectOf(*column.child("Item2")), (Rect{{1080, 60}, {1280, 90}}));
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    const engine::ui::ApproximateTextMeasurer measurer;  // 0.55 of the size per glyph
    // At size 20 a glyph is 11 px, so a 110 px line holds 10 glyphs.
    EXPECT_THAT(engine::ui::wrapText("one two three four", 20.f, 110.f, measurer),
                ::testing::ElementsAre("one two", "three four"));
    EXPECT_THAT(engine::ui::wrapText("abcdefghijklmno", 20.f, 110.f, measurer),
                ::testing::ElementsAre("abcdefghij", "klmno"));
    EXPECT_THAT(engine::ui::wrapText("first\nsecond", 20.f, 0.f, measurer),
                ::testing::ElementsAre("first", "second"));
    // Accented letters count as one glyph each, not by their bytes.
    EXPECT_THAT(engine::ui::wrapText("éééééééééé", 20.f, 110.f, measurer),
                ::testing::ElementsAre("éééééééééé"));
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFitsAndAlignsLines) {
    auto& fitted = widgets::text(canvas(), "Fitted", {{0, 0}, {220, 100}, {110, 50}},
                                 "a longer line of text here");
    fitted.bestFit = true;
    fitted.minFontSize = 8.f;
    fitted.maxFontSize = 60.f;
    auto& right = widgets::text(canvas(), "Right", {{0, 0}, {400, 100}, {200, 300}}, "abc", 20.f);
    right.horizontalAlign = engine::ui::HorizontalAlign::Right;
    right.verticalAlign = engine::ui::VerticalAlign::Bottom;
    settle();

    const engine::ui::ApproximateTextMeasurer measurer;
    const float size = fitted.resolvedFontSize();
    const auto fits = [&](float s) {
        const auto lines = engine::ui::wrapText(fitted.text, s, 220.f, measurer);
        float widest = 0.f;
        for (const auto& line : lines) widest = std::max(widest, measurer.lineWidth(line, s));
        return widest <= 220.f &&
               measurer.lineHeight(s) * static_cast<float>(lines.size()) <= 100.f;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1.f));
    ASSERT_EQ(right.lines().size(), 1u);
    EXPECT_FLOAT_EQ(right.lines()[0].position.x, 400.f - 33.f);
    EXPECT_FLOAT_EQ(right.lines()[0].position.y, 350.f - 24.f);
}

// A word too wide for the rect at a size whose two broken halves would fit its height: the
// fit goes on shrinking until the word stands whole on one line.
TEST_F(UiTest, BestFitShrinksALongWordRatherThanBreakingIt) {
    auto& badge = widgets::text(canvas(), "Badge", {{0, 0}, {26, 26}, {13, 13}}, "Video");
    badge.bestFit = true;
    badge.minFontSize = 6.f;
    badge.maxFontSize = 13.f;
    auto& floor = widgets::text(canvas(), "Floor", {{0, 0}, {26, 26}, {13, 300}}, "Unbreakable");
    floor.bestFit = true;
    floor.minFontSize = 6.f;
    floor.maxFontSize = 13.f;
    settle();

    ASSERT_EQ(badge.lines().size(), 1u);
    EXPECT_EQ(badge.lines()[0].text, "Video");
    EXPECT_LE(badge.lines()[0].width, 26.f);
    EXPECT_FLOAT_EQ(floor.resolvedFontSize(), 6.f) << "no size fits: the smallest is used";
}

TEST_F(UiTest, DrawItemsComeInHierarchyAndCanvasOrderWithGroupAlpha) {
    auto& back = widgets::image(canvas(), "Back", {{0.5f, 0.5f}, {100, 100}, {}});
    engine::SceneObject& group = widgets::rect(canvas(), "Group", {{0.5f, 0.5f}, {100, 100}, {}});
    group.addComponent<engine::ui::CanvasGroup>().alpha = 0.5f;
    auto& front = widgets::image(group, "Front", {{0.5f, 0.5f}, {10, 10}, {}}, {1, 0, 0, 0.8f});
    engine::SceneObject& overlay = widgets::canvas(scene(), "Overlay", 5);
    auto& top = widgets::image(overlay, "Top", {{0, 0}, {10, 10}, {}});
    engine::SceneObject& under = widgets::canvas(scene(), "Under", -1);
    auto& bottom = widgets::image(under, "Bottom", {{0, 0}, {10, 10}, {}});
    settle();

    std::vector<const engine::ui::Graphic*> order;
    float frontAlpha = 0.f;
    ui().visitDrawItems([&](const engine::ui::DrawItem& item) {
        order.push_back(&item.graphic);
        if (&item.graphic == &front) frontAlpha = item.color.a;
    });
    EXPECT_THAT(order, ::testing::ElementsAre(&bottom, &back, &front, &top));
    EXPECT_FLOAT_EQ(frontAlpha, 0.4f);
}

}  // namespace
}  // namespace starmane::testing
