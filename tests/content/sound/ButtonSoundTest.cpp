#include "engine/audio/Audio.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "game/autoplay/Taps.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/menus/MainMenu.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The game's scenes with a headless audio service that records every play.
class ButtonSoundTest : public starmane::testing::StoreTest {
  protected:
    ButtonSoundTest() {
        audio_ = std::make_shared<engine::Audio>(engine());
        engine().services().provide<engine::Audio>(audio_);
        starmane::testing::installGameContent(engine());
    }

    // The button sound: the click clip at its own pitch (other effects share the clip).
    std::size_t clicks() const {
        const auto& played = audio_->played();
        return static_cast<std::size_t>(std::count_if(played.begin(), played.end(), [](auto& r) {
            return r.clip == "click" && r.pitch == 1.f;
        }));
    }

    // Presses the button as a finger would and counts the clicks it made.
    std::size_t clicksOfPressing(engine::ui::Button* button) {
        EXPECT_NE(button, nullptr);
        if (!button) return 0;
        step();
        const std::size_t before = clicks();
        const engine::ui::TapResult tapped = starmane::autoplay::press(*button);
        EXPECT_TRUE(tapped) << tapped.reason;
        step();
        return clicks() - before;
    }

    std::shared_ptr<engine::Audio> audio_;
};

TEST_F(ButtonSoundTest, EveryButtonPressClicksExactlyOnce) {
    engine().scenes().loadScene("MainMenu");
    step(2);
    // The launch's calendar, closed as a player would: its button clicks too.
    if (auto* close = starmane::autoplay::buttonNamed(scene(), "CloseButton")) {
        EXPECT_EQ(clicksOfPressing(close), 1u) << "the calendar's close";
    }
    starmane::MainMenu* menu = starmane::MainMenu::Instance.get();
    ASSERT_NE(menu, nullptr);
    // A screen that played the click itself as well as one that never did.
    EXPECT_EQ(clicksOfPressing(menu->SettingsButton.get()), 1u) << "settings";
    if (auto* close = starmane::autoplay::buttonNamed(scene(), "CloseButton"))
        clicksOfPressing(close);

    engine().scenes().loadScene("GamePlay");
    // The act opens with its objective once its cut scene (if any) has played.
    engine::ui::Button* play = nullptr;
    for (int second = 0; second < 30 && !play; ++second) {
        stepSeconds(1.0);
        play = starmane::autoplay::buttonNamed(scene(), "PlayButton");
    }
    EXPECT_EQ(clicksOfPressing(play), 1u) << "the objective's play";
    stepSeconds(2.0);
    starmane::GameManagerScript* hub = starmane::GameManagerScript::instance.get();
    ASSERT_TRUE(hub && hub->HUD && hub->HUD->RightPause);
    EXPECT_EQ(clicksOfPressing(hub->HUD->RightPause->getComponent<engine::ui::Button>()), 1u)
        << "pause";
    ASSERT_TRUE(hub->paused());
    // The resume button and the act going on both used to click.
    EXPECT_EQ(clicksOfPressing(starmane::autoplay::buttonNamed(scene(), "ResumeButton")), 1u)
        << "resume";
    EXPECT_FALSE(hub->paused());
}

TEST_F(ButtonSoundTest, AButtonThatCannotBePressedStaysSilent) {
    engine().scenes().loadScene("MainMenu");
    step(2);
    starmane::MainMenu* menu = starmane::MainMenu::Instance.get();
    ASSERT_TRUE(menu && menu->SettingsButton);
    menu->SettingsButton->interactable = false;
    const std::size_t before = clicks();
    menu->SettingsButton->click();
    EXPECT_EQ(clicks(), before);
}

}  // namespace
