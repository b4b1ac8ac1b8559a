/*
 * Drives the settings dialog. A press on a switch stores the new flag, passes the change to the
 * sound manager and then redraws the faces from the stored flags, so the write has to come before
 * the redraw. In these flags 1 means off. The dialog is left by closing it or by a language change
 * that reloads the main menu, and once either has begun, leaving_ makes further attempts at both
 * do nothing.
 */
#include "game/menus/Settings.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"

namespace starmane {
namespace {

// Callers store the flag before this, so the player's choice is kept even when there is no sound
// manager to act on it.
template <class Switch>
void toSoundManager(Switch change) {
    if (SoundManager* sound = SoundManager::instance.get()) change(*sound);
}

}  // namespace

void Settings::created() {
    MenuScreen::created();
    if (auto* router = PluginCallBackManager::instance.get()) router->ScreensCall("Settings");
    onClick(soundon, [this] { OffSound(); });
    onClick(soundoff, [this] { OnSound(); });
    onClick(musicon, [this] { OnSBGound(); });
    onClick(musicff, [this] { OffBGSound(); });
    onClick(CloseButton, [this] { backtomainmenu(); });
    for (const LanguageButton& language : languageButtons) {
        // The handler keeps its own copy of the code, since the press comes long after the loop
        // and must not depend on the list entry.
        onClick(language.button, [this, code = language.code] { chooseLanguage(code); });
    }
    showFaces();
}

// Each switch shows the face of its stored state, so a press shows the other face.
void Settings::showFaces() {
    const bool effectsOff = GameConstants::getSoundEffect() == 1;
    const bool musicOff = GameConstants::getSoundEffectBG() == 1;
    engine::setActive(soundon, !effectsOff);
    engine::setActive(soundoff, effectsOff);
    engine::setActive(musicon, !musicOff);
    engine::setActive(musicff, musicOff);
}

void Settings::OnSound() {
    GameConstants::updateSoundEffect(0);
    toSoundManager([](SoundManager& sound) { sound.OnSound(); });
    buttonFeedback();
    showFaces();
}

void Settings::OffSound() {
    GameConstants::updateSoundEffect(1);
    toSoundManager([](SoundManager& sound) { sound.OffSound(); });
    buttonFeedback();
    showFaces();
}

void Settings::OnSBGound() {
    // With music playing the flag is 0 and musicon shows; this press stores 1, so showFaces swaps
    // it for musicff.
    GameConstants::updateSoundEffectBG(1);
    toSoundManager([](SoundManager& sound) { sound.OffBGSound(); });
    buttonFeedback();
    showFaces();
}

void Settings::OffBGSound() {
    GameConstants::updateSoundEffectBG(0);
    toSoundManager([](SoundManager& sound) { sound.OnBGSound(); });
    buttonFeedback();
    showFaces();
}

void Settings::backtomainmenu() {
    // Without this check a second press would record the dialog's closing twice.
    if (leaving_) return;
    leaving_ = true;
    buttonFeedback();
    if (auto* menus = MenuManagerScript::instance.get()) {
        menus->recordDialogClosed(UnicornMenus::Setting_Menu);
    }
    closeScreen();
}

void Settings::chooseLanguage(std::string_view code) {
    auto* localization = engine::i18n::Localization::of(engine());
    // Picking the language already in use stops here and spares the player a rebuild of the menu.
    if (leaving_ || !localization || localization->language() == code) return;
    buttonFeedback();
    // If the language cannot be set, the dialog stays open and leaving_ stays false, so another
    // choice is still possible.
    if (localization->setLanguage(code)) backtomainmenuWithLangChange();
}

// Every screen looks its texts up when it is built, so the whole menu is built again; at
// once, without the loading screen, and never frozen. The dialog comes back over it.
void Settings::backtomainmenuWithLangChange() {
    leaving_ = true;
    // The flag is static because this dialog goes away with the old scene, and the rebuilt menu
    // has to find it.
    ReopenAfterReload = true;
    engine().time().setTimeScale(1.f);
    engine().scenes().loadScene(scenes::MainMenu);
}

}  // namespace starmane
