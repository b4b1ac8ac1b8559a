#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"

namespace engine::ui {
class Text;
}

namespace starmane {

// Gems, keys and fruits flying across the screen to (or away from) the header's counters.
// Purely for show: callers change the stored totals first, and the gem counter always ends on
// the stored total, however many effects overlap.
class CoinsCollectFxHeader : public engine::Component {
  public:
    static inline engine::SingletonSlot<CoinsCollectFxHeader> Instance;

    // Counters.
    engine::Handle<engine::ui::Text> Gems;
    engine::Handle<engine::ui::Text> KeyText;
    engine::Handle<engine::ui::Text> MagicalFruitCount;
    // Where items start (the header itself when empty) and the points they fly to.
    engine::Handle<engine::SceneObject> origin;
    engine::Handle<engine::SceneObject> Keyorigin;  // the key counter, despite its name
    engine::Handle<engine::SceneObject> Fall;
    engine::Handle<engine::SceneObject> destination;
    engine::Handle<engine::SceneObject> MagicalFruitdestination;
    engine::Handle<engine::SceneObject> MagicalFruitBase;
    engine::Handle<engine::SceneObject> KeyBase;
    // The UI layer flying items live under.
    engine::Handle<engine::SceneObject> parent;
    engine::Template coin;
    engine::Template Key;
    engine::Template MagicalFruit;
    engine::tween::Ease Easetype = engine::tween::Ease::InOutQuad;
    engine::Vec3 offsetOrigin{0.f};
    engine::Vec3 offsetDestination{0.f};
    int amount = 10;
    float time = 0.5f;
    float rate = 0.2f;

    // Each starts its own sequence and returns at once.
    void MultipleCoinsSpawn();
    void CutScenePressed();
    void Detected();
    void SpawnCoin(int a);
    void SpawnKey(int a);
    void SpawnFruit(int a);

    // The gem counter as a number; a counter holding anything else reads as the stored total.
    int shownGems() const;

    void created() override;

  private:
    enum class Feedback { None, Medium, Pickup };
    struct Flight {
        const engine::Template* item;
        engine::SceneObject* from;
        engine::Handle<engine::SceneObject> to;
        float seconds;
    };

    engine::Sequence gemRain(Feedback feedback, int count, bool resetOrigin);
    engine::Sequence gemSpend();
    engine::Sequence keys(int count);
    engine::Sequence fruits(int count);
    engine::Sequence landing(engine::Handle<engine::SceneObject> item, float seconds);

    engine::SceneObject& originOrHeader();
    void fly(const Flight& flight);
    void feedback(Feedback kind);
    void countGems(int step);
    void settleGems();
    void playSound(const char* name) const;
};

}  // namespace starmane
