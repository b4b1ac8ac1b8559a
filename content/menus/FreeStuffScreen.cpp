/*
 * Makes the cards of the free stuff board and the dialog that shows them. freeStuffCards turns
 * each card id into its texts, video count, picture and key, choosing between repeatable, item and
 * skin cards by the id's range. buildFreeStuff hands that list to a FreeStuffManager, together
 * with a template that builds an empty card and the grid the cards go into. The card built by
 * buildFreeStuffCard is blank, so its FreeStufCardManager carries the handles needed to fill it
 * in.
 */
#include "content/customization/ItemCatalogue.h"
#include "content/menus/MenuScreenBuilders.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/FreeStufCardManager.h"
#include "game/economy/FreeStuffManager.h"
#include "game/unicorn/UnicornSkins.h"

#include <array>
#include <string>

namespace starmane::content::menus {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace terms = free_stuff_terms;
using Items = CharaterCustomization::Items;

// Three cards and two gaps of 20 take 1000 of the grid's 1040 width, and two rows take 420 of its
// 430 height.
const Vec2 kCardSize(320.f, 200.f);

// The repeatable cards: gems or energy, and the videos each takes.
struct RepeatableCard {
    const char* key;
    int amount;
    bool energy;
    int videos;
};
// Indexed directly by card id, so the order of the rows is the order of the ids, which start at 0.
// If RepeatableCards is raised without a new row this still compiles, but the extra row is zeroed,
// with a null key and no videos.
constexpr std::array<RepeatableCard, free_stuff::RepeatableCards> kRepeatable{{
    {"FreeGems10", 10, false, 1},
    {"FreeGems35", 35, false, 2},
    {"FreeGems50", 50, false, 3},
    {"FreeEnergy1", 1, true, 2},
    {"FreeEnergy3", 3, true, 4},
}};
constexpr int kSkinVideos = 4;

FreeStuff repeatableCard(const engine::Engine& engine, int id) {
    // Only valid for ids that free_stuff::repeatable accepts; the index is not checked here.
    const RepeatableCard& card = kRepeatable[static_cast<std::size_t>(id)];
    const std::string what =
        card.energy ? tr(engine, terms::Energy, "Energy") : tr(engine, terms::Gems, "Gems");
    return {id,
            what,
            std::to_string(card.amount) + " " + what,
            card.videos,
            icon(card.energy ? Icon::Energy : Icon::Gem),
            card.key};
}

FreeStuff skinCard(const engine::Engine& engine, int id) {
    // Skins count from 1: the id FirstSkinCard is skin 1 and gets the key "FreeSkin1". The card's
    // colour is that skin's coat.
    const int skin = id - free_stuff::FirstSkinCard + 1;
    const std::string name = tr(engine, terms::NewUnicorn, "A new unicorn");
    return {id,
            name,
            name,
            kSkinVideos,
            {icon(Icon::Unicorn).sprite, unicornSkinLook(skin).coat},
            "FreeSkin" + std::to_string(skin)};
}

FreeStuff itemCard(const engine::Engine& engine, int id, Items kind) {
    // Item ids run in blocks of ItemCardsPerKind, one block per kind, and the number restarts at 1
    // in each block. The first id of the second block has an offset equal to the block size, so
    // the remainder is 0 and the number 1.
    const int number = (id - free_stuff::FirstItemCard) % free_stuff::ItemCardsPerKind + 1;
    const std::string name =
        tr(engine, customization::kindTerm(kind), customization::kindEnglish(kind));
    // An item that videosFor puts at zero videos still costs one here. The key is made from
    // kindName and the number instead of the translated name, so it stays the same in every
    // language.
    return {id,
            name,
            name,
            std::max(1, customization::videosFor(kind, number)),
            {icon(itemIcon(kind)).sprite, customization::cardColor(kind, number)},
            "Free" + std::string(CharaterCustomization::kindName(kind)) + std::to_string(number)};
}

}  // namespace

// One card for each id from 0 to CardCount - 1, in order, so a card's index in the list equals its
// id.
std::vector<FreeStuff> freeStuffCards(const engine::Engine& engine) {
    std::vector<FreeStuff> cards;
    for (int id = 0; id < free_stuff::CardCount; ++id) {
        if (free_stuff::repeatable(id)) {
            cards.push_back(repeatableCard(engine, id));
        } else if (const auto kind = free_stuff::itemKind(id)) {
            cards.push_back(itemCard(engine, id, *kind));
        } else {
            // Whatever is neither repeatable nor an item counts as a skin, so a new range of ids
            // needs its own test before this branch.
            cards.push_back(skinCard(engine, id));
        }
    }
    return cards;
}

// Holds the six terms this screen takes from free_stuff_terms. The names of the item kinds use
// terms from customization and are not listed here.
engine::ContentNames freeStuffNames() {
    engine::ContentNames names{"the free stuff", {}};
    names.add(terms::FreeStuff, terms::Gems, terms::Energy, terms::NewUnicorn, terms::Watch,
              terms::Claim);
    return names;
}

// A card: its picture at the left, what it pays and the videos counted at the right, and the
// watch or claim button along its foot.
void buildFreeStuffCard(SceneObject& root) {
    const engine::Engine& engine = root.engine();
    // The card is built from a template with its own root, so it brings its own RectTransform and
    // background.
    root.addComponent<ui::RectTransform>().anchorAt(Vec2(0.5f), kCardSize, Vec2(0.f));
    auto& background = root.addComponent<ui::Image>();
    background.color = palette::card;
    background.sprite = "rounded";
    auto& card = root.addComponent<FreeStufCardManager>();
    // The gem is only a starting picture; each card's real icon comes with its FreeStuff entry.
    card.CardAttributes.Icon = handle(
        iconImage(root, "Icon", {Vec2(0.f, 0.5f), Vec2(90.f), Vec2(64.f, -24.f)}, Icon::Gem));
    card.CardAttributes.Detials = handle(
        fittedLabel(root, "Detials", {Vec2(0.62f, 0.22f), Vec2(190.f, 50.f), Vec2(0.f)}, "", 26.f));
    card.CardAttributes.NumberOfVideosToWatch =
        handle(label(root, "NumberOfVideosToWatch",
                     {Vec2(0.62f, 0.5f), Vec2(190.f, 40.f), Vec2(0.f)}, "", 30.f));
    // Watch and Claim share this place. Claim starts inactive, so a new card shows Watch.
    const Place foot{Vec2(0.5f, 1.f), Vec2(200.f, 52.f), Vec2(0.f, -36.f)};
    ui::Button& watch =
        menus::button(root, "VideoBase", foot, tr(engine, terms::Watch, "Watch"), palette::primary);
    card.VideoBase = handle(watch);
    card.AdLabel =
        videoBadge(watch.object(), "AdLabel", {Vec2(1.f, 0.f), Vec2(48.f, 30.f), Vec2(0.f)})
            .handle();
    // The badge is a child of the Watch button, so it can show only while that button is active.
    card.AdLabel->setActive(false);
    ui::Button& claim =
        menus::button(root, "Claim", foot, tr(engine, terms::Claim, "Claim"), palette::accept);
    card.Claim = handle(claim);
    claim.object().setActive(false);
}

void buildFreeStuff(SceneObject& root) {
    screenCanvas(root, order::screen);
    const engine::Engine& engine = root.engine();
    SceneObject& panel =
        dialogPanel(root, tr(engine, terms::FreeStuff, "Free Stuff"), {1120.f, 580.f});
    auto& board = root.addComponent<FreeStuffManager>();
    SceneObject& cards =
        widgets::rect(panel, "ParentObject", {Vec2(0.5f), Vec2(1040.f, 430.f), Vec2(0.f, 30.f)});
    auto& grid = cards.addComponent<ui::GridLayout>();
    grid.cellSize = kCardSize;
    grid.cellSpacing = Vec2(20.f, 20.f);
    grid.columns = 3;
    grid.childAlign = ui::LayoutAlign::Center;
    board.ParentObject = cards.handle();
    board.CardsDetails = freeStuffCards(engine);
    // The manager gets the builder itself, not a finished card, so this function creates no cards.
    board.CardsPrefab = engine::Template("FreeStuffCard", buildFreeStuffCard);
    board.BackButton = handle(closeButton(panel));
}

}  // namespace starmane::content::menus
