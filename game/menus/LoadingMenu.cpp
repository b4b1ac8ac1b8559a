#include "game/menus/LoadingMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <algorithm>
#include <cmath>

namespace starmane {

void LoadingMenu::created() {
    if (!Instance.keepFirst(*this)) return;
    fill_ = slider ? slider->fillAmount() : 0.f;
}

void LoadingMenu::started() {
    startSequence(fillBar(1.f));
}

void LoadingMenu::destroyed() {
    // A screen removed early must never leave the load it covered waiting forever.
    if (covered_) covered_->setAllowActivation(true);
    covered_.reset();
    Instance.release(*this);
}

void LoadingMenu::LoadingFull() {
    ResetValue = false;
    fill_ = 1.f;
    if (slider) slider->setFillAmount(1.f);
    releaseLoadIfFull();
}

void LoadingMenu::DestroyLoadingMenu() {
    object().scene().destroy(object());
}

void LoadingMenu::cover(std::shared_ptr<engine::SceneLoadOperation> load) {
    if (!load) return;
    if (covered_ && covered_ != load) covered_->setAllowActivation(true);
    covered_ = std::move(load);
    covered_->setAllowActivation(false);
    releaseLoadIfFull();
}

// Ends once the bar is full rather than looping while the fill is at most 1: the bar is
// clamped, so such a loop would run as long as the screen lives. Real time, so a scene left
// from a paused game (time scale 0) still loads.
engine::Sequence LoadingMenu::fillBar(float limit) {
    if (ResetValue) fill_ = 0.f;
    while (true) {
        fill_ = std::min(limit, fill_ + step);
        show();
        releaseLoadIfFull();
        if (fill_ >= limit) co_return;
        co_await engine::waitReal(stepSeconds);
    }
}

void LoadingMenu::show() {
    if (slider) slider->setFillAmount(fill_);
    // A hair of slack so 50 steps of 0.02 read 100 and not 99.
    const int percent = static_cast<int>(std::floor(fill_ * 100.f + 1e-3f));
    if (progressText) progressText->text = engine::format("{}%", percent);
}

void LoadingMenu::releaseLoadIfFull() {
    if (!covered_ || !full()) return;
    covered_->setAllowActivation(true);
}

LoadingMenu* createLoadingScreen(engine::Scene& scene, const engine::Template& screen,
                                 LoadingStart start) {
    LoadingMenu* before = LoadingMenu::Instance.get();
    if (!screen) return before;
    scene.instantiate(screen);
    LoadingMenu* now = LoadingMenu::Instance.get();
    if (now && now != before && start == LoadingStart::Full) now->LoadingFull();
    return now;
}

}  // namespace starmane
