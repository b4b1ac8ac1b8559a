/*
 * Keeps one menu manager alive across scene loads and has it build the menus each time they are
 * entered. created() settles which copy stays and leads to gamestart(), which clears leftover
 * detour flags, makes the header and opens the first screen. Screens then come back to the manager
 * to open templates, to record what is showing and to start an act.
 */
#include "game/menus/MenuManagerScript.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/SceneChanges.h"
#include "game/menus/Settings.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

void mediumImpact(const engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

}  // namespace

void MenuManagerScript::created() {
    // A later entry's copy hands the entry over to the first one and removes itself.
    if (MenuManagerScript* first = instance.get(); first && first != this) first->gamestart();
    // A later copy is turned away here, so only the kept one is carried across loads.
    if (!instance.keepFirst(*this)) return;
    object().scene().keepAcrossLoads(object());
    if (OpensMenus) gamestart();
}

void MenuManagerScript::destroyed() {
    instance.release(*this);
}

void MenuManagerScript::gamestart() {
    OpensMenus = true;
    // A detour that was left early must not steer a later visit.
    BoostSceneToGamePlay = false;
    PlaySideActivity = false;
    UniversalHealthManger::ShowCoins = true;
    if (engine::SceneObject* header = open(TopBar)) mainHeader = header->handle();
    startSequence(menuMusicSoon());
    openFirstScreen();
    if (starmane::Settings::ReopenAfterReload) {
        // Cleared before the dialog opens, so one reload reopens the settings once. The qualified
        // name is needed because plain Settings here means the template member.
        starmane::Settings::ReopenAfterReload = false;
        open(Settings);
    }
}

void MenuManagerScript::openFirstScreen() {
    // The next-episode request wins over the unicorn screen and is used up here; the two flags
    // tested after it are read but left set.
    if (GameConstants::NEXTEPISODEMODE == 1) {
        open(EpisodeSelection);
        GameConstants::NEXTEPISODEMODE = 0;
    } else if (GameConstants::WantToBuyOrClaim || GameConstants::JustShowUnicornScreen) {
        open(ChracterSelection);
    } else {
        open(MainMenu);
    }
}

engine::Sequence MenuManagerScript::menuMusicSoon() {
    co_await engine::waitReal(0.1);
    PlayMenuMusic();
}

void MenuManagerScript::PlayMenuMusic() {
    SoundManager* sound = SoundManager::instance.get();
    if (!sound) return;
    sound->StopBGSound("gameplay");
    sound->PLayBGSound(menuMusic);
}

void MenuManagerScript::openshop() {
    mediumImpact(engine());
    destroyOpenScreens();
    open(HealthShop);
}

void MenuManagerScript::openDailyReward() {
    open(DailyRewardMenu);
}

void MenuManagerScript::opensettings() {
    mediumImpact(engine());
    open(Settings);
}

const GameData* MenuManagerScript::EpisodeData() const {
    return engine().service<GameData>();
}

engine::SceneObject* MenuManagerScript::open(const engine::Template& screen) {
    if (!screen) return nullptr;
    return &object().scene().instantiate(screen);
}

void MenuManagerScript::destroyOpenScreens() {
    engine::Scene& scene = object().scene();
    for (engine::SceneObject* screen : scene.findAllWithTag("UUI")) scene.destroy(*screen);
}

LoadingMenu* MenuManagerScript::createLoadingScreen(LoadingStart start) {
    // The qualifier picks the free function; the bare name would find this method instead.
    return starmane::createLoadingScreen(object().scene(), LoadingScreen, start);
}

void MenuManagerScript::recordScreen(UnicornMenus screen) {
    PreviousScreen = CurrentScreen;
    CurrentScreen = screen;
}

// A dialog opened over Main_Menu leaves PreviousScreen at Main_Menu and CurrentScreen at the
// dialog; closing it swaps the two.
void MenuManagerScript::recordDialogClosed(UnicornMenus dialog) {
    CurrentScreen = PreviousScreen;
    PreviousScreen = dialog;
}

void MenuManagerScript::startCurrentAct() {
    // The act index starts at 0, so with LevelBoostNumber at 5 an index of 4 goes to the stable
    // first.
    if (LevelBoostNumber == GameConstants::getCurrentAct() + 1) {
        BoostSceneToGamePlay = true;
        loadBehindLoadingScreen(engine(), scenes::HorseStable);
    } else {
        loadBehindLoadingScreen(engine(), scenes::GamePlay);
    }
}

}  // namespace starmane
