#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::ads {

// The view of an ad the ads backend puts on screen: a full-screen cover with a countdown and
// a close button, or a banner at its anchor. Built as a UI template; the backend finds this
// component on the template's root and drives it.
class AdOverlay : public Component {
  public:
    Handle<ui::Text> title;
    Handle<ui::Text> countdown;
    Handle<ui::Button> closeButton;
    // The panel that a banner places at its anchor.
    Handle<ui::RectTransform> panel;

    // The player pressed close.
    Event<> closePressed;

    void setTitle(const std::string& text);
    // "Reward in 3" while the ad runs, then empty.
    void showRemaining(double seconds, bool rewarded);
    // The countdown is still running: a viewer who closes now leaves before the ad's end (and
    // a rewarded ad's reward).
    bool running() const { return running_; }
    // Close is what a player presses to leave the ad, at any time.
    void pressClose() { closePressed.raise(); }
    // Puts the panel at a point of the screen ((0, 0) top-left, (1, 1) bottom-right).
    void placeAt(Vec2 anchor);
    // Where the panel (a child of the view's canvas root) lies in a window of that size, in
    // pixels, as the next layout will put it.
    ui::Rect panelRect(Vec2 windowSize) const;

    void started() override;

  private:
    // Until the backend shows the countdown, the ad has only begun.
    bool running_ = true;
};

}  // namespace engine::ads
