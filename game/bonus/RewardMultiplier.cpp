/*
 * Swings a needle and turns its position into the summary's reward multiplier. Each frame derives
 * a phase from 0 to 1, moves the needle and, when the mark under it changes, calls that mark's
 * method, which writes to LevelComplete. Stop() ends the updates, so the last value written stays.
 */
#include "game/bonus/RewardMultiplier.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelComplete.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starmane {

// Each of the five marks covers a fifth of the swing: phase 0.5 gives 2.5, floored to 2, so 4×.
// Phase 1 gives 5, which is capped at 4 to stay at 6×.
int RewardMultiplier::markAt(float phase) {
    constexpr int marks = Most - Least + 1;
    const int mark = static_cast<int>(std::floor(std::clamp(phase, 0.f, 1.f) * marks));
    return Least + std::min(mark, marks - 1);
}

void RewardMultiplier::GemMultiplier_Reward(int xReward) {
    LevelComplete* summary = LevelComplete::instance.get();
    if (!summary) return;
    summary->RewardMultiplayer = xReward;
    if (engine::ui::Text* text = summary->RewardText.get()) {
        // Multiplied in 64 bits so that a large reward does not overflow int.
        text->text = std::to_string(static_cast<long long>(xReward) * summary->RewardAmount);
    }
}

void RewardMultiplier::started() {
    if (engine::ui::Button* button = DoubleButton.get()) {
        button->onClick.subscribe(engine::handleTo(*this), [this] { Stop(); });
    }
}

void RewardMultiplier::frame() {
    if (stopped_) return;
    // The summary may run with the game frozen: the needle keeps real time.
    elapsed_ += engine().time().unscaledDelta();
    // The minimum keeps the division below away from zero. At 1.2 s a full swing takes 2.4 s:
    // phase 0 at the start, 1 after 1.2 s.
    const float period = 2.f * std::max(SwingSeconds, 0.05f);
    const float phase = 0.5f - 0.5f * std::cos(6.2831853f * elapsed_ / period);
    if (engine::SceneObject* needle = Needle.get()) {
        if (auto* rect = needle->getComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition.x = (phase - 0.5f) * Travel;
        }
    }
    const int mark = markAt(phase);
    // shown_ starts at 0, which is no mark, so the first running frame sets a multiplier.
    if (mark == shown_) return;
    shown_ = mark;
    // The marks' own operations, as the swing passes them.
    constexpr void (RewardMultiplier::*marks[])() = {
        &RewardMultiplier::GemMultiplier_2xReward, &RewardMultiplier::GemMultiplier_3xReward,
        &RewardMultiplier::GemMultiplier_4xReward, &RewardMultiplier::GemMultiplier_5xReward,
        &RewardMultiplier::GemMultiplier_6xReward};
    (this->*marks[mark - Least])();
}

}  // namespace starmane
