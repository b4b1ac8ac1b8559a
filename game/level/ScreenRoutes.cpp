/*
 * Small helpers shared by the screens of an act, which reach ads, sound and menus through their
 * singleton slots and do nothing when a slot is empty. Haptics are looked up from the engine in
 * the same tolerant way. None of them keeps state here, but leaving for a scene also resets a flag
 * on LevelComplete.
 */
#include "game/level/ScreenRoutes.h"

#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "game/ads/AdController.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/LevelComplete.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/state/SoundManager.h"

namespace starmane::screens {

using BannerType = AdController::BannerAdTypes;

void showBanner(bool native) {
    if (AdController* ads = AdController::instance.get()) {
        ads->ShowBannerAd(native ? BannerType::NATIVE : BannerType::BANNER);
    }
}

void hideBanner(bool native) {
    if (AdController* ads = AdController::instance.get()) {
        ads->HideBannerAd(native ? BannerType::NATIVE : BannerType::BANNER);
    }
}

void hideBanners() {
    hideBanner(false);
    hideBanner(true);
}

void feedback(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

void stopBackgroundSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopBGSound(name);
}

void leaveFor(engine::Engine& engine, std::string_view scene) {
    // Cleared before the load starts, so the flag is already down when the next scene comes up.
    LevelComplete::FromLC = false;
    loadBehindLoadingScreen(engine, scene);
}

void ensureHeader() {
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    // An existing header is left alone, which makes repeated calls harmless.
    if (!CoinsCollectFxHeader::Instance && menus) menus->open(menus->TopBar);
}

}  // namespace starmane::screens
