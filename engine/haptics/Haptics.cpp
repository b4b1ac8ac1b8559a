/*
 * Finds the haptics service that an engine provides, through its service lookup.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

Haptics* Haptics::of(const Engine& engine) {
    return engine.service<Haptics>();
}

}  // namespace engine
