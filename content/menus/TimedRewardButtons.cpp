#include "content/menus/TimedRewardButtons.h"

#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/ClaimRewardClicked.h"
#include "game/economy/DailyGifts.h"
#include "game/economy/DailyRewards.h"
#include "game/menus/MainMenu.h"
#include "game/unicorn/UnicornSkins.h"

namespace starmane::content::menus {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace terms = timed_reward_terms;

namespace {

// One picture per gift of the sequence: gems, an energy, unicorn 5 in its coat, a mane, a head
// band and wings.
std::vector<engine::ui::Picture> giftPictures() {
    return {
        icon(Icon::Gem),  icon(Icon::Energy), {icon(Icon::Unicorn).sprite, unicornSkinLook(5).coat},
        icon(Icon::Mane), icon(Icon::Band),   icon(Icon::Wings),
    };
}

}  // namespace

engine::ContentNames timedRewardNames() {
    engine::ContentNames names{"the timed rewards", {}};
    names.add(terms::SpinWheel, terms::Spin, terms::FreeSpin, terms::FreeSpins, terms::YouWon,
              terms::Claim, terms::Energy, terms::Boost, terms::GiftAvailable, terms::GiftCollected,
              terms::RewardsClaimed);
    return names;
}

// The gift button shows the next gift at its left, its name above and the countdown below.
void attachDailyGift(SceneObject& dailyReward, MainMenu& menu) {
    const engine::Engine& engine = dailyReward.engine();
    SceneObject& gift = menu.DailyGiftButton->object();
    if (SceneObject* name = gift.child("Label")) {
        name->getComponent<engine::ui::RectTransform>()->anchorAt(Vec2(0.6f, 0.32f),
                                                                  Vec2(150.f, 34.f));
        // One line: a long name shrinks rather than running into the countdown.
        auto* words = name->getComponent<engine::ui::Text>();
        words->bestFit = true;
        words->maxFontSize = 24.f;
        words->minFontSize = 14.f;
    }
    ui::Text& countdown =
        label(gift, "RemainingTime", {Vec2(0.6f, 0.74f), Vec2(150.f, 28.f), Vec2(0.f)}, "", 20.f);
    ui::Image& next =
        iconImage(gift, "RewardSprite", {Vec2(0.f, 0.5f), Vec2(50.f), Vec2(36.f, 0.f)}, Icon::Gift);

    auto& timer = dailyReward.addComponent<DailyRewards>();
    timer.dailySpinButton = menu.DailyGiftButton;
    timer.remainingTime = handle(countdown);
    timer.availableText = tr(engine, terms::GiftAvailable, "Gift Available");
    timer.collectedText = tr(engine, terms::GiftCollected, "Gift Collected");
    auto& giver = dailyReward.addComponent<ClaimRewardClicked>();
    giver.RewardSprite = handle(next);
    giver.RewardSprites = giftPictures();
    giver.DefaultSprite = icon(Icon::Gift);
    giver.TimerText = handle(countdown);
    giver.mainMenu = handle(menu);
    giver.claimedText = tr(engine, terms::RewardsClaimed, "Rewards Claimed");
    // A claim, then the next wait: the first claim uses the first visit's free one, and only
    // then, with none left, does the wait start.
    const auto claim = [giver = handle(giver), timer = handle(timer)] {
        if (giver) giver->Claim();
        if (timer) timer->playdailySpinButton();
    };
    menu.DailyGiftButton->onClick.subscribe(handle(giver), claim);
    menu.GiftVideoWatched.subscribe(handle(giver), claim);
}

void attachBoostTimer(SceneObject& horseStable, MainMenu& menu) {
    const engine::Engine& engine = horseStable.engine();
    auto& boost = horseStable.addComponent<BoostTimer>();
    SceneObject& stable = menu.StableButton->object();
    boost.dailySpinButton = menu.StableButton;
    boost.IconBOOST_TIMER = menu.BoostImage;
    boost.remainingTime = menu.RemainingBoostText;
    boost.WatchadButton = menu.WatchAdForBoost->object().handle();
    boost.Timer = icon(Icon::Timer);
    boost.Boost = icon(Icon::Boost);
    boost.readyText = tr(engine, terms::Boost, "BOOST");
    // A dark pill under the countdown, drawn before the button's other parts.
    SceneObject& pill =
        widgets::image(stable, "TimerPill", {Vec2(0.5f, 1.f), Vec2(170.f, 34.f), Vec2(0.f, 22.f)},
                       palette::shade, "rounded")
            .object();
    pill.getComponent<engine::ui::Image>()->raycastTarget = false;
    pill.transform().setAsFirstSibling();
    // The boosts left after this one, where the video badge shows when a video can buy one.
    SceneObject& bubble =
        widgets::image(stable, "RemaingBoosts", {Vec2(1.f, 0.f), Vec2(40.f), Vec2(-20.f, 8.f)},
                       palette::primary, "circle")
            .object();
    bubble.getComponent<engine::ui::Image>()->raycastTarget = false;
    boost.RemaingBoosts = bubble.handle();
    boost.RewardRemaining =
        handle(label(bubble, "RewardRemaining", {Vec2(0.5f), Vec2(40.f), Vec2(0.f)}, "", 26.f));
    boost.Tutorial =
        tutorialHand(stable, "BoostTutorial", {Vec2(0.f, 0.5f), Vec2(80.f), Vec2(-50.f, 0.f)})
            .handle();
    // A visit takes the boost, and so does a video for one: the next wait starts before the
    // stable loads.
    const auto taken = [timer = handleTo(boost)] {
        if (timer) timer->playdailySpinButton();
    };
    menu.StableButton->onClick.subscribe(handleTo(boost), taken);
    menu.BoostVideoWatched.subscribe(handleTo(boost), taken);
}

}  // namespace starmane::content::menus
