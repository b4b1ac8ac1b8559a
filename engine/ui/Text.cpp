/*
 * Breaks UTF-8 text into lines and places them in a rect, with widths supplied by a TextMeasurer.
 * Text::layout() picks a font size, has wrapText() split the text at that size, and turns the
 * lines into screen positions. wrapText() cuts at line breaks and gives each paragraph to
 * wrapParagraph(), which fills lines word by word. With best fit on, the wrap is repeated for each
 * size tried, so layout() returns early when its inputs have not changed.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Reads the length of a sequence from the high bits of its first byte: 0xE2 shifted right by 4 is
// 0xE, so it takes 3 bytes.
std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts as one glyph
}

// Splits at the end of the longest prefix of `word` that fits maxWidth (at least one glyph).
std::size_t fittingPrefix(std::string_view word, float pixelSize, float maxWidth,
                          const TextMeasurer& measurer) {
    // The first glyph is taken without measuring, so the caller always moves forward, even when
    // one glyph is wider than the line. `word` must not be empty.
    std::size_t end = codepointLength(static_cast<unsigned char>(word[0]));
    while (end < word.size()) {
        const std::size_t next = end + codepointLength(static_cast<unsigned char>(word[end]));
        if (measurer.lineWidth(word.substr(0, next), pixelSize) > maxWidth) break;
        end = next;
    }
    // A sequence cut short at the end of the text can claim more bytes than are left.
    return std::min(end, word.size());
}

void wrapParagraph(std::string_view paragraph, float pixelSize, float maxWidth,
                   const TextMeasurer& measurer, std::vector<std::string>& lines) {
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        const std::size_t space = paragraph.find(' ', at);
        // Neighbouring spaces give an empty word, which the loop below skips, so wrapped text
        // loses leading, trailing and repeated spaces.
        std::string_view word = paragraph.substr(
            at, space == std::string_view::npos ? std::string_view::npos : space - at);
        at = space == std::string_view::npos ? paragraph.size() : space + 1;
        while (!word.empty()) {
            const std::string candidate =
                line.empty() ? std::string(word) : line + ' ' + std::string(word);
            if (measurer.lineWidth(candidate, pixelSize) <= maxWidth) {
                line = candidate;
                break;
            }
            // The word does not fit behind the current line, so that line is closed and the same
            // word is tried again on an empty one.
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
                continue;
            }
            const std::size_t cut = fittingPrefix(word, pixelSize, maxWidth, measurer);
            // The whole word is wider than the line, so this happens only when a single glyph is
            // left; it is kept and sticks out.
            if (cut == word.size()) {
                line = std::string(word);
                break;
            }
            lines.emplace_back(word.substr(0, cut));
            // The rest goes round again and may end up as the start of a line that later words
            // join.
            word = word.substr(cut);
        }
    }
    // Pushed even when empty, so a blank line in the text keeps its height.
    lines.push_back(std::move(line));
}

// The words of `text`, as the wrap sees them: runs between spaces and line breaks.
std::vector<std::string_view> wordsOf(std::string_view text) {
    // The views point into `text` and hold only while it is unchanged.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

float ApproximateTextMeasurer::lineWidth(std::string_view utf8, float pixelSize) const {
    std::size_t glyphs = 0;
    for (std::size_t i = 0; i < utf8.size();
         i += codepointLength(static_cast<unsigned char>(utf8[i])))
        ++glyphs;
    // Ten glyphs at 20 pixels measure 110, whatever the glyphs are.
    return static_cast<float>(glyphs) * pixelSize * 0.55f;
}

std::vector<std::string> wrapText(std::string_view text, float pixelSize, float maxWidth,
                                  const TextMeasurer& measurer) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t newline = text.find('\n', at);
        const std::string_view paragraph = text.substr(
            at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        // A width of zero or less turns wrapping off and keeps the spaces as written.
        if (maxWidth > 0.f) {
            wrapParagraph(paragraph, pixelSize, maxWidth, measurer, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        // Tested after the paragraph is added, so empty text gives one empty line and a final '\n'
        // adds another.
        if (newline == std::string_view::npos) break;
        at = newline + 1;
    }
    return lines;
}

void Text::layout(const Rect& rect, float scale, const TextMeasurer& measurer) {
    // The measurer is compared by address: one whose metrics change in place does not cause a new
    // layout. The address is null at the start, so the first call always lays out.
    LayoutInputs now{text,        rect,        scale,           fontSize,
                     minFontSize, maxFontSize, horizontalAlign, verticalAlign,
                     wrap,        bestFit,     &measurer};
    if (now == laidOut_) return;
    laidOut_ = std::move(now);
    const float wrapWidth = wrap ? rect.width() : 0.f;
    const std::vector<std::string_view> words = wordsOf(text);
    // Sizes are tried in reference units but measured in pixels, since the rect is in pixels.
    auto linesAt = [&](float units) { return wrapText(text, units * scale, wrapWidth, measurer); };
    auto fits = [&](float units, const std::vector<std::string>& lines) {
        const float pixels = units * scale;
        if (measurer.lineHeight(pixels) * static_cast<float>(lines.size()) > rect.height())
            return false;
        for (const auto& line : lines) {
            if (measurer.lineWidth(line, pixels) > rect.width()) return false;
        }
        // A size at which the wrap has to break a word does not fit either.
        return !wrap || std::all_of(words.begin(), words.end(), [&](std::string_view word) {
            return measurer.lineWidth(word, pixels) <= rect.width();
        });
    };

    float units = fontSize;
    std::vector<std::string> lines;
    if (bestFit) {
        // Whole sizes from the largest down: the first that fits wins, else the smallest.
        const float smallest = std::max(1.f, std::min(minFontSize, maxFontSize));
        // With limits 10 and 60 this tries 60, 59 and so on down to 11; 10 is left to the fallback
        // below, which takes it without a check.
        for (units = std::floor(std::max(maxFontSize, smallest)); units > smallest; units -= 1.f) {
            lines = linesAt(units);
            if (fits(units, lines)) break;
        }
        // A break leaves `units` above the smallest, so getting here means that no size tried had
        // fitted.
        if (units <= smallest) {
            units = smallest;
            lines = linesAt(units);
        }
    } else {
        lines = linesAt(units);
    }

    resolvedFontSize_ = units;
    pixelFontSize_ = units * scale;
    const float lineHeight = measurer.lineHeight(pixelFontSize_);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = rect.min.y;
    // A block taller than the rect makes the offset negative, so it sticks out equally above and
    // below.
    if (verticalAlign == VerticalAlign::Middle) y += (rect.height() - blockHeight) * 0.5f;
    if (verticalAlign == VerticalAlign::Bottom) y += rect.height() - blockHeight;

    lines_.clear();
    for (auto& line : lines) {
        // Measured before the text is moved into its TextLine below, which leaves `line` without
        // its contents.
        const float width = measurer.lineWidth(line, pixelFontSize_);
        float x = rect.min.x;
        if (horizontalAlign == HorizontalAlign::Center) x += (rect.width() - width) * 0.5f;
        if (horizontalAlign == HorizontalAlign::Right) x += rect.width() - width;
        lines_.push_back(TextLine{std::move(line), Vec2(x, y), width});
        y += lineHeight;
    }
}

void setText(const Handle<Text>& text, std::string value) {
    if (Text* label = text.get()) label->text = std::move(value);
}

void setText(const Handle<Text>& text, int value) {
    setText(text, std::to_string(value));
}

}  // namespace engine::ui
