/*
 * Holds what each item kind costs, how it is named and what colour its cards are. Prices, videos
 * and names are looked up by kind in one table through offer, and colours by position in a second
 * table. Lookups outside the tables return a default instead of failing, which is how the unicorns
 * themselves, having no offer, get their title.
 */
#include "content/customization/ItemCatalogue.h"

#include "engine/render/Material.h"

#include <array>

namespace starmane::content::customization {
namespace {

using engine::render::rgb;
// Sizes the tables below. If ItemCount grows, video counts left out of a row become 0, so those
// items would be sold for gems.
constexpr int kItems = CharaterCustomization::ItemCount;

struct KindOffer {
    Items kind;
    int price;
    // Videos per item (0: sold for gems).
    std::array<int, kItems> videos;
    std::string_view term;
    std::string_view english;
};

// Wings are the grandest, so they cost a little more.
constexpr std::array<KindOffer, 5> kOffers{{
    {Items::Wings, 150, {0, 0, 0, 2, 0, 3}, "KindWings", "Wings"},
    {Items::Hair, 100, {0, 0, 2, 0, 0, 3}, "KindHair", "Manes"},
    {Items::Horns, 100, {0, 0, 0, 2, 3, 0}, "KindHorns", "Horns"},
    {Items::Bands, 100, {0, 0, 3, 0, 2, 0}, "KindBands", "Head Bands"},
    {Items::Tails, 100, {0, 2, 0, 0, 0, 3}, "KindTails", "Tails"},
}};

// Returns null for a kind with no row, such as Skins, and each caller supplies its own default.
// The pointer stays valid because the table is static.
const KindOffer* offer(Items kind) {
    for (const KindOffer& entry : kOffers) {
        if (entry.kind == kind) return &entry;
    }
    return nullptr;
}

}  // namespace

int gemPrice(Items kind) {
    const KindOffer* entry = offer(kind);
    return entry ? entry->price : 100;
}

int videosFor(Items kind, int number) {
    const KindOffer* entry = offer(kind);
    if (!entry || number < 0 || number >= kItems) return 0;
    return entry->videos[static_cast<std::size_t>(number)];
}

AdBasedProps videoPrices(Items kind) {
    AdBasedProps props;
    // Both lists are indexed by item: Wings give 0, 0, 0, 2, 0, 3 in adNumber, with WithAd true at
    // 3 and 5 only. A kind without an offer gets false and 0 throughout.
    for (int n = 0; n < kItems; ++n) {
        props.WithAd.push_back(videosFor(kind, n) > 0);
        props.adNumber.push_back(videosFor(kind, n));
    }
    return props;
}

engine::Color cardColor(Items kind, int number) {
    // Item 0 is the starter, white on every card whatever the unicorn's colours.
    static const std::array<std::array<engine::Color, kItems>, 5> colors{{
        {rgb(236, 240, 255), rgb(255, 140, 200), rgb(186, 120, 255), rgb(255, 204, 70),
         rgb(170, 228, 255), rgb(140, 236, 255)},
        {rgb(236, 240, 255), rgb(255, 120, 150), rgb(255, 150, 210), rgb(200, 160, 255),
         rgb(70, 224, 200), rgb(255, 214, 80)},
        {rgb(236, 240, 255), rgb(255, 200, 60), rgb(170, 240, 255), rgb(255, 130, 190),
         rgb(255, 90, 110), rgb(255, 130, 200)},
        {rgb(236, 240, 255), rgb(110, 204, 120), rgb(255, 210, 80), rgb(255, 128, 184),
         rgb(80, 140, 255), rgb(255, 246, 236)},
        {rgb(236, 240, 255), rgb(255, 110, 130), rgb(255, 170, 220), rgb(200, 160, 255),
         rgb(60, 216, 208), rgb(255, 200, 80)},
    }};
    // Rows are picked by the enum's value less one, not by searching as offer does, so reordering
    // Items would shift the colours. A kind of value 0 gives -1 and falls to white.
    const auto kindIndex = static_cast<int>(kind) - 1;
    if (kindIndex < 0 || kindIndex >= 5 || number < 0 || number >= kItems)
        return rgb(255, 255, 255);
    return colors[static_cast<std::size_t>(kindIndex)][static_cast<std::size_t>(number)];
}

// "Skins" are the unicorns themselves: their list keeps the screen's own title.
std::string_view kindTerm(Items kind) {
    const KindOffer* entry = offer(kind);
    return entry ? entry->term : "CharacterTitle";
}

std::string_view kindEnglish(Items kind) {
    const KindOffer* entry = offer(kind);
    return entry ? entry->english : "Choose your Unicorn";
}

}  // namespace starmane::content::customization
