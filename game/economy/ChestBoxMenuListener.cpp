/*
 * Lets the player open chests with a limited number of keys and pays the gems inside. started()
 * draws the amounts and plays the opening, after which ChestTapped() spends a key per chest until
 * OpenChestBox reaches KeyCount. The first round then offers a video for new keys or Close; the
 * second ends by itself. SecondAttemp marks that the keys were renewed, and ended_ shuts out taps
 * and rewards once the screen is being left.
 */
#include "game/economy/ChestBoxMenuListener.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/ScreenRoutes.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/GameConstants.h"

#include <string>

namespace starmane {

namespace chest_box_names {
engine::ContentNames declare() {
    engine::ContentNames names{"the chest box", {}};
    names.addOf(ChestAnimator, Closed, Open);
    names.addOf(KeyAnimator, KeyIdle, KeyUsed);
    names.addOf(BoxesAnimator, Opening);
    return names;
}
}  // namespace chest_box_names

namespace {

namespace names = chest_box_names;

void setInteractable(const engine::Handle<engine::ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
void play(const engine::Handle<engine::Animator>& animator, engine::StateName state) {
    if (animator) animator->play(state, 0.f);
}
void report(std::string_view state) {
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->ChestBoxMenuAnalysis(std::string(state));
    }
}

}  // namespace

void ChestBoxMenuListener::created() {
    instance.replace(*this);
    MenuScreen::created();
    for (int chest = 0; chest < ChestCount; ++chest) {
        // The chest number is captured by value, so each button keeps its own after the loop moves
        // on.
        onClick(ChestBoxButton[static_cast<std::size_t>(chest)],
                [this, chest] { ChestTapped(chest); });
    }
    onClick(GetButton, [this] { PlayVideoAdForKeysReward(); });
    onClick(CloseButton, [this] { CloseButtonClicked(); });
}

void ChestBoxMenuListener::started() {
    // Over the end of a run there may be no header; the gems fly to one.
    screens::ensureHeader();
    engine::Random& random = engine().random();
    // The amounts are whole tens, fixed before any tap; the label and the later payment both read
    // RandNum, so they agree. A second round does not draw again.
    for (std::size_t chest = 0; chest < RandNum.size(); ++chest) {
        RandNum[chest] = 10 * random.range(1, 10);
        if (ChestBoxGemText[chest]) ChestBoxGemText[chest]->text = std::to_string(RandNum[chest]);
    }
    engine::setActive(GetButton, false);
    engine::setActive(CloseButton, false);
    engine::setActive(TouchPlay, false);
    report("START");
    // The chests stay locked until opening() has run its wait.
    setChestsInteractable(false);
    startSequence(opening());
}

void ChestBoxMenuListener::destroyed() {
    instance.release(*this);
}

engine::Sequence ChestBoxMenuListener::opening() {
    play(ChestBoxesAnimation, names::Opening);
    co_await engine::waitReal(OpeningSeconds);
    // ChestTapped() tests this flag itself, so a tap that arrives during the opening animation
    // does nothing even if it gets past the button.
    chestsReady_ = true;
    setChestsInteractable(true);
    engine::setActive(TouchPlay, true);
}

bool ChestBoxMenuListener::opened(int chest) const {
    // A number out of range reads as not opened, so ChestTapped() has to test the range separately
    // before it uses the number as an index.
    return chest >= 0 && chest < ChestCount && opened_[static_cast<std::size_t>(chest)];
}

void ChestBoxMenuListener::setChestsInteractable(bool interactable) {
    for (int chest = 0; chest < ChestCount; ++chest) {
        // An opened chest stays locked even when all are switched on, which is what keeps a second
        // round to the chests still closed.
        setInteractable(ChestBoxButton[static_cast<std::size_t>(chest)],
                        interactable && !opened(chest));
    }
}

void ChestBoxMenuListener::ChestTapped(int chest) {
    if (!chestsReady_ || ended_ || chest < 0 || chest >= ChestCount || opened(chest)) return;
    engine::setActive(TouchPlay, false);
    // With no key left a tap opens and pays nothing, and goes straight on to the end of the round.
    if (OpenChestBox < KeyCount) {
        openChest(chest);
        // With three keys, the first two taps make the count 1 and 2 and return here; the third
        // makes it 3 and goes on.
        if (++OpenChestBox < KeyCount) return;
    }
    afterThirdChest();
}

// Each chest pays its own amount, stored at the tap: the flight a second later is only for
// show, and leaving before it loses nothing.
void ChestBoxMenuListener::openChest(int chest) {
    const auto at = static_cast<std::size_t>(chest);
    // Marked before anything else, so another tap on the same chest is turned away and cannot pay
    // twice.
    opened_[at] = true;
    setInteractable(ChestBoxButton[at], false);
    if (ChestBoxButton[at]) {
        if (auto* animator = ChestBoxButton[at]->object().getComponent<engine::Animator>()) {
            animator->play(names::Open, 0.f);
        }
    }
    const int gems = RandNum[at];
    totalGemsGot += gems;
    GameConstants::addGems(gems);
    play(Keys[static_cast<std::size_t>(index)], names::KeyUsed);
    // Held at the last key, so that index stays a valid place in Keys after that key is used;
    // ClaimReward() puts it back to 0.
    index = std::min(index + 1, KeyCount - 1);
    startSequence(gemsFly(chest));
}

engine::Sequence ChestBoxMenuListener::gemsFly(int chest) {
    co_await engine::waitReal(GemsFlySeconds);
    const auto at = static_cast<std::size_t>(chest);
    // The whole button goes, and the gem picture and amount take its place.
    engine::setActive(ChestBoxButton[at], false);
    // What the chest held shows only once it is open: a locked chest is drawn faded.
    engine::setActive(GemsImg[at], true);
    if (ChestBoxGemText[at]) ChestBoxGemText[at]->object().setActive(true);
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Light);
    if (auto* fx = CoinsCollectFxHeader::Instance.get()) {
        // Set before the spawn, so that the gems start from this chest and not from the one opened
        // before.
        fx->origin = GemsImg[at];
        fx->MultipleCoinsSpawn();
    }
}

void ChestBoxMenuListener::afterThirdChest() {
    setChestsInteractable(false);
    // The keys were already renewed once, so there is no choice left to offer and the screen ends
    // without a tap on Close.
    if (SecondAttemp) {
        EndLevel();
        return;
    }
    engine::setActive(GetButton, true);
    engine::setActive(CloseButton, true);
}

void ChestBoxMenuListener::PlayVideoAdForKeysReward() {
    if (SecondAttemp || ended_ || !PluginCallBackManager::instance) return;
    buttonFeedback();
    // No key is given back here: the round starts again only when ClaimReward() is called, so a
    // video that pays nothing leaves the screen as it was.
    PluginCallBackManager::RequestRewardedVideo(RewardTypes::ChestBoxMenu_KeysReward,
                                                {handleTo(*this), [this] { ClaimReward(); }, {}},
                                                screenId());
}

void ChestBoxMenuListener::ClaimReward() {
    // The keys come back once; a reward arriving twice, or after the box was left, is ignored.
    if (SecondAttemp || ended_) return;
    // Both counters go back together: index picks the key to animate, and OpenChestBox decides
    // whether a tap still opens a chest. opened_ is not cleared, so after three chests the new
    // keys serve only the others.
    index = 0;
    OpenChestBox = 0;
    SecondAttemp = true;
    engine::setActive(GetButton, false);
    setInteractable(GetButton, false);
    for (const engine::Handle<engine::Animator>& key : Keys) play(key, names::KeyIdle);
    setInteractable(CloseButton, true);
    setChestsInteractable(true);
    engine::setActive(TouchPlay, true);
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
        deep->Rewards_Analysis(Rewards_Analysis::ChestBox_Claim_Keys);
    }
    report("REWARD_SUCCESS");
}

void ChestBoxMenuListener::reportEnd() {
    // The exchange sets the flag and tests its old value in one step, so END is reported once
    // whichever way the screen is left.
    if (std::exchange(ended_, true)) return;
    report("END");
}

void ChestBoxMenuListener::CloseButtonClicked() {
    if (ended_) return;
    buttonFeedback();
    // Sets ended_ before the screen is left, so a second tap or a late reward finds it closed.
    reportEnd();
    setInteractable(CloseButton, false);
    setInteractable(GetButton, false);
    setChestsInteractable(false);
    if (SideActivityManager* manager = SideActivityManager::Instance.get()) {
        manager->SwitchScene();
    } else {
        // Opened outside a bonus level: closing is all there is to do.
        closeScreen();
    }
}

void ChestBoxMenuListener::EndLevel() {
    // Has to come before reportEnd(), which sets the same flag.
    if (ended_) return;
    setInteractable(GetButton, false);
    setInteractable(CloseButton, false);
    reportEnd();
    if (SideActivityManager* manager = SideActivityManager::Instance.get()) {
        // Finishing the second round takes this way out of the side activity, while the Close
        // button goes through SwitchScene().
        manager->FinishSideActivity();
    } else {
        closeScreen();
    }
}

}  // namespace starmane
