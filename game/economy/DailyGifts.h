#pragma once

namespace starmane {

// The daily gift's sequence, one gift a claim, the next one's index stored as "S_PlayingDay":
// 20 gems, an energy, unicorn skin 5, hair 2, band 4 and wings 3. After the last the sequence
// is over for good.
inline constexpr int GiftSequenceLength = 6;

int nextGift();
bool giftSequenceOver();
// Hands out gift `index` of the sequence into the store; nothing for an index past it.
void grantGift(int index);

}  // namespace starmane
