/*
 * Keeps a set of child image markers in step with the player and the targets, once per frame.
 * frame() makes or reuses markers, asks mapPosition() where each belongs and switches off the ones
 * left over. Markers form a pool: one is handed to each active target in list order, so a marker
 * is not tied to a particular target.
 */
#include "engine/ui/Minimap.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {
namespace {

RectTransform& makeMarker(SceneObject& parent, std::string name, const std::string& sprite,
                          const Color& color, float size) {
    SceneObject& marker = parent.scene().createObject(std::move(name), &parent);
    auto& rect = marker.addComponent<RectTransform>();
    // Anchored at the map's centre, so anchoredPosition is the very offset mapPosition() returns.
    rect.anchorAt(Vec2(0.5f), Vec2(size));
    auto& image = marker.addComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    return rect;
}

}  // namespace

// Without a player the world origin is the centre and no rotation applies. With worldRadius 50 on
// a 200-unit map, a point 25 m along +z lands 50 units above the centre; one 100 m along +x has
// length 2, is shortened to 1 and lands at (100, 0).
Vec2 Minimap::mapPosition(const Vec3& world, Vec2 mapSize) const {
    const SceneObject* centre = player.get();
    Vec3 offset = centre ? world - centre->transform().position() : world;
    if (rotateWithPlayer && centre) {
        offset = glm::inverse(centre->transform().rotation()) * offset;
    }
    Vec2 flat(offset.x, offset.z);
    flat /= std::max(worldRadius, 1e-3f);
    if (const float length = glm::length(flat); length > 1.f) flat /= length;  // on the rim
    // Forward (+z) is up on the map, and screen y points down.
    return Vec2(flat.x, -flat.y) * (mapSize * 0.5f);
}

void Minimap::frame() {
    const auto* rect = object().getComponent<RectTransform>();
    if (!rect) return;
    const Vec2 size = rect->size();
    if (!playerMarker_ && player) {
        playerMarker_ =
            handleTo(makeMarker(object(), "Player", playerSprite, playerColor, markerSize));
    }
    if (RectTransform* marker = playerMarker_.get()) {
        marker->object().setActive(static_cast<bool>(player));
        marker->anchoredPosition = Vec2(0.f);
        marker->transform().setAsLastSibling();  // the player draws over the targets
    }
    // Dead handles go first, since markerFor() dereferences the entry it returns.
    std::erase_if(markers_, [](const Handle<RectTransform>& marker) { return !marker; });
    std::size_t used = 0;
    for (const Target& target : targets) {
        if (!target.object || !target.object->activeInHierarchy()) continue;
        RectTransform& marker = markerFor(used++, target);
        marker.anchoredPosition = mapPosition(target.object->transform().position(), size);
    }
    hideUnusedMarkers(used);
}

// Grows the pool on demand. Sprite and colour are set again on reuse because the marker may have
// served another target; markerSize counts only at creation.
RectTransform& Minimap::markerFor(std::size_t index, const Target& target) {
    while (markers_.size() <= index) {
        auto& rect = makeMarker(object(), "Marker" + std::to_string(markers_.size()), target.sprite,
                                target.color, markerSize);
        markers_.push_back(handleTo(rect));
    }
    RectTransform& marker = *markers_[index];
    marker.object().setActive(true);
    if (auto* image = marker.object().getComponent<Image>()) {
        image->sprite = target.sprite;
        image->color = target.color;
    }
    return marker;
}

void Minimap::hideUnusedMarkers(std::size_t used) {
    for (std::size_t i = used; i < markers_.size(); ++i) {
        if (markers_[i]) markers_[i]->object().setActive(false);
    }
}

}  // namespace engine::ui
