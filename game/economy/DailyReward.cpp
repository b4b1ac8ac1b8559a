#include "game/economy/DailyReward.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/menus/Header.h"
#include "game/state/GameConstants.h"
#include "game/state/GreatNotifactions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace starmane {
namespace {

using namespace std::chrono;
using Items = CharaterCustomization::Items;

// Days 2, 5 and 6 offer the first of items 1…5 of their kind not owned yet.
constexpr int kItemCandidates = 5;
// A day whose candidates are all owned pays day × this many gems.
constexpr int kFallbackGemsPerDay = 100;
// The seventh day completes the calendar with a unicorn and its set.
constexpr int kCompletingDay = 7;
struct SetItem {
    Items kind;
    int number;
};
constexpr std::array<SetItem, 5> kUnicornSet{
    {{Items::Horns, 0}, {Items::Bands, 2}, {Items::Hair, 4}, {Items::Tails, 3}, {Items::Wings, 1}}};
// The most offset a store can hold for real: a video every day for a century.
constexpr hours kLongestOffset{24 * 366 * 100};

// The offset as the last claim or video left it; anything no video could have written reads
// as none.
hours storedOffset() {
    const int stored = GameConstants::read(keys::DebugTime);
    if (stored >= 0 && hours{stored} <= kLongestOffset) return hours{stored};
    engine::log::warn("\"{}\" holds {} hours, no offset a video gives; reading none",
                      DailyReward::DEBUG_TIME, stored);
    return hours{0};
}

void sendCustomEvent(std::string_view name, const engine::AnalyticsValues& values) {
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->AddEngineEvent(name, values);
}

}  // namespace

std::string_view dailyRewardAnalyticsName(DailyRewardAnalytics event) {
    static constexpr std::array<std::string_view, 5> names{
        "DR_OPENED", "DR_CLAIM_CLOSE", "DR_REWARD_CLOSE", "DR_REWARD_FAILED_CLOSE",
        "DR_CLAIMED_DAY_"};
    return names[static_cast<std::size_t>(event)];
}

void DailyReward::created() {
    debugTime = storedOffset();
    CheckRewards();
}

engine::WallTime DailyReward::now() const {
    const engine::WallClock& clock = engine().wallClock();
    return clock.now() - clock.utcOffset();
}

engine::DateTicks DailyReward::sinceLastClaim() const {
    return (floor<engine::DateTicks>(now()) + debugTime) -
           floor<engine::DateTicks>(lastRewardTime.value_or(engine::WallTime{}));
}

void DailyReward::CheckRewards() {
    lastReward = GameConstants::read(keys::LastReward);
    const std::string stored = GameConstants::read(keys::LastRewardTime);
    lastRewardTime = engine::parseRoundTripDate(stored);
    if (!lastRewardTime && !stored.empty()) {
        engine::log::warn(
            "\"{}\" holds \"{}\", not a date; the calendar counts it as never "
            "claimed",
            LAST_REWARD_TIME, stored);
    }
    if (!lastRewardTime) {
        availableReward = 1;
        lastReward = 0;
        isRewardAvailableNow = true;
        return;
    }
    // The distance either way: a clock moved back by a day or more also makes a day due.
    const auto days = abs(sinceLastClaim()) / OneDay;
    if (days == 0) {
        availableReward = 0;
        isRewardAvailableNow = false;
        return;
    }
    isRewardAvailableNow = true;
    const int calendarDays = static_cast<int>(rewards.size());
    if (days == 1 && lastReward >= 0 && lastReward < calendarDays) {
        availableReward = lastReward + 1;
        return;
    }
    // The calendar was completed, a day was missed, or the stored day is none of ours.
    availableReward = 1;
    lastReward = 0;
}

void DailyReward::ClaimPrize() {
    if (availableReward < 1 || !GetReward(availableReward)) {
        CheckRewards();
        return;
    }
    // Taken at once, so nothing the payout sets off can claim the same day again.
    const int day = std::exchange(availableReward, 0);
    isRewardAvailableNow = false;
    GameConstants::updateExtraConstant(LAST_REWARD, day);
    sendCustomEvent(std::string(dailyRewardAnalyticsName(DailyRewardAnalytics::DR_CLAIMED_DAY_)) +
                        std::to_string(day),
                    {});
    grant(day);
    onClaimPrize.raise(day);
    report(day);
    storeClaim();
    CheckRewards();
}

const Reward* DailyReward::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<std::size_t>(day - 1)];
}

void DailyReward::skipADay() {
    debugTime += OneDay;
    GameConstants::updateExtraConstant(DEBUG_TIME, static_cast<int>(debugTime.count()));
    CheckRewards();
}

std::chrono::seconds DailyReward::timeUntilNextReward() const {
    if (isRewardAvailableNow || !lastRewardTime) return seconds{0};
    return std::max(seconds{0}, ceil<seconds>(OneDay - sinceLastClaim()));
}

int DailyReward::claimedDays() const {
    if (isRewardAvailableNow) return availableReward - 1;
    return std::clamp(lastReward, 0, static_cast<int>(rewards.size()));
}

void DailyReward::grant(int day) {
    const auto fallback = [this, day](bool granted) {
        if (!granted) payGems(day * kFallbackGemsPerDay);
    };
    switch (day) {
        case 2:
            fallback(grantFirstMissingItem(Items::Hair));
            break;
        case 3:
            fallback(grantFirstLockedUnicorn());
            break;
        case 5:
            fallback(grantFirstMissingItem(Items::Tails));
            break;
        case 6:
            fallback(grantFirstMissingItem(Items::Wings));
            break;
        case kCompletingDay:
            grantFullSet();
            break;
        default:
            payGems(GetReward(day)->reward);
            break;
    }
    if (day < kCompletingDay) GreatNotifactions::SendDailyRewardNotication();
}

void DailyReward::payGems(int gems) {
    GameConstants::addGems(gems);
    if (auto* fx = CoinsCollectFxHeader::Instance.get()) fx->MultipleCoinsSpawn();
}

bool DailyReward::grantFirstMissingItem(Items kind) {
    for (int number = 1; number <= kItemCandidates; ++number) {
        if (CharaterCustomization::IsItemPurchased(kind, number)) continue;
        CharaterCustomization::PurchasedItem(kind, number);
        return true;
    }
    return false;
}

// Unicorn 0 is everyone's from the start; the others are 1 … SkinCount − 1.
bool DailyReward::grantFirstLockedUnicorn() {
    for (int unicorn = 1; unicorn < keys::SkinCount; ++unicorn) {
        if (GameConstants::getConstant(keys::skin(unicorn)) == 1) continue;
        GameConstants::updateConstant(keys::skin(unicorn), 1);
        return true;
    }
    return false;
}

void DailyReward::grantFullSet() {
    GameConstants::updateConstant(keys::skin(SetUnicorn), 1);
    GameConstants::updateConstant(keys::CharacterLock.name, SetUnicorn);
    for (const SetItem& item : kUnicornSet) {
        CharaterCustomization::PurchasedItem(item.kind, item.number);
        CharaterCustomization::SetSelectedItem(item.kind, item.number);
    }
    if (Header* header = Header::Instance.get()) header->ChangeAva();
    GameConstants::updateDailyReward();
}

void DailyReward::report(int day) {
    sendCustomEvent("DailyReward", {{"status", "DAY " + std::to_string(day)}});
}

// The claim's moment with the clock's offset, in the zone it was claimed in.
void DailyReward::storeClaim() {
    engine::KeyValueStore* store = GameConstants::store();
    if (!store) return;
    const minutes zone = engine().wallClock().utcOffset();
    store->setString(LAST_REWARD_TIME, engine::formatRoundTripDate(now() + debugTime, zone));
    store->setInt(DEBUG_TIME, static_cast<int>(debugTime.count()));
    store->save();
}

}  // namespace starmane
