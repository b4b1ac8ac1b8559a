/*
 * Offers PlayParticales as a named operation to the fill clip and plays each listed particle
 * system whose handle still leads to one.
 */
#include "game/stable/foodmachinemanager.h"

#include "engine/effects/ParticleSystem.h"
#include "game/stable/StableCareNames.h"

#include <string>

namespace starmane {

void foodmachinemanager::created() {
    bindOperation(std::string(stable_names::PlayParticales), [this] { PlayParticales(); });
}

void foodmachinemanager::PlayParticales() {
    for (const auto& effect : PS) {
        if (engine::ParticleSystem* particles = effect.get()) particles->play();
    }
}

}  // namespace starmane
