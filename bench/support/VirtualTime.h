#pragma once

#include "engine/core/Engine.h"

namespace starmane::bench {

// An engine as the headless runner plays it: on a virtual clock moved by a fixed frame step,
// so the figures measure the work of a frame and not the wait for one.
engine::Engine::Options virtualTime();

// Moves the virtual clock of an engine made with virtualTime() by one frame and ticks it.
void frame(engine::Engine& engine, double seconds = 1.0 / 60.0);

// Provides an in-memory key-value store, as a fresh install has.
void provideMemoryStore(engine::Engine& engine);

}  // namespace starmane::bench
