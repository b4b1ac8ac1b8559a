/*
 * Measures text for layout by loading DejaVu Sans, or Dear ImGui's built-in font when that file is
 * missing, into a private atlas that needs no window.
 */
#include "platform/ui_draw/FontMetrics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ui_draw/ImGuiGl.h"

#include <imgui.h>

#include <cfloat>
#include <filesystem>

namespace platform {

std::string dejaVuPath(const char* file) {
    const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + file;
    return std::filesystem::exists(path) ? path : std::string();
}

FontMetrics::FontMetrics() : atlas_(std::make_unique<ImFontAtlas>()) {
    const std::string path = dejaVuPath("DejaVuSans.ttf");
    if (path.empty()) {
        engine::log::warn(
            "DejaVuSans.ttf is missing (install fonts-dejavu-core); text widths "
            "come from the built-in font");
        ImFontConfig config;
        config.SizePixels = ImGuiGl::bakedFontSize;
        font_ = atlas_->AddFontDefault(&config);
    } else {
        font_ = atlas_->AddFontFromFileTTF(path.c_str(), ImGuiGl::bakedFontSize, nullptr,
                                           atlas_->GetGlyphRangesDefault());
    }
    // lineWidth reads the glyph advances computed here, so this has to follow the font being
    // added.
    atlas_->Build();
}

// Defined here because the header only forward-declares ImFontAtlas, and unique_ptr needs the full
// type to delete it.
FontMetrics::~FontMetrics() = default;

float FontMetrics::lineWidth(std::string_view utf8, float pixelSize) const {
    if (utf8.empty() || pixelSize <= 0.f) return 0.f;
    // FLT_MAX and a wrap width of 0 turn wrapping off. Advances baked at 48 are halved for a
    // pixelSize of 24.
    return font_->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, utf8.data(), utf8.data() + utf8.size()).x;
}

void installFontMetrics(engine::Engine& engine) {
    engine.services().provide<engine::ui::TextMeasurer>(std::make_shared<FontMetrics>());
}

}  // namespace platform
