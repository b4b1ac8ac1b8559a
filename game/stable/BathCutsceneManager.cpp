/*
 * Plays the bath's opening as one timed sequence. created() already swaps the activity for the
 * story card, so the bath is hidden before started() launches the sequence, which swaps them back
 * between the fades and then reports finished.
 */
#include "game/stable/BathCutsceneManager.h"

#include "engine/ui/Text.h"
#include "game/level/CutScenesManager.h"
#include "game/menus/Header.h"

#include <algorithm>

namespace starmane {
namespace {

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* target = object.get()) target->setActive(shown);
}

}  // namespace

void BathCutsceneManager::created() {
    Instance.replace(*this);
    show(StartActivity, false);
    show(StartCutscene, true);
}

void BathCutsceneManager::destroyed() {
    Instance.release(*this);
}

void BathCutsceneManager::started() {
    startSequence(opening());
}

void BathCutsceneManager::showHeaderBase(bool shown) {
    if (Header* header = Header::Instance.get()) show(header->HeaderBase, shown);
}

// With Cutscenetime at 5, the text comes at 1 s, the fade starts at 5 s and the swap happens at 6
// s. A Cutscenetime under 1 starts the fade right after the text.
engine::Sequence BathCutsceneManager::opening() {
    showHeaderBase(false);
    co_await engine::wait(TextDelay);
    if (auto* text = CutsceneStoryText.get()) text->text = StoryText;
    // The card stays Cutscenetime in all; its first second has passed.
    co_await engine::wait(std::max(0.0, static_cast<double>(Cutscenetime) - TextDelay));
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    co_await engine::wait(FadeSeconds);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    show(StartCutscene, false);
    show(StartActivity, true);
    showHeaderBase(true);
    finished_ = true;
    co_await engine::wait(FadeSeconds);
}

}  // namespace starmane
