#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/economy/HealthShopListener.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace starmane {

// The strip over every scene that shows currencies: the gems and coins counters, the selected
// unicorn's face, and shortcuts to the shop and the settings. The header that became active
// last is `Instance`.
class Header : public engine::Component {
  public:
    static inline engine::SingletonSlot<Header> Instance;

    // Test controls and free unlocks are left out of release builds altogether.
#ifdef NDEBUG
    static constexpr bool TestControlsBuilt = false;
#else
    static constexpr bool TestControlsBuilt = true;
#endif

    // A unicorn's face: a picture drawn in the unicorn's coat colour.
    struct Face {
        std::string sprite;
        engine::Color color{1.f};
    };

    engine::Handle<engine::SceneObject> HeaderBase;
    engine::Handle<engine::SceneObject> GemsBase;
    engine::Handle<engine::ui::Image> ava;
    // One face per unicorn, by "CHARACTERLOCK".
    std::vector<Face> heads;
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::ui::Text> gemsTxt1;
    engine::Handle<engine::ui::Text> coinsTxt2;
    // Where flying gems land.
    engine::Handle<engine::SceneObject> GemImage;
    engine::Handle<engine::SceneObject> Tutorial;
    int gemsNow = 0;

    // The shortcuts (the energy widget's buttons in the strip).
    engine::Handle<engine::ui::Button> AddHealthButton;
    engine::Handle<engine::ui::Button> AddCoinsButton;
    engine::Handle<engine::ui::Button> SettingButton;

    // Test controls: never in release builds; elsewhere shown only while the rewarded-ad
    // router's IsTesting is on. `TestingButton` opens the panel `testButtons`.
    engine::Handle<engine::ui::Button> TestingButton;
    engine::Handle<engine::SceneObject> testButtons;
    engine::Handle<engine::ui::Button> GemsTesting;
    engine::Handle<engine::ui::Button> HealthTesting;

    // Runs whenever the header becomes active; screens that changed the gems call it too.
    void Refresh();
    void UpdateHeader();
    void ChangeAva();
    // Cut scenes hide the strip and give it back.
    void SetupHeaderForCurscene();
    // In an act the HUD has its own top row (health, act progress, pause): the strip steps
    // aside, keeping only the face and counters, under the HUD's row on the left, where the
    // flying currency still lands. While a menu screen or dialog is open over the act (the
    // summary, pause, a shop) they go back up into the strip, above the dialog's panel.
    void SetupHeaderForLevel();
    bool inStrip() const {
        return !levelMode_ || overDialog_;
    }
    void ResetHeader();

    void SettingButtonClickListener();
    void AddHealthClickListener();
    void AddCoinsClickListener();
    void testingbuttonListener();
    void Gems100();
    void AddTestEnergy();

    // The gems after the first header ever: a low balance is lifted to the starting 5, a
    // larger one is kept.
    static int firstHeaderGems(int held);
    // Whether this build and the router let the test controls show.
    static bool testControlsAllowed();
    // Opens the settings dialog unless one is open already (the menu and the header both
    // offer it); closes an open shop first.
    static void openSettingsOnce(engine::Scene& scene);

    void created() override;
    void activated() override;
    void started() override;
    void frame() override;
    void destroyed() override;

  private:
    // Where the face and counters sit: in the strip with its backdrop, or under the act's HUD.
    struct Placement {
        engine::Vec2 anchorMin{0.5f};
        engine::Vec2 anchorMax{0.5f};
        engine::Vec2 position{0.f};
        float backdropAlpha = 1.f;
        bool backdropHit = true;
        // Under the act's HUD its own face shows just above, so the header's would be a second.
        bool faceShown = true;
    };
    void place(const Placement& placement);
    bool menuScreenOpen() const;

    void showTestControls();
    // Opens the energy and gems shop on `page`, closing the settings and a shop already open.
    void openShopPage(HealthShopListener::State page);

    bool levelMode_ = false;
    bool overDialog_ = false;
    Placement stripPlace_;
    Placement levelPlace_;
};

}  // namespace starmane
