/*
 * Fills the currency strip from the saved game and decides where it sits. Refresh claims the
 * shared instance, tops up a first-time player and redraws the counters, while started draws the
 * unicorn's face. SetupHeaderForLevel records the current layout and moves the counters to their
 * place in an act; from then on frame watches for open menus and swaps between the two recorded
 * placements. The button listeners open the shop and the settings, each closing the other first.
 */
#include "game/menus/Header.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/UnicornPicture.h"
#include "game/unicorn/UnicornSkins.h"

#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

constexpr int kStartingGems = 5;

template <class Action>
void wire(Header& header, const engine::Handle<engine::ui::Button>& button, Action action) {
    if (button) button->onClick.subscribe(engine::handleTo(header), std::move(action));
}

void destroyNamed(engine::Scene& scene, std::string_view name) {
    if (engine::SceneObject* open = scene.find(name)) scene.destroy(*open);
}

}  // namespace

int Header::firstHeaderGems(int held) {
    return held < kStartingGems ? kStartingGems : held;
}

bool Header::testControlsAllowed() {
    const PluginCallBackManager* router = PluginCallBackManager::instance.get();
    return TestControlsBuilt && router && router->IsTesting;
}

// The shop is closed before the check, so it goes even when the settings turn out to be open
// already.
void Header::openSettingsOnce(engine::Scene& scene) {
    HealthShopListener::CloseOpenShop(scene);
    if (scene.find("Settings(Clone)")) return;
    if (auto* menus = MenuManagerScript::instance.get()) menus->opensettings();
}

void Header::created() {
    wire(*this, SettingButton, [this] { SettingButtonClickListener(); });
    wire(*this, AddHealthButton, [this] { AddHealthClickListener(); });
    wire(*this, AddCoinsButton, [this] { AddCoinsClickListener(); });
    wire(*this, TestingButton, [this] { testingbuttonListener(); });
    wire(*this, GemsTesting, [this] { Gems100(); });
    wire(*this, HealthTesting, [this] { AddTestEnergy(); });
}

void Header::activated() {
    Refresh();
}

// Refresh leaves the face alone, so a screen that changes the chosen unicorn has to call ChangeAva
// itself.
void Header::started() {
    ChangeAva();
}

void Header::destroyed() {
    Instance.release(*this);
}

void Header::Refresh() {
    Instance.replace(*this);
    // Runs once per save: the flag keeps a player who later spends down to 0 from being lifted
    // again. A first balance of 3 is stored as 5, while 12 is left as it is without a write.
    if (GameConstants::read(keys::FirstTime) == 0) {
        const int held = GameConstants::getGems();
        if (firstHeaderGems(held) != held) GameConstants::updateGems(firstHeaderGems(held));
        GameConstants::updateConstant(keys::FirstTime.name, 1);
    }
    showTestControls();
    UpdateHeader();
    setText(coinsTxt2, GameConstants::getCoins());
}

void Header::showTestControls() {
    const bool shown = testControlsAllowed();
    if (auto* toggle = TestingButton.get()) toggle->object().setActive(shown);
    // Hiding the toggle alone would leave an opened panel on screen with no button to close it.
    // The panel is not opened here, since that takes a tap on the toggle.
    if (!shown) {
        if (auto* tests = testButtons.get()) tests->setActive(false);
    }
}

void Header::UpdateHeader() {
    gemsNow = GameConstants::getGems();
    setText(gemsTxt1, gemsNow);
}

void Header::ChangeAva() {
    engine::ui::Image* face = ava.get();
    if (!face || heads.empty()) return;
    // A stored unicorn the player does not own, or this build does not know, shows the first.
    const int chosen = chosenUnicorn();
    const bool known = chosen < static_cast<int>(heads.size());
    // With four faces and a stored choice of 6, both the face and the skin below fall back to 0,
    // so they match.
    const Face& head = heads[known ? static_cast<std::size_t>(chosen) : 0];
    face->sprite = head.sprite;
    face->color = head.color;
    dressPicturedUnicorn(face->object(), unicornSkinLook(known ? chosen : 0));
}

void Header::SetupHeaderForCurscene() {
    if (auto* strip = panel.get()) strip->setActive(false);
}

void Header::SetupHeaderForLevel() {
    engine::SceneObject* strip = panel.get();
    engine::SceneObject* base = HeaderBase.get();
    if (!strip || !base) return;
    auto* backdrop = strip->getComponent<engine::ui::Image>();
    auto* rect = base->getComponent<engine::ui::RectTransform>();
    if (!backdrop || !rect) return;
    // The later placement swaps never show these siblings again, so they stay hidden even while a
    // dialog brings the strip back.
    for (engine::SceneObject* child : strip->transform().children()) {
        if (child != base) child->setActive(false);
    }
    // Taken from the live objects before they are moved, because frame needs these values to
    // return to the strip.
    stripPlace_ = {rect->anchorMin,   rect->anchorMax,         rect->anchoredPosition,
                   backdrop->color.a, backdrop->raycastTarget, true};
    // Zero alpha and no raycast: the invisible backdrop must not catch taps meant for the act.
    levelPlace_ = {
        engine::Vec2(0.f), engine::Vec2(0.f), engine::Vec2(300.f, 140.f), 0.f, false, false};
    levelMode_ = true;
    // Matches the placement applied next; if a menu is already open, the next frame sees the
    // difference and moves the header up.
    overDialog_ = false;
    place(levelPlace_);
}

void Header::frame() {
    if (!levelMode_) return;
    const bool covered = menuScreenOpen();
    if (covered == overDialog_) return;
    overDialog_ = covered;
    place(covered ? stripPlace_ : levelPlace_);
}

// Menu screens and dialogs are the canvases tagged "UUI"; the act's HUD and this header are not.
bool Header::menuScreenOpen() const {
    const auto* ui = engine::ui::UiSystem::of(engine());
    return ui && ui->anyCanvasTagged("UUI");
}

void Header::place(const Placement& placement) {
    engine::SceneObject* strip = panel.get();
    engine::SceneObject* base = HeaderBase.get();
    if (!strip || !base) return;
    if (auto* backdrop = strip->getComponent<engine::ui::Image>()) {
        backdrop->color.a = placement.backdropAlpha;
        backdrop->raycastTarget = placement.backdropHit;
    }
    if (auto* rect = base->getComponent<engine::ui::RectTransform>()) {
        rect->setAnchors(placement.anchorMin, placement.anchorMax);
        rect->anchoredPosition = placement.position;
    }
    engine::setActive(ava, placement.faceShown);
}

void Header::ResetHeader() {
    if (auto* strip = panel.get()) strip->setActive(true);
}

void Header::SettingButtonClickListener() {
    openSettingsOnce(object().scene());
}

void Header::AddHealthClickListener() {
    openShopPage(HealthShopListener::State::Energy);
}

void Header::AddCoinsClickListener() {
    openShopPage(HealthShopListener::State::Dimonds);
}

// Over the screen below: closing the shop gives it back.
void Header::openShopPage(HealthShopListener::State page) {
    destroyNamed(object().scene(), "Settings(Clone)");
    HealthShopListener::Open(page);
}

void Header::testingbuttonListener() {
    // Asked again at the tap because the buttons are shown or hidden only in Refresh, and
    // IsTesting may have gone off since.
    if (!testControlsAllowed()) return;
    if (auto* tests = testButtons.get()) tests->setActive(!tests->activeSelf());
}

void Header::Gems100() {
    if (!testControlsAllowed()) return;
    GameConstants::addGems(100);
    UpdateHeader();
}

void Header::AddTestEnergy() {
    if (!testControlsAllowed()) return;
    UniversalHealthManger::AddCount();
}

}  // namespace starmane
