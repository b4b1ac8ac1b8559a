#pragma once

#include "engine/render/models/Unicorn.h"

namespace starmane {

// The unicorns a player can own, by index ("SKINS" + index): unicorn 0 is everyone's.
bool isUnicorn(int unicorn);
bool ownsUnicorn(int unicorn);
// The unicorn the player plays: the stored choice when it is a unicorn they own, else 0.
int chosenUnicorn();

// What a unicorn looks like: its coat, mane, horn, hooves and wings. An index outside the
// unicorns gives unicorn 0's.
engine::render::UnicornLook unicornSkinLook(int skin);

}  // namespace starmane
