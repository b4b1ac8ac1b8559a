/*
 * Works out canvas scales, widget rects, text wrapping and draw order by hand and compares them
 * with what the UI gives. The scale tests need only a bare Canvas, and the wrapping test only a
 * measurer. The others use the shared UI scene: they set anchors, sizes or layout components,
 * settle, and read window rects with rectOf. Rects are written as their min and max corners, with
 * y growing downwards. The default window matches the 1280 by 720 reference, so there one canvas
 * unit is one pixel.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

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
    // Against 1280 by 720, a 2560 by 720 window is twice as wide and just as high. Match 0 takes
    // the width's 2, match 1 the height's 1, and 0.5 the geometric mean, sqrt(2 * 1) = 1.41421,
    // not the average 1.5.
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

TEST(CanvasScale, AFittingCanvasHoldsTheWholeReferenceResolution) {
    struct Case {
        Vec2 area;
        float scale;
    };
    // A fitting canvas takes the smaller of the two ratios. For 800 by 600 these are 800 / 1280 =
    // 0.625 and 600 / 720 = 0.833, so 0.625 is used and the whole reference still fits.
    const Case cases[] = {
        {{1280.f, 720.f}, 1.f},     {{1280.f, 620.f}, 620.f / 720.f}, {{800.f, 600.f}, 0.625f},
        {{720.f, 1280.f}, 0.5625f}, {{2560.f, 720.f}, 1.f},
    };
    engine::ui::Canvas canvas;
    canvas.fitsReference = true;
    for (const auto& c : cases) {
        EXPECT_NEAR(canvas.scaleFactorFor(c.area), c.scale, 1e-4f) << c.area.x << "x" << c.area.y;
    }
}

// A banner over the game reserves the window's edge strip that costs the least of it; the
// canvases that keep to the safe area lay out in the rest, backdrops and the ads' own views
// still cover the window, and a freed strip gives the room back.
TEST_F(UiTest, AReservedStripKeepsWidgetsOutOfItUntilItIsFreed) {
    struct Case {
        const char* name;
        Vec2 window;
        Rect banner;
        Rect safe;
    };
    // The strip runs the full length of an edge, and the cheapest one wins. For the corner banner
    // on the wide window, the left strip costs 300 * 720 = 216000 and the bottom one 1280 * 250 =
    // 320000, so the left is cut. On the tall window they cost 300 * 1280 = 384000 and 720 * 250 =
    // 180000, so the bottom is. A banner reaching off the window counts only by its visible part,
    // which leaves a strip of 80 in the last case.
    const Case cases[] = {
        {"banner at the top", {1280, 720}, {{320, 0}, {960, 100}}, {{0, 100}, {1280, 720}}},
        {"full-width banner at the bottom",
         {800, 600},
         {{0, 540}, {800, 600}},
         {{0, 0}, {800, 540}}},
        // A corner rectangle: beside it on a wide window, above it on a tall one.
        {"corner, wide window", {1280, 720}, {{0, 470}, {300, 720}}, {{300, 0}, {1280, 720}}},
        {"corner, tall window", {720, 1280}, {{0, 1030}, {300, 1280}}, {{0, 0}, {720, 1030}}},
        {"top-right corner", {1280, 720}, {{980, 0}, {1280, 250}}, {{0, 0}, {980, 720}}},
        {"partly off the window", {1280, 720}, {{320, -50}, {960, 80}}, {{0, 80}, {1280, 720}}},
    };
    // An offset of half its height puts its top edge on the top of the safe area, where a banner
    // at the top would cover it if the layout ignored the strip.
    engine::SceneObject& top = widgets::rect(canvas(), "Top", {{0.5f, 0.f}, {100, 50}, {0, 25}});
    engine::SceneObject& backdrop = widgets::fill(canvas(), "Backdrop");
    backdrop.getComponent<RectTransform>()->coversWindow = true;
    // A strip slid past the left edge, as menus park them.
    auto& parked = widgets::image(canvas(), "Parked", {{0.f, 0.5f}, {200, 100}, {-100, 0}});
    engine::SceneObject& adView = widgets::canvas(scene(), "AdView", 900);
    // With this off, the canvas lays out in the whole window, so the panel must stay at y = 0 in
    // every case.
    adView.getComponent<engine::ui::Canvas>()->keepsToSafeArea = false;
    engine::SceneObject& adPanel =
        widgets::rect(adView, "Panel", {{0.5f, 0.f}, {640, 100}, {0, 50}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is set before the strip is reserved, as the choice of edge depends on the
        // window's size.
        ui().setScreenSize(c.window);
        const Rect window{Vec2(0.f), c.window};
        ui().reserve("banner", c.banner);
        settle();
        EXPECT_EQ(ui().safeArea(), c.safe);
        EXPECT_EQ(canvas().getComponent<engine::ui::Canvas>()->screenRect(), c.safe);
        EXPECT_TRUE(rectOf(top).intersection(c.banner).empty());
        // A rect that equals its own intersection with the safe area lies wholly inside it.
        EXPECT_EQ(rectOf(top).intersection(c.safe), rectOf(top)) << "inside the safe area";
        EXPECT_EQ(rectOf(backdrop), window);
        EXPECT_FLOAT_EQ(rectOf(adPanel).min.y, 0.f) << "an ad's view is not pushed around";
        const Rect parkedRect = rectOf(parked.object()).intersection(window);
        // The parked image ends exactly at the safe area's left edge. Only a strip cut from the
        // left moves that edge into the window and brings part of the image with it; in the other
        // cases nothing of it is on the window and there is no point to test.
        if (!parkedRect.empty()) {
            EXPECT_NE(ui().raycast(parkedRect.center()), &parked)
                << "what lies past the safe area takes no tap";
        }
        // An empty rect frees the owner's strip. This also returns the window to a whole one
        // before the next case.
        ui().reserve("banner", {});
        settle();
        EXPECT_EQ(ui().safeArea(), window);
        EXPECT_FLOAT_EQ(rectOf(top).min.y, 0.f);
    }
}

TEST_F(UiTest, StripsOfSeveralOwnersAddUpAndEachIsFreedAlone) {
    ui().reserve("banner", {{320, 0}, {960, 100}});
    ui().reserve("native banner", {{0, 470}, {300, 720}});
    // The area is up to date right after reserve(), with no settle in between. The top banner
    // takes 100 from the top and the corner one 300 from the left.
    EXPECT_EQ(ui().safeArea(), (Rect{{300, 100}, {1280, 720}}));
    ui().reserve("banner", {{320, 0}, {960, 60}});  // the owner's new rect replaces its old one
    EXPECT_EQ(ui().safeArea(), (Rect{{300, 60}, {1280, 720}}));
    // Freed by name, so the other owner's strip of 60 at the top stays.
    ui().reserve("native banner", {});
    EXPECT_EQ(ui().safeArea(), (Rect{{0, 60}, {1280, 720}}));
    ui().reserve("nobody", {});  // freeing what was never reserved is harmless
    EXPECT_EQ(ui().safeArea(), (Rect{{0, 60}, {1280, 720}}));
}

// Anchored rects on a phone-like and a tablet-like window: corners stay at their corners,
// stretched rects follow the window, sizes scale with the canvas.
TEST_F(UiTest, AnchorsHoldAcrossAspectRatios) {
    struct Case {
        const char* name;
        // With equal anchors the size is the widget's own. With anchors apart it is added to the
        // stretched span, so a negative size makes margins.
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 screen;
        Rect expected;
    };
    const Vec2 phone{2400.f, 1080.f};   // 20:9, scale sqrt(1.875 * 1.5) = 1.6771
    const Vec2 tablet{2048.f, 1536.f};  // 4:3, scale sqrt(1.6 * 2.1333) = 1.8475
    const float p = std::sqrt(1.875f * 1.5f);
    const float t = std::sqrt(1.6f * 2048.f / 960.f);
    // Expected rects are in window pixels: offsets and sizes are multiplied by the scale, while
    // the anchors stay on the window's edges. The full width bar has a size of -40 across, which
    // leaves 20 on either side, or 20 * t pixels on the tablet.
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
        // The window changes only after the widget has settled at the default size, so the rect
        // has to follow a resize and not just come out right the first time.
        ui().setScreenSize(c.screen);
        const Rect got = rectOf(object);
        EXPECT_NEAR(got.min.x, c.expected.min.x, 0.01f) << c.name;
        EXPECT_NEAR(got.min.y, c.expected.min.y, 0.01f) << c.name;
        EXPECT_NEAR(got.max.x, c.expected.max.x, 0.01f) << c.name;
        EXPECT_NEAR(got.max.y, c.expected.max.y, 0.01f) << c.name;
        scene().destroy(object);
        // Put back for the next case, which first settles at the default size.
        ui().setScreenSize(engine::ui::UiSystem::defaultScreenSize);
        step();
    }
}

TEST_F(UiTest, ChildrenNestInsideTheirParentAndFollowItsScale) {
    engine::SceneObject& panel =
        widgets::rect(canvas(), "Panel", {{0.5f, 0.5f}, {400, 200}, {0, 0}});
    engine::SceneObject& corner = widgets::rect(panel, "Corner", {{1, 0}, {40, 40}, {0, 0}});
    settle();
    // The panel spans (440, 260) to (840, 460). The child is centred on its top-right corner,
    // (840, 260), and reaches 20 to each side of it.
    EXPECT_EQ(rectOf(corner), (Rect{{820, 240}, {860, 280}}));
    panel.transform().setLocalScale(engine::Vec3(0.5f, 0.5f, 1.f));
    // Lays out directly, as only the rects are needed and no time has to pass.
    ui().layout();
    // The panel halves about its centre; the child keeps its place within it at half size.
    EXPECT_EQ(rectOf(panel), (Rect{{540, 310}, {740, 410}}));
    // The panel's corner has moved to (740, 310), and the child's half size there is 20 * 0.5 =
    // 10.
    EXPECT_EQ(rectOf(corner), (Rect{{730, 300}, {750, 320}}));
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenInOrder) {
    // The offset is half the size, so the row starts at the window's top-left corner and the
    // expected numbers can be read as distances within it.
    engine::SceneObject& row = widgets::rect(canvas(), "Row", {{0, 0}, {500, 100}, {250, 50}});
    auto& rowLayout = row.addComponent<engine::ui::RowLayout>();
    rowLayout.spacing = 10.f;
    rowLayout.padding = {5, 5, 5, 5};
    engine::SceneObject& a = widgets::rect(row, "A", {{0, 0}, {100, 40}, {}});
    engine::SceneObject& b = widgets::rect(row, "B", {{0, 0}, {50, 40}, {}});
    engine::SceneObject& hidden = widgets::rect(row, "Hidden", {{0, 0}, {50, 40}, {}});
    // An inactive child must take neither a place nor a gap, or C would start at 235 instead of
    // 175.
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
    // With the pivot at its top edge the column grows downwards from y = 0; with a centred pivot
    // half of it would rise above the window.
    column.getComponent<RectTransform>()->pivot = Vec2(0.5f, 0.f);
    for (int i = 0; i < 3; ++i)
        widgets::rect(column, "Item" + std::to_string(i), {{0, 0}, {10, 30}, {}});
    settle();

    // Each child starts after the one before plus the spacing: A ends at 5 + 100 = 105, B starts
    // at 115 and ends at 165, and C starts at 175.
    EXPECT_EQ(rectOf(a), (Rect{{5, 5}, {105, 45}}));
    EXPECT_EQ(rectOf(b), (Rect{{115, 5}, {165, 45}}));
    EXPECT_EQ(rectOf(c), (Rect{{175, 5}, {245, 45}}));
    // Three 100-wide cells fit a 330 row with 10 between them; the fourth starts a new row.
    EXPECT_EQ(rectOf(*cells[2]), (Rect{{220, 300}, {320, 350}}));
    // A fourth cell in the first row would need 4 * 100 + 3 * 10 = 430 of the 330. The second row
    // starts at 300 + 50 + 5 = 355.
    EXPECT_EQ(rectOf(*cells[3]), (Rect{{0, 355}, {100, 405}}));
    // The column grew to its three items and stretched them to its width.
    EXPECT_FLOAT_EQ(rectOf(column).height(), 90.f);
    // The third item starts below two of 30, at y = 60. Its own width of 10 gives way to the
    // column's 200.
    EXPECT_EQ(rectOf(*column.child("Item2")), (Rect{{1080, 60}, {1280, 90}}));
}

// In the first case "one two" has 7 glyphs and adding "three" would make 13, so the line ends
// there; "three four" has exactly 10 and still fits.
TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    const engine::ui::ApproximateTextMeasurer measurer;  // 0.55 of the size per glyph
    // At size 20 a glyph is 11 px, so a 110 px line holds 10 glyphs.
    EXPECT_THAT(engine::ui::wrapText("one two three four", 20.f, 110.f, measurer),
                ::testing::ElementsAre("one two", "three four"));
    // No space to break at, so the word is cut after the 10 glyphs that fit and the other 5 go on
    // the next line.
    EXPECT_THAT(engine::ui::wrapText("abcdefghijklmno", 20.f, 110.f, measurer),
                ::testing::ElementsAre("abcdefghij", "klmno"));
    // A width of 0 means no limit: only the newline splits the text.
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
    // Works out the fit apart from the widget, with the same wrapping and measurer: the widest
    // line must stay within 220 and the stacked lines within 100.
    const auto fits = [&](float s) {
        const auto lines = engine::ui::wrapText(fitted.text, s, 220.f, measurer);
        float widest = 0.f;
        for (const auto& line : lines) widest = std::max(widest, measurer.lineWidth(line, s));
        return widest <= 220.f &&
               measurer.lineHeight(s) * static_cast<float>(lines.size()) <= 100.f;
    };
    EXPECT_TRUE(fits(size));
    // One unit more must fail, which shows that the fit did not stop at a needlessly small size.
    EXPECT_FALSE(fits(size + 1.f));
    ASSERT_EQ(right.lines().size(), 1u);
    // Three glyphs of 11 make 33, so the line starts 33 before the right edge at 400. At size 20 a
    // line is 24 high, so bottom alignment puts its top 24 above the rect's bottom at 350.
    EXPECT_FLOAT_EQ(right.lines()[0].position.x, 400.f - 33.f);
    EXPECT_FLOAT_EQ(right.lines()[0].position.y, 350.f - 24.f);
}

// A word too wide for the rect at a size whose two broken halves would fit its height: the
// fit goes on shrinking until the word stands whole on one line.
TEST_F(UiTest, BestFitShrinksALongWordRatherThanBreakingIt) {
    // At size 10 the word is 5 * 5.5 = 27.5 wide, too much for 26, while two broken lines would
    // take 2 * 12 = 24 and fit the height. Whole, it fits only from about 9.45 down.
    auto& badge = widgets::text(canvas(), "Badge", {{0, 0}, {26, 26}, {13, 13}}, "Video");
    badge.bestFit = true;
    badge.minFontSize = 6.f;
    badge.maxFontSize = 13.f;
    // Even at the smallest size the word is 11 * 0.55 * 6 = 36.3 wide, so the 26 of the rect can
    // never hold it on one line.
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
    // Made last but with the lowest order, so its image has to come first: canvases are sorted by
    // their order and not by when they were made.
    engine::SceneObject& under = widgets::canvas(scene(), "Under", -1);
    auto& bottom = widgets::image(under, "Bottom", {{0, 0}, {10, 10}, {}});
    settle();

    std::vector<const engine::ui::Graphic*> order;
    float frontAlpha = 0.f;
    // Items are visited from back to front, so the order they arrive in is the order of drawing.
    ui().visitDrawItems([&](const engine::ui::DrawItem& item) {
        order.push_back(&item.graphic);
        if (&item.graphic == &front) frontAlpha = item.color.a;
    });
    EXPECT_THAT(order, ::testing::ElementsAre(&bottom, &back, &front, &top));
    // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(frontAlpha, 0.4f);
}

// A control that cannot be used is drawn grey with everything on it (its label, its icon), so it
// never looks like one to tap; the same control usable again shows its own colours.
TEST_F(UiTest, ADisabledControlIsDrawnGreyWithItsLabelAndIcon) {
    auto& button = widgets::button(canvas(), "Plus", {{0.5f, 0.5f}, {100, 100}, {}}, "+",
                                   {0.2f, 0.75f, 0.35f, 1.f});
    auto& icon = widgets::image(button.object(), "Icon", {{0.5f, 0.5f}, {20, 20}, {}},
                                {1.f, 0.3f, 0.3f, 1.f});
    const engine::ui::Graphic& label =
        *button.object().child("Label")->getComponent<engine::ui::Graphic>();
    // Settles first, so that a change to the button has reached the colours, then notes the final
    // colour of each graphic drawn.
    const auto drawn = [&] {
        std::map<const engine::ui::Graphic*, engine::Color> colors;
        settle();
        ui().visitDrawItems(
            [&](const engine::ui::DrawItem& item) { colors[&item.graphic] = item.color; });
        return colors;
    };
    // Grey means that the strongest and weakest channels are nearly equal. The button's own green
    // is 0.75 - 0.2 = 0.55 apart and the icon's red 0.7, well over the limit of 0.1.
    const auto isGrey = [](const engine::Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.1f;
    };
    auto usable = drawn();
    EXPECT_FALSE(isGrey(usable[button.object().getComponent<engine::ui::Graphic>()]));
    EXPECT_FALSE(isGrey(usable[&icon]));

    button.interactable = false;
    auto greyed = drawn();
    for (const engine::ui::Graphic* part :
         {static_cast<const engine::ui::Graphic*>(
              button.object().getComponent<engine::ui::Image>()),
          &label, static_cast<const engine::ui::Graphic*>(&icon)}) {
        EXPECT_TRUE(isGrey(greyed[part])) << part->object().name();
        // Being grey is not enough: each part must also be fainter than it was while usable.
        EXPECT_LT(greyed[part].a, usable[part].a) << part->object().name();
    }

    button.interactable = true;
    // An exact match shows that greying left the icon's own colour untouched.
    EXPECT_EQ(drawn()[&icon], usable[&icon]);
}

// A row of buttons that keep their own parents stands centred on what it shows.
TEST_F(UiTest, CentreShownSetsTheShownWidgetsSideBySideAroundTheMiddle) {
    // The widgets start out of order, with A on the right and B on the left, so the places checked
    // below can only come from centreShown and the order of the row.
    auto& a = widgets::rect(canvas(), "A", {{0.5f, 0.5f}, {100, 50}, {300, 0}});
    auto& b = widgets::rect(canvas(), "B", {{0.5f, 0.5f}, {200, 50}, {-300, 0}});
    auto& c = widgets::rect(canvas(), "C", {{0.5f, 0.5f}, {100, 50}, {0, 0}});
    // The null entry stands for a widget that is not there; it must be passed over without leaving
    // a gap.
    const std::array<engine::SceneObject*, 4> row{&a, nullptr, &b, &c};
    struct Case {
        bool bShown;
        std::vector<engine::SceneObject*> shown;
    };
    for (const Case& test : {Case{true, {&a, &b, &c}}, Case{false, {&a, &c}}}) {
        b.setActive(test.bShown);
        // Called after B is shown or hidden, since that decides who gets a place. With all three
        // the row is 100 + 20 + 200 + 20 + 100 = 440 wide and spans x 420 to 860; without B it is
        // 220 wide and spans 530 to 750.
        engine::ui::centreShown(row, 20.f);
        settle();
        float left = rectOf(*test.shown.front()).min.x;
        const float right = rectOf(*test.shown.back()).max.x;
        EXPECT_NEAR((left + right) / 2.f, 640.f, 0.5f) << test.shown.size();
        for (std::size_t i = 1; i < test.shown.size(); ++i) {
            EXPECT_NEAR(rectOf(*test.shown[i]).min.x - rectOf(*test.shown[i - 1]).max.x, 20.f,
                        0.5f);
        }
    }
}

}  // namespace
}  // namespace starmane::testing
