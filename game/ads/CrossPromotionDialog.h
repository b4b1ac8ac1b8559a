#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace starmane {

// One promotion card: an app of our studio, named by its store package id. We ship no image
// files, so a picture is a sprite name the renderer draws with a colour.
struct CrossPromoCreater {
    std::string sprite_Icon;
    engine::Color icon_Color{1.f};
    std::string sprite_Promo;
    engine::Color promo_Color{1.f};
    std::string game_Title;
    std::string game_Discription;
    std::string bundle_Id;
    std::string ios_GameID;
    float ratings_Android = 0.f;
    float ratings_IOS = 0.f;
};

// The card dialog the ad controller shows in place of an interstitial it cannot show. Get opens
// the promoted app's store page; the cross asks the manager to take the dialog away.
class CrossPromotionDialog : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> img_BG;
    engine::Handle<engine::ui::Image> img_Icon;
    engine::Handle<engine::ui::Text> txt_Title;
    engine::Handle<engine::ui::Text> txt_Discription;
    engine::Handle<engine::ui::Text> txt_Ratings;
    engine::Handle<engine::ui::Button> btn_Get;
    engine::Handle<engine::ui::Button> btn_Cross;
    std::string bundleId;
    // The app's number on the other platform's store.
    std::string appID;

    void SetCrossPromotion(const CrossPromoCreater& crossPromo);
    void GetGame();
    void CloseAd();

    void created() override;
};

}  // namespace starmane
