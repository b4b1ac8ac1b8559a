/*
 * Carries the player from the main menu through episode, act and character selection to the
 * loading of a scene. Screens wire their buttons in created, and navigation opens the next screen
 * from the menu manager's template before closing the current one. The choices travel through
 * GameConstants: the episode is stored for the act selection to read, and the act for
 * startCurrentAct. The small button components at the end work on their own, without the
 * MenuScreen base.
 */
#include "game/menus/MenuScreens.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "game/level/GameManagerScript.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>

namespace starmane {

void MenuScreen::created() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordScreen(screenId());
}

void MenuScreen::buttonFeedback() {
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Medium);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayButtonSound();
}

template <class Pick>
void MenuScreen::replaceWith(Pick pick) {
    // The callers' lambdas return a copy of the template, which lives until open has returned.
    if (auto* menus = MenuManagerScript::instance.get()) menus->open(pick(*menus));
    closeScreen();
}

void MenuScreen::closeScreen() {
    object().scene().destroy(object());
}

void MainMenu::created() {
    Instance.replace(*this);
    MenuScreen::created();
    if (auto* menus = MenuManagerScript::instance.get()) menus->ShowSideactivityMenu = false;
    engine().time().setTargetFrameRate(60);
    onClick(PlayButton, [this] { Play(); });
    onClick(ActsButton, [this] { CallEpisodeSelection(); });
    onClick(StableButton, [this] { HorseStableClicked(); });
    onClick(SettingsButton, [this] { opensettings(); });
    onClick(ShopButton, [this] { openshop(); });
}

// Does nothing when the energy widget or its button is absent, so activation and deactivation need
// no order between the two objects.
void MainMenu::showEnergySettingsButton(bool shown) {
    UniversalHealthManger* energy = UniversalHealthManger::Instance.get();
    if (energy && energy->SettingsButton) energy->SettingsButton->object().setActive(shown);
}

void MainMenu::Play() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

// Goes straight to the acts, skipping the episode row; the act selection then uses the episode
// already stored.
void MainMenu::CallEpisodeSelection() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void MainMenu::HorseStableClicked() {
    buttonFeedback();
    // Unlike startCurrentAct, this does not set BoostSceneToGamePlay, the flag that sends the
    // stable on to an act.
    loadBehindLoadingScreen(engine(), scenes::HorseStable);
}

void MainMenu::opensettings() {
    // The menu manager gives the haptic impact itself, so calling buttonFeedback here would double
    // it.
    if (auto* menus = MenuManagerScript::instance.get()) menus->opensettings();
}

void MainMenu::openshop() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->openshop();
}

void EpisodeSelection::created() {
    Instance.replace(*this);
    MenuScreen::created();
    for (std::size_t slot = 0; slot < episodeButtons.size() && slot < std::size(playOrder);
         ++slot) {
        // Slot 1 holds episode 2 and slot 2 holds episode 1. The handler captures the episode
        // number, not the slot.
        const int episode = playOrder[slot];
        onClick(episodeButtons[slot], [this, episode] { GoToActivity(episode); });
    }
    onClick(BackButton, [this] { BackScreen(); });
    CheckLocks();
}

// Only hides locks and never shows one again. Locks are indexed by episode, but the numbered keys
// follow the play slot: episode 1 sits in slot 2, so its lock reads episodeLocks(2).
void EpisodeSelection::CheckLocks() {
    const auto hide = [this](std::size_t episode, bool open) {
        if (episode < Locks.size() && Locks[episode] && open) Locks[episode]->setActive(false);
    };
    hide(0, true);
    hide(2, GameConstants::read(keys::EpisodeLocks) == 1);
    hide(1, GameConstants::getConstant(keys::episodeLocks(2)) == 1);
    hide(3, GameConstants::getConstant(keys::episodeLocks(3)) == 1);
}

void EpisodeSelection::GoToActivity(int a) {
    buttonFeedback();
    // Episode 0 has no first-time mark; for the others the mark is written once, on the first
    // choice.
    if (a >= 1 && a <= 3) {
        const std::string firstTime = keys::firstTimeEpisode(a);
        if (GameConstants::getConstant(firstTime) == 0) GameConstants::updateConstant(firstTime, 1);
    }
    // Must be stored before the act selection opens, because its created reads this key to set the
    // locks.
    GameConstants::updateConstant(keys::Episode.name, a);
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void EpisodeSelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.MainMenu; });
}

void ActivitySelection::created() {
    instance.replace(*this);
    MenuScreen::created();
    for (std::size_t act = 0; act < levels.size(); ++act) {
        onClick(levels[act], [this, act] { StartLevel(static_cast<int>(act)); });
    }
    // The first act is always open, whatever the store says.
    const int unlocked =
        std::max(0, GameConstants::getConstant(keys::actLocks(GameConstants::read(keys::Episode))));
    // A stored 3 uncovers acts 0 to 3 and covers act 4 onwards; a negative number counts as 0,
    // which leaves only act 0 uncovered.
    for (std::size_t act = 0; act < locks.size(); ++act) {
        if (locks[act]) locks[act]->setActive(static_cast<int>(act) > unlocked);
    }
    onClick(BackButton, [this] { BackScreen(); });
}

void ActivitySelection::StartLevel(int a) {
    buttonFeedback();
    if (auto* menus = MenuManagerScript::instance.get()) menus->open(menus->ChracterSelection);
    // The act is stored counting from 0, the form startCurrentAct expects when it adds 1.
    GameConstants::updateCurrentAct(a);
    closeScreen();
}

void ActivitySelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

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
    // The act starts half a second after the click, so the flag keeps a second click in that time
    // from starting another sequence.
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
        // Without a menu manager there is no LevelBoostNumber to compare, so the stable detour is
        // left out.
        loadBehindLoadingScreen(engine(), scenes::GamePlay);
    }
}

void CharacterSelection::LetsBack() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void DialogCloser::created() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordScreen(dialog);
    if (!button) return;
    button->onClick.subscribe(handleTo(*this), [this] {
        if (auto* menus = MenuManagerScript::instance.get()) menus->recordDialogClosed(dialog);
        object().scene().destroy(object());
    });
}

// The screen goes away even when there is no GameManagerScript to unpause.
void ResumePlay::created() {
    if (!button) return;
    button->onClick.subscribe(handleTo(*this), [this] {
        if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->GameUnPause();
        object().scene().destroy(object());
    });
}

void SceneButton::created() {
    if (!button) return;
    button->onClick.subscribe(handleTo(*this), [this] {
        // The old scene stays up while the next one loads, so further clicks must not begin a
        // second load. The flag is never reset.
        if (leaving_) return;
        leaving_ = true;
        loadBehindLoadingScreen(engine(), scene);
    });
}

}  // namespace starmane
