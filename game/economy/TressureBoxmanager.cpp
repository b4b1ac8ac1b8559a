/*
 * Takes the chest from the first tap to the paid gift. OpenChest starts the chest's animation or,
 * with no animator, goes straight to ShowReward, which picks the gift from the stored step and the
 * player's energy, keeps it in choice_ and brings up the claim button. Claim then pays from
 * choice_ and closes the screen. The flags shown_ and claimed_ hold that order and keep a gift
 * from being picked or paid twice.
 */
#include "game/economy/TressureBoxmanager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"
#include "game/state/UniversalHealthManger.h"

#include <optional>
#include <string>

namespace starmane {

namespace treasure_box_names {
engine::ContentNames declare() {
    engine::ContentNames names{"the treasure box", {}};
    names.addOf(ChestAnimator, ChestIdle, ChestOpen, Claimed);
    names.addOf(ProgressAnimator, Filling, Full);
    return names;
}
}  // namespace treasure_box_names

namespace treasure_box {
namespace {

using Items = CharaterCustomization::Items;
constexpr int kSteps = 3;
constexpr int kLowBits = 4;
constexpr int kFewestGems = 5;
constexpr int kMostGems = 19;

std::optional<int> firstNotOwned(Items kind) {
    // Numbers start at 1 because 0 stands for no item in Choice.
    for (int number = 1; number < CharaterCustomization::ItemCount; ++number) {
        if (!CharaterCustomization::IsItemPurchased(kind, number)) return number;
    }
    return std::nullopt;
}

}  // namespace

int pictureOf(Gift gift) {
    switch (gift) {
        case Gift::Gems:
            return 0;
        case Gift::Energy:
            return 1;
        case Gift::Hair:
            return 2;
        case Gift::Tail:
            return 3;
    }
    // Reached only by a value outside the enum; 0 is still a valid index into Gifts and GiftNames.
    return 0;
}

bool lowOnEnergy() {
    return !UniversalHealthManger::IsUnlimitedHealth() &&
           UniversalHealthManger::GetHealthCount() <= 0 &&
           UniversalHealthManger::GetHealthBits() <= kLowBits;
}

Choice choose(int giftCount, bool lowEnergy) {
    // A step outside the cycle (an older box left one past its end) starts it over.
    const int done = giftCount >= 0 && giftCount < kSteps ? giftCount : 0;
    // Low energy goes before the cycle without using up a step: with 2 stored, nextStep stays 2
    // and the gems of step 3 wait for a later box.
    if (lowEnergy) return {Gift::Energy, 0, done};
    const int step = done + 1;
    // The stored count runs 0 to 2 and the step 1 to 3: stored 0 gives step 1 (tail) and next 1,
    // stored 2 gives step 3 (gems) and next 0, and a stored 7 counts as 0.
    const int next = step % kSteps;
    const auto item = [next](Gift gift, Items kind) -> Choice {
        if (const auto number = firstNotOwned(kind)) return {gift, *number, next};
        // The gems fallback still carries next, so owning every tail does not hold the cycle at
        // the tail step.
        return {Gift::Gems, 0, next};
    };
    switch (step) {
        case 1:
            return item(Gift::Tail, Items::Tails);
        case 2:
            return item(Gift::Hair, Items::Hair);
        default:
            return {Gift::Gems, 0, next};
    }
}

}  // namespace treasure_box

namespace {

namespace names = treasure_box_names;
using treasure_box::Gift;

void showPicture(const engine::Handle<engine::ui::Image>& image,
                 const std::vector<engine::ui::Picture>& pictures, int number) {
    // Pictures are indexed directly by item number; a number past the list leaves the image as it
    // was.
    if (!image || number < 0 || number >= static_cast<int>(pictures.size())) return;
    image->sprite = pictures[static_cast<std::size_t>(number)].sprite;
    image->color = pictures[static_cast<std::size_t>(number)].color;
}

}  // namespace

void TressureBoxmanager::created() {
    instance.replace(*this);
    MenuScreen::created();
    onClick(OpenButton, [this] { OpenChest(); });
    onClick(Claimbutton, [this] { Claim(); });
}

void TressureBoxmanager::started() {
    // The counters the gift lands on.
    screens::ensureHeader();
    if (UniversalHealthManger* energy = UniversalHealthManger::Instance.get()) {
        engine::setActive(energy->Coins, true);
    }
    // Rolled before the gift is known, then read by both ShowReward and give, so the amount
    // printed is the amount paid.
    reward = engine().random().range(treasure_box::kFewestGems, treasure_box::kMostGems + 1);
    engine::setActive(Claimbutton, false);
    for (const auto& gift : Gifts) engine::setActive(gift, false);
    if (Reward) Reward->object().setActive(false);
}

void TressureBoxmanager::destroyed() {
    instance.release(*this);
}

void TressureBoxmanager::OpenChest() {
    // The animator's Claimed covers the time between the tap and the reveal, while shown_ is still
    // false.
    if (shown_ || (AnimChest && AnimChest->getBool(names::Claimed))) return;
    buttonFeedback();
    screens::playSound("pop");
    engine::setActive(OpenButton, false);
    if (AnimChest) {
        AnimChest->setBool(names::Claimed, true);
    } else {
        ShowReward();
    }
}

void TressureBoxmanager::ShowReward() {
    // A repeated call must not choose again: the gift on show is the one give pays, even if the
    // player's energy changes before the claim.
    if (std::exchange(shown_, true)) return;
    choice_ =
        treasure_box::choose(GameConstants::read(keys::GiftCount), treasure_box::lowOnEnergy());
    selectedprop = choice_.item;
    if (choice_.gift == Gift::Hair) showPicture(HairsImage, Hairs, selectedprop);
    if (choice_.gift == Gift::Tail) showPicture(TailImage, Tails, selectedprop);
    engine::setActive(Gifts[static_cast<std::size_t>(treasure_box::pictureOf(choice_.gift))], true);
    if (Reward) {
        // The gift's name, with how many where that is what the player gets.
        const int picture = treasure_box::pictureOf(choice_.gift);
        const std::string& name = GiftNames[static_cast<std::size_t>(picture)];
        const std::string amount = choice_.gift == Gift::Gems     ? "+" + std::to_string(reward)
                                   : choice_.gift == Gift::Energy ? "+1"
                                                                  : "";
        // With 12 gems and the name "Gems" this reads "+12 Gems", and without a name "+12"; hair
        // and tails show the name alone, and an empty result hides the label.
        Reward->text = amount.empty() || name.empty() ? amount + name : amount + " " + name;
        Reward->object().setActive(!Reward->text.empty());
    }
    screens::playSound("win2");
    engine::setActive(Claimbutton, true);
}

void TressureBoxmanager::Claim() {
    // shown_ is tested first, so a claim before the reveal does not set claimed_ and use up the
    // real one.
    if (!shown_ || std::exchange(claimed_, true)) return;
    buttonFeedback();
    give();
    if (Claimbutton) Claimbutton->interactable = false;
    closeScreen();
}

void TressureBoxmanager::give() {
    using Items = CharaterCustomization::Items;
    switch (choice_.gift) {
        case Gift::Energy:
            UniversalHealthManger::AddBit();
            UniversalHealthManger::UpDateHealth();
            // Returning here skips the GiftCount write at the end, which the other gifts reach
            // through break.
            return;
        case Gift::Gems:
            GameConstants::addGems(reward);
            if (auto* fx = CoinsCollectFxHeader::Instance.get()) {
                fx->origin = Gifts[0];
                fx->MultipleCoinsSpawn();
            }
            break;
        case Gift::Hair:
            CharaterCustomization::PurchasedItem(Items::Hair, choice_.item);
            break;
        case Gift::Tail:
            CharaterCustomization::PurchasedItem(Items::Tails, choice_.item);
            break;
    }
    GameConstants::updateConstant(keys::GiftCount.name, choice_.nextStep);
}

}  // namespace starmane
