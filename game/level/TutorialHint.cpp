/*
 * Decides every frame whether a hint's face shows. Using the input action, pressing a registered
 * button or being on screen long enough completes the hint, and a completed one stays hidden until
 * it is rearmed.
 */
#include "game/level/TutorialHint.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace starmane {

namespace {

bool anyOnScreen(const std::vector<engine::Handle<engine::SceneObject>>& objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [](const auto& object) { return object && object->activeInHierarchy(); });
}

}  // namespace

void TutorialHint::completeOnClick(engine::ui::Button& button) {
    completers_.push_back(button.object().handle());
    button.onClick.subscribe(handleTo(*this), [this] { complete(); });
}

void TutorialHint::complete() {
    completed_ = true;
    showFace(false);
}

void TutorialHint::rearm() {
    completed_ = false;
    shownFor_ = 0.f;
    // Judged once, here: a hint that stands alone keeps showing even if its controls come and go
    // later.
    standsAlone_ = !anyOnScreen(controls);
}

bool TutorialHint::showing() const {
    const engine::SceneObject* shownFace = face.get();
    return shownFace != nullptr && shownFace->activeInHierarchy();
}

bool TutorialHint::wantsFace() const {
    return !completed_ && (controls.empty() || standsAlone_ || anyOnScreen(controls));
}

void TutorialHint::activated() {
    showFace(wantsFace());
}

void TutorialHint::frame() {
    if (completed_) return;
    const auto* input = engine().service<engine::Input>();
    // Using the action completes the hint even while its face is hidden.
    if (!action.empty() && input &&
        (input->actionDown(action) || input->axis(action) != engine::Vec2(0.f))) {
        complete();
        return;
    }
    const bool shown = wantsFace();
    // Reading time adds up only over frames where the face is wanted and no completing button is
    // on screen; hiding pauses the count, and rearm resets it.
    if (shown && readFor > 0.f && !anyOnScreen(completers_)) {
        shownFor_ += engine().time().delta();
        if (shownFor_ >= readFor) {
            complete();
            return;
        }
    }
    showFace(shown);
}

void TutorialHint::deactivated() {
    showFace(false);
}

void TutorialHint::showFace(bool shown) {
    engine::SceneObject* shownFace = face.get();
    if (shownFace && shownFace->activeSelf() != shown) shownFace->setActive(shown);
}

}  // namespace starmane
