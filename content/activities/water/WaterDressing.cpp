/*
 * Builds a pond as one object carrying a water surface, a ring of reeds, a trigger volume and the
 * component that reacts to walking in. The children are placed relative to the pond, so moving it
 * moves everything. The volume is a metre shorter than the water along x and z, half a metre at
 * each edge, so `size` has to be larger than 1 both ways.
 */
#include "content/activities/water/WaterDressing.h"

#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "game/activities/water/waterfall.h"

#include <cmath>
#include <string>

namespace starmane::content {

engine::SceneObject& deepWater(engine::SceneObject& parent, const engine::Vec3& at,
                               engine::Vec2 size) {
    namespace render = engine::render;
    engine::SceneObject& pond = parent.scene().createObject("DeepWater", &parent);
    pond.transform().setLocalPosition(at);
    engine::SceneObject& surface = render::buildWater(parent.scene(), size, &pond);
    surface.transform().setLocalPosition({0.f, 0.15f, 0.f});
    constexpr int kReeds = 6;
    for (int reed = 0; reed < kReeds; ++reed) {
        // The reeds stand on an ellipse 0.3 outside the half size: a pond of 6 by 4 gives half
        // axes of 3.3 and 2.3.
        const float around = 6.2831853f * static_cast<float>(reed) / kReeds;
        render::addPiece(pond, "Reed" + std::to_string(reed), render::MeshKind::Cylinder,
                         {{std::cos(around) * (size.x / 2.f + 0.3f), 0.5f,
                           std::sin(around) * (size.y / 2.f + 0.3f)},
                          {},
                          {0.08f, 1.f, 0.08f}},
                         render::Material::solid(render::rgb(90, 150, 70)));
    }
    // A little inside the water's edge, so wet hooves at the shore are no fall.
    arrivalVolume(pond, {size.x - 1.f, 1.5f, size.y - 1.f});
    pond.addComponent<waterfall>().watersplash =
        sparkBurst("WaterSplash", render::rgb(160, 210, 255));
    return pond;
}

}  // namespace starmane::content
