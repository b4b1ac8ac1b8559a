/*
 * Copies the framebuffer into a top-down RGBA image, looks up single pixels and saves images as
 * PNG. The three share one layout: four bytes per pixel, rows packed without gaps.
 */
#include "platform/render/Image.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

namespace platform {

glm::u8vec4 Image::at(int x, int y) const {
    // Coordinates outside the image read the nearest edge pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]};
}

Image readFramebuffer(glm::ivec2 size) {
    Image image{size.x, size.y, {}};
    if (image.empty()) return image;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * size.y);
    // No row padding, whatever alignment was set before; an alignment of 8 would pad rows of odd
    // width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        // GL's last row becomes the first: with a height of 3, output row 0 comes from source row
        // 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    // The window's alpha is whatever blending left; a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool writePng(const Image& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "no frame to save";
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform
