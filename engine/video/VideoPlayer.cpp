/*
 * Plays a clip made of scene objects: open() builds its picture under this object, frame()
 * advances the time, and show() poses the picture for that time.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

bool VideoPlayer::open(std::shared_ptr<const VideoClip> clip) {
    // A refused clip leaves the current one and its picture as they were.
    if (!clip || clip->length <= 0.0) return false;
    if (screen_) object().scene().destroy(*screen_);
    clip_ = std::move(clip);
    SceneObject& screen = object().scene().createObject("Picture", &object());
    if (clip_->build) clip_->build(screen);
    screen_ = screen.handle();
    time_ = 0.0;
    playing_ = false;
    show();
    return true;
}

void VideoPlayer::play() {
    if (clip_ && !finished()) playing_ = true;
}

void VideoPlayer::pause() {
    playing_ = false;
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0.0;
    show();
}

void VideoPlayer::frame() {
    if (!playing_ || !clip_) return;
    // Stops at the length: 9.9 s plus 0.2 s in a 10 s clip shows the pose at 10.
    time_ = std::min(clip_->length, time_ + engine().time().unscaledDelta());
    if (finished()) playing_ = false;
    show();
}

void VideoPlayer::show() {
    if (clip_ && clip_->pose && screen_) clip_->pose(*screen_, time_);
}

}  // namespace engine
