/*
 * Supplies the autoplay strategy that answers the tracking prompt. While the prompt's widget is
 * showing it offers the yes or no button, as fixed at construction, and otherwise it offers
 * nothing. The factory without an argument answers no.
 */
#include "game/menus/TrackingAutoplay.h"

#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/menus/GameAppTrackingDialogManager.h"

namespace starmane::autoplay {
namespace {

class TrackingAutoplay : public ButtonAutoplay {
  public:
    explicit TrackingAutoplay(bool allow) : allow_(allow) {}
    std::string_view name() const override { return "tracking prompt"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) override {
        const auto* splash = scene.findComponent<GameAppTrackingDialogManager>();
        // The widget can exist while it or a parent is switched off, and then there is no prompt
        // to answer.
        if (!splash || !splash->appTrackingWidget ||
            !splash->appTrackingWidget->activeInHierarchy())
            return {};
        return pressable({allow_ ? &splash->yesButton : &splash->noButton});
    }

  private:
    bool allow_;
};

}  // namespace

StrategyPointer trackingAutoplay(bool allow) {
    return std::make_unique<TrackingAutoplay>(allow);
}

StrategyPointer trackingAutoplay() {
    return trackingAutoplay(false);
}

}  // namespace starmane::autoplay
