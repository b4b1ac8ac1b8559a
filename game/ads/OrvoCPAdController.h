#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

#include <vector>

namespace starmane {

class OrvoVideoCrossPromotions;

// The video promotions: shown as skippable house ads (the main menu's more games) or in place
// of a rewarded video the ads service could not give, which they then pay.
class OrvoCPAdController : public engine::Component {
  public:
    static inline engine::SingletonSlot<OrvoCPAdController> instance;

    std::vector<engine::Handle<OrvoVideoCrossPromotions>> videoAds;
    bool isRewarded = false;
    bool isSkipable = false;

    void showVideoCrossPromotion(int ad);
    void showRewardedCrossPromotions(int ad);
    // The next promotion in turn, for callers that do not pick one.
    int nextAd();
    // The promotion on screen, if any.
    OrvoVideoCrossPromotions* showing() const;

    void created() override;

  private:
    void show(int ad);

    int next_ = 0;
};

}  // namespace starmane
