#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/level/NavPathFollower.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Engine;
class NavMeshAgent;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace starmane {

// A character of a cut scene: after `startDelay` it walks on its nav agent through `points`,
// its animator's speed following the agent, and plays `arrivalState` at the end.
class CutSceneWalker : public engine::Component {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Vec3> points;
    float startDelay = 0.f;
    float pointDistance = 0.8f;
    std::string arrivalState;
    std::string speedParameter = "speed";

    bool arrived() const { return arrived_; }

    void started() override;
    void frame() override;

  private:
    engine::Sequence walk();

    NavPathFollower follower_;
    bool walking_ = false;
    bool arrived_ = false;
};

// A cut scene's camera moves: the object (a high-priority virtual camera) glides between
// shots, each a position and a point it looks at, at a time from the start. It never sinks
// below `clearance` over what lies under it (a hill, a rock), so it never looks out of the
// ground.
class CutSceneShots : public engine::Component {
  public:
    struct Shot {
        float time = 0.f;
        engine::Vec3 position{0.f};
        engine::Vec3 lookAt{0.f};
    };
    std::vector<Shot> shots;  // by time
    // When given, the shots' points are offsets from the middle of these actors, so the
    // camera keeps them framed wherever their walk takes them.
    std::vector<engine::Handle<engine::SceneObject>> subjects;
    float clearance = 1.f;

    // Where the camera stands and looks `seconds` after the start.
    Shot poseAt(float seconds) const;

    void started() override;
    void frame() override;

  private:
    void apply(float seconds);
    engine::Vec3 subjectsMiddle() const;
    engine::Vec3 lifted(const engine::Vec3& position) const;
    float elapsed_ = 0.f;
};

// A character of a scene with no navmesh: at each beat's time it plays a state, or sets off
// straight for a spot on flat ground, turned towards it, its animator's speed following.
class CutSceneBeats : public engine::Component {
  public:
    struct Beat {
        float time = 0.f;
        std::string state;                   // played at `time`, when not empty
        float stateTime = 0.f;               // from this point of it (0 to 1)
        std::optional<engine::Vec3> walkTo;  // walked to from `time` on
    };
    engine::Handle<engine::Animator> animator;
    std::string speedParameter = "speed";
    float walkSpeed = 1.2f;
    std::vector<Beat> beats;  // by time

    void frame() override;

  private:
    void walk(float seconds);
    float elapsed_ = 0.f;
    std::size_t next_ = 0;
    std::optional<engine::Vec3> target_;
};

// A cut scene's words and their backing, which shows only while there are words, so no empty
// band covers the picture between two lines. With `lines` it writes them itself, each from its
// time on (a term, or "" for a pause); without, someone else writes the text.
class CutSceneSubtitles : public engine::Component {
  public:
    struct Line {
        float time = 0.f;
        std::string term;
    };
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::SceneObject> backing;
    std::vector<Line> lines;  // by time

    void started() override;
    void frame() override;

  private:
    void show(float seconds);
    float elapsed_ = 0.f;
};

}  // namespace starmane
