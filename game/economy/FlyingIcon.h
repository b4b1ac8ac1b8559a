#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace starmane {

// A small picture that flies to a header counter: a gem, a key, a fruit.
engine::Template flyingIcon(std::string name, engine::ui::Picture picture,
                            engine::Vec2 size = engine::Vec2(40.f));

}  // namespace starmane
