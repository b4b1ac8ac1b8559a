/*
 * Handles what happens when an object tagged Player touches either face of a ring. The green face
 * makes its effect and passes the pickup on to its own ItemsCollector, while the red face gives a
 * heavy haptic, a sound, the loss of a health bit and its effect.
 */
#include "game/activities/rings/RingFaces.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/activities/collect/CollectNames.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/kit/ActivityContext.h"

namespace starmane {
namespace {

void effectAt(const engine::Component& face, const engine::Template& effect) {
    if (effect)
        face.object().scene().instantiate(effect, face.transform().position(),
                                          engine::identityRotation());
}

}  // namespace

void GreenRingScript::triggerEnter(engine::SceneObject& other) {
    ItemsCollector* own = ring.get();
    // A ring already taken is left alone, so passing through again does not repeat the effect or
    // the pickup.
    if (!other.compareTag("Player") || !own || own->taken()) return;
    effectAt(*this, pickEffect);
    own->GreenCollision();
}

void RedRingScript::bump(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Heavy);
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->playSound(collect_names::Loose);
        context->takeHealthBit();
    }
    effectAt(*this, pickEffect);
}

}  // namespace starmane
