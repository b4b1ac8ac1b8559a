#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

#include <string>

namespace engine {
class VideoPlayer;
}
namespace engine::ui {
class Text;
}

namespace starmane {

// One full-screen video promotion of our studio's other games: a counting timer, the detail
// panel with the store link, and the exit once it may be closed. A playable one stops at
// `pauseIndex` seconds left and waits for the player's tap.
class OrvoVideoCrossPromotions : public engine::Component {
  public:
    engine::Handle<engine::VideoPlayer> vp;
    double videoLength = 0.0;
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::SceneObject> exitButton;
    engine::Handle<engine::SceneObject> tutorial;
    engine::Handle<engine::SceneObject> detailWidget;
    double pauseIndex = 0.0;
    bool playableAd = false;
    std::string gplink;
    std::string ioslink;

    void stopVideo();
    void resumeVideo();
    void openLink();
    void closeAd();

    bool waitingForTap() const { return waitingForTap_; }

    void activated() override;

  private:
    engine::Sequence timer();
    engine::Sequence exitSoon();
    void showTime();
    void reachTheEnd();

    engine::SequenceHandle timer_;
    bool waitingForTap_ = false;
    bool pausedOnce_ = false;
    bool exitComing_ = false;
    bool closed_ = false;
};

}  // namespace starmane
