#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace starmane {

class ActivityContext;
class Stable_UnicornController;

// Where the stable's camera flies: to the water tub, to the food machine, after the unicorn on
// its way to either, or nowhere once the care is done.
enum class CamState {
    ChaseWater = 0,
    ChaseFood = 1,
    ChaseUnicorn = 2,
    chaseUnicornFood = 3,
    Idle = 4
};

// The stable's side of the care: the camera's flights, the water tub and the food machine with
// their rising levels, and the stable unicorn sent from one to the other. Inside a story level
// the care is the act: the stable unicorn plays it, and the care's end wins it.
class StableBoostManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<StableBoostManager> Instance;

    engine::Handle<engine::SceneObject> Camera;
    engine::Handle<engine::SceneObject> WaterTub;
    engine::Handle<engine::SceneObject> FoodTub;
    // A camera target on the stable unicorn, whose parent is the unicorn.
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> WaterTubObj;
    engine::Handle<engine::SceneObject> FoodTubObj;
    engine::Handle<engine::SceneObject> Water;
    engine::Handle<engine::SceneObject> Food;
    engine::Handle<engine::SceneObject> HudHolder;
    // Where the unicorn stands to drink and to eat.
    engine::Handle<engine::SceneObject> WaterPlace;
    engine::Handle<engine::SceneObject> FoodPlace;
    CamState CurrentCameraState = CamState::ChaseWater;

    // The camera gets there and stops once it is this near a spot.
    static constexpr float kSpotReach = 0.5f;

    void WaterEffect();
    void FoodEffect();
    void RiseTheWater();
    void RiseTheFood();
    // Inside a story level: the act is won, once.
    void OnLevelEnd();

    void setCameraState(CamState state);
    // How many times the camera changed its state: the care moving on.
    int stagesPassed() const { return stages_; }
    bool inStoryLevel() const;
    Stable_UnicornController* unicorn() const;

    void created() override;
    void activated() override;
    void frame() override;
    void destroyed() override;

  private:
    ActivityContext* context() const;
    void createHud();
    void takeOverTheLevel(ActivityContext& act);
    void chaseSpot(const engine::SceneObject& spot, float seconds);
    void chaseUnicorn(const engine::SceneObject& place, float seconds);
    static void startFilling(const engine::Handle<engine::SceneObject>& tub,
                             engine::SoundName sound);
    static void rise(const engine::Handle<engine::SceneObject>& level, float metres);

    int stages_ = 0;
    bool tookOver_ = false;
    bool levelEnded_ = false;
};

}  // namespace starmane
