#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// 8-bit RGBA pixels, top row first (as PNG files and the UI count rows).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    glm::u8vec4 at(int x, int y) const;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Reads the current framebuffer's colour buffer (bottom-up in OpenGL) into a top-down image.
Image readFramebuffer(glm::ivec2 size);

// Writes a PNG; false with `error` set when the file cannot be written.
bool writePng(const Image& image, const std::string& path, std::string& error);

}  // namespace platform
