#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine::ads {
enum class Consent;
}

namespace starmane {

// The stand-in for the platform's own tracking permission request, activated after the
// player said Yes on the pre-prompt: it reports the answer the ads service now holds.
class AppTrackingTransparencyExample : public engine::Component {
  public:
    void activated() override;
    void appTracking(std::string_view condition);
};

// The launch splash: the game's logo and, in builds that ask for tracking permission, the
// pre-prompt panel explaining why, with Yes and No. It hands over to the next scene in build
// order after `loadingTime` seconds of real time, once, and tells the ads service what the
// player chose (nothing when the panel was not shown).
class GameAppTrackingDialogManager : public engine::Component {
  public:
    // Each pulses gently while the panel waits for an answer.
    engine::Handle<engine::ui::Button> yesButton;
    engine::Handle<engine::ui::Button> noButton;
    engine::Handle<engine::SceneObject> appTrackingWidget;
    engine::Handle<AppTrackingTransparencyExample> AppTrackingObject;
    int loadingTime = 2;
    // A per-build setting: only a platform that asks for tracking permission shows the panel,
    // and then only until the prompt was handled once.
    bool showPrePrompt = false;

    void created() override;

    // Hides the panel, marks the prompt handled, and after `loadingTime` real seconds loads
    // the next build index in the background. Later calls do nothing.
    void shiftScene();
    void yesButtonCLicked();
    void noButtonCLicked();

    static bool shouldDisplayAppTrackingMenu();
    static void appTrackingDialogReset();
    static void appTrackingDialogShown();

  private:
    // The first answer counts; both buttons stop pulsing and taking taps.
    bool takeAnswer(engine::ads::Consent consent, std::string_view version);
    // A launch that does not ask tells the ads service the answer an earlier launch stored.
    void restoreConsent();
    void showPanel();
    engine::Sequence handOver();
    engine::Sequence shiftSceneAfter(double seconds);

    bool answered_ = false;
    bool shifting_ = false;
};

}  // namespace starmane
