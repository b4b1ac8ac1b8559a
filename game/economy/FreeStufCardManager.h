#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/economy/FreeStuff.h"

#include <string>

namespace engine::ui {
class Button;
}

namespace starmane {

class FreeStuffManager;

// One card of the free-stuff board: it counts the videos watched for it and pays once the
// count reaches its number; a one-time card is then gone for good.
class FreeStufCardManager : public engine::Component {
  public:
    FreeStufCard CardAttributes;
    engine::Handle<engine::ui::Button> VideoBase;
    engine::Handle<engine::ui::Button> Claim;
    engine::Handle<engine::SceneObject> AdLabel;
    int ID = 0;
    std::string pref;
    // The board it sits on, whose other pending videos a tap cancels.
    engine::Handle<FreeStuffManager> board;

    void CardClikedListner();
    void SetNumberOfAdsWatched();
    void ClaimTheReward();
    void draw();
    // The card waits for a video's reward.
    bool pending() const;
    bool ready() const;

    void created() override;
    void started() override;

  private:
    void onClickOf(const engine::Handle<engine::ui::Button>& button);
};

}  // namespace starmane
