#include "game/ads/AdWidget.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/ads/CrossPromoManager.h"
#include "game/analytics/OrvoAnalysisManager.h"

namespace starmane {

void AdWidget::started() {
    const auto self = engine::handleTo(*this);
    if (btn_Widget) btn_Widget->onClick.subscribe(self, [this] { clicked(); });
    if (btn_Download) btn_Download->onClick.subscribe(self, [this] { download(); });
}

void AdWidget::activated() {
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
    shown_.clear();
    if (!manager || manager->GetCrossPromotions().empty()) {
        showCard(false);
        return;
    }
    const auto& cards = manager->GetCrossPromotions();
    const int count = static_cast<int>(cards.size());
    for (int tried = 0; tried < count; ++tried) {
        const int at = ((customWidetSequence % count) + count) % count;
        customWidetSequence = (at + 1) % count;
        const CrossPromoCreater& card = cards[static_cast<std::size_t>(at)];
        if (AdConstants::IsCurrentPackageAvailable(card.bundle_Id)) continue;
        shown_ = card.bundle_Id;
        if (img_Icon) {
            img_Icon->sprite = card.sprite_Icon;
            img_Icon->color = card.icon_Color;
        }
        if (txt_Title) txt_Title->text = card.game_Title;
        showCard(true);
        return;
    }
    // Every promoted app is on the device already: nothing to promote.
    showCard(false);
}

// The card hides while there is nothing to promote; the widget keeps turning, so a manager
// that comes later is shown.
void AdWidget::showCard(bool shown) {
    if (btn_Widget) btn_Widget->object().setActive(shown);
}

void AdWidget::clicked() {
    if (auto* analytics = OrvoAnalysisManager::Instance())
        analytics->AdAnalysis("CP_WIDGET", "none");
}

void AdWidget::download() {
    if (shown_.empty()) return;
    clicked();
    AdConstants::IsAdWasShowing = true;
    if (auto* store = engine().service<engine::ads::StorePage>()) store->open(shown_);
}

}  // namespace starmane
