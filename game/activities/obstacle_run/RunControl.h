#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Selectable;
}

namespace starmane {

class ChasePath;

// The obstacle run's run control: the runner runs while it is held (or while the run key is)
// and stops when it is let go.
class RunControl : public engine::Component {
  public:
    engine::Handle<engine::ui::Selectable> button;
    engine::Handle<ChasePath> runner;

    bool held() const;
    void frame() override;
};

}  // namespace starmane
