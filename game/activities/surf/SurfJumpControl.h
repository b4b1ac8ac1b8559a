#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace starmane {

class surfjump;

// The surf ride's jump control: the HUD's jump button, or the jump key, asks the board to jump.
class SurfJumpControl : public engine::Component {
  public:
    engine::Handle<surfjump> board;

    void frame() override;
};

}  // namespace starmane
