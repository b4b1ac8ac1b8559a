/*
 * Picks the next promoted app that is not on the device and fills the card with its icon and
 * title. Activation shows a card at once and starts the timed rotation; both go through
 * showNext(), which also records the package that download() opens. When there is nothing to
 * promote, the card is hidden and the recorded package is empty.
 */
#include "game/ads/AdWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/PromotionWidgets.h"

namespace starmane {

void AdWidget::started() {
    const auto self = engine::handleTo(*this);
    if (btn_Widget) btn_Widget->onClick.subscribe(self, [this] { clicked(); });
    if (btn_Download) btn_Download->onClick.subscribe(self, [this] { download(); });
}

void AdWidget::activated() {
    // Shown at once, because rotation() waits a full rotateSeconds before its first turn.
    showNext();
    startSequence(rotation());
}

engine::Sequence AdWidget::rotation() {
    while (true) {
        co_await engine::waitReal(rotateSeconds);
        showNext();
    }
}

void AdWidget::showNext() {
    const CrossPromoManager* manager = CrossPromoManager::instance.get();
    // Cleared before the early returns, so a hidden card never leaves the previous app's package
    // behind.
    shown_.clear();
    if (!manager || manager->GetCrossPromotions().empty()) {
        showCard(false);
        return;
    }
    const auto& cards = manager->GetCrossPromotions();
    // The shared counter is handed in with the card count, so the search follows on from other
    // widgets' turns.
    const auto next = nextUninstalled(customWidetSequence, cards.size(), [&cards](std::size_t i) {
        return std::string_view(cards[i].bundle_Id);
    });
    if (!next) {
        // Every promoted app is on the device already: nothing to promote.
        showCard(false);
        return;
    }
    const CrossPromoCreater& card = cards[*next];
    shown_ = card.bundle_Id;
    if (img_Icon) {
        img_Icon->sprite = card.sprite_Icon;
        img_Icon->color = card.icon_Color;
    }
    if (txt_Title) txt_Title->text = card.game_Title;
    showCard(true);
}

// The card hides while there is nothing to promote; the widget keeps turning, so a manager
// that comes later is shown.
void AdWidget::showCard(bool shown) {
    if (btn_Widget) btn_Widget->object().setActive(shown);
}

void AdWidget::clicked() {
    reportWidgetClick();
}

void AdWidget::download() {
    openPromotedApp(engine(), shown_);
}

}  // namespace starmane
