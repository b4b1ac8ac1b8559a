// The bot in the gem bonus level: while the countdown runs it walks to the nearest gem left,
// jumping for the ones set high (a trampoline throws it up to those above it); at the end it
// takes the reset video once when ads are filled, then Next.
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/autoplay/Taps.h"
#include "game/bonus/gems/BonusLevelEndMenuListener.h"
#include "game/bonus/gems/GemCollectionManager.h"

#include <limits>

namespace starmane::autoplay {
namespace {

// A gem whose middle is higher than this over its spot is out of reach without a jump.
constexpr float kHighGem = 2.2f;
// Metres (flat) from a high gem's spot at which the jump goes.
constexpr float kJumpWithin = 1.4f;

float heightOverSpot(const engine::SceneObject& gem) {
    const auto* volume = gem.getComponent<engine::SphereCollider>();
    return volume ? volume->center.y : 0.f;
}

class GemBonusPlay : public TargetPlay {
  public:
    engine::SceneObject* target(engine::Scene& scene) override {
        const GemCollectionManager* level = GemCollectionManager::Instance.get();
        if (!level || !level->counting()) return nullptr;
        // The gem set out for is kept until it is taken, so the walk does not dither.
        if (chosen_ && !chosen_->destroyPending()) return chosen_.get();
        const engine::SceneObject* unicorn = scene.findWithTag("Player");
        if (!unicorn) return nullptr;
        const engine::Vec3 at = unicorn->transform().position();
        engine::SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (GemCollection* gem : scene.findComponents<GemCollection>()) {
            engine::SceneObject& spot = gem->object();
            if (gem->Lock || spot.destroyPending() || !spot.activeInHierarchy()) continue;
            const float distance = glm::distance(spot.transform().position(), at);
            if (distance < best) {
                best = distance;
                nearest = &spot;
            }
        }
        chosen_ = nearest ? nearest->handle() : engine::Handle<engine::SceneObject>();
        return nearest;
    }

    TargetMove move(engine::Scene&, engine::SceneObject& gem,
                    const engine::SceneObject& unicorn) override {
        const bool high = heightOverSpot(gem) > kHighGem;
        const bool under = engine::flatDistance(gem.transform().position(),
                                                unicorn.transform().position()) < kJumpWithin;
        return {&gem, high && under ? std::string_view("Jump") : std::string_view()};
    }

    int reached(engine::Scene&) const override {
        const GemCollectionManager* level = GemCollectionManager::Instance.get();
        return level ? level->GetTotalGem() : 0;
    }

  private:
    engine::Handle<engine::SceneObject> chosen_;
};

class GemBonusEndMenuAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "gem bonus end menu"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene&) override {
        BonusLevelEndMenuListener* menu = BonusLevelEndMenuListener::Instance.get();
        const engine::SceneObject* panel = menu ? menu->IncreaseTimePanel.get() : nullptr;
        if (!panel || !panel->activeInHierarchy()) return {};
        if (menu->awaitingVideo()) {
            askedMenu_ = engine::handleTo(*menu);
            return {};
        }
        if (!askedMenu_.refersTo(menu) && rewardedVideoReady() &&
            canPress(menu->ResetTimeButton.get())) {
            return only(menu->ResetTimeButton.get());
        }
        return pressable({&menu->NextButton});
    }

  private:
    // The menu whose reset video was asked for (seen waiting for it): once per level.
    engine::Handle<BonusLevelEndMenuListener> askedMenu_;
};

}  // namespace

StrategyPointer gemBonusAutoplay() {
    return std::make_unique<TargetAutoplay>("gem bonus", std::make_unique<GemBonusPlay>());
}

StrategyPointer gemBonusEndMenuAutoplay() {
    return std::make_unique<GemBonusEndMenuAutoplay>();
}

}  // namespace starmane::autoplay
