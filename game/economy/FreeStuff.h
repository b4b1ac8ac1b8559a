#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "game/menus/CharaterCustomization.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}
namespace engine::ui {
class Text;
}

namespace starmane {

// One configured free-stuff card: what it says, how many videos it takes and its store key.
struct FreeStuff {
    int id = 0;
    std::string Name;
    std::string Details;
    int NumberOfVideosToWatch = 1;
    engine::ui::Picture ItemIcon;
    // The card's key; an item card's key ends in its item number.
    std::string Item_pref_Id;
};

// The widgets of a card.
struct FreeStufCard {
    engine::Handle<engine::ui::Text> Detials;
    engine::Handle<engine::ui::Text> NumberOfVideosToWatch;
    engine::Handle<engine::ui::Image> Icon;
    int NumberOfVideosOrignal = 1;
    std::string PrefId;
};

// What a card pays is chosen by its place on the board's list: 0–4 gems and energy again and
// again, 5 and up unicorns and items once.
namespace free_stuff {

inline constexpr int RepeatableCards = 5;
inline constexpr int CardsPerKind = 3;
inline constexpr int FirstSkinCard = 5;
inline constexpr int SkinCards = 8;
inline constexpr int FirstItemCard = FirstSkinCard + SkinCards;
inline constexpr int ItemCardsPerKind = 5;
inline constexpr int CardCount = FirstItemCard + 5 * ItemCardsPerKind;

bool repeatable(int id);
// The item kind of an item card (the cards after the unicorns: horns, bands, hair, tails,
// wings, five each).
std::optional<CharaterCustomization::Items> itemKind(int id);
// The card's reward is owned already (bought elsewhere): it is never offered.
bool alreadyOwned(int id, std::string_view pref);
// Pays card `id`; false for an id without a reward.
bool grant(int id, std::string_view pref);

// The store of a card's progress, under its key.
int watched(std::string_view pref);
int required(std::string_view pref);
bool claimed(std::string_view pref);
void setWatched(std::string_view pref, int count);
// One more video watched, up to the required number.
void countVideo(std::string_view pref);
void markClaimed(std::string_view pref);
// Writes the required number once, from the card's configured number.
void configureRequired(std::string_view pref, int videos);

// The six cards of a board: the repeatable and then the one-time ones, each kind's cards in
// progress first in list order, then random others. `inProgress` and `gone` are per list index;
// with fewer than three one-time cards left it offers those left.
std::vector<int> chooseCards(const std::vector<bool>& inProgress, const std::vector<bool>& gone,
                             engine::Random& random);

}  // namespace free_stuff

}  // namespace starmane
