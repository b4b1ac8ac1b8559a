#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

// How a line's texture runs along it.
enum class LineTextureMode { Stretch, Tile };
// Which way a line's ribbon faces: towards the camera, or along the object's forward axis.
enum class LineAlignment { View, TransformZ };

// The data of a drawn line (a path guide, a rope, a trail): points, widths and colours. The
// renderer draws it; game code only fills it.
class LineRenderer : public Component {
  public:
    bool useWorldSpace = true;  // else points are relative to the object
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.f};
    Color endColor{1.f};
    LineTextureMode textureMode = LineTextureMode::Stretch;
    LineAlignment alignment = LineAlignment::View;
    bool loop = false;

    const std::vector<Vec3>& positions() const { return positions_; }
    std::size_t positionCount() const { return positions_.size(); }
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    // Grows or shrinks the point list, keeping what fits (new points at the origin).
    void setPositionCount(std::size_t count) { positions_.resize(count, Vec3{0.f}); }
    // Ignored outside the current range.
    void setPosition(std::size_t index, const Vec3& position);
    Vec3 position(std::size_t index) const;

    // The points in world space, whatever useWorldSpace says.
    std::vector<Vec3> worldPositions() const;
    // Width and colour at a fraction t in [0, 1] of the line.
    float widthAt(float t) const;
    Color colorAt(float t) const;

  private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
