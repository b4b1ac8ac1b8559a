/*
 * Runs a two-page dialog that pays out energy or gems for watched videos. Open first closes a shop
 * still on screen, then stores the page in the static CurrentState, which SetUI reads when the new
 * dialog is activated. An offer button asks PluginCallBackManager for a video; when that pays,
 * ClaimVideoAdReward raises the offer's stored counter, grants once the goal is met and redraws.
 * The single-unit energy offer stays off that path and moves no counter here. CurrentState
 * outlives each dialog, so destroyed puts it back, but only for the shop that still holds
 * Instance.
 */
#include "game/economy/HealthShopListener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/PauseScreen.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/HealthBits.h"
#include "game/state/UniversalHealthManger.h"

#include <memory>
#include <utility>

namespace starmane {
namespace {

// CloseOpenShop finds the dialog by this name, so it has to match what the scene calls an opened
// shop.
constexpr std::string_view kOpenShop = "Health Shop(Clone)";
// The labels leave room for the video badge drawn at their left.
constexpr std::string_view kLabelIndent = "     ";
// The hint shows while the player is down to the last few bits of the last unit.
constexpr int kHintBits = 3;

// The energy rules' way to the shop: it opens on the energy page outside an act, or when the
// act is being restarted from pause.
class ShopAfterOverdraft : public EnergyShopAccess {
  public:
    bool FromRestart() const override { return PauseScreen::FromRestart; }
    void clearFromRestart() override { PauseScreen::FromRestart = false; }
    void openEnergyShop() override { HealthShopListener::Open(HealthShopListener::State::Energy); }
};

// The tabs are held as images, so the button is looked up on the same object. Callers test the
// result, since an empty handle gives null.
engine::ui::Button* tabButton(const engine::Handle<engine::ui::Image>& tab) {
    return tab ? tab->object().getComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

// --- opening --------------------------------------------------------------------------------

engine::SceneObject* HealthShopListener::Open(State page) {
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (!menus || !menus->HealthShop) return nullptr;
    // The old shop is closed before the page is stored: its destroyed may set CurrentState back to
    // Dimonds, which would otherwise wipe out the page asked for here.
    CloseOpenShop(menus->object().scene());
    CurrentState = page;
    return menus->open(menus->HealthShop);
}

void HealthShopListener::CloseOpenShop(engine::Scene& scene) {
    engine::SceneObject* open = scene.find(kOpenShop);
    if (!open) return;
    // Closed as its close button does, so the screen below gets its record back.
    if (auto* shop = open->getComponent<HealthShopListener>()) {
        shop->CloseDialoge();
    } else {
        scene.destroy(*open);
    }
}

bool HealthShopListener::OpenIfOutOfEnergy() {
    if (!UniversalHealthManger::OutOfEnergy()) return false;
    Open(State::Energy);
    return true;
}

void HealthShopListener::installEnergyShopAccess(engine::Engine& engine) {
    // Provided under the interface type, so whoever asks for EnergyShopAccess needs to know
    // nothing of this dialog.
    engine.services().provide<EnergyShopAccess>(std::make_shared<ShopAfterOverdraft>());
}

// --- lifecycle ------------------------------------------------------------------------------

void HealthShopListener::created() {
    // The newest shop takes the slot even if an older one is still being torn down; destroyed
    // compares against it to tell which of the two it is.
    Instance.replace(*this);
    MenuScreen::created();
    // Listed in the order of GemsText, card 1 at index 0, so the default offers write 100, 250,
    // 600 and 1500.
    const std::array<int, 4> amounts{offers.GemsAmount_Card1, offers.GemsAmount_Card2,
                                     offers.GemsAmount_Card3, offers.GemsAmount_Card4};
    for (std::size_t card = 0; card < GemsText.size(); ++card) {
        if (auto* text = GemsText[card].get()) text->text = std::to_string(amounts[card]);
    }
    onClick(EnergyOffers[0], [this] { WatchAdForhealth(); });
    onClick(EnergyOffers[1], [this] { BuyHealth3(); });
    onClick(EnergyOffers[2], [this] { BuyHealth10(); });
    onClick(EnergyOffers[3], [this] { BuyHealthUnlimited(); });
    onClick(GemCards[0], [this] { Dimonds_Card1(); });
    onClick(GemCards[1], [this] { Dimonds_Card2(); });
    onClick(GemCards[2], [this] { Dimonds_Card3(); });
    onClick(GemCards[3], [this] { Dimonds_Card4(); });
    if (auto* energyTab = tabButton(EnergyButton)) {
        energyTab->onClick.subscribe(handleTo(*this), [this] { EnergyButtonClicked(); });
    }
    if (auto* gemsTab = tabButton(DimondsButton)) {
        gemsTab->onClick.subscribe(handleTo(*this), [this] { DimondsButtonClicked(); });
    }
    onClick(CloseButton, [this] { CloseDialoge(); });
}

void HealthShopListener::activated() {
    if (AdController* ads = AdController::instance.get()) ads->hideNativeBannerAd();
    for (const auto& icon : VideoIcons) engine::setActive(icon, true);
    SetUI();
    // Both conditions must hold: a count of 0 with 3 bits shows the hint, while a count of 0 with
    // 4 bits, or a count of 1 with no bits, hides it.
    engine::setActive(Tutorial, UniversalHealthManger::GetHealthCount() <= 0 &&
                                    UniversalHealthManger::GetHealthBits() <= kHintBits);
    if (auto* router = PluginCallBackManager::instance.get()) {
        router->ScreensCall("Health_Energy_and_Deals_Shop");
    }
}

void HealthShopListener::destroyed() {
    // A shop that gave way to a newer one leaves the newer one's page alone.
    if (Instance.get() != this) return;
    Instance.release(*this);
    CurrentState = State::Dimonds;
}

void HealthShopListener::CloseDialoge() {
    // A second press, or CloseOpenShop reaching a dialog already on its way out, stops here, so
    // the close is recorded once.
    if (closing_) return;
    closing_ = true;
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordDialogClosed(screenId());
    closeScreen();
}

// --- pages ----------------------------------------------------------------------------------

void HealthShopListener::EnergyButtonClicked() {
    buttonFeedback();
    CurrentState = State::Energy;
    SetUI();
}

void HealthShopListener::DimondsButtonClicked() {
    buttonFeedback();
    CurrentState = State::Dimonds;
    SetUI();
}

// Redraws what can change while the shop is open: the progress labels, the lock on the energy tab
// and the visible page. It runs on activation, on a tab press and after each counted video, so a
// change to CurrentState or a counter only shows after a call to it.
void HealthShopListener::SetUI() {
    // These lists pair by index with EnergyPrices and GemsPrices. Gem card 1 has no progress
    // label, so the gems list starts at card 2.
    const RewardTypes energy[] = {RewardTypes::HealthBits3, RewardTypes::HealthBits10,
                                  RewardTypes::HealthUnlimited};
    const RewardTypes gems[] = {RewardTypes::GemsCard2, RewardTypes::GemsCard3,
                                RewardTypes::GemsCard4};
    const auto label = [this](const engine::Handle<engine::ui::Text>& text, RewardTypes offer) {
        if (auto* widget = text.get()) {
            // With the default goal of 2, the 3-energy label reads "1 / 2" after one video and "0
            // / 2" again after the grant.
            widget->text =
                engine::format("{}{} / {}", kLabelIndent, watched(offer), required(offer));
        }
    };
    for (std::size_t i = 0; i < 3; ++i) {
        label(EnergyPrices[i], energy[i]);
        label(GemsPrices[i], gems[i]);
    }
    const bool unlimited = UniversalHealthManger::IsUnlimitedHealth();
    setEnergyTabInteractable(!unlimited);
    // Unlimited energy has nothing left to sell on the energy page.
    if (CurrentState == State::Energy && unlimited) CurrentState = State::Dimonds;
    // Drawn only after the correction above, so a request for the energy page while energy is
    // unlimited ends on the gems page and not on one whose tab is locked.
    showPage(CurrentState);
    engine::setActive(EnergyAdsLabel, true);
    engine::setActive(GemsAdsLabel, true);
}

// Pages and tab looks are set in opposite pairs, so one page shows and the other hides whatever
// was visible before.
void HealthShopListener::showPage(State page) {
    const bool energy = page == State::Energy;
    engine::setActive(EnergyDialog, energy);
    engine::setActive(DimondsDialog, !energy);
    lookOf(EnergyButton, energy ? Selected : Normal);
    lookOf(DimondsButton, energy ? Normal : Selected);
}

void HealthShopListener::lookOf(const engine::Handle<engine::ui::Image>& tab,
                                const TabPicture& look) const {
    if (auto* image = tab.get()) {
        image->sprite = look.sprite;
        image->color = look.color;
    }
}

void HealthShopListener::setEnergyTabInteractable(bool interactable) const {
    if (auto* tab = tabButton(EnergyButton)) tab->interactable = interactable;
}

// --- offers ---------------------------------------------------------------------------------

void HealthShopListener::WatchAdForhealth() {
    buttonFeedback();
    ShowAdToIncreaseHealthBit();
    // The hint goes as soon as the video is asked for, paid or not; the next activation brings it
    // back if energy is still that low.
    engine::setActive(Tutorial, false);
}

void HealthShopListener::ShowAdToIncreaseHealthBit() {
    // The router pays this one itself: one more unit.
    PluginCallBackManager::RequestRewardedVideo(RewardTypes::HealthBits, {},
                                                UnicornMenus::Stable_HUD_Menu, false);
}

void HealthShopListener::BuyHealth3() {
    requestVideo(RewardTypes::HealthBits3, Feedback::Haptic, Availability::Check);
}

void HealthShopListener::BuyHealth10() {
    requestVideo(RewardTypes::HealthBits10, Feedback::Haptic, Availability::Check);
}

void HealthShopListener::BuyHealthUnlimited() {
    requestVideo(RewardTypes::HealthUnlimited, Feedback::Haptic, Availability::Check);
}

void HealthShopListener::Dimonds_Card1() {
    requestVideo(RewardTypes::GemsCard1, Feedback::Haptic, Availability::Check);
}

void HealthShopListener::Dimonds_Card2() {
    requestVideo(RewardTypes::GemsCard2, Feedback::None, Availability::Check);
}

void HealthShopListener::Dimonds_Card3() {
    requestVideo(RewardTypes::GemsCard3, Feedback::None, Availability::Skip);
}

void HealthShopListener::Dimonds_Card4() {
    requestVideo(RewardTypes::GemsCard4, Feedback::None, Availability::Skip);
}

// Shared by the seven offers that count videos. Nothing is counted at the press: the counter moves
// only when the router calls back, so a video that does not pay leaves the progress as it was.
void HealthShopListener::requestVideo(RewardTypes offer, Feedback feedback,
                                      Availability availability) {
    if (feedback == Feedback::Haptic) buttonFeedback();
    // A payout reaches the shop only while it is open: a closed shop counts nothing.
    PluginCallBackManager::RequestRewardedVideo(
        offer, {handleTo(*this), [this] { ClaimVideoAdReward(); }, {}}, screenId(),
        availability == Availability::Check);
}

int HealthShopListener::watched(RewardTypes offer) {
    // The count lives in the store and not in the dialog, so progress towards an offer carries
    // over from one visit to the next.
    return GameConstants::getConstant(rewardTypeName(offer));
}

int HealthShopListener::required(RewardTypes offer) const {
    switch (offer) {
        case RewardTypes::HealthBits3:
            return offers.VideoAdsfor3Health;
        case RewardTypes::HealthBits10:
            return offers.VideoAdsfor10Health;
        case RewardTypes::HealthUnlimited:
            return offers.VideoAdsforUnlimitedHealth;
        case RewardTypes::GemsCard1:
            return offers.VideoAds_Gems_Card1;
        case RewardTypes::GemsCard2:
            return offers.VideoAds_Gems_Card2;
        case RewardTypes::GemsCard3:
            return offers.VideoAds_Gems_Card3;
        case RewardTypes::GemsCard4:
            return offers.VideoAds_Gems_Card4;
        default:
            // Zero doubles as the sign for a reward type that is not sold here; ClaimVideoAdReward
            // stops on it.
            return 0;
    }
}

// The callback carries no offer, so the router's current reward type tells which one was paid.
// With a goal of 2, the first video stores 1 and grants nothing; the second stores 2, sets the
// counter back to 0 and grants.
void HealthShopListener::ClaimVideoAdReward() {
    const RewardTypes offer = PluginCallBackManager::currentRewardType;
    const int needed = required(offer);
    // Without this stop, a type the shop does not sell would gain a counter under its name and
    // pass the test below at once, since 1 >= 0.
    if (needed <= 0) return;
    const std::string_view counter = rewardTypeName(offer);
    const int count = watched(offer) + 1;
    GameConstants::updateConstant(counter, count);
    // Reported for each paid video of card 1, not for the grant; the two coincide while the card
    // needs a single video, as it does by default.
    if (offer == RewardTypes::GemsCard1) {
        if (auto* deep = UnicornDeepAnalysisManager::Instance()) {
            deep->Rewards_Analysis(Rewards_Analysis::Shop_100Gems);
        }
    }
    // Reached at or past the goal: a goal lowered since the videos were counted still grants.
    if (count >= needed) {
        // Videos past the goal are not carried over: a count of 3 against a goal of 2 goes back to
        // 0, not to 1.
        GameConstants::updateConstant(counter, 0);
        grant(offer);
    }
    // Runs after the grant, so the label shows the restarted count and a grant of unlimited energy
    // locks the energy tab straight away.
    SetUI();
}

void HealthShopListener::grant(RewardTypes offer) {
    const auto addUnits = [](int units) {
        for (int i = 0; i < units; ++i) UniversalHealthManger::AddCount();
    };
    switch (offer) {
        case RewardTypes::HealthBits3:
            addUnits(3);
            break;
        case RewardTypes::HealthBits10:
            addUnits(10);
            break;
        case RewardTypes::HealthUnlimited:
            UniversalHealthManger::UnlimitedHealthPurchased();
            // Only the state changes here; the SetUI call that ends ClaimVideoAdReward brings up
            // the gems page.
            CurrentState = State::Dimonds;
            break;
        case RewardTypes::GemsCard1:
            // Spawn positions count from 0, so each card uses the index one below its number.
            grantGems(offers.GemsAmount_Card1, GemsSpawnPositions[0]);
            break;
        case RewardTypes::GemsCard2:
            grantGems(offers.GemsAmount_Card2, GemsSpawnPositions[1]);
            break;
        case RewardTypes::GemsCard3:
            grantGems(offers.GemsAmount_Card3, GemsSpawnPositions[2]);
            break;
        case RewardTypes::GemsCard4:
            grantGems(offers.GemsAmount_Card4, GemsSpawnPositions[3]);
            break;
        default:
            break;
    }
}

void HealthShopListener::grantGems(int amount, const engine::Handle<engine::SceneObject>& from) {
    CoinsCollectFxHeader* fx = CoinsCollectFxHeader::Instance.get();
    // Set before the effect is spawned, so the gems fly from the card that paid and not from the
    // origin of an earlier payout.
    if (fx) fx->origin = from;
    GameConstants::updateGems(GameConstants::getGems() + amount);
    // Without a header there is nothing to fly to; the gems are in the store all the same.
    if (fx) fx->MultipleCoinsSpawn();
}

}  // namespace starmane
