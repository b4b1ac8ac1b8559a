#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"
#include "game/bonus/RewardedRequest.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// The gem bonus level's panels: the countdown over the HUD, and the end panel that counts the
// tally up and offers, once, a new countdown for a rewarded video (Close and Skip end the level,
// Next goes back to the story).
class BonusLevelEndMenuListener : public engine::Component {
  public:
    static inline engine::SingletonSlot<BonusLevelEndMenuListener> Instance;

    engine::Handle<engine::SceneObject> CountdownPanel;
    engine::Handle<engine::SceneObject> IncreaseTimePanel;
    engine::Handle<engine::ui::Text> TotalGemsCollected;
    engine::Handle<engine::ui::Button> ResetTimeButton;
    engine::Handle<engine::ui::Button> SkipButton;
    engine::Handle<engine::ui::Button> CloseButton;
    engine::Handle<engine::ui::Button> NextButton;

    // The end panel with its count-up, all of its shown buttons pressable.
    void ShowMenu();
    // Only Next stays on the panel.
    void ShowOnlyNextButton();
    void CloseMenuPanel();
    void CloseTimerPanel();

    // The buttons.
    void ResetTime();
    void Close();
    void Next();
    // The rewarded reset's video paid: applied only while its offer is open.
    void ReceiveVideoAdReward();

    // The count-up's text for `shown` of a final `total`: two digits below 10.
    static std::string countText(int shown, int total);
    // A reset video was asked for and its outcome has not come.
    bool awaitingVideo() const { return video_.pending(); }

    void created() override;
    void destroyed() override;

  private:
    engine::Sequence countUp(int total);
    void setButtonsInteractable(bool interactable);
    void endOffer();

    engine::SequenceHandle countUp_;
    RewardedRequest video_;
    bool offerOpen_ = false;
    bool leaving_ = false;
};

}  // namespace starmane
