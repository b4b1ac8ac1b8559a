// The bot on the summary after a won act: collect the gems, pass the egg by, and take the way on
// to the next act. Videos (double gems, a fuller egg) are declined, so a run hardly depends on
// the ads service.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/level/LevelComplete.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class SummaryAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "summary"; }

  protected:
    // The gems first, and nothing else while their panel is up (the egg comes next); then the
    // free ways on; a video only when nothing else can be reached, and after a claimed unicorn,
    // the way to it.
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        const LevelComplete* summary = LevelComplete::instance.get();
        if (!summary || !summary->object().activeInHierarchy()) return {};
        const engine::ui::Button* collect = summary->GemsSkipButton.get();
        if (collect && collect->object().activeInHierarchy())
            return pressable({&summary->GemsSkipButton});
        return pressable({&summary->NextLevelBUtton, &summary->NextPlayButton,
                          &summary->SkipRewardButton, &summary->ClaimWithAd,
                          &summary->GoToChracter});
    }
};

}  // namespace

StrategyPointer summaryAutoplay() {
    return std::make_unique<SummaryAutoplay>();
}

}  // namespace starmane::autoplay
