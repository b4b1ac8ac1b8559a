#include "content/menus/TimedRewardButtons.h"

#include "content/menus/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/BoostTimer.h"
#include "game/menus/MainMenu.h"

namespace starmane::content::menus {

namespace widgets = engine::ui::widgets;

void attachBoostTimer(SceneObject& horseStable, MainMenu& menu) {
    const engine::Engine& engine = horseStable.engine();
    auto& boost = horseStable.addComponent<BoostTimer>();
    SceneObject& stable = menu.StableButton->object();
    boost.dailySpinButton = menu.StableButton;
    boost.IconBOOST_TIMER = menu.BoostImage;
    boost.remainingTime = menu.RemainingBoostText;
    boost.WatchadButton = menu.WatchAdForBoost->object().handle();
    boost.Timer = {"clock", palette::secondary};
    boost.Boost = {"star", palette::gold};
    boost.readyText = tr(engine, "Boost", "BOOST");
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
    // A visit takes the boost: the next wait starts before the stable loads.
    menu.StableButton->onClick.subscribe(handleTo(boost), [timer = handleTo(boost)] {
        if (timer) timer->playdailySpinButton();
    });
}

}  // namespace starmane::content::menus
