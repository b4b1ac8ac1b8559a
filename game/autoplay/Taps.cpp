/*
 * Finds buttons that a player could press and presses them through the pointer path.
 * ButtonAutoplay::act takes candidates from its subclass, and press() tries the engine's tap
 * first, then a scripted pointer on a free spot when something covers the button. The lookups
 * filter through canPress(), so a strategy gets null or an empty list instead of a button that
 * cannot answer. Being covered is not part of that filter; it shows when the press is tried.
 */
#include "game/autoplay/Taps.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdController.h"

#include <optional>

namespace starmane::autoplay {

// Null counts as not pressable, so callers can pass a handle's get() unchecked.
bool canPress(const engine::ui::Button* button) {
    return button && button->enabled() && button->object().activeInHierarchy() &&
           !button->object().destroyPending() && button->isInteractable();
}

namespace {

// A point of the button's rect where a press reaches the button: a finger avoids whatever
// covers part of it (a banner over its middle). Tried on a grid, from the middle outwards.
std::optional<engine::Vec2> uncoveredPoint(engine::ui::Button& button) {
    auto* ui = engine::ui::UiSystem::of(button.engine());
    const auto* rect = button.object().getComponent<engine::ui::RectTransform>();
    if (!ui || !rect) return std::nullopt;
    const engine::ui::Rect area = rect->screenRect();
    // Rows and columns both start at the middle. For a rect at (100, 200) sized 200 by 80, the
    // first point is (200, 240) and the second (150, 240).
    constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    for (const float v : fractions) {
        for (const float u : fractions) {
            const engine::Vec2 point = area.min + area.size() * engine::Vec2(u, v);
            // The graphic hit may be a child such as a label, so the click handler it leads to is
            // compared with the button.
            const engine::ui::Graphic* hit = ui->raycast(point);
            if (hit && engine::ui::UiSystem::handlerFor(hit->object(), engine::ui::WantsClick) ==
                           static_cast<engine::ui::PointerHandler*>(&button))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace

engine::ui::TapResult press(engine::ui::Button& button) {
    engine::ui::TapResult result = engine::ui::tapObject(button.object());
    // This matches the wording of the tap's reason; other failures, such as a hidden button, get
    // no second try.
    if (!result && result.reason.starts_with("covered by")) {
        if (const auto point = uncoveredPoint(button)) {
            auto& input = engine::Input::install(button.engine());
            input.pointerDown(engine::pointer::firstScripted, *point);
            input.pointerUp(engine::pointer::firstScripted, *point);
            return engine::ui::TapResult::success();
        }
    }
    if (!result) result.reason = engine::ui::pathOf(button.object()) + ": " + result.reason;
    return result;
}

engine::ui::Button* buttonNamed(const engine::Scene& scene, std::string_view name) {
    for (engine::ui::Button* button : scene.findComponents<engine::ui::Button>()) {
        if (button->object().name() == name && canPress(button)) return button;
    }
    return nullptr;
}

engine::ui::Button* fieldOrNamed(const engine::Scene& scene,
                                 const engine::Handle<engine::ui::Button>& field,
                                 std::string_view name) {
    // A field that is set never falls back to the name, so another button of that name is not
    // pressed in its place.
    if (!field) return buttonNamed(scene, name);
    return canPress(field.get()) ? field.get() : nullptr;
}

std::vector<engine::ui::Button*> pressable(
    std::initializer_list<const engine::Handle<engine::ui::Button>*> buttons) {
    std::vector<engine::ui::Button*> found;
    for (const auto* button : buttons) {
        if (canPress(button->get())) found.push_back(button->get());
    }
    return found;
}

std::vector<engine::ui::Button*> only(engine::ui::Button* button) {
    if (!button) return {};
    return {button};
}

void ButtonAutoplay::act(engine::Scene& scene, float seconds) {
    // The counter starts at 1e6, so the first call may press at once. After a press at pace 0.4, a
    // call at 0.25 s waits and one at 0.5 s presses.
    sincePress_ += seconds;
    if (sincePress_ < pace) return;
    for (engine::ui::Button* button : nextButtons(scene)) {
        const engine::ui::TapResult result = press(*button);
        failure_ = result.reason;
        if (result) {
            // Just a successful press restarts the pace; if every candidate fails, the next call
            // tries again without waiting.
            sincePress_ = 0.f;
            engine::log::info("autoplay: {} pressed {}", name(),
                              engine::ui::pathOf(button->object()));
            return;
        }
        pressFailed(*button);
    }
}

bool rewardedVideoReady() {
    const AdController* ads = AdController::instance.get();
    const engine::ads::FullScreenAd* video = ads ? ads->rewardedAd.get() : nullptr;
    return video && video->isLoaded();
}

bool showing(const engine::Component* screen) {
    return screen && screen->object().activeInHierarchy() && !screen->object().destroyPending();
}

}  // namespace starmane::autoplay
