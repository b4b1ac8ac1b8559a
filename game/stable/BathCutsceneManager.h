#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace starmane {

// The bath's opening: the story card while the header steps aside, its text a second in, a fade
// to black and back as the card gives way to the bath.
class BathCutsceneManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<BathCutsceneManager> Instance;

    // Seconds of game time before the text and between the fades.
    static constexpr double TextDelay = 1.0;
    static constexpr double FadeSeconds = 1.0;

    engine::Handle<engine::SceneObject> StartCutscene;
    engine::Handle<engine::SceneObject> StartActivity;
    // How long the card shows, text to fade; at least the text's second.
    float Cutscenetime = 5.f;
    engine::Handle<engine::ui::Text> CutsceneStoryText;
    std::string StoryText;

    // The opening has handed over to the bath.
    bool finished() const { return finished_; }

    void created() override;
    void started() override;
    void destroyed() override;

  private:
    engine::Sequence opening();
    static void showHeaderBase(bool shown);

    bool finished_ = false;
};

}  // namespace starmane
