/*
 * Works the sliding strip of side buttons. On creation it claims the shared instance and connects
 * its buttons. PopOut and PopIn each start a slide through play and then swap the two pop buttons,
 * so the one left showing undoes the last slide. The daily reward and tasks go through the menu
 * manager and do nothing without one, while the gem offer goes to the rewarded-video router
 * together with its payout.
 */
#include "game/menus/SideButtonsControls.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

// Gems paid for one watched video.
constexpr int kVideoGems = 10;

// An unset button is passed over, so a strip may lack some of them. The subscription carries a
// handle to the strip because the actions capture it by pointer.
template <class Action>
void wire(SideButtonsControls& strip, const engine::Handle<engine::ui::Button>& button,
          Action action) {
    if (button) button->onClick.subscribe(engine::handleTo(strip), std::move(action));
}

// Inside a level the strip lies over the minimap, which comes back when the strip goes.
void showLevelMinimap() {
    // A missing link anywhere in this chain, be it manager, HUD or minimap, leaves nothing to do.
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud = hub ? hub->HUD.get() : nullptr;
    if (auto* minimap = hud ? hud->MiniMap.get() : nullptr) minimap->object().setActive(true);
}

}  // namespace

void SideButtonsControls::created() {
    Instance.replace(*this);
    wire(*this, PopOutButton, [this] { PopOut(); });
    wire(*this, PopInButton, [this] { PopIn(); });
    wire(*this, DailyRewardButton, [this] { openDailyReward(); });
    wire(*this, TasksButton, [this] { openTasks(); });
    wire(*this, GemsButton, [this] { RewardedWatchForDimonds(); });
}

void SideButtonsControls::destroyed() {
    Instance.release(*this);
}

void SideButtonsControls::PopOut() {
    play(SlideOut);
    engine::setActive(PopInButton, true);
    engine::setActive(PopOutButton, false);
}

void SideButtonsControls::PopIn() {
    showLevelMinimap();
    play(SlideBack);
    engine::setActive(PopInButton, false);
    engine::setActive(PopOutButton, true);
}

void SideButtonsControls::play(std::string_view slide) {
    // Recorded even when there is no strip to move. Only a view is kept, so the text must outlive
    // this component, as the two slide constants do.
    playing_ = slide;
    // Stops a slide still under way; otherwise a quick out and back would leave two tweens pulling
    // the strip towards different places.
    slide_.cancel();
    engine::ui::RectTransform* strip = SideButtons.get();
    if (!strip) return;
    const engine::Vec2 to = slide == SlideOut ? shownPosition : hiddenPosition;
    // Menus slide while the game is paused too.
    slide_ = engine::tween::Tweens::install(engine())
                 .anchoredPosition(*strip, to, slideSeconds)
                 .ease(engine::tween::Ease::OutQuad)
                 .realTime();
}

void SideButtonsControls::openDailyReward() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->openDailyReward();
}

void SideButtonsControls::openTasks() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->open(menus->TasksMenu);
}

// The gems fly from the offer's badge, set just before they start: the effect's origin is
// shared by every caller.
void SideButtonsControls::RewardedWatchForDimonds() {
    // This payout captures nothing, so it does not depend on the strip still existing. The fuller
    // reward below adds the same 10 gems and then needs the strip for the badge. The request gets
    // both, along with a handle to the strip.
    const auto addGems = [] { GameConstants::addGems(kVideoGems); };
    auto reward = [this, addGems] {
        addGems();
        if (auto* fx = CoinsCollectFxHeader::Instance.get()) {
            fx->origin = VideoAdButton;
            fx->CutScenePressed();
        }
    };
    PluginCallBackManager::RequestRewardedVideo(RewardTypes::FreeGemsCutScene,
                                                {handleTo(*this), std::move(reward), addGems},
                                                UnicornMenus::Main_Menu);
}

}  // namespace starmane
