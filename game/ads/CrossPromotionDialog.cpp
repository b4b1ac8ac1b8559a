/*
 * Fills a promotion card from its data record and answers its two buttons. Creation subscribes the
 * buttons; SetCrossPromotion then writes pictures and texts and keeps the package id, which
 * GetGame later hands to the store page. Closing goes through the manager while it still holds
 * this card, so that its handle is cleared along with the object.
 */
#include "game/ads/CrossPromotionDialog.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/ads/AdConstants.h"
#include "game/ads/CrossPromoManager.h"

namespace starmane {

namespace {

void showPicture(engine::ui::Image* image, const std::string& sprite, const engine::Color& color) {
    if (!image) return;
    image->sprite = sprite;
    image->color = color;
}

void showText(engine::ui::Text* text, std::string content) {
    if (text) text->text = std::move(content);
}

}  // namespace

void CrossPromotionDialog::created() {
    if (auto* get = btn_Get.get()) get->onClick.subscribe(handleTo(*this), [this] { GetGame(); });
    if (auto* cross = btn_Cross.get()) {
        cross->onClick.subscribe(handleTo(*this), [this] { CloseAd(); });
    }
}

void CrossPromotionDialog::SetCrossPromotion(const CrossPromoCreater& crossPromo) {
    // The player may leave for the store from here; coming back must not open an app-open ad.
    AdConstants::IsAdWasShowing = true;
    showPicture(img_Icon.get(), crossPromo.sprite_Icon, crossPromo.icon_Color);
    showPicture(img_BG.get(), crossPromo.sprite_Promo, crossPromo.promo_Color);
    showText(txt_Title.get(), crossPromo.game_Title);
    // Only the description passes through translate; the title is shown as it was given.
    showText(txt_Discription.get(), engine::i18n::translate(engine(), crossPromo.game_Discription));
    // One decimal is kept even for whole ratings, so 4 reads "4.0".
    showText(txt_Ratings.get(), engine::format("{:.1f}", crossPromo.ratings_Android));
    bundleId = crossPromo.bundle_Id;
    appID = crossPromo.ios_GameID;
}

void CrossPromotionDialog::GetGame() {
    if (auto* store = engine().service<engine::ads::StorePage>()) store->open(bundleId);
}

void CrossPromotionDialog::CloseAd() {
    // The address check keeps a card that was already replaced from taking down the newer one.
    if (CrossPromoManager* manager = CrossPromoManager::instance.get();
        manager && manager->CPObbject1() == this) {
        manager->DestroyCrossPromotion();
        return;
    }
    // A dialog the manager no longer keeps still closes when the player asks.
    object().scene().destroy(object());
}

}  // namespace starmane
