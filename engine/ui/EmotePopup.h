#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Image;

// A picture that pops up over the screen to say how someone feels. It knows its emotes by name;
// showing one swaps the picture in and plays a small pop (it grows a little past its size and
// settles), closing hides it. The pop runs in real time, so it plays while the game is paused.
class EmotePopup : public Component {
  public:
    struct Emote {
        std::string name;
        // A sprite of the renderer's catalogue (a drawn shape) and its colour.
        std::string sprite;
        Color color{1.f};
    };
    std::vector<Emote> emotes;
    // The image that shows the emote; hidden while none is shown.
    Handle<Image> picture;
    float popSeconds = 0.35f;

    std::vector<std::string> names() const;
    // False, changing nothing, for a name it does not know.
    bool show(std::string_view name);
    void close();
    // The emote shown, "" when closed.
    const std::string& shown() const { return shown_; }
    bool popping() const { return popLeft_ > 0.f; }

    void frame() override;

  private:
    void setPictureScale(float scale);

    std::string shown_;
    float popLeft_ = 0.f;
};

// The pop's size at `progress` (0 to 1) of its length: from small, a little past full, then
// full.
float emotePopScale(float progress);

}  // namespace engine::ui
