/*
 * Runs the screen where the player looks at unicorns, chooses one, buys one and starts the act.
 * Two numbers must be kept apart: current is the unicorn being looked at, while the stored
 * CharacterLock is the one played with. A tap always moves current but moves the choice only for
 * an owned unicorn; a purchase, by gems or by counted videos, ends in grant(), which stores
 * ownership and then the choice. SetUI() redraws the list from both numbers and has to run after
 * either changes. Inside a level the same screen works without its start button and goes back to
 * the level instead of to the act list.
 */
#include "game/menus/CharacterSelection.h"

#include "game/level/GameManagerScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelComplete.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/Header.h"
#include "game/menus/ItemPanelManager.h"
#include "game/menus/SceneChanges.h"
#include "game/menus/SelectionKit.h"
#include "game/menus/UnicornPreview.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/UnicornSkins.h"

#include <algorithm>

namespace starmane {
namespace {

using selection::at;
using selection::showAt;

// The number follows the kind directly, so "Hat" and 3 give "Hat3". Counts are stored under these
// keys; another format would lose track of videos already watched.
std::string videoCounterKey(std::string_view kind, int a) {
    return std::string(kind) + std::to_string(a);
}

}  // namespace

// An index outside the list means "not by video", which sends BuySkin() down the gem path.
bool AdBasedProps::paidWithVideos(int a) const {
    return a >= 0 && a < static_cast<int>(WithAd.size()) && WithAd[static_cast<std::size_t>(a)];
}

// Never less than 1: a missing entry, a 0 or a negative number all mean one video, so an item
// can't be won without watching any.
int AdBasedProps::required(int a) const {
    const bool configured = a >= 0 && a < static_cast<int>(adNumber.size());
    return std::max(configured ? adNumber[static_cast<std::size_t>(a)] : 1, 1);
}

// Despite the name, this is how many videos were counted so far, not how many are left.
int AdBasedProps::GetAdsNeeded(std::string_view PropName, int a) const {
    return GameConstants::getConstant(videoCounterKey(PropName, a));
}

// Stores the new count and tells whether it is enough. With 3 required, 2 gives false and 3 gives
// true. The count is kept either way, so progress lasts between videos.
bool AdBasedProps::setAdsNeeded(std::string_view PropName, int a, int Num) const {
    GameConstants::updateConstant(videoCounterKey(PropName, a), Num);
    return Num >= required(a);
}

// Watched first, then required: "1 / 3" after one video of three.
std::string AdBasedProps::getAdsNeededString(std::string_view PropName, int a) const {
    return std::to_string(GetAdsNeeded(PropName, a)) + " / " + std::to_string(required(a));
}

void CharacterSelection::created() {
    Instance.replace(*this);
    MenuScreen::created();
    onClick(StartLevelreal, [this] { LetsStart(); });
    onClick(BackButton, [this] { LetsBack(); });
    for (int unicorn = 0; unicorn < static_cast<int>(UnicornButtons.size()); ++unicorn) {
        onClick(UnicornButtons[static_cast<std::size_t>(unicorn)],
                [this, unicorn] { ChangeSkin(unicorn); });
    }
    // Every buy button runs the same BuySkin(), which goes by current; SetUI() shows only the
    // button of that unicorn.
    for (const auto& buy : Buys) onClick(buy, [this] { BuySkin(); });
}

void CharacterSelection::started() {
    reportOpening();
    showTutorialStart();
    // Gives unicorn 0 the same mark of ownership that grant() writes for a bought one, so that the
    // fallback below lands on an owned unicorn.
    if (!GameConstants::getConstant(keys::skin(0))) GameConstants::updateConstant(keys::skin(0), 1);
    // A stored choice that names no owned unicorn (an old or damaged store) falls back to 0.
    const int selected = chosenUnicorn();
    // Written only when the stored choice had to be corrected; an ordinary opening leaves the
    // store and the header alone.
    if (GameConstants::read(keys::CharacterLock) != selected) select(selected);
    current = selected;
    if (auto* stage = preview.get()) stage->wear(selected);
    // The summary sends the player here to see a unicorn (0: none named, as unicorn 0 is
    // everyone's); seeing it changes no choice.
    int shown = selected;
    if (GameConstants::WantToBuyOrClaim && GameConstants::UNICORNBUY > 0 &&
        isUnicorn(GameConstants::UNICORNBUY)) {
        // lookAt() moves current but not the choice, so SetUI() below can offer this unicorn for
        // sale while the chosen one keeps its mark.
        shown = GameConstants::UNICORNBUY;
        lookAt(shown);
    }
    // The request is cleared whether or not it was followed, so the next opening starts at the
    // chosen unicorn again.
    GameConstants::JustShowUnicornScreen = false;
    GameConstants::WantToBuyOrClaim = false;
    GameConstants::UNICORNBUY = 0;
    SetUI();
    startSequence(scrollTo(shown));
    if (!GamePlayCustomization) screens::stopBackgroundSound("gameplay");
}

void CharacterSelection::destroyed() {
    // A video asked for here pays nothing once the screen is gone.
    PluginCallBackManager::unregisterReceiver(*this);
    Instance.release(*this);
}

void CharacterSelection::reportOpening() {
    selection::reportFirstTimeStep(FTF_Analysis::Character_Selection);
    selection::announce(GamePlayCustomization ? MenuType::_9_CharacterSelectionInGameplay
                                              : MenuType::_5_CharacterSelection,
                        UnicornMenus::Character_Selection);
    selection::reportScreen("Unicorn_Customisation");
    LevelComplete::FromLC = false;
}

// The hand and the pulse appear only while the tutorial stands at 0. Either object may be missing.
void CharacterSelection::showTutorialStart() {
    if (GamePlayCustomization) {
        // Inside a level the act is already on; there is nothing to start.
        if (StartLevelreal) StartLevelreal->object().setActive(false);
        if (Pointer) Pointer->setActive(false);
        return;
    }
    const bool firstTime = GameConstants::getTutorial() == 0;
    if (Pointer) Pointer->setActive(firstTime);
    if (firstTime && StartLevelreal) selection::pulse(engine(), StartLevelreal->object());
}

engine::Sequence CharacterSelection::scrollTo(int unicorn) {
    // Where the entries are is known once the list was laid out.
    co_await engine::nextFrame();
    // The list and the entry are looked up after the wait, so no pointer to them is held across a
    // frame in which they could go away. If either is missing, the list stays where it is.
    auto* list = bar.get();
    const auto* button = at(UnicornButtons, unicorn);
    const auto* entry =
        button ? button->object().getComponent<engine::ui::RectTransform>() : nullptr;
    if (list && entry) selection::scrollIntoView(*list, *entry);
}

// Index 0 is the unicorn list itself; any other index is read as an item kind. Without a
// customization switcher, or a panel for that kind, nothing scrolls.
void CharacterSelection::SetSlider(int index) {
    if (index == 0) {
        startSequence(scrollTo(chosenUnicorn()));
        return;
    }
    // Each item panel scrolls its own list, so the number is the kind's own.
    const auto* switcher = CharaterCustomization::Instance.get();
    ItemPanelManager* panel =
        switcher ? switcher->panelOf(static_cast<CharaterCustomization::Items>(index)) : nullptr;
    if (panel) panel->scrollToWorn();
}

// Drops a unicorn that was only being looked at and goes back to the stored choice, in the preview
// as well as in the list.
void CharacterSelection::ShowChosenUnicorn() {
    current = chosenUnicorn();
    if (auto* stage = preview.get()) stage->wear(current);
    SetUI();
}

// -1 means "no price", which differs from a price of 0: buyWithGems() refuses the first and goes
// on to payment with the second.
int CharacterSelection::priceOf(int unicorn) const {
    if (unicorn < 0 || unicorn >= static_cast<int>(prices.size())) return -1;
    return prices[static_cast<std::size_t>(unicorn)];
}

// With unicorn 2 chosen and an unowned 5 being looked at, the selected mark is on 2 and the only
// buy button is on 5. If 5 is owned, no buy button shows at all.
void CharacterSelection::SetUI() {
    const int selected = chosenUnicorn();
    for (int i = 0; i < keys::SkinCount; ++i) {
        const bool mine = ownsUnicorn(i);
        showAt(SelectedButtons, i, i == selected);
        showAt(Unlocked, i, mine);
        showAt(Gems, i, !mine);
        showAt(Buys, i, i == current && !mine);
        if (auto* label = at(pricesText, i)) {
            // Video unicorns show their count, such as "1 / 3", and the others their gems. A
            // missing price shows as 0 because of the max, though buyWithGems() will not sell it.
            label->text = adBasedProps.paidWithVideos(i)
                              ? adBasedProps.getAdsNeededString(SkinVideos, i)
                              : std::to_string(std::max(priceOf(i), 0));
        }
    }
    if (auto* name = UnicornName.get(); name && current < static_cast<int>(names.size())) {
        name->text = names[static_cast<std::size_t>(current)];
    }
}

// Stores nothing. Callers run SetUI() afterwards, as the buy button and the name depend on
// current.
void CharacterSelection::lookAt(int unicorn) {
    current = unicorn;
    if (auto* stage = preview.get()) stage->showOff(unicorn, vfx);
    selection::playSound("happyhorsevoice ");
}

void CharacterSelection::ChangeSkin(int a) {
    if (!isUnicorn(a)) return;
    buttonFeedback();
    lookAt(a);
    // An unowned unicorn stays a preview: leaving or starting puts the chosen one back on the
    // stage.
    if (ownsUnicorn(a)) select(a);
    SetUI();
}

// Doesn't check ownership itself. Callers pass an owned unicorn or, in started(), the corrected
// choice.
void CharacterSelection::select(int unicorn) {
    GameConstants::updateConstant(keys::CharacterLock.name, unicorn);
    // The header's face is the unicorn played with.
    if (Header* header = Header::Instance.get()) header->ChangeAva();
}

// Ownership is stored before the choice, so the choice never names a unicorn not yet owned. It
// leaves current alone, so the list stays on the unicorn being looked at.
void CharacterSelection::grant(int unicorn) {
    GameConstants::updateConstant(keys::skin(unicorn), 1);
    select(unicorn);
    selection::playSound("gift");
    SetUI();
}

void CharacterSelection::BuySkin() {
    buttonFeedback();
    const int unicorn = current;
    // An owned unicorn has nothing left to pay for.
    if (!isUnicorn(unicorn) || ownsUnicorn(unicorn)) return;
    if (adBasedProps.paidWithVideos(unicorn)) {
        buyWithVideos(unicorn);
    } else {
        buyWithGems(unicorn);
    }
}

void CharacterSelection::buyWithGems(int unicorn) {
    const int price = priceOf(unicorn);
    if (price < 0) {
        engine::log::warn("unicorn {} has no price; it is not for sale", unicorn);
        return;
    }
    // Gems come first: when payGems() says no, neither ownership nor choice changes.
    if (selection::payGems(price)) grant(unicorn);
}

// The unicorn is fixed at the time of asking. If the player looks at another one before the video
// pays, the count still goes to the one asked for.
void CharacterSelection::buyWithVideos(int unicorn) {
    // Asking again replaces a request whose video never paid: one video pays once.
    PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::AdsSkinUnlock,
        {handleTo<engine::Component>(*this), [this, unicorn] { AddAndCheckAd2(unicorn); }, {}},
        UnicornMenus::Character_Selection);
}

// Runs once per paid video. With 3 required and 2 counted, it stores 3 and grants; with 1 counted,
// it stores 2 and only the label changes. A unicorn that became owned in the meantime gets no
// further count.
void CharacterSelection::AddAndCheckAd2(int unicorn) {
    PluginCallBackManager::unregisterReceiver(*this);
    if (isUnicorn(unicorn) && !ownsUnicorn(unicorn)) {
        const int watched = adBasedProps.GetAdsNeeded(SkinVideos, unicorn) + 1;
        if (adBasedProps.setAdsNeeded(SkinVideos, unicorn, watched)) grant(unicorn);
    }
    // Needed even without a grant, to show the new count on the label.
    SetUI();
}

void CharacterSelection::LetsStart() {
    if (starting_) return;
    // Set before the sequence starts, so a second tap during its waits can't start the act twice.
    starting_ = true;
    buttonFeedback();
    if (StartLevelreal) StartLevelreal->interactable = false;
    startSequence(startAct());
}

// Takes half a second of real time in all, split so that the loading screen is up before the act
// begins to load.
engine::Sequence CharacterSelection::startAct() {
    co_await engine::waitReal(0.3);
    // Puts time back to normal speed, so a slowed or stopped clock isn't carried into the act.
    engine().time().setTimeScale(1.f);
    if (auto* menus = MenuManagerScript::instance.get()) menus->createLoadingScreen();
    // The stage may still show a unicorn that was only looked at; the act is played with the
    // chosen one.
    if (auto* stage = preview.get()) stage->wear(chosenUnicorn());
    co_await engine::waitReal(0.2);
    // Fetched again, not kept from before the wait, since the menu manager could be gone by now.
    // Without one the gameplay scene is loaded directly.
    if (auto* menus = MenuManagerScript::instance.get()) {
        menus->startCurrentAct();
    } else {
        loadBehindLoadingScreen(engine(), scenes::GamePlay);
    }
}

void CharacterSelection::LetsBack() {
    buttonFeedback();
    // Comes before both ways out, so an unowned unicorn is never left on the stage.
    if (auto* stage = preview.get()) stage->wear(chosenUnicorn());
    if (GamePlayCustomization) {
        screens::hideBanner(false);
        // The level flow closes the shop (this screen with it) and gives the act back.
        if (GameManagerScript* hub = GameManagerScript::instance.get()) {
            hub->Deactivate_Customization_ShopMenu();
        } else {
            closeScreen();
        }
        return;
    }
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

}  // namespace starmane
