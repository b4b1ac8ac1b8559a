/*
 * Turns the stored index into a gift and writes that gift to the store. Nothing here advances the
 * index: granting twice without the caller moving it on gives the same gift again.
 */
#include "game/economy/DailyGifts.h"

#include "game/economy/CoinsCollectFxHeader.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

using Items = CharaterCustomization::Items;

constexpr int kGiftGems = 20;
constexpr int kGiftSkin = 5;

}  // namespace

int nextGift() {
    return GameConstants::read(keys::PlayingDay);
}

bool giftSequenceOver() {
    return nextGift() >= GiftSequenceLength;
}

void grantGift(int index) {
    switch (index) {
        case 0:
            GameConstants::addGems(kGiftGems);
            // Comes after the total is stored, because the gem counter settles on the stored
            // value.
            if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->MultipleCoinsSpawn();
            break;
        case 1:
            UniversalHealthManger::AddCount();
            break;
        case 2:
            // A stored 1 also makes the seven-day calendar pass over this skin when it looks for a
            // locked one.
            GameConstants::updateConstant(keys::skin(kGiftSkin), 1);
            break;
        case 3:
            CharaterCustomization::PurchasedItem(Items::Hair, 2);
            break;
        case 4:
            CharaterCustomization::PurchasedItem(Items::Bands, 4);
            break;
        case 5:
            CharaterCustomization::PurchasedItem(Items::Wings, 3);
            break;
        default:
            break;
    }
}

}  // namespace starmane
