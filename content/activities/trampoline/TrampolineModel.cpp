/*
 * Assembles a trampoline from plain mesh pieces: a flat cylinder for the mat, a torus round it and
 * a ring of legs. All of them hang from one new object, which is returned so that a caller can
 * move or scale the whole thing. The heights derive from kTrampolineMatHeight, so changing that
 * constant moves mat, torus and legs together.
 */
#include "content/activities/trampoline/TrampolineModel.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"

#include <cmath>
#include <string>

namespace starmane::content {
namespace {

namespace render = engine::render;
using engine::Vec3;

constexpr float kMatRadius = 1.8f;
constexpr int kLegs = 6;

}  // namespace

engine::SceneObject& buildTrampoline(engine::SceneObject& parent) {
    engine::SceneObject& trampoline = parent.scene().createObject("TrampolineBed", &parent);
    render::addPiece(
        trampoline, "Mat", render::MeshKind::Cylinder,
        {{0.f, kTrampolineMatHeight, 0.f}, {}, {kMatRadius * 2.f, 0.08f, kMatRadius * 2.f}},
        render::Material::solid(render::rgb(60, 70, 120)));
    render::addPiece(trampoline, "Pad", render::MeshKind::Torus,
                     {{0.f, kTrampolineMatHeight + 0.02f, 0.f}, {}, {4.3f, 1.6f, 4.3f}},
                     render::Material::solid(render::rgb(80, 200, 255)));
    for (int leg = 0; leg < kLegs; ++leg) {
        // The cast keeps the division in floating point. Leg 1 of 6 gets about 1.047 radians and
        // so stands near x 0.945, z 1.637.
        const float around = 6.2831853f * static_cast<float>(leg) / kLegs;
        const Vec3 at{std::cos(around) * kMatRadius * 1.05f, kTrampolineMatHeight / 2.f,
                      std::sin(around) * kMatRadius * 1.05f};
        render::addPiece(trampoline, "Leg" + std::to_string(leg), render::MeshKind::Cylinder,
                         {at, {}, {0.14f, kTrampolineMatHeight, 0.14f}},
                         render::Material::solid(render::rgb(250, 120, 180)));
    }
    return trampoline;
}

}  // namespace starmane::content
