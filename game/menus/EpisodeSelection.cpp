/*
 * Runs the episode menu: it scrolls the list to a fitting episode, opens locked episodes for
 * rewarded videos or gems, and enters open ones. Episode numbers and list slots differ; playOrder
 * links them and slotOf converts. Locks and video counts live in GameConstants, so an unlock
 * writes there and then calls startUp to renew the scroll, the gem offer and the locks. A scroll
 * is only a request in ScrollValue and Scroll, which frame carries out step by step until it
 * arrives or the player takes over.
 */
#include "game/menus/EpisodeSelection.h"

#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/HealthShopListener.h"
#include "game/menus/SelectionKit.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <array>
#include <string>

namespace starmane {

namespace {

// The videos that open an episode are counted under the name of their reward type.
struct VideoOffer {
    int episode;
    RewardTypes reward;
};
// The reward's number is one above the episode's: episode 1 is paid by UnlockEpisode2. Episode 0
// is always open and has no offer.
constexpr std::array<VideoOffer, 3> kVideoOffers{{
    {1, RewardTypes::UnlockEpisode2},
    {2, RewardTypes::UnlockEpisode3},
    {3, RewardTypes::UnlockEpisode4},
}};

const VideoOffer* offerFor(int episode) {
    for (const VideoOffer& offer : kVideoOffers) {
        if (offer.episode == episode) return &offer;
    }
    return nullptr;
}

// Null for a reward that opens no episode, which lets ClaimVideoAdReward ignore it.
const VideoOffer* offerPaidBy(RewardTypes reward) {
    for (const VideoOffer& offer : kVideoOffers) {
        if (offer.reward == reward) return &offer;
    }
    return nullptr;
}

// The key that says an episode is open (episode 0 always is).
std::string lockKey(int episode) {
    // The keys do not follow the episode numbers: 1 uses episodeLocks(2) and 2 the name without a
    // number. They are stored, so changing the pairing would make saved unlocks read as locked.
    switch (episode) {
        case 1:
            return keys::episodeLocks(2);
        case 2:
            return std::string(keys::EpisodeLocks.name);
        case 3:
            return keys::episodeLocks(3);
        default:
            return {};
    }
}

// Where the automatic scroll of each slot heads (normalized horizontal positions): it moves
// toward `toward` while the position is short of `until`, then settles at `end`.
struct SlotScroll {
    float until;
    float toward;
    float end;
};
// The middle slots aim beyond their stop: steps shrink with the distance to `toward`, so slot 1
// heads for 0.5, passes 0.29 while still moving well, and is then set to 0.3.
constexpr std::array<SlotScroll, EpisodeSelection::slotCount> kSlotScrolls{{
    {0.01f, 0.f, 0.f},
    {0.29f, 0.5f, 0.3f},
    {0.74f, 1.f, 0.75f},
    {0.99f, 1.f, 1.f},
}};
constexpr float kScrollRate = 3.f;

bool stillShort(int slot, float position) {
    const SlotScroll& scroll = kSlotScrolls[static_cast<std::size_t>(slot)];
    // Slot 0 is approached from the right, the others from the left. At 0.6 and heading for slot
    // 1, 0.6 < 0.29 is false, so the list is set to 0.3 in a single frame.
    return slot == 0 ? position > scroll.until : position < scroll.until;
}

bool finished(int episode) {
    return GameConstants::getConstant(keys::actLocks(episode)) >= GameConstants::MaxActs;
}

bool neverEntered(int episode) {
    return GameConstants::getConstant(keys::firstTimeEpisode(episode)) == 0;
}

}  // namespace

std::optional<int> EpisodeSelection::slotOf(int episode) {
    const auto* at = std::find(std::begin(playOrder), std::end(playOrder), episode);
    if (at == std::end(playOrder)) return std::nullopt;
    return static_cast<int>(at - std::begin(playOrder));
}

bool EpisodeSelection::episodeOpen(int episode) {
    if (episode == 0) return true;
    const std::string key = lockKey(episode);
    // An episode number without a key counts as closed and is never looked up.
    return !key.empty() && GameConstants::getConstant(key) == 1;
}

std::optional<int> EpisodeSelection::startupSlot() {
    // An episode just reached (the one before it in play order finished) and never entered.
    struct Arrival {
        int episode;
        int previous;
    };
    // In this order: episode 1 after episode 2, episode 2 after episode 0, episode 3 after
    // episode 1.
    constexpr std::array<Arrival, 3> arrivals{{{1, 2}, {2, 0}, {3, 1}}};
    // A new arrival goes before the stored episode: with episode 2 finished and episode 1 never
    // entered, the result is the slot of 1 even while 2 is stored.
    for (const Arrival& arrival : arrivals) {
        if (neverEntered(arrival.episode) && finished(arrival.previous)) {
            return slotOf(arrival.episode);
        }
    }
    const int stored = GameConstants::read(keys::Episode);
    // Episode 0, stored or by default, asks for no scroll, so the list stays where it is.
    if (stored == 0) return std::nullopt;
    return slotOf(stored);
}

void EpisodeSelection::created() {
    Instance.replace(*this);
    MenuScreen::created();
    for (std::size_t slot = 0; slot < episodeButtons.size() && slot < std::size(playOrder);
         ++slot) {
        // episodeButtons is ordered by slot, so the episode comes from playOrder. WatchButtons,
        // Locks and PriceTexts are indexed by episode number instead.
        const int episode = playOrder[slot];
        onClick(episodeButtons[slot], [this, episode] { GoToActivity(episode); });
    }
    for (const VideoOffer& offer : kVideoOffers) {
        const auto episode = static_cast<std::size_t>(offer.episode);
        if (episode < WatchButtons.size()) {
            onClick(WatchButtons[episode],
                    [this, episode = offer.episode] { requestEpisodeVideo(episode); });
        }
    }
    onClick(BackButton, [this] { BackScreen(); });
    onClick(NextButton, [this] { NextButtonClicked(); });
    onClick(PreviousButton, [this] { PreviousButtonClicked(); });
    onClick(UnlockallEps, [this] { unlockallEpWithGems(); });
    UpdateGUI();
    CheckLocks();
}

void EpisodeSelection::activated() {
    selection::announce(MenuType::_3_EpisodeSelection, UnicornMenus::Episode_Selection);
    selection::reportScreen("Episode_Selection");
}

void EpisodeSelection::started() {
    // autoScroll drops a request while the scroll range is zero, so the layout comes before
    // startUp asks for one.
    selection::layoutNow(engine());
    selection::reportFirstTimeStep(FTF_Analysis::Episode_Selection);
    startUp();
}

void EpisodeSelection::destroyed() {
    // A video still playing for this screen pays nothing once it is gone.
    PluginCallBackManager::unregisterReceiver(*this);
    Instance.release(*this);
}

// Runs at the start and again after each unlock, so its steps must bear repeating.
void EpisodeSelection::startUp() {
    if (const std::optional<int> slot = startupSlot()) scrollTo(*slot);
    if (GameConstants::getTutorial() != 0) {
        if (UnlockallEps) selection::pulse(engine(), UnlockallEps->object());
    } else {
        engine::setActive(EpTut, true);
    }
    // Episode 2 is what the gems buy; once it is open there is nothing to sell.
    engine::setActive(UnlockallEps, !episodeOpen(2));
    CheckLocks();
}

// Only takes locks away and never puts one back, so the scene must begin with them shown.
void EpisodeSelection::CheckLocks() {
    for (std::size_t episode = 0; episode < Locks.size(); ++episode) {
        if (episodeOpen(static_cast<int>(episode))) engine::setActive(Locks[episode], false);
    }
}

int EpisodeSelection::videosRequired(int episode) const {
    const int configured = episode == 1   ? VideoAdsforEpisode2
                           : episode == 2 ? VideoAdsforEpisode3
                                          : VideoAdsforEpisode4;
    // A configured 0 still costs one video, and the label then reads "0 / 1".
    return std::max(1, configured);
}

void EpisodeSelection::UpdateGUI() {
    for (const VideoOffer& offer : kVideoOffers) {
        const auto episode = static_cast<std::size_t>(offer.episode);
        if (episode >= PriceTexts.size()) continue;
        const int watched = GameConstants::getConstant(rewardTypeName(offer.reward));
        selection::setText(PriceTexts[episode], std::to_string(watched) + " / " +
                                                    std::to_string(videosRequired(offer.episode)));
    }
}

// Only sets the target. ScrollValue outlives the scroll, so the arrows step from the last target,
// not from where the player dragged the list.
void EpisodeSelection::scrollTo(int slot) {
    ScrollValue = slot;
    Scroll = true;
}

void EpisodeSelection::NextButtonClicked() {
    scrollTo(ScrollValue < slotCount - 1 ? ScrollValue + 1 : 0);
}

void EpisodeSelection::PreviousButtonClicked() {
    scrollTo(ScrollValue > 0 ? ScrollValue - 1 : slotCount - 1);
}

bool EpisodeSelection::playerHoldsThePointer() const {
    const auto* ui = engine::ui::UiSystem::of(engine());
    return (ui && ui->anyPointerOverUi()) || (Scroller && Scroller->dragging());
}

void EpisodeSelection::frame() {
    if (!Scroll) return;
    // The player can always take over.
    if (playerHoldsThePointer()) {
        Scroll = false;
        return;
    }
    // Unscaled time keeps the list moving while game time is slowed or paused.
    autoScroll(engine().time().unscaledDelta());
}

void EpisodeSelection::autoScroll(float seconds) {
    // The range check protects the index into kSlotScrolls. A list that fits its view has nothing
    // to scroll, so the request is dropped.
    if (!Scroller || ScrollValue < 0 || ScrollValue >= slotCount ||
        Scroller->maxScrollOffset().x <= 0.f) {
        Scroll = false;
        return;
    }
    const SlotScroll& target = kSlotScrolls[static_cast<std::size_t>(ScrollValue)];
    const float position = Scroller->normalizedPosition().x;
    if (stillShort(ScrollValue, position)) {
        // Each frame covers a share of the remaining distance: at 0.02 seconds the share is 0.06,
        // so from 0 toward 0.5 the list moves to 0.03. The cap of 1 keeps a long frame from
        // overshooting.
        const float step = std::min(1.f, seconds * kScrollRate);
        Scroller->setNormalizedPosition({position + (target.toward - position) * step, 0.f});
        return;
    }
    Scroller->setNormalizedPosition({target.end, 0.f});
    Scroll = false;
}

void EpisodeSelection::GoToActivity(int a) {
    if (!slotOf(a) || !episodeOpen(a)) return;
    buttonFeedback();
    // Without energy no act can start: the shop opens over this screen instead.
    if (HealthShopListener::OpenIfOutOfEnergy()) return;
    // Marked as entered only after the energy check, so a try without energy leaves the episode
    // new for startupSlot. Episode 0 needs no mark, as startupSlot never asks for it.
    if (a >= 1) {
        const std::string firstTime = keys::firstTimeEpisode(a);
        if (GameConstants::getConstant(firstTime) == 0) GameConstants::updateConstant(firstTime, 1);
    }
    GameConstants::updateConstant(keys::Episode.name, a);
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void EpisodeSelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.MainMenu; });
}

void EpisodeSelection::requestEpisodeVideo(int episode) {
    const VideoOffer* offer = offerFor(episode);
    if (!offer || episodeOpen(episode)) return;
    const RewardTypes reward = offer->reward;
    // Asking changes no count; that happens when the callback runs ClaimVideoAdReward.
    PluginCallBackManager::RequestRewardedVideo(
        reward, {handleTo(*this), [this, reward] { ClaimVideoAdReward(reward); }, {}},
        UnicornMenus::Episode_Selection);
}

void EpisodeSelection::ClaimVideoAdReward(RewardTypes reward) {
    const VideoOffer* offer = offerPaidBy(reward);
    if (!offer) return;
    const std::string_view counter = rewardTypeName(reward);
    const int watched = GameConstants::addConstant(counter, 1);
    // With two videos required, the first claim stores 1 and changes only the label; the second
    // reaches 2, clears the counter and opens the episode. Comparing with >= also opens it when
    // the stored count is already above the requirement.
    if (watched >= videosRequired(offer->episode)) {
        GameConstants::updateConstant(counter, 0);
        GameConstants::updateConstant(lockKey(offer->episode), 1);
        selection::playSound("win2");
        startUp();
    }
    UpdateGUI();
}

void EpisodeSelection::unlockallEpWithGems() {
    // No charge for an episode that is open already.
    if (episodeOpen(2)) {
        engine::setActive(UnlockallEps, false);
        return;
    }
    // Gems equal to the price are enough; with fewer, the tap does nothing.
    if (GameConstants::getGems() < UnlockEpisodePrice) return;
    buttonFeedback();
    selection::payGems(UnlockEpisodePrice);
    // This is the key lockKey gives for episode 2, the only one the gems open. It is written
    // before startUp, which reads it to hide the offer and the lock.
    GameConstants::updateConstant(keys::EpisodeLocks.name, 1);
    selection::playSound("win2");
    startUp();
}

}  // namespace starmane
