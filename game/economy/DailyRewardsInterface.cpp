/*
 * Runs the daily calendar's screen: it asks the calendar which day is due, paints the tiles and
 * buttons from the answer, and passes claims and watched videos back to it. The calendar belongs
 * to the menu manager and outlives the screen, so nothing about the streak is kept here. Each
 * action changes the calendar first and then calls UpdateUI, which derives the whole display
 * again; a sequence does the same at intervals while the screen is open.
 */
#include "game/economy/DailyRewardsInterface.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/DailyReward.h"
#include "game/menus/Header.h"
#include "game/state/GameConstants.h"

#include <fmt/format.h>

namespace starmane {
namespace {}  // namespace

// Null when there is no menu manager or it has no calendar, so callers look it up each time and
// test it.
DailyReward* DailyRewardsInterface::calendar() {
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    return menus ? menus->DailyRewardScript.get() : nullptr;
}

void DailyRewardsInterface::created() {
    MenuScreen::created();
    onClick(ClaimButton, [this] { ClaimButtonClicked(); });
    onClick(VideoAdButton, [this] { VideoAdButtonClicked(); });
    onClick(CloseButton, [this] { CloseButtonClicked(); });
}

void DailyRewardsInterface::activated() {
    // Checked before drawing, since UpdateUI only reads the results that CheckRewards left, which
    // may date from an earlier day.
    if (DailyReward* logic = calendar()) logic->CheckRewards();
    UpdateUI();
    startSequence(ticking());
}

// The clock runs while the screen is open: a day that comes due shows up by itself.
engine::Sequence DailyRewardsInterface::ticking() {
    while (true) {
        // Waits in real time, so the countdown does not depend on the game's time scale. The wait
        // comes first because activated() has just drawn the screen.
        co_await engine::waitReal(tickSeconds);
        if (DailyReward* logic = calendar()) logic->CheckRewards();
        UpdateUI();
    }
}

void DailyRewardsInterface::UpdateUI() {
    const DailyReward* logic = calendar();
    const bool claimable = logic && logic->isRewardAvailableNow;
    const int claimed = logic ? logic->claimedDays() : 0;
    for (std::size_t i = 0; i < dailyRewardsUI.size(); ++i) {
        DailyRewardUI* tile = dailyRewardsUI[i].get();
        if (!tile) continue;
        const int day = static_cast<int>(i) + 1;
        // With days 1 and 2 taken and day 3 due, claimedDays() is 2: tiles 1 and 2 show as
        // claimed, 3 as claimable and the rest as future. The calendar pointer is read only when
        // claimable is true, which implies that it is not null.
        tile->Refresh(day <= claimed                               ? DailyRewardUI::State::Claimed
                      : claimable && day == logic->availableReward ? DailyRewardUI::State::Claimable
                                                                   : DailyRewardUI::State::Future);
    }
    engine::setActive(ClaimButton, claimable);
    const AdController* ads = AdController::instance.get();
    engine::setActive(VideoAdButton, logic && !claimable && ads && ads->IsRewardedAdAvailable());
    // One video at a time: the button waits for the outcome of the one asked for.
    if (auto* video = VideoAdButton.get())
        video->interactable = !PluginCallBackManager::isRegistered(*this);
    engine::setActive(NextRewardText, logic && !claimable);
    if (auto* text = NextRewardText.get(); text && logic) {
        text->text = nextRewardLabel + " " + countdownText(logic->timeUntilNextReward());
    }
}

void DailyRewardsInterface::ClaimButtonClicked() {
    DailyReward* logic = calendar();
    if (!logic) return;
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Medium);
    // Read before the claim, which resets availableReward. With no day due it is 0, tileOf(0)
    // gives null and no prize flies.
    const int day = logic->availableReward;
    const int gems = GameConstants::getGems();
    // Must precede ClaimPrize, which starts the gem flight itself when the day pays gems.
    flyGemsFromClaimedTile(day);
    logic->ClaimPrize();
    // An unchanged total means the day gave something other than gems. The day number alone can't
    // tell: day 2 pays 200 gems instead of an item once all its candidates are owned.
    if (GameConstants::getGems() == gems) flyPrizeToFace(day);
    UpdateUI();
    if (!logic->keepOpen) CloseButtonClicked();
}

DailyRewardUI* DailyRewardsInterface::tileOf(int day) const {
    if (day < 1 || day > static_cast<int>(dailyRewardsUI.size())) return nullptr;
    return dailyRewardsUI[static_cast<std::size_t>(day - 1)].get();
}

// Gems of the day start their flight at the day's tile (the effect's origin is shared, so it
// is set just before).
void DailyRewardsInterface::flyGemsFromClaimedTile(int day) {
    auto* fx = CoinsCollectFxHeader::Instance.get();
    const DailyRewardUI* tile = tileOf(day);
    if (fx && tile) fx->origin = tile->object().handle();
}

// A prize that is not gems flies from its tile to the unicorn's face in the header, shrinking
// as it goes, over the header like the flying gems.
void DailyRewardsInterface::flyPrizeToFace(int day) {
    const DailyRewardUI* tile = tileOf(day);
    const engine::ui::Image* prize = tile ? tile->picture.get() : nullptr;
    const Header* header = Header::Instance.get();
    auto* face = header && header->ava
                     ? header->ava->object().getComponent<engine::ui::RectTransform>()
                     : nullptr;
    const auto* fx = CoinsCollectFxHeader::Instance.get();
    engine::SceneObject* layer = fx && fx->parent ? fx->parent.get() : nullptr;
    const auto* from = prize ? prize->object().getComponent<engine::ui::RectTransform>() : nullptr;
    // Tested before the image is created, so a missing end point leaves no stray picture on the
    // layer.
    if (!from || !face || !layer) return;
    engine::ui::Image& flying = engine::ui::widgets::image(
        *layer, "FlyingPrize", {engine::Vec2(0.5f), from->size(), engine::Vec2(0.f)}, prize->color,
        prize->sprite);
    flying.preserveAspect = true;
    // The picture crosses the screen above the buttons and must not catch their taps.
    flying.raycastTarget = false;
    auto* rect = flying.object().getComponent<engine::ui::RectTransform>();
    // The tile and the layer have different parents, so the start is matched in screen
    // coordinates.
    rect->setScreenPosition(from->screenPosition());
    auto& tweens = engine::tween::Tweens::install(engine());
    // The callback holds a handle, not a pointer, because the picture may be destroyed before it
    // lands.
    const engine::Handle<engine::SceneObject> item = flying.object().handle();
    tweens.moveOnScreen(*rect, *face, prizeFlightSeconds)
        .ease(engine::tween::Ease::InOutQuad)
        .realTime()
        .onComplete([item] {
            if (engine::SceneObject* landed = item.get()) landed->scene().destroy(*landed);
        });
    // Lasts as long as the move, so the prize reaches 0.4 of its size on arrival.
    tweens.scale(flying.object(), engine::Vec3(0.4f), prizeFlightSeconds)
        .ease(engine::tween::Ease::InQuad)
        .realTime();
}

void DailyRewardsInterface::VideoAdButtonClicked() {
    buttonFeedback();
    // Either callback adds one day of offset. Claimed 5 hours ago, the last claim then counts as
    // 29 hours old, which is one whole day, so the next day in the streak falls due.
    PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::AdsDailyReward,
        {handleTo(*this), [this] { CollectReward_OnWatchingAd(); },
         // Closed while the video played: the calendar itself takes the day.
         [] {
             // Looks the calendar up anew and captures nothing of the screen, which is gone by
             // then.
             if (DailyReward* logic = calendar()) logic->skipADay();
         }},
        UnicornMenus::Daily_Reward);
    // Redraws after the request, so the video button is disabled while that request is registered.
    UpdateUI();
}

void DailyRewardsInterface::CollectReward_OnWatchingAd() {
    engine::setActive(VideoAdButton, false);
    // skipADay checks the calendar again itself, so UpdateUI can read the new state straight away.
    if (DailyReward* logic = calendar()) logic->skipADay();
    UpdateUI();
}

void DailyRewardsInterface::CloseButtonClicked() {
    // A claim also ends here when keepOpen is false, so that way out is recorded as a closed
    // dialog too.
    buttonFeedback();
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordDialogClosed(screenId());
    closeScreen();
}

std::string DailyRewardsInterface::countdownText(std::chrono::seconds left) {
    using namespace std::chrono;
    // Negative time shows as zero. Hours are not wrapped into days: 3725 seconds gives 01:02:05.
    const auto shown = std::max(left, seconds{0});
    return fmt::format("{:02}:{:02}:{:02}", duration_cast<hours>(shown).count(),
                       duration_cast<minutes>(shown % hours{1}).count(),
                       (shown % minutes{1}).count());
}

}  // namespace starmane
