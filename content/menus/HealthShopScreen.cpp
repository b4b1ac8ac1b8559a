/*
 * Reads the prices of the energy and gem shop from a JSON file and builds the shop dialog.
 * registerHealthShop loads and checks the numbers, provides them as a service and installs the
 * access to the energy shop; buildHealthShop later looks that service up, so registration has to
 * come first. The dialog has two tabs and two pages of four offer cards, all reached through
 * handles in the HealthShopListener on the root. A bad file yields a message and registers
 * nothing.
 */
#include "content/menus/HealthShopScreen.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <map>
#include <memory>

namespace starmane::content {
namespace {

using namespace menus;
namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;

// Every number of the offers, by its name in the file.
std::map<std::string_view, int HealthShopOffers::*> offerNumbers() {
    // This table decides both which names the file may hold and which it must hold. A new number
    // in HealthShopOffers needs a row here, or a file that names it is refused; once the row
    // exists, a file without the name is refused. The keys are string literals, so the views stay
    // valid.
    return {
        {"VideoAdsfor3Health", &HealthShopOffers::VideoAdsfor3Health},
        {"VideoAdsfor10Health", &HealthShopOffers::VideoAdsfor10Health},
        {"VideoAdsforUnlimitedHealth", &HealthShopOffers::VideoAdsforUnlimitedHealth},
        {"VideoAds_Gems_Card1", &HealthShopOffers::VideoAds_Gems_Card1},
        {"VideoAds_Gems_Card2", &HealthShopOffers::VideoAds_Gems_Card2},
        {"VideoAds_Gems_Card3", &HealthShopOffers::VideoAds_Gems_Card3},
        {"VideoAds_Gems_Card4", &HealthShopOffers::VideoAds_Gems_Card4},
        {"GemsAmount_Card1", &HealthShopOffers::GemsAmount_Card1},
        {"GemsAmount_Card2", &HealthShopOffers::GemsAmount_Card2},
        {"GemsAmount_Card3", &HealthShopOffers::GemsAmount_Card3},
        {"GemsAmount_Card4", &HealthShopOffers::GemsAmount_Card4},
    };
}

// Highest values the file may give. Both fit an int, so a value that passes the range check can be
// narrowed without loss.
constexpr int kMostVideos = 1000;
constexpr int kMostGems = 1'000'000;

const Vec2 kCard{220.f, 270.f};
// Four cells take 960 of the page's 1000 width and leave 20 between cards. The zero height is
// harmless as there is a single row.
const Vec2 kCell{240.f, 0.f};
const Vec2 kBadge{56.f, 34.f};

// One offer card: a button with its icon, its title and the row of its price (the video badge,
// and the videos counted so far when the offer takes more than one).
struct Card {
    // Button and badge are set for every card; price is null when the offer is not counted, so
    // check that before using it.
    ui::Button* button;
    SceneObject* badge;
    ui::Text* price;
};

Card offerCard(SceneObject& page, std::string name, int index, Icon thing, std::string title,
               float titleY, bool counted) {
    ui::Button& card = button(page, std::move(name),
                              {Vec2(0.5f), kCard, gridCell(index, 4, 4, kCell)}, "", palette::card);
    iconImage(card.object(), "Icon", {Vec2(0.5f, 0.28f), Vec2(90.f), Vec2(0.f)}, thing);
    label(card.object(), "Title", {Vec2(0.5f, titleY), Vec2(210.f, 44.f), Vec2(0.f)},
          std::move(title), 28.f);
    Card made{&card, nullptr, nullptr};
    // With a count to show, the badge moves 70 to the left to make room for the price text;
    // without one it stands in the middle.
    const float badgeX = counted ? -70.f : 0.f;
    made.badge =
        &videoBadge(card.object(), "VideoIcon", {Vec2(0.5f, 0.86f), kBadge, Vec2(badgeX, 0.f)});
    if (counted) {
        made.price = &label(card.object(), "Price",
                            {Vec2(0.5f, 0.86f), Vec2(200.f, 40.f), Vec2(0.f)}, "", 26.f);
    }
    return made;
}

// Both pages get the same rectangle, so switching tabs swaps the cards without moving anything.
// They overlap while both are active.
SceneObject& page(SceneObject& panel, std::string name) {
    return widgets::rect(panel, std::move(name),
                         {Vec2(0.5f), Vec2(1000.f, 300.f), Vec2(0.f, 20.f)});
}

// Returns the button's Image, not the button, because the listener's tab handles are filled with
// it. The badge's handle goes out through the reference parameter.
ui::Image& tab(SceneObject& panel, std::string name, float x, std::string title,
               engine::Handle<engine::SceneObject>& badge, std::string badgeName) {
    // The variable hides the function of the same name already within its own initializer, so the
    // call has to be qualified.
    ui::Button& button =
        menus::button(panel, std::move(name), {Vec2(0.5f, 0.f), Vec2(220.f, 56.f), Vec2(x, 112.f)},
                      std::move(title), palette::card);
    badge = videoBadge(button.object(), std::move(badgeName),
                       {Vec2(1.f, 0.f), Vec2(48.f, 28.f), Vec2(-6.f, 4.f)})
                .handle();
    return *button.object().getComponent<ui::Image>();
}

void buildEnergyPage(SceneObject& panel, HealthShopListener& shop) {
    const engine::Engine& engine = panel.engine();
    SceneObject& energy = page(panel, "EnergyDialog");
    shop.EnergyDialog = energy.handle();
    const std::array<std::string, 4> titles{
        tr(engine, "ShopEnergy1", "1 Energy"), tr(engine, "ShopEnergy3", "3 Energy"),
        tr(engine, "ShopEnergy10", "10 Energy"), tr(engine, "ShopEnergyUnlimited", "Unlimited")};
    for (int i = 0; i < 4; ++i) {
        // The first offer is one video for one unit, so it counts nothing.
        const bool counted = i > 0;
        const Card card = offerCard(energy, numbered("EnergyOffer", i), i, Icon::Energy,
                                    titles[static_cast<std::size_t>(i)], 0.62f, counted);
        shop.EnergyOffers[static_cast<std::size_t>(i)] = handle(*card.button);
        // The energy page is built first, so VideoIcons holds its four badges at 0 to 3 and those
        // of the gems page at 4 to 7.
        shop.VideoIcons.push_back(card.badge->handle());
        if (counted) {
            // Prices skip the first card, so offer 1 fills EnergyPrices[0] and is named with 0
            // too. The gems page differs: there the name keeps the card's index.
            card.price->object().setName(numbered("EnergyPrices", i - 1));
            shop.EnergyPrices[static_cast<std::size_t>(i - 1)] = handle(*card.price);
        }
    }
}

void buildGemsPage(SceneObject& panel, HealthShopListener& shop) {
    const engine::Engine& engine = panel.engine();
    SceneObject& gems = page(panel, "DimondsDialog");
    shop.DimondsDialog = gems.handle();
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool counted = i > 0;
        const Card card = offerCard(gems, numbered("GemCard", i), i, Icon::Gem,
                                    tr(engine, "Gems", "Gems"), 0.7f, counted);
        shop.GemCards[at] = handle(*card.button);
        shop.VideoIcons.push_back(card.badge->handle());
        SceneObject& face = card.button->object();
        // Left empty because the amount comes from the offers, not from this layout. The name
        // counts from 1, like GemsAmount_Card1 in the file, while the array counts from 0.
        ui::Text& amount = label(face, numbered("GemsText_Card", i + 1),
                                 {Vec2(0.5f, 0.55f), Vec2(200.f, 50.f), Vec2(0.f)}, "", 38.f);
        amount.color = palette::gold;
        shop.GemsText[at] = handle(amount);
        // A small empty rectangle at the icon's centre, there only to mark a position on the card.
        shop.GemsSpawnPositions[at] = widgets::rect(face, numbered("GemsSpawnPositions", i),
                                                    {Vec2(0.5f, 0.28f), Vec2(10.f), Vec2(0.f)})
                                          .handle();
        if (counted) {
            // Card 1 is named with 1 but stored at index 0.
            card.price->object().setName(numbered("GemsPrices", i));
            shop.GemsPrices[at - 1] = handle(*card.price);
        }
    }
}

}  // namespace

// Returns either a complete set of offers or a message about the first problem found; a partly
// filled set never gets out.
std::variant<HealthShopOffers, std::string> loadHealthShopOffers(
    const std::filesystem::path& file) {
    auto json = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&json)) return *error;
    const auto& root = std::get<nlohmann::json>(json);
    if (!root.is_object()) return engine::format("{}: the offers must be an object", file.string());
    const auto numbers = offerNumbers();
    // Unknown names are refused before any value is read, so a misspelt name is reported itself
    // and not as a missing number.
    for (const auto& [name, value] : root.items()) {
        if (!numbers.contains(name)) {
            return engine::format("{}: \"{}\" is no number of the shop", file.string(), name);
        }
    }
    HealthShopOffers offers;
    for (const auto& [name, field] : numbers) {
        const std::string key(name);
        // The test for presence must come first, because looking up a missing key in a const JSON
        // object is undefined. A value written as 3.0 is refused as well, since it is not stored
        // as an integer.
        if (!root.contains(key) || !root[key].is_number_integer()) {
            return engine::format("{}: \"{}\" must be a whole number", file.string(), name);
        }
        // Read wider than int, so a number such as 5000000000 reaches the range check whole
        // instead of being cut down first.
        const auto value = root[key].get<long long>();
        // An offer needing no video would grant on every counted one, and a card of no gems
        // sells nothing.
        const int most = name.starts_with("GemsAmount") ? kMostGems : kMostVideos;
        // GemsAmount_Card2 may go up to 1000000, but VideoAds_Gems_Card2 only up to 1000, because
        // the limit goes by the start of the name.
        if (value < 1 || value > most) {
            return engine::format("{}: \"{}\" is {}; it must be from 1 to {}", file.string(), name,
                                  value, most);
        }
        offers.*field = static_cast<int>(value);
    }
    return offers;
}

// Returns nothing on success and the message on failure. The offers are provided before the shop
// access is installed, so access never exists without them.
std::optional<std::string> registerHealthShop(engine::Engine& engine) {
    auto offers = loadHealthShopOffers(contentFile("menus/health_shop.json"));
    if (auto* error = std::get_if<std::string>(&offers)) return *error;
    engine.services().provide<HealthShopOffers>(
        std::make_shared<HealthShopOffers>(std::get<HealthShopOffers>(offers)));
    HealthShopListener::installEnergyShopAccess(engine);
    return std::nullopt;
}

}  // namespace starmane::content

namespace starmane::content::menus {

void buildHealthShop(SceneObject& root) {
    // Under the header, so its counters stay in view and take the flying gems.
    screenCanvas(root, order::underHeader);
    const engine::Engine& engine = root.engine();
    SceneObject& panel = dialogPanel(root, tr(engine, "Shop", "Shop"), {1080.f, 580.f});
    auto& shop = root.addComponent<HealthShopListener>();
    // Without the service the listener keeps the offers it was constructed with, and the dialog is
    // still built.
    if (const auto* offers = engine.service<HealthShopOffers>()) shop.offers = *offers;
    // The looks for the tab images returned by tab(); Normal matches the colour the tabs are
    // created with, so neither looks selected yet.
    shop.Normal = {"rounded", palette::card};
    shop.Selected = {"rounded", palette::primary};
    shop.EnergyButton = handle(tab(panel, "EnergyButton", -120.f, tr(engine, "Energy", "Energy"),
                                   shop.EnergyAdsLabel, "EnergyAdsLabel"));
    shop.DimondsButton = handle(tab(panel, "DimondsButton", 120.f, tr(engine, "Gems", "Gems"),
                                    shop.GemsAdsLabel, "GemsAdsLabel"));
    buildEnergyPage(panel, shop);
    buildGemsPage(panel, shop);
    ui::Text& hint =
        label(panel, "Tutorial", {Vec2(0.5f, 1.f), Vec2(900.f, 40.f), Vec2(0.f, -36.f)},
              tr(engine, "ShopOutOfEnergy", "Out of energy? Watch a video for more!"), 26.f);
    hint.color = palette::gold;
    // Built hidden; the listener gets the object's handle, so it can show the hint without
    // building it again.
    hint.object().setActive(false);
    shop.Tutorial = hint.object().handle();
    shop.CloseButton = handle(closeButton(panel));
}

}  // namespace starmane::content::menus
