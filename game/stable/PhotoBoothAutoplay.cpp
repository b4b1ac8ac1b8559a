// The bot in a photo booth: the pictures are not for it, so it leaves by the booth's exit.
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/autoplay/Taps.h"
#include "game/stable/PhotoBoothArea.h"
#include "game/stable/PhotoBoothNames.h"

namespace starmane::autoplay {

namespace {

engine::ui::Button* exitOf(const PhotoBoothArea& booth) {
    const engine::SceneObject* controls = booth.ScreenControls.get();
    if (!controls) return nullptr;
    for (engine::ui::Button* button : controls->getComponentsInChildren<engine::ui::Button>()) {
        // Matched by the object's name, so renaming the button in the content without changing
        // ExitButton leaves the bot with no exit to press.
        if (button->object().name() == photo_booth_names::ExitButton) return button;
    }
    return nullptr;
}

// Offers at most one button a call: the exit of the first booth that is occupied and whose button
// can be pressed. Checking inside() keeps it from pressing during the fades, when ExitPhotoBooth
// would ignore it.
class PhotoBoothAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "photo booth"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) override {
        for (const PhotoBoothArea* booth : scene.findComponents<PhotoBoothArea>()) {
            engine::ui::Button* exit = booth->inside() ? exitOf(*booth) : nullptr;
            if (canPress(exit)) return {exit};
        }
        return {};
    }
};

}  // namespace

StrategyPointer photoBoothAutoplay() {
    return std::make_unique<PhotoBoothAutoplay>();
}

}  // namespace starmane::autoplay
