/*
 * Runs the objective panel that stands before an act. On creation it fills unset widget handles by
 * name and then wires the two buttons; on start it records the screen for menus and analytics,
 * puts the banners up and decides on the gift line and the pointer. Each frame it re-centres the
 * button row. Both ways out give haptic feedback and take the banners down first, then either hand
 * over to the hub and destroy the panel's hierarchy or ask for a rewarded video.
 */
#include "game/level/ObjectiveScript.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/level/ActProgress.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

// Depth-first search in child order: a child is tested before its own subtree, and that subtree
// before the next sibling. The root itself is not tested, and null means no descendant has the
// name.
engine::SceneObject* descendant(const engine::SceneObject& root, std::string_view name) {
    for (engine::SceneObject* child : root.transform().children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* deeper = descendant(*child, name)) return deeper;
    }
    return nullptr;
}

// A handle that is already set wins over the name lookup. Only the first object with the name is
// considered, so if it lacks a T the field stays empty.
template <class T>
void bind(engine::Handle<T>& field, const engine::SceneObject& root, std::string_view name) {
    if (field) return;
    if (engine::SceneObject* found = descendant(root, name)) {
        if (T* component = found->getComponent<T>()) field = engine::handleTo(*component);
    }
}

void bind(engine::Handle<engine::SceneObject>& field, const engine::SceneObject& root,
          std::string_view name) {
    if (field) return;
    if (engine::SceneObject* found = descendant(root, name)) field = found->handle();
}

void buttonFeedback(const engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

void hideBanners() {
    if (AdController* ads = AdController::instance.get()) {
        ads->hideNativeBannerAd();
        ads->HideBannerAd();
    }
}

}  // namespace

bool showsGiftLine(bool yesGift, int giftTaken, bool giftsOffered) {
    return yesGift && giftTaken == 0 && giftsOffered;
}

// With actLocks at 3, episode 0 can offer Skip for acts 3 to 8 only; in the other episodes
// actLocks plays no part and act 9 alone is ruled out. The skip rule must hold in either case.
bool objectiveOffersSkip(int episode, int act, int actLocks, bool skipRuleHolds) {
    if (act == 9) return false;
    if (episode == 0) return act != 0 && act >= actLocks && skipRuleHolds;
    return skipRuleHolds;
}

void ObjectiveScript::created() {
    // Has to come before the subscriptions, or buttons that are found by name would still be null
    // below and get no handler.
    bindByName();
    if (engine::ui::Button* play = PlayButton.get()) {
        play->onClick.subscribe(handleTo(*this), [this] { ActStart(); });
    }
    if (engine::ui::Button* skip = SkipButton.get()) {
        skip->onClick.subscribe(handleTo(*this), [this] { SkipActivity(); });
    }
}

void ObjectiveScript::bindByName() {
    const engine::SceneObject& root = object();
    bind(GiftStatment, root, "GiftStatment");
    bind(ObjectiveRender, root, "ObjectiveRender");
    bind(Story, root, "Story");
    bind(PlayButton, root, "PlayButton");
    bind(SkipButton, root, "SkipButton");
    bind(AdLabel, root, "AdLabel");
    bind(Pointer, root, "Pointer");
}

void ObjectiveScript::started() {
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->recordScreen(UnicornMenus::Objective_Menu);
    }
    const int episode = GameConstants::read(keys::Episode);
    const GameManagerScript* hub = GameManagerScript::instance.get();
    // The hub's running act takes precedence; the stored one serves only when there is no hub.
    const int act = hub ? hub->currentActivity : GameConstants::getCurrentAct();
    auto* deep = UnicornDeepAnalysisManager::Instance();
    if (deep && analyticsLevelNumber(episode, act) != 1) deep->isFirstTimeFlow = false;
    if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::Objective_Menu;
    }
    if (AdController* ads = AdController::instance.get()) {
        ads->HideAdaptiveBannerAd();
        ads->ShowBannerAd();
        ads->showNativeBannerAd();
    }
    if (AdLabel) AdLabel->setActive(true);
    if (Pointer) Pointer->setActive(GameConstants::getTutorial() == 0);
    const Level* level = hub ? hub->currentLevel() : nullptr;
    const PluginCallBackManager* router = PluginCallBackManager::instance.get();
    // A non-null level can only have come from the hub, so hub needs no check of its own here.
    if (GiftStatment && level) {
        // Without a router gifts count as not offered, which hides the line whatever the level
        // says.
        GiftStatment->setActive(showsGiftLine(
            level->YesGift,
            GameConstants::getConstant(keys::gift(hub->EpisodeNum, act, level->YesGiftNumber)),
            router && router->IAPGiftsEnable));
    }
}

void ObjectiveScript::frame() {
    centreButtons();
}

// The hub shows Skip by its own rule once the objective is typed, so the row follows what
// is shown.
void ObjectiveScript::centreButtons() {
    // A missing button becomes a null entry, so the row keeps its two places with Play first.
    const std::array row{PlayButton ? &PlayButton->object() : nullptr,
                         SkipButton ? &SkipButton->object() : nullptr};
    engine::ui::centreShown(row, ButtonGap);
}

void ObjectiveScript::ActStart() {
    buttonFeedback(engine());
    hideBanners();
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->ActStart();
    // Destroys from the topmost ancestor, so everything under the same root goes with the panel.
    // The hub is told first, while the panel still exists.
    object().scene().destroy(object().transform().root().object());
}

void ObjectiveScript::SkipActivity() {
    buttonFeedback(engine());
    hideBanners();
    // This only asks for the video; unlike ActStart, it leaves the panel in place.
    PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::SkipActivity, {handleTo(*this), {}, {}}, UnicornMenus::Objective_Menu);
}

void ObjectiveScript::deactivated() {
    // The picture is copied into a static, so it can still be read when this component is gone.
    if (const engine::ui::Image* picture = ObjectiveRender.get()) {
        CurrentImageRenderer = picture->sprite;
    }
}

}  // namespace starmane
