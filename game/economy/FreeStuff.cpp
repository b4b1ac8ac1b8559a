/*
 * Decides which cards a board offers, what each one pays and how its progress is stored. The id
 * selects the reward group: an amount from a table, a skin, or an item whose number is read from
 * the key. Progress lives in GameConstants under three keys built from `pref`: the bare key for
 * videos watched, and prefixed ones for the required number and the claimed flag. grant() only
 * pays; checking and updating progress is left to the caller.
 */
#include "game/economy/FreeStuff.h"

#include "engine/core/Random.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace starmane::free_stuff {
namespace {

using Items = CharaterCustomization::Items;

// The item kinds of the one-time cards after the unicorns, five cards each, in list order.
constexpr std::array<Items, 5> kItemCardKinds{Items::Horns, Items::Bands, Items::Hair, Items::Tails,
                                              Items::Wings};

struct RepeatableReward {
    int gems;
    int energy;
};
// Indexed by card id, so the order matters: id 1 pays 35 gems, id 4 pays three energy.
constexpr std::array<RepeatableReward, RepeatableCards> kRepeatable{
    {{10, 0}, {35, 0}, {50, 0}, {0, 1}, {0, 3}}};

bool skinCard(int id) {
    return id >= FirstSkinCard && id < FirstItemCard;
}
int skinOf(int id) {
    // Skins count from 1: id 5 is skin 1 and id 12 is skin 8.
    return id - FirstSkinCard + 1;
}

struct ItemReward {
    Items kind;
    int number;
};
// An item card's item: its kind by its place, its number the last character of its key.
std::optional<ItemReward> itemOf(int id, std::string_view pref) {
    const auto kind = itemKind(id);
    if (!kind || pref.empty()) return std::nullopt;
    // Only one digit is read, so a key ending in "12" gives item 2; a final 0 is rejected below.
    const int number = pref.back() - '0';
    if (number < 1 || number >= CharaterCustomization::ItemCount) return std::nullopt;
    return ItemReward{*kind, number};
}

void spawnGems() {
    if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->MultipleCoinsSpawn();
}

std::string requiredKey(std::string_view pref) {
    return "NumberOfvideosToWatch" + std::string(pref);
}
std::string claimedKey(std::string_view pref) {
    return "IsClaimed_" + std::string(pref);
}

// Indices [first, last) that are not taken yet and not gone, in order.
std::vector<int> open(int first, int last, const std::vector<int>& taken,
                      const std::vector<bool>& gone) {
    std::vector<int> left;
    for (int i = first; i < last; ++i) {
        if (!gone[static_cast<std::size_t>(i)] &&
            std::find(taken.begin(), taken.end(), i) == taken.end()) {
            left.push_back(i);
        }
    }
    return left;
}

// Up to three of [first, last): those in progress first, in order, then random others.
void chooseOfKind(int first, int last, const std::vector<bool>& inProgress,
                  const std::vector<bool>& gone, engine::Random& random, std::vector<int>& chosen) {
    std::vector<int> kind;
    // With more than three cards in progress, the lowest indices win.
    for (int i = first; i < last && kind.size() < CardsPerKind; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (inProgress[at] && !gone[at]) kind.push_back(i);
    }
    // Each pass adds an index not yet in `kind`, so the loop ends at three cards or when none are
    // left.
    while (kind.size() < CardsPerKind) {
        const std::vector<int> left = open(first, last, kind, gone);
        if (left.empty()) break;
        kind.push_back(
            left[static_cast<std::size_t>(random.range(0, static_cast<int>(left.size())))]);
    }
    chosen.insert(chosen.end(), kind.begin(), kind.end());
}

}  // namespace

std::optional<Items> itemKind(int id) {
    if (id < FirstItemCard || id >= CardCount) return std::nullopt;
    // Integer division groups the ids by five: 13 to 17 give 0 (Horns), 18 gives 1 (Bands), 37
    // gives 4 (Wings).
    return kItemCardKinds[static_cast<std::size_t>((id - FirstItemCard) / ItemCardsPerKind)];
}

bool repeatable(int id) {
    return id >= 0 && id < RepeatableCards;
}

bool alreadyOwned(int id, std::string_view pref) {
    if (skinCard(id)) return GameConstants::getConstant(keys::skin(skinOf(id))) == 1;
    if (const auto item = itemOf(id, pref)) {
        return CharaterCustomization::IsItemPurchased(item->kind, item->number);
    }
    return false;
}

bool grant(int id, std::string_view pref) {
    if (repeatable(id)) {
        const RepeatableReward& reward = kRepeatable[static_cast<std::size_t>(id)];
        if (reward.gems > 0) {
            GameConstants::addGems(reward.gems);
            spawnGems();
        }
        for (int i = 0; i < reward.energy; ++i) UniversalHealthManger::AddCount();
        return true;
    }
    if (skinCard(id)) {
        GameConstants::updateConstant(keys::skin(skinOf(id)), 1);
        return true;
    }
    if (const auto item = itemOf(id, pref)) {
        CharaterCustomization::PurchasedItem(item->kind, item->number);
        return true;
    }
    return false;
}

int watched(std::string_view pref) {
    return GameConstants::getConstant(pref);
}
int required(std::string_view pref) {
    return GameConstants::getConstant(requiredKey(pref));
}
bool claimed(std::string_view pref) {
    return GameConstants::getConstant(claimedKey(pref)) == 1;
}
void setWatched(std::string_view pref, int count) {
    GameConstants::updateConstant(pref, count);
}
void countVideo(std::string_view pref) {
    // With 3 required, a count of 2 becomes 3 and then stays there; the inner max lets a first
    // video count even while the required number is still 0.
    setWatched(pref, std::min(watched(pref) + 1, std::max(1, required(pref))));
}
void markClaimed(std::string_view pref) {
    GameConstants::updateConstant(claimedKey(pref), 1);
}
void configureRequired(std::string_view pref, int videos) {
    // 0 means not written yet, so a stored number outlives later changes to the configured one.
    // The floor of 1 keeps a new card from being ready without a video.
    if (required(pref) == 0) GameConstants::updateConstant(requiredKey(pref), std::max(1, videos));
}

std::vector<int> chooseCards(const std::vector<bool>& inProgress, const std::vector<bool>& gone,
                             engine::Random& random) {
    // The shorter list bounds the indices. With 38 entries the ranges are 0 to 4 and 5 to 37; with
    // 4 entries the second is empty and adds nothing.
    const int count = static_cast<int>(std::min(inProgress.size(), gone.size()));
    std::vector<int> chosen;
    chooseOfKind(0, std::min(count, RepeatableCards), inProgress, gone, random, chosen);
    chooseOfKind(std::min(count, RepeatableCards), count, inProgress, gone, random, chosen);
    return chosen;
}

}  // namespace starmane::free_stuff
