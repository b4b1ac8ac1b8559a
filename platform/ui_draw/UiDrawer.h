#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <string_view>

struct ImDrawList;
struct ImFont;

namespace platform {

// Draws the engine's widget tree into a Dear ImGui draw list: rectangles, the shape kit's
// generated sprites (engine/ui/Shapes.h), partial fills (a circle's radial fill is a pie), texts
// in the
// DejaVu font at the laid-out size, tints, alpha and scroll-view clipping.
class UiDrawer {
  public:
    // Text is drawn in the face the layout measured (FontMetrics: DejaVu Sans).
    explicit UiDrawer(ImFont* font) : font_(font) {}

    // The OpenGL texture an image with a camera view shows (0: none yet).
    using ViewTextures = std::function<unsigned(const engine::ui::Image&)>;

    void draw(const engine::ui::UiSystem& ui, ImDrawList& list,
              const ViewTextures& views = {}) const;
    void drawItem(const engine::ui::DrawItem& item, ImDrawList& list,
                  const ViewTextures& views = {}) const;

    // The shapes the sprite names draw; other names draw as a rounded rectangle.
    static bool knownSprite(std::string_view sprite);

  private:
    void drawImage(const engine::ui::Image& image, const engine::ui::Rect& rect,
                   const engine::Color& color, ImDrawList& list) const;
    static void drawView(const engine::ui::Image& image, const engine::ui::Rect& rect,
                         const engine::Color& color, unsigned texture, ImDrawList& list);
    void drawText(const engine::ui::Text& text, const engine::Color& color, ImDrawList& list) const;

    ImFont* font_;
};

}  // namespace platform
