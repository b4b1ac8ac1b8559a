#include "game/menus/MainMenu.h"

#include "engine/core/Engine.h"
#include "game/menus/SceneChanges.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {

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

void MainMenu::showEnergySettingsButton(bool shown) {
    UniversalHealthManger* energy = UniversalHealthManger::Instance.get();
    if (energy && energy->SettingsButton) energy->SettingsButton->object().setActive(shown);
}

void MainMenu::Play() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

void MainMenu::CallEpisodeSelection() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void MainMenu::HorseStableClicked() {
    buttonFeedback();
    loadBehindLoadingScreen(engine(), scenes::HorseStable);
}

void MainMenu::opensettings() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->opensettings();
}

void MainMenu::openshop() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->openshop();
}

}  // namespace starmane
