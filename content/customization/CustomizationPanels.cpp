/*
 * Builds the shop side of the character selection as widget trees and wires them to their
 * controllers. buildCustomizationPanels first puts the item models on the preview unicorn, then
 * makes one hidden page per item kind, and the tab strip last. Each page is filled through its
 * ItemPanelManager, whose handle lists gain one entry per item in item order, so an index means
 * the same item in all of them. The switcher's panels and header names are likewise filled in
 * step, with the unicorn list first.
 */
#include "content/customization/CustomizationPanels.h"

#include "content/customization/ItemCatalogue.h"
#include "content/customization/ItemModels.h"
#include "content/menus/ScreenKit.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/ItemPanelManager.h"
#include "game/menus/UnicornPreview.h"
#include "game/unicorn/UnicornSkins.h"

#include <string>

namespace starmane::content::customization {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using namespace menus;
using engine::SceneObject;

// Three cards and the two 10-unit gaps of a row take 3 * 190 + 2 * 10 = 590, which fits the list's
// width of 624; a fourth column would need 790.
constexpr Vec2 kCard{190.f, 150.f};
constexpr engine::TermName kUnlocked{"UNLOCKED"};
// The buy buttons' words (previewBuyButton) and the sound of a new item (ItemPanelManager).
constexpr engine::TermName kWatchVideo{"WatchVideo"};
constexpr engine::TermName kBuyFor{"CharacterBuyFor"};
constexpr engine::SoundName kNewItem{"gift"};
constexpr int kColumns = 3;

// The kind's name as the header shows it.
std::string kindTitle(const engine::Engine& engine, Items kind) {
    return tr(engine, kindTerm(kind), kindEnglish(kind));
}

Place listPlace() {
    return {Vec2(0.f, 0.5f), Vec2(kListPlace.width, kListPlace.height),
            Vec2(kListPlace.x, kListPlace.y)};
}

// The price under an item's picture: a gem or video badge (hidden once owned) and its label.
void priceStrip(SceneObject& card, ItemPanelManager& panel, int n) {
    ui::Image& strip =
        widgets::image(card, "Price", {Vec2(0.5f, 1.f), Vec2(160.f, 34.f), Vec2(0.f, -24.f)},
                       palette::shade, "rounded");
    // The strip lies over the card's button, so it must not catch the pointer, or taps on the
    // price would miss the card.
    strip.raycastTarget = false;
    const Place icon{Vec2(0.f, 0.5f), Vec2(26.f), Vec2(18.f, 0.f)};
    // Both branches give an object of the same name and place, so the panel can hide the badge by
    // its handle however the item is paid for.
    SceneObject& badge = panel.adBasedProps.paidWithVideos(n)
                             ? videoBadge(strip.object(), "CoinsObject", icon)
                             : iconImage(strip.object(), "CoinsObject", icon, Icon::Gem).object();
    panel.CoinsObject.push_back(badge.handle());
    panel.ItemPrice.push_back(handle(fittedLabel(
        strip.object(), "ItemPrice", {Vec2(0.5f), Vec2(116.f, 32.f), Vec2(12.f, 0.f)}, "", 20.f)));
}

// Needs the panel's ItemType and adBasedProps set already, and calls with n rising from 0: each
// call appends to the panel's lists, which hold no item number of their own.
void itemCard(SceneObject& row, ItemPanelManager& panel, int n) {
    ui::Button& card =
        menus::button(row, numbered("Item", n), {Vec2(0.f), kCard, Vec2(0.f)}, "", palette::card);
    SceneObject& entry = card.object();
    // The worn item's card is green under its picture.
    ui::Image& worn =
        widgets::image(entry, "SelectedItem", {Vec2(0.5f), kCard - Vec2(14.f), Vec2(0.f)},
                       palette::accept, "rounded");
    // At 176 by 136 the green leaves a 7-unit rim of the card showing all round.
    worn.raycastTarget = false;
    panel.SelectedItem.push_back(worn.object().handle());
    picture(entry, "Picture", {Vec2(0.5f, 0.f), Vec2(84.f), Vec2(0.f, 54.f)},
            icon(itemIcon(panel.ItemType)).sprite, cardColor(panel.ItemType, n));
    priceStrip(entry, panel, n);
    panel.ItemButtons.push_back(handle(card));
}

// The buy button of each item, all in one place under the preview, as the unicorns' are.
void buyButtons(SceneObject& page, ItemPanelManager& panel) {
    // How an item is paid for varies by item, while the gem price is one for the whole kind.
    for (int n = 0; n < CharaterCustomization::ItemCount; ++n) {
        panel.Buy.push_back(handle(previewBuyButton(
            page, numbered("Buy", n), panel.adBasedProps.paidWithVideos(n), panel.price)));
    }
}

// One kind's panel: a page over the whole dialog with the list of cards where the unicorn list
// is, and the buy buttons under the preview.
SceneObject& itemPanel(SceneObject& dialog, CharacterSelection& screen, Items kind,
                       const KindModels& models) {
    SceneObject& page =
        widgets::fill(dialog, std::string(CharaterCustomization::kindName(kind)) + "Panel");
    auto& panel = page.addComponent<ItemPanelManager>();
    // Set these before building the cards and buy buttons below, which read the kind, the price
    // and the video counts back from the panel.
    panel.ItemType = kind;
    panel.price = gemPrice(kind);
    panel.adBasedProps = videoPrices(kind);
    panel.UnlockedText = tr(page.engine(), kUnlocked, "UNLOCKED");
    panel.ItemObjects = models.Objects;
    if (auto* preview = screen.preview.get()) panel.PlayerAnim = preview->anim;

    ui::ScrollView& list = widgets::scrollView(page, "bar", listPlace(), true);
    // Here first is the leftmost item of a row: 0 gives Row0 with items 0 to 2, 3 gives Row1 with
    // items 3 to 5. The min cuts the last row short when the count is no multiple of three.
    for (int first = 0; first < CharaterCustomization::ItemCount; first += kColumns) {
        SceneObject& row = widgets::rect(list.content->object(), numbered("Row", first / kColumns),
                                         {Vec2(0.f), Vec2(0.f, kCard.y)});
        row.addComponent<ui::RowLayout>().spacing = 10.f;
        for (int n = first; n < std::min(first + kColumns, CharaterCustomization::ItemCount); ++n) {
            itemCard(row, panel, n);
        }
    }
    panel.bar = handle(list);
    buyButtons(page, panel);
    // Each page covers the whole dialog, so it starts inactive until it is opened.
    page.setActive(false);
    return page;
}

// A tab per panel with the kind's picture, and the arrows either side of them.
void tabs(SceneObject& dialog, CharaterCustomization& switcher) {
    constexpr float tabWidth = 80.f;
    constexpr float gap = 6.f;
    constexpr float arrow = 48.f;
    SceneObject& strip = widgets::rect(
        dialog, "Tabs", {Vec2(0.f, 0.f), Vec2(kListPlace.width, 56.f), Vec2(kListPlace.x, 116.f)});
    // Positions count from the strip's centre, so its left edge is -312. The previous arrow sits
    // at -288, the first tab at -312 + 48 + 6 + 40 = -218, and each further tab 86 to the right. A
    // sixth tab ends at 252, short of the next arrow's edge at 264; a seventh would be centred at
    // 298, on top of the arrow.
    const float left = -kListPlace.width / 2.f;
    switcher.PreviousButton = handle(menus::button(
        strip, "PreviousButton", {Vec2(0.5f), Vec2(arrow, 52.f), Vec2(left + arrow / 2.f, 0.f)},
        "<", palette::primary));
    float x = left + arrow + gap + tabWidth / 2.f;
    for (const Items kind : CharaterCustomization::Kinds) {
        ui::Button& tab =
            menus::button(strip, numbered("Tab", static_cast<int>(kind)),
                          {Vec2(0.5f), Vec2(tabWidth, 52.f), Vec2(x, 0.f)}, "", palette::card);
        const bool unicorns = kind == Items::Skins;
        // The unicorn tab takes the coat colour of the unicorn chosen at build time. The others
        // use item 1, because item 0 is the same white for each kind.
        picture(tab.object(), "Picture", {Vec2(0.5f), Vec2(40.f), Vec2(0.f)},
                icon(itemIcon(kind)).sprite,
                unicorns ? unicornSkinLook(chosenUnicorn()).coat : cardColor(kind, 1));
        // Buttons follow the order of Kinds, while the panels follow Skins and then ItemKinds, so
        // the two orders must agree for a tab to share its panel's index.
        switcher.HeaderButtons.push_back(handle(tab));
        x += tabWidth + gap;
    }
    switcher.NextButton = handle(menus::button(
        strip, "NextButton", {Vec2(0.5f), Vec2(arrow, 52.f), Vec2(-left - arrow / 2.f, 0.f)}, ">",
        palette::primary));
    switcher.Normal = palette::card;
    switcher.Selected = palette::primary;
}

}  // namespace

CharaterCustomization& buildCustomizationPanels(SceneObject& panel, CharacterSelection& screen) {
    const engine::Engine& engine = panel.engine();
    auto& switcher = panel.addComponent<CharaterCustomization>();
    switcher.CharacterSelection = engine::handleTo(screen);
    if (SceneObject* title = panel.child("Title")) {
        switcher.HeaderText = handle(*title->getComponent<ui::Text>());
    }
    auto* preview = screen.preview.get();
    auto* model = preview ? preview->body.get() : nullptr;
    // Without a preview model the list stays empty, and the pages are still built, only with no
    // item objects to show.
    const std::vector<KindModels> models =
        model ? addItemModels(*model) : std::vector<KindModels>{};
    // An empty handle still takes index 0 when there is no unicorn list, which keeps the item
    // panels level with their header names.
    switcher.Panels.push_back(screen.bar ? screen.bar->object().handle()
                                         : engine::Handle<SceneObject>{});
    switcher.HeaderNames.push_back(kindTitle(engine, Items::Skins));
    for (const Items kind : CharaterCustomization::ItemKinds) {
        // Stands in when the preview has no models of this kind; it only needs to outlive the
        // itemPanel call, which copies the objects.
        KindModels none{kind, {}};
        const KindModels* onPreview = &none;
        for (const KindModels& found : models) {
            if (found.Name == kind) onPreview = &found;
        }
        switcher.Panels.push_back(itemPanel(panel, screen, kind, *onPreview).handle());
        switcher.HeaderNames.push_back(kindTitle(engine, kind));
    }
    // The strip comes after the pages, which fill the dialog, so that it is the later sibling and
    // lies above them.
    tabs(panel, switcher);
    return switcher;
}

engine::ContentNames customizationNames() {
    engine::ContentNames names{"the customization panels", {}};
    names.add(kUnlocked, kWatchVideo, kBuyFor, kNewItem);
    // Taking the terms from the catalogue means a kind added to Kinds is checked without a change
    // here.
    for (const Items kind : CharaterCustomization::Kinds)
        names.add(engine::TermName(kindTerm(kind)));
    return names;
}

}  // namespace starmane::content::customization
