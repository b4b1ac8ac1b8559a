#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/ads/CrossPromotionDialog.h"

#include <cstdint>
#include <vector>

namespace starmane {

// House promotions of our studio's other apps, shown by the game itself without the ads
// service. Sits on the ad controller's object and lives across loads with it.
class CrossPromoManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<CrossPromoManager> instance;
    // The next card to show; shared by every manager of the run.
    static inline std::int32_t seq_CrossPromo = 0;

    // The cards, in the order they are shown ("Cross Promotions/Cards").
    std::vector<CrossPromoCreater> crossPromos;
    // The card dialog ("Cross Promotions/Prefabs/OrvoCrossPromotions").
    engine::Template crossPromotionDialog;

    // Shows the next card in list order, cycling, and hides every banner under it. With no
    // cards (or no dialog template) it shows nothing.
    void ShowCrossPromotion();
    void DestroyCrossPromotion();
    const std::vector<CrossPromoCreater>& GetCrossPromotions() const { return crossPromos; }
    // The dialog on screen, if any.
    CrossPromotionDialog* CPObbject1() const { return CPObbject.get(); }

    void created() override;

  private:
    engine::Handle<CrossPromotionDialog> CPObbject;
};

}  // namespace starmane
