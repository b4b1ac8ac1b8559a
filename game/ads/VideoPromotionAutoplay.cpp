// The bot meets our video promotions: it closes a skippable one once its exit shows, taps a
// playable one when it asks to be tapped, and waits out a rewarded one.
#include "engine/ui/Selectable.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/ads/OrvoVideoCrossPromotions.h"
#include "game/autoplay/Taps.h"

namespace starmane::autoplay {
namespace {

OrvoVideoCrossPromotions* shownPromotion() {
    const OrvoCPAdController* controller = OrvoCPAdController::instance.get();
    return controller ? controller->showing() : nullptr;
}

engine::ui::Button* buttonOf(const engine::Handle<engine::SceneObject>& object) {
    auto* button = object && object->activeInHierarchy()
                       ? object->getComponent<engine::ui::Button>()
                       : nullptr;
    return canPress(button) ? button : nullptr;
}

class VideoPromotionAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "video promotion"; }

    bool applies(engine::Scene& /*scene*/) override { return shownPromotion() != nullptr; }

    void act(engine::Scene& /*scene*/, float /*seconds*/) override {
        OrvoVideoCrossPromotions* promotion = shownPromotion();
        if (!promotion) return;
        engine::ui::Button* next = buttonOf(promotion->exitButton);
        if (!next && promotion->waitingForTap()) next = buttonOf(promotion->tutorial);
        if (!next) return;
        const engine::ui::TapResult result = press(*next);
        trouble_ = result.reason;
    }

    // The clip plays on: its time is progress.
    double progress(engine::Scene& /*scene*/) const override {
        const OrvoVideoCrossPromotions* promotion = shownPromotion();
        const engine::VideoPlayer* player = promotion ? promotion->vp.get() : nullptr;
        return player ? player->time() : 0.0;
    }
    std::string trouble() const override { return trouble_; }

  private:
    std::string trouble_;
};

}  // namespace

StrategyPointer videoPromotionAutoplay() {
    return std::make_unique<VideoPromotionAutoplay>();
}

}  // namespace starmane::autoplay
