#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace starmane {

// On the food machine: its fill clip calls PlayParticales as the food pours out.
class foodmachinemanager : public engine::Component, public engine::OperationReceiver {
  public:
    std::vector<engine::Handle<engine::ParticleSystem>> PS;

    void PlayParticales();
    void created() override;
};

}  // namespace starmane
