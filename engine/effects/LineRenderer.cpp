/*
 * Reads and writes the points of a line, converts them to world space and blends its width and
 * colour between the two ends.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void LineRenderer::setPosition(std::size_t index, const Vec3& position) {
    if (index < positions_.size()) positions_[index] = position;
}

Vec3 LineRenderer::position(std::size_t index) const {
    return index < positions_.size() ? positions_[index] : Vec3{0.f};
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vec3> world;
    world.reserve(positions_.size());
    for (const Vec3& point : positions_) world.push_back(transform().transformPoint(point));
    return world;
}

// Values of t outside 0 to 1 hold the end values; widths 0.1 and 0.3 give 0.2 at t 0.5.
float LineRenderer::widthAt(float t) const {
    return glm::mix(startWidth, endWidth, std::clamp(t, 0.f, 1.f));
}

Color LineRenderer::colorAt(float t) const {
    return glm::mix(startColor, endColor, std::clamp(t, 0.f, 1.f));
}

}  // namespace engine
