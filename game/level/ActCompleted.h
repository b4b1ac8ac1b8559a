#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// The act-completed panel: it hides the act's controls and header, cheers, and offers the
// double reward only while a rewarded video is ready (else Collect alone).
class ActCompleted : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Controls;
    engine::Handle<engine::SceneObject> Header;
    engine::Handle<engine::SceneObject> AdLabel;
    engine::Handle<engine::ui::Text> TopRightGems;
    engine::Handle<engine::ui::Text> RewardGems;
    engine::Handle<engine::ui::Button> DOUBLEREWARDCALL;
    engine::Handle<engine::ui::Button> COLLECT;
    engine::Handle<engine::ui::Button> SKIP;
    engine::Handle<engine::ui::Button> CLAIM;

    void Collect();
    void Claim();

    void activated() override;

  private:
    engine::Sequence heavyImpactSoon();
};

}  // namespace starmane
