#pragma once

#include "engine/ui/Text.h"

#include <memory>

struct ImFont;
struct ImFontAtlas;

namespace engine {
class Engine;
}

namespace platform {

// Text widths from the DejaVu font the UI is drawn with, so layout wraps and fits text as
// it will look. Needs no window: the glyph metrics come from the font file alone.
class FontMetrics final : public engine::ui::TextMeasurer {
  public:
    FontMetrics();
    ~FontMetrics() override;
    float lineWidth(std::string_view utf8, float pixelSize) const override;
    float lineHeight(float pixelSize) const override { return pixelSize * 1.17f; }

  private:
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* font_ = nullptr;
};

// Provides the real font's metrics to the engine's UI layout (windowed and headless alike).
void installFontMetrics(engine::Engine& engine);

// The DejaVu file of a style ("DejaVuSans.ttf", …), or empty when the font is not installed.
std::string dejaVuPath(const char* file);

}  // namespace platform
