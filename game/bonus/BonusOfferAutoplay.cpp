// The bot and the bonus-level offer: Play when it is free, the video when the ads are filled,
// otherwise Close. While the video is pending the buttons are locked and the bot waits.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/bonus/BonusLevelMenuListener.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class BonusOfferAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "bonus offer"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        const BonusLevelMenuListener* offer = BonusLevelMenuListener::Instance.get();
        if (!showing(offer) || offer->handedOver() || offer->videoPending()) return {};
        if (offer->isFree()) return pressable({&offer->PlayButton});
        if (rewardedVideoReady()) return pressable({&offer->VideoPlayButton});
        return pressable({&offer->CloseButton});
    }
};

}  // namespace

StrategyPointer bonusOfferAutoplay() {
    return std::make_unique<BonusOfferAutoplay>();
}

}  // namespace starmane::autoplay
