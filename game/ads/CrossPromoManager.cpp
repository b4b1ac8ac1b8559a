#include "game/ads/CrossPromoManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdController.h"
#include "game/analytics/OrvoAnalysisManager.h"

namespace starmane {

void CrossPromoManager::created() {
    instance.replace(*this);
}

void CrossPromoManager::ShowCrossPromotion() {
    if (crossPromos.empty() || !crossPromotionDialog) {
        engine::log::warn("cross promotion: no card to show");
        return;
    }
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->AdAnalysis("CP_INTERSTITIAL", "none");
    }
    // The index is shared by the run; a shorter list than the one it counted through still
    // gets a card of its own.
    const auto count = static_cast<std::int32_t>(crossPromos.size());
    const std::int32_t index = ((seq_CrossPromo % count) + count) % count;
    seq_CrossPromo = (index + 1) % count;

    // One card on screen: a new one takes the place of the last.
    DestroyCrossPromotion();
    engine::SceneObject& root = object().scene().instantiate(crossPromotionDialog, &object());
    // The resource's name has slashes; the object is named so a path can reach it.
    root.setName("OrvoCrossPromotions");
    auto* dialog = root.getComponent<CrossPromotionDialog>();
    if (!dialog) {
        engine::log::error("cross promotion: the template \"{}\" has no card dialog",
                           crossPromotionDialog.name());
        object().scene().destroy(root);
        return;
    }
    CPObbject = handleTo(*dialog);
    dialog->SetCrossPromotion(crossPromos[static_cast<std::size_t>(index)]);

    if (AdController* ads = AdController::instance.get()) {
        ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
        ads->HideBannerAd(AdController::BannerAdTypes::ADAPTIVE);
        ads->HideBannerAd(AdController::BannerAdTypes::NATIVE);
    }
}

void CrossPromoManager::DestroyCrossPromotion() {
    if (CrossPromotionDialog* dialog = CPObbject.get()) {
        dialog->object().scene().destroy(dialog->object());
    }
    CPObbject.reset();
}

}  // namespace starmane
