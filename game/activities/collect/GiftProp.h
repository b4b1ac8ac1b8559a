#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/menus/CharaterCustomization.h"

#include <vector>

namespace starmane {

// A gift box on the way: it shows the first item of its kind the player does not own yet,
// and the unicorn walking into it gets that item, wears it at once, and cheers. A gift is
// given once ("GIFT" + episode + act + number); a box with no gift to give is not there.
class GiftProp : public engine::Component {
  public:
    CharaterCustomization::Items ItemName = CharaterCustomization::Items::Wings;
    // The picture of each item of the kind, by item number; the one given shows.
    std::vector<engine::Handle<engine::SceneObject>> Props;
    engine::Handle<engine::SceneObject> CurrentProp;
    int CurrentPropNum = -1;
    engine::Handle<engine::SceneObject> GiftBody;
    engine::Template GiftVFX;
    // Controls of another act's own that the celebration hides too.
    engine::Handle<engine::SceneObject> DiffrentControls;
    // Another unicorn who takes the gift instead of the player's (a runner on its course).
    engine::Handle<engine::SceneObject> DiffrentPLayer;
    // The act's gift number, as its record's YesGiftNumber.
    int GiftLvlNumber = 0;

    bool offered() const { return CurrentPropNum >= 0 && !taken_; }
    bool taken() const { return taken_; }

    void started() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    int firstUnowned() const;
    void give(engine::SceneObject& unicorn);
    void hideControls();
    void showControlsAgain();
    engine::Sequence celebrate();

    bool taken_ = false;
    std::vector<engine::Handle<engine::SceneObject>> hidden_;
};

}  // namespace starmane
