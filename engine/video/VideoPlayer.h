#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A clip the engine draws itself: its length, how to build its picture under a screen object,
// and how to pose that picture at a time into the clip. We ship no video files.
struct VideoClip {
    std::string name;
    double length = 0.0;
    std::function<void(SceneObject& screen)> build;
    std::function<void(SceneObject& screen, double seconds)> pose;
};

// Plays a clip on the object it sits on, in real time (the virtual clock in headless runs),
// whatever the game's time scale.
class VideoPlayer : public Component {
  public:
    // Takes a clip and shows its first picture; false for an empty clip.
    bool open(std::shared_ptr<const VideoClip> clip);
    double length() const { return clip_ ? clip_->length : 0.0; }
    double time() const { return time_; }
    void play();
    void pause();
    // Back to the start, not playing.
    void stop();
    bool playing() const { return playing_; }
    bool finished() const { return clip_ && time_ >= clip_->length; }

    void frame() override;

  private:
    void show();

    std::shared_ptr<const VideoClip> clip_;
    Handle<SceneObject> screen_;
    double time_ = 0.0;
    bool playing_ = false;
};

}  // namespace engine
