#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "game/ads/RewardTypes.h"
#include "game/menus/MenuScreen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace starmane {

// The shop's offers: how many videos each needs and how many gems each gem card gives.
// Content configures them, each at least 1.
struct HealthShopOffers {
    int VideoAdsfor3Health = 2;
    int VideoAdsfor10Health = 5;
    int VideoAdsforUnlimitedHealth = 20;
    int VideoAds_Gems_Card1 = 1;
    int VideoAds_Gems_Card2 = 3;
    int VideoAds_Gems_Card3 = 6;
    int VideoAds_Gems_Card4 = 12;
    int GemsAmount_Card1 = 100;
    int GemsAmount_Card2 = 250;
    int GemsAmount_Card3 = 600;
    int GemsAmount_Card4 = 1500;
};

// The energy and gems shop: a dialog over the current screen with an energy page (1, 3, 10
// and unlimited energy) and a gems page (four cards), all paid with rewarded videos. Each
// offer counts its videos in the store under the name of its reward type and grants once the
// count reaches the offer's number, starting again at 0.
class HealthShopListener : public MenuScreen {
  public:
    enum class State : std::int32_t { Energy = 0, Dimonds = 1 };
    // The page the next shop opens on; a closed shop leaves the gems page.
    static inline State CurrentState = State::Dimonds;
    static inline engine::SingletonSlot<HealthShopListener> Instance;

    // A tab's look.
    struct TabPicture {
        std::string sprite;
        engine::Color color{1.f};
    };

    HealthShopOffers offers;

    engine::Handle<engine::SceneObject> EnergyDialog;
    engine::Handle<engine::SceneObject> DimondsDialog;
    // The page tabs (images that are buttons).
    engine::Handle<engine::ui::Image> EnergyButton;
    engine::Handle<engine::ui::Image> DimondsButton;
    TabPicture Normal;
    TabPicture Selected;
    // Labels of the 3, 10 and unlimited energy offers, and of gem cards 2, 3 and 4.
    std::array<engine::Handle<engine::ui::Text>, 3> EnergyPrices;
    std::array<engine::Handle<engine::ui::Text>, 3> GemsPrices;
    std::vector<engine::Handle<engine::SceneObject>> VideoIcons;
    std::array<engine::Handle<engine::SceneObject>, 4> GemsSpawnPositions;
    engine::Handle<engine::SceneObject> EnergyAdsLabel;
    engine::Handle<engine::SceneObject> GemsAdsLabel;
    // The out-of-energy hint.
    engine::Handle<engine::SceneObject> Tutorial;
    std::array<engine::Handle<engine::ui::Text>, 4> GemsText;

    // The offers' buttons: 1, 3, 10 and unlimited energy; gem cards 1 to 4; close.
    std::array<engine::Handle<engine::ui::Button>, 4> EnergyOffers;
    std::array<engine::Handle<engine::ui::Button>, 4> GemCards;
    engine::Handle<engine::ui::Button> CloseButton;

    // Opens the shop over the current screen on `page` (an open one gives way to it); null
    // when there is no menu manager or no shop template.
    static engine::SceneObject* Open(State page);
    // Closes the open shop, if any.
    static void CloseOpenShop(engine::Scene& scene);
    // Out of energy: the shop opens on its energy page. True when it did, or would have with
    // a shop to open; the caller then stays where it is.
    static bool OpenIfOutOfEnergy();
    // Lets the energy rules open the shop after an overdraft.
    static void installEnergyShopAccess(engine::Engine& engine);

    void WatchAdForhealth();
    // The energy manager's video for one more unit, which the router pays itself (the shop's
    // 1-energy offer and the stable's energy button ask for it).
    static void ShowAdToIncreaseHealthBit();
    void BuyHealth3();
    void BuyHealth10();
    void BuyHealthUnlimited();
    void Dimonds_Card1();
    void Dimonds_Card2();
    void Dimonds_Card3();
    void Dimonds_Card4();
    void EnergyButtonClicked();
    void DimondsButtonClicked();
    void CloseDialoge();

    // A video for one of the shop's reward types paid out (the router's current type).
    void ClaimVideoAdReward();
    void SetUI();

    // Videos counted so far and videos required for an offer of the shop; the required number
    // is 0 for a reward type the shop does not sell.
    static int watched(RewardTypes offer);
    int required(RewardTypes offer) const;

    void created() override;
    void activated() override;
    void destroyed() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Shop_Menu; }

  private:
    enum class Feedback { Haptic, None };
    enum class Availability { Check, Skip };
    void requestVideo(RewardTypes offer, Feedback feedback, Availability availability);
    void grant(RewardTypes offer);
    void grantGems(int amount, const engine::Handle<engine::SceneObject>& from);
    void showPage(State page);
    void lookOf(const engine::Handle<engine::ui::Image>& tab, const TabPicture& look) const;
    void setEnergyTabInteractable(bool interactable) const;

    bool closing_ = false;
};

}  // namespace starmane
