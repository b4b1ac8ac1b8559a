#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class VideoPlayer;
struct VideoClip;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

// One promoted app of a video widget: its clip and its ids in the two stores.
struct VideoAdEntry {
    std::shared_ptr<const engine::VideoClip> clip;
    std::string bundleId;
    std::string appId;
    std::string title;
};

// A small promotion playing our other games' clips on a screen: each clip plays to its end,
// then the next app not already on the device follows; Get opens the shown app's store page.
class VideoAdWidget : public engine::Component {
  public:
    // Shared by every video widget of the run, so two screens do not play the same clip in step.
    static inline int customWidetSequence = 0;

    std::vector<VideoAdEntry> customAds;
    engine::Handle<engine::VideoPlayer> vp;
    engine::Handle<engine::ui::Text> txt_Title;
    engine::Handle<engine::ui::Button> btn_Widget;
    engine::Handle<engine::ui::Button> btn_Download;

    // The store package of the clip playing; empty when there is none to show.
    const std::string& shownPackage() const { return shown_; }
    void showNext();
    void clicked();
    void download();

    void started() override;
    void activated() override;
    void frame() override;

  private:
    void showWidget(bool shown);

    std::string shown_;
};

}  // namespace starmane
