/*
 * Shows a dialog that celebrates an opened episode and leads on to it. started fills it in and
 * schedules the celebration; the buttons then leave for the main menu or, through StartGame and a
 * short delay, reach LetsSwitch, which stores the next episode and loads the gameplay scene. Both
 * ways out pass startLeaving, so only the first one taken counts.
 */
#include "game/economy/Shop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "game/level/ActProgress.h"
#include "game/level/LevelComplete.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

constexpr double kCelebrationDelay = 1.0;
constexpr double kSwitchDelay = 0.2;
constexpr int kLastEpisode = 3;

}  // namespace

bool Shop::OffersNextEpisode(int finishedEpisode) {
    // All three tests must pass. nextEpisode handing back its own argument means that nothing
    // follows, and episode 3 is turned down before it is asked.
    return finishedEpisode != kLastEpisode && nextEpisode(finishedEpisode) != finishedEpisode &&
           GameConstants::getConstant(keys::actLocks(1)) == 0;
}

void Shop::created() {
    Instance.replace(*this);
    if (PlayNowButton) PlayNowButton->onClick.subscribe(handleTo(*this), [this] { StartGame(); });
    if (EpisodesButton) {
        EpisodesButton->onClick.subscribe(handleTo(*this), [this] { GoToNextEpisode(); });
    }
    if (auto* close = CloseButton ? CloseButton->getComponent<engine::ui::Button>() : nullptr) {
        close->onClick.subscribe(handleTo(*this), [this] { CloseShop(); });
    }
}

void Shop::started() {
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Medium);
    if (LevelComplete::instance.get()) {
        screens::hideBanner(true);
        screens::ensureHeader();
    }
    // Leaves just the group at index 5 active; with a shorter list no group shows.
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        engine::setActive(Buttons[i], i == NextEpisodeGroup);
    if (Heading) Heading->text = temp;
    engine::setActive(CloseButton, false);
    engine::setActive(Celebration, false);
    screens::playSound("win2");
    startSequence(celebrateSoon());
}

void Shop::destroyed() {
    // The dialog may open over a frozen summary; the game never stays frozen behind it.
    engine().time().setTimeScale(1.f);
    Instance.release(*this);
}

engine::Sequence Shop::celebrateSoon() {
    // Waits in real time, because game time may stand still behind the dialog and would then never
    // reach the delay.
    co_await engine::waitReal(kCelebrationDelay);
    ShowCelebration();
}

void Shop::ShowCelebration() {
    screens::playSound("pop");
    engine::setActive(Celebration, true);
}

bool Shop::startLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void Shop::GoToNextEpisode() {
    if (!startLeaving()) return;
    screens::feedback(engine());
    GameConstants::NEXTEPISODEMODE = 1;
    screens::leaveFor(engine(), scenes::MainMenu);
}

void Shop::StartGame() {
    if (!startLeaving()) return;
    screens::feedback(engine());
    // The loading screen goes up before the delay starts, so the press gets a visible answer while
    // the switch waits.
    if (auto* menus = MenuManagerScript::instance.get()) menus->createLoadingScreen();
    startSequence(switchSoon());
}

engine::Sequence Shop::switchSoon() {
    co_await engine::waitReal(kSwitchDelay);
    LetsSwitch();
}

// One gameplay scene serves every episode, so the next episode is a stored value, moved along
// the play order as the summary's way on does, and never a scene index of its own.
void Shop::LetsSwitch() {
    // The stored episode has already moved when this returns true, so the gameplay scene must be
    // loaded after it.
    if (storeNextEpisode()) {
        screens::leaveFor(engine(), scenes::GamePlay);
        return;
    }
    engine::log::info("no episode follows the stored one; the episodes are shown");
    GameConstants::NEXTEPISODEMODE = 1;
    screens::leaveFor(engine(), scenes::MainMenu);
}

void Shop::CloseShop() {
    // In this mode closing counts as a way out and is held to a single use by startLeaving; a
    // plain close only destroys the dialog.
    if (SwitchClose) {
        StartGame();
        return;
    }
    screens::feedback(engine());
    object().scene().destroy(object());
}

}  // namespace starmane
