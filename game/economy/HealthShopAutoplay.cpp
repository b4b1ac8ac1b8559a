// The bot in the energy and gems shop: out of energy, with a video to watch, it watches the one
// for an energy unit and waits for its payout; otherwise it closes the shop and plays on.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Tap.h"
#include "game/autoplay/Taps.h"
#include "game/economy/HealthShopListener.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

// Real seconds between two presses, as a player looks before tapping.
constexpr float kPace = 0.4f;
// How long a watched video may take to pay before the bot asks again (a cancelled ad pays
// nothing).
constexpr float kPayoutWait = 20.f;

class HealthShopAutoplay : public AutoplayStrategy {
  public:
    std::string_view name() const override { return "energy shop"; }

    bool applies(engine::Scene& /*scene*/) override {
        const HealthShopListener* shop = HealthShopListener::Instance.get();
        return shop && shop->object().activeInHierarchy();
    }

    void act(engine::Scene& /*scene*/, float seconds) override {
        sincePress_ += seconds;
        sinceVideo_ += seconds;
        if (sincePress_ < kPace) return;
        const HealthShopListener* shop = HealthShopListener::Instance.get();
        if (!shop) return;
        const bool outOfEnergy = UniversalHealthManger::OutOfEnergy();
        // A video asked for pays a moment after it closes.
        if (outOfEnergy && sinceVideo_ < kPayoutWait) return;
        const bool wantsVideo = outOfEnergy && rewardedVideoReady();
        Button* next = wantsVideo ? shop->EnergyOffers[0].get() : shop->CloseButton.get();
        if (!canPress(next)) return;
        const engine::ui::TapResult result = press(*next);
        failure_ = result.reason;
        if (!result) return;
        sincePress_ = 0.f;
        if (wantsVideo) sinceVideo_ = 0.f;
        engine::log::info("autoplay: shop pressed {}", engine::ui::pathOf(next->object()));
    }

    std::string trouble() const override { return failure_; }

  private:
    float sincePress_ = kPace;
    float sinceVideo_ = kPayoutWait;
    std::string failure_;
};

}  // namespace

StrategyPointer healthShopAutoplay() {
    return std::make_unique<HealthShopAutoplay>();
}

}  // namespace starmane::autoplay
