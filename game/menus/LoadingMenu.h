#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <memory>

namespace engine {
class Scene;
class Template;
}  // namespace engine

namespace starmane {

// How a loading screen starts: filling from empty, or already full (the opening cut scene).
enum class LoadingStart { Filling, Full };

// The loading screen over a scene change: its bar fills in about 1.5 s and stays full until
// the screen goes with the scene it covers. Only one exists at a time; a second one removes
// itself at once.
class LoadingMenu : public engine::Component {
  public:
    static inline engine::SingletonSlot<LoadingMenu> Instance;

    static constexpr float step = 0.02f;
    static constexpr double stepSeconds = 0.03;

    engine::Handle<engine::ui::Image> slider;
    engine::Handle<engine::ui::Text> progressText;
    bool ResetValue = true;

    // Shows a full bar at once; call right after creating the screen.
    void LoadingFull();
    void DestroyLoadingMenu();

    // Holds `load` (a background load) until the bar is full, then lets it switch scenes.
    void cover(std::shared_ptr<engine::SceneLoadOperation> load);

    float fill() const { return fill_; }
    bool full() const { return fill_ >= 1.f; }

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    engine::Sequence fillBar(float limit);
    void show();
    void releaseLoadIfFull();

    float fill_ = 0.f;
    std::shared_ptr<engine::SceneLoadOperation> covered_;
};

// Creates a loading screen from `screen` (full at once if asked) and returns the one that now
// covers loads: the new one, or the one already up (a second removes itself). Null when
// there is neither.
LoadingMenu* createLoadingScreen(engine::Scene& scene, const engine::Template& screen,
                                 LoadingStart start);

}  // namespace starmane
