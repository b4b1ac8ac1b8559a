#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContentNames.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace starmane {

class MoveTarget;

// What the bath unicorn is doing.
enum class PlayerBathStates : std::int32_t {
    IDLE = 0,
    GET_NEW_DESTINATION,
    ROTATE_TOWARDS_DESTINATION,
    WALK_TOWARDS_DESTINATION,
    ACTION_ON_REACHING_DESTINATION,
    OFF
};

// The dirty unicorn of the bath: it wanders from point to point (turning to the next, walking
// there on its walk clip, doing one of three things on arrival, resting), and the bath ends
// once, when the spray has filled the objective bar. The turn and the action are sequences;
// entering any state stops the one running.
class BathActivityManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<BathActivityManager> Instance;

    // The bath unicorn's animator, as the content check knows it, with its triggers and the
    // action's blend.
    static constexpr std::string_view AnimatorName = "bath unicorn";
    static constexpr engine::ParameterName Walk{"Walk"};
    static constexpr engine::ParameterName PerformAction{"PerformAction"};
    static constexpr engine::ParameterName BlendAction{"BlendAction"};
    // Seconds of game time: the turn before walking, the arrival before the action's blend,
    // and the action before the next rest.
    static constexpr double TurnSeconds = 1.0;
    static constexpr double BlendDelay = 1.0;
    static constexpr double ActionSeconds = 3.0;

    // The unicorn, with its animator (on the unicorn's own object).
    engine::Handle<engine::SceneObject> Unicorn;
    // The wander points, each with its trigger; at least one (content checks it).
    std::vector<engine::Handle<engine::SceneObject>> DestinationPoint;
    int PointNo = 0;
    // Turn rate in radians per second.
    float speed = 1.f;
    bool StartRotate = false;
    float ActionBlendValue = 0.f;
    PlayerBathStates State = PlayerBathStates::IDLE;
    engine::Handle<engine::SceneObject> PlayerStinkyParticle;
    engine::Handle<engine::SceneObject> PlayerFliesParticle;
    engine::Handle<engine::SceneObject> PlayerSparklingParticle;
    engine::Handle<MoveTarget> WaterNozelInputController;
    bool FinishBathActivity = false;

    // Stops the running state and starts `playerState`.
    void ChangeBathState(PlayerBathStates playerState);
    // The end of the bath, once.
    void FinishBath();

    // The point being walked to; null without points.
    engine::SceneObject* destination() const;

    // What the bath unicorn's animator must have.
    static engine::ContentNames declaredNames();

    void created() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  private:
    engine::Sequence rotating();
    engine::Sequence action();
    engine::Animator* animator() const;
    void turnTowardsDestination(float seconds);

    engine::SequenceHandle running_;
};

}  // namespace starmane
