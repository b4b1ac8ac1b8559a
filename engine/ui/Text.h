#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Text widths for layout (wrapping, best fit, alignment). The default approximates every
// glyph by a fraction of the font size so headless layout works; the renderer provides the
// real font's metrics as a service (`engine.services().provide<ui::TextMeasurer>(...)`).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text at `pixelSize`.
    virtual float lineWidth(std::string_view utf8, float pixelSize) const = 0;
    // Distance between baselines of consecutive lines.
    virtual float lineHeight(float pixelSize) const { return pixelSize * 1.2f; }
};

class ApproximateTextMeasurer final : public TextMeasurer {
  public:
    float lineWidth(std::string_view utf8, float pixelSize) const override;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// One laid-out line: where its top-left corner goes on screen, and its width.
struct TextLine {
    std::string text;
    Vec2 position{0.f};
    float width = 0.f;
};

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 28.f;  // reference units
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Breaks lines at spaces (and inside words too long for a line) to fit the rect's width.
    bool wrap = true;
    // Picks the largest size in [minFontSize, maxFontSize] at which the text fits the rect.
    bool bestFit = false;
    float minFontSize = 10.f;
    float maxFontSize = 60.f;

    Text() { raycastTarget = false; }
    GraphicKind kind() const override { return GraphicKind::Text; }

    // Results of the last layout pass: the font size in pixels that was used (the best-fit
    // choice scaled to the canvas), and the lines with their screen positions.
    float pixelFontSize() const { return pixelFontSize_; }
    // The chosen size in reference units (the best-fit result).
    float resolvedFontSize() const { return resolvedFontSize_; }
    const std::vector<TextLine>& lines() const { return lines_; }

    // Lays the text out in `rect` at `scale` pixels per reference unit.
    void layout(const Rect& rect, float scale, const TextMeasurer& measurer);

  private:
    // What the last layout was made from; an unchanged text is not laid out again.
    struct LayoutInputs {
        std::string text;
        Rect rect;
        float scale = 0.f, fontSize = 0.f, minFontSize = 0.f, maxFontSize = 0.f;
        HorizontalAlign horizontalAlign = HorizontalAlign::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wrap = false, bestFit = false;
        const TextMeasurer* measurer = nullptr;
        bool operator==(const LayoutInputs&) const = default;
    };

    LayoutInputs laidOut_;
    std::vector<TextLine> lines_;
    float pixelFontSize_ = 0.f;
    float resolvedFontSize_ = 0.f;
};

// Splits `text` into lines no wider than maxWidth (explicit '\n' always breaks). A word wider
// than a line is broken between characters.
std::vector<std::string> wrapText(std::string_view text, float pixelSize, float maxWidth,
                                  const TextMeasurer& measurer);

// Sets a referenced label's text; a label that is gone is left alone.
void setText(const Handle<Text>& text, std::string value);
void setText(const Handle<Text>& text, int value);

}  // namespace engine::ui
