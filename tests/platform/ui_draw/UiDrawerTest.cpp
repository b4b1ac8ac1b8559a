/*
 * Checks the UI drawer by the geometry it leaves behind, and the font metrics by the widths they
 * report. Each drawing test gets its own ImGui context with one frame already open, and everything
 * it draws lands in that frame's background draw list. The list is not cleared between draws
 * within a test, so counts are taken as growth since just before a draw. The metrics test stands
 * apart and uses neither the context nor the list.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiSystem.h"
#include "platform/ui_draw/FontMetrics.h"
#include "platform/ui_draw/UiDrawer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <numbers>

namespace {

using engine::Color;
using engine::ui::DrawItem;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::Rect;

// An ImGui frame without a window: draw lists are plain geometry, so the drawer's shapes,
// fills and clips can be read back as vertices and clip rectangles.
class UiDrawerTest : public ::testing::Test {
  protected:
    UiDrawerTest() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps ImGui from reading or writing a settings file on disk.
        io.IniFilename = nullptr;
        font_ = io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Called for its side effect: it builds the font atlas, which must exist before NewFrame.
        // The pixels stay with the atlas and go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // No window backend supplies the display size and time step, so they are set by hand
        // before the frame starts.
        io.DisplaySize = ImVec2(1280.f, 720.f);
        io.DeltaTime = 1.f / 60.f;
        ImGui::NewFrame();
        list_ = ImGui::GetBackgroundDrawList();
    }
    ~UiDrawerTest() override {
        // Closes the frame without rendering it. The context goes last because it owns the font
        // and the draw list.
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }

    // Returns how many vertices the item added to the shared list; 0 means nothing was drawn.
    int verticesFor(const Image& image, const Rect& rect, Color color = Color(1.f),
                    const engine::ui::Turn& turn = {}) {
        const int before = list_->VtxBuffer.Size;
        drawer().drawItem(DrawItem{image, &image, nullptr, rect, color, std::nullopt, 0, turn},
                          *list_);
        return list_->VtxBuffer.Size - before;
    }
    platform::UiDrawer drawer() { return platform::UiDrawer(font_); }

    ImGuiContext* context_;
    ImFont* font_ = nullptr;
    ImDrawList* list_ = nullptr;
    const Rect rect_{{100.f, 100.f}, {300.f, 200.f}};
};

TEST_F(UiDrawerTest, EveryShapeOfTheKitDrawsAndUnknownOnesFallBackToARoundedRect) {
    for (const std::string_view shape : engine::ui::shapes::All) {
        EXPECT_TRUE(platform::UiDrawer::knownSprite(shape)) << shape;
        Image image;
        image.sprite = std::string(shape);
        EXPECT_GT(verticesFor(image, rect_), 3) << shape;
    }
    for (const char* sprite : {"", "no-such-sprite"}) {
        Image image;
        image.sprite = sprite;
        EXPECT_GT(verticesFor(image, rect_), 3) << sprite;
    }
    EXPECT_FALSE(platform::UiDrawer::knownSprite("no-such-sprite"));
}

TEST_F(UiDrawerTest, NothingIsDrawnWhenInvisibleEmptyOrUnfilled) {
    Image image;
    EXPECT_EQ(verticesFor(image, rect_, Color(1.f, 1.f, 1.f, 0.f)), 0) << "alpha 0";
    // The left and right edges are both 10, so the width is zero although the height is 40.
    EXPECT_EQ(verticesFor(image, Rect{{10.f, 10.f}, {10.f, 50.f}}), 0) << "empty rect";
    image.fillMethod = FillMethod::Radial;
    image.setFillAmount(0.f);
    EXPECT_EQ(verticesFor(image, rect_), 0) << "empty fill";
}

TEST_F(UiDrawerTest, RadialFillsGrowWithTheAmount) {
    Image image;
    image.fillMethod = FillMethod::Radial;
    image.setFillAmount(0.25f);
    const int quarter = verticesFor(image, rect_);
    image.setFillAmount(1.f);
    const int full = verticesFor(image, rect_);
    EXPECT_GT(quarter, 0);
    // Four times the fill need not give exactly four times the vertices, so the bound is three.
    EXPECT_GT(full, 3 * quarter);
}

TEST_F(UiDrawerTest, LinearFillsAndScrollClipsNarrowTheClipRectangle) {
    Image image;
    image.fillMethod = FillMethod::Horizontal;
    image.setFillAmount(0.5f);
    const DrawItem item{
        image, &image, nullptr, rect_, Color(1.f), Rect{{150.f, 0.f}, {400.f, 720.f}}, 0, {}};
    drawer().drawItem(item, *list_);
    // The last command carries the innermost clip: the scroll view's left edge and the
    // fill's right edge (half of the 200-pixel rect).
    bool found = false;
    for (const ImDrawCmd& command : list_->CmdBuffer) {
        // ImGui can leave commands without geometry in the list; their clip says nothing about the
        // item.
        if (command.ElemCount == 0) continue;
        // x is the left edge, the larger of 100 and 150; z is the right edge, 100 + 0.5 * 200 =
        // 200.
        found = found || (command.ClipRect.x == 150.f && command.ClipRect.z == 200.f);
    }
    EXPECT_TRUE(found);
}

// A quarter turn counter-clockwise about the rect's centre stands the 200 x 100 rect upright:
// 100 wide and 200 tall about the same centre.
TEST_F(UiDrawerTest, ATurnedItemIsDrawnTurnedAboutItsCentre) {
    Image image;
    const int before = list_->VtxBuffer.Size;
    verticesFor(image, rect_, Color(1.f),
                engine::ui::Turn().about(rect_.center(), std::numbers::pi_v<float> / 2.f));
    // The bounds start inverted so the first vertex replaces both; with no vertices the extents
    // stay negative and the checks fail.
    engine::Vec2 low(1e9f);
    engine::Vec2 high(-1e9f);
    // Starting at the earlier size measures only this item: about x 150 to 250 and y 50 to 250.
    for (int i = before; i < list_->VtxBuffer.Size; ++i) {
        const ImVec2 p = list_->VtxBuffer[i].pos;
        low = glm::min(low, engine::Vec2(p.x, p.y));
        high = glm::max(high, engine::Vec2(p.x, p.y));
    }
    EXPECT_NEAR(high.x - low.x, 100.f, 2.f);
    EXPECT_NEAR(high.y - low.y, 200.f, 2.f);
    EXPECT_NEAR((low.x + high.x) / 2.f, rect_.center().x, 1.f);
    EXPECT_NEAR((low.y + high.y) / 2.f, rect_.center().y, 1.f);
}

TEST(FontMetricsTest, WidthsGrowWithTextAndSizeLikeTheDrawnFont) {
    const platform::FontMetrics metrics;
    const float small = metrics.lineWidth("Play", 20.f);
    EXPECT_GT(small, 20.f);
    EXPECT_NEAR(metrics.lineWidth("Play", 40.f), 2.f * small, 0.5f);
    EXPECT_GT(metrics.lineWidth("Play a sound", 20.f), small);
    // Both strings have three letters, so only differing glyph widths can separate them.
    EXPECT_GT(metrics.lineWidth("WWW", 20.f), metrics.lineWidth("iii", 20.f)) << "not monospaced";
    EXPECT_EQ(metrics.lineWidth("", 20.f), 0.f);
    EXPECT_EQ(metrics.lineWidth("Play", -5.f), 0.f);
    EXPECT_GT(metrics.lineWidth("Ünïcörn", 20.f), 0.f) << "Latin-1 letters";
}

}  // namespace
