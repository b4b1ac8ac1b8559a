#include "game/menus/CharacterSelection.h"

#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"

namespace starmane {

void CharacterSelection::created() {
    Instance.replace(*this);
    MenuScreen::created();
    // The requests that opened this screen are answered now; the next entry opens the menu.
    GameConstants::JustShowUnicornScreen = false;
    GameConstants::WantToBuyOrClaim = false;
    onClick(StartLevelreal, [this] { LetsStart(); });
    onClick(BackButton, [this] { LetsBack(); });
}

void CharacterSelection::LetsStart() {
    if (starting_) return;
    starting_ = true;
    buttonFeedback();
    if (StartLevelreal) StartLevelreal->interactable = false;
    startSequence(startAct());
}

engine::Sequence CharacterSelection::startAct() {
    co_await engine::waitReal(0.5);
    if (auto* menus = MenuManagerScript::instance.get()) {
        menus->startCurrentAct();
    } else {
        loadBehindLoadingScreen(engine(), scenes::GamePlay);
    }
}

void CharacterSelection::LetsBack() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

}  // namespace starmane
